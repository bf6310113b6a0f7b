// The help pages: every topic the program opens has its page beside the program, the pages link
// only to each other (relatively, to anchors that exist, none left out), and a page that cannot
// be opened is told to the player.
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "games/GameList.h"
#include "shell/FaceMakerDialog.h"
#include "shell/HelpTopic.h"
#include "shell/Startup.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <thread>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr i32 kHelpFileNameText = 3100005;

std::string Env(const char* name) { return std::getenv(name) ? std::getenv(name) : "."; }

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every problem of the help folder's links, one line each: a link that is not relative, a
// target or an anchor that does not exist, a file that no page reaches from index.html.
std::vector<std::string> CheckHelpLinks(const fs::path& folder)
{
    std::vector<std::string> problems;
    std::map<std::string, std::string> files;  // name -> contents
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadAll(entry.path());
    const std::regex link(R"re(\b(?:href|src)\s*=\s*["']([^"']*)["'])re", std::regex::icase);
    const std::regex cssLink(R"re(url\(\s*["']?([^"')]*)["']?\s*\))re", std::regex::icase);
    const std::regex scheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    std::set<std::string> reached;
    std::deque<std::string> toVisit = {"index.html"};
    if (!files.count("index.html"))
        problems.push_back("index.html is missing");
    while (!toVisit.empty()) {
        const std::string page = toVisit.front();
        toVisit.pop_front();
        if (!reached.insert(page).second || !files.count(page))
            continue;
        const std::string& text = files[page];
        const bool css = fs::path(page).extension() == ".css";
        for (std::sregex_iterator it(text.begin(), text.end(), css ? cssLink : link), end; it != end; ++it) {
            const std::string target = (*it)[1];
            const std::string where = page + ": \"" + target + "\"";
            if (target.empty() || std::regex_search(target, scheme) || target[0] == '/' ||
                target.find('\\') != std::string::npos) {
                problems.push_back(where + " is not a relative link");
                continue;
            }
            const size_t hash = target.find('#');
            const std::string name = hash == std::string::npos ? target : target.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
            const std::string file = name.empty() ? page : name;
            if (!files.count(file)) {
                problems.push_back(where + " names no file of the help folder");
                continue;
            }
            if (!anchor.empty() && files[file].find("id=\"" + anchor + "\"") == std::string::npos)
                problems.push_back(where + " names an anchor that " + file + " does not have");
            toVisit.push_back(file);
        }
    }
    for (const auto& [name, text] : files)
        if (!reached.count(name))
            problems.push_back(name + " is reached by no link from index.html");
    return problems;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// The topics the program opens, with the page each must find: the contents open the help file,
// the face maker's Help its topic, and Help on a game (menu or getting-started) the game's text
// base.
std::vector<std::pair<i32, std::string>> ProgramTopics()
{
    std::vector<std::pair<i32, std::string>> topics = {{kHelpContentsTopic, "index.html"},
                                                       {FaceMakerDialog::kHelpTopic, "8.html"}};
    for (const GameListEntry& game : gameList)
        if (IsAtTheTable(game))
            topics.push_back({game.textBase, std::to_string(game.textBase) + ".html"});
    return topics;
}

std::vector<std::string> openerCalls;
std::vector<std::string> boxTexts;
bool openerStarts = true;

// The program folder, help file and strings as start-up leaves them, with a fake opener and box.
class HelpTopics : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadStringsFromFile((Env("ZELBO_PROGRAM_DIR") + "/strings.txt").c_str()));
        openerCalls.clear();
        boxTexts.clear();
        openerStarts = true;
        platformHooks.startOpener = [](const char* argument) {
            openerCalls.push_back(argument);
            return openerStarts;
        };
        SetMessageBoxHook([](void*, const char* text, const char*, u32) {
            boxTexts.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        platformHooks = PlatformHooks();
        SetProgramFolder(nullptr);
        helpFilePath[0] = 0;
        FreeStrings();
    }
    // As start-up finds it: the help file in that program folder.
    static void UseProgramFolder(const std::string& folder)
    {
        SetProgramFolder(folder.c_str());
        std::snprintf(helpFilePath, sizeof helpFilePath, "%s/%s", folder.c_str(), GetText(kHelpFileNameText));
    }
};

TEST_F(HelpTopics, EveryTopicTheProgramOpensFindsItsOwnPageBesideTheProgram)
{
    const std::string program = fs::canonical(Env("ZELBO_PROGRAM_DIR")).string();
    UseProgramFolder(program);
    const auto topics = ProgramTopics();
    ASSERT_GE(topics.size(), 5u);
    for (const auto& [topic, page] : topics) {
        openerCalls.clear();
        ShowHelpTopic(topic);
        EXPECT_EQ(openerCalls, std::vector<std::string>{program + "/help/" + page}) << "topic " << topic;
    }
    EXPECT_TRUE(boxTexts.empty()) << Joined(boxTexts);
}

TEST_F(HelpTopics, APageThatCannotBeOpenedIsToldNamingIt)
{
    TempFolder folder;
    const std::string real = fs::canonical(folder.Path()).string();
    UseProgramFolder(real);
    // No help folder at all: nothing to open.
    ShowHelpTopic(kHelpContentsTopic);
    EXPECT_TRUE(openerCalls.empty());
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find(real + "/help/index.html could not be opened"), std::string::npos) << boxTexts[0];

    // The page is there, but the opener cannot start.
    folder.Write("help/index.html", "<html></html>");
    folder.Write("help/8.html", "<html></html>");
    openerStarts = false;
    ShowHelpTopic(FaceMakerDialog::kHelpTopic);
    EXPECT_EQ(openerCalls, std::vector<std::string>{real + "/help/8.html"});
    ASSERT_EQ(boxTexts.size(), 2u);
    EXPECT_NE(boxTexts[1].find(real + "/help/8.html could not be opened"), std::string::npos) << boxTexts[1];
}

// The real opener's way: started, not waited for, and its end looked at on the loop. One that
// ends in failure (no browser answered) brings a box naming the page; one that works, none.
TEST_F(HelpTopics, AnOpenerThatEndsInFailureIsToldNamingThePageAndOneThatWorksIsNot)
{
    TempFolder folder;
    folder.Write("help/index.html", "<html></html>");
    const std::string real = fs::canonical(folder.Path()).string();
    UseProgramFolder(real);
    platformHooks.startOpener = nullptr;
    SetOpenerFailureHandler(TellOpenerFailure);
    for (const int exitCode : {4, 0}) {
        SCOPED_TRACE(exitCode);
        boxTexts.clear();
        folder.Write("opener", "#!/bin/sh\nsleep 0.2\necho no browser >&2\nexit " + std::to_string(exitCode) + "\n");
        fs::permissions(folder.File("opener"), fs::perms::owner_all);
        ScopedEnv opener("ZELBO_OPENER", folder.File("opener").c_str());
        testing::internal::CaptureStderr();
        ShowHelpTopic(kHelpContentsTopic);
        // The table goes on while the opener runs.
        EXPECT_EQ(GetRunningOpenerCount(), 1);
        EXPECT_TRUE(boxTexts.empty());
        for (int i = 0; i < 500 && GetRunningOpenerCount() > 0; ++i) {
            CheckOpeners();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(GetRunningOpenerCount(), 0);
        if (exitCode == 0) {
            EXPECT_TRUE(boxTexts.empty()) << Joined(boxTexts);
        } else {
            ASSERT_EQ(boxTexts.size(), 1u);
            EXPECT_NE(boxTexts[0].find(real + "/help/index.html"), std::string::npos) << boxTexts[0];
        }
    }
    SetOpenerFailureHandler(nullptr);
}

TEST(HelpPages, LinkOnlyRelativelyToPagesAndAnchorsThatExistAndAllAreReached)
{
    const fs::path help = fs::path(Env("ZELBO_SOURCE_DIR")) / "assets" / "help";
    ASSERT_TRUE(fs::is_directory(help)) << help;
    const std::vector<std::string> problems = CheckHelpLinks(help);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(HelpPages, TheCheckFindsEachKindOfBadLink)
{
    TempFolder folder;
    folder.Write("index.html",
                 "<link rel=\"stylesheet\" href=\"style.css\"><h2 id=\"top\">x</h2>"
                 "<a href=\"a.html#top\">a</a> <a href='#top'>self</a> <a href=\"gone.html\">gone</a>"
                 "<a href=\"a.html#nowhere\">anchor</a> <a href=\"https://example.com/\">web</a>"
                 "<a href=\"/etc/passwd\">absolute</a> <img src=\"file:///x.png\">");
    folder.Write("a.html", "<h1 id=\"top\">a</h1><a href=\"index.html\">back</a>");
    folder.Write("style.css", "body { background: url(\"felt.png\"); }");
    folder.Write("orphan.html", "<a href=\"index.html\">contents</a>");
    const std::string all = Joined(CheckHelpLinks(folder.Path()));
    for (const char* expected :
         {"index.html: \"gone.html\" names no file of the help folder",
          "index.html: \"a.html#nowhere\" names an anchor that a.html does not have",
          "index.html: \"https://example.com/\" is not a relative link",
          "index.html: \"/etc/passwd\" is not a relative link",
          "index.html: \"file:///x.png\" is not a relative link",
          "style.css: \"felt.png\" names no file of the help folder",
          "orphan.html is reached by no link from index.html"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 7) << all;
}

// The solitaire pages tell when and where a score is seen: nothing shows it during play but in
// the games that keep it on the table (Bowling's sheets, Klondike's running score, the arcade
// games' board, Euchre Solitaire's standings), so a page that tells how its game scores says the
// result at the bottom of the table shows it, and no page speaks of a score a fresh table shows.
TEST(HelpPages, TheSolitairePagesSayTheScoreShowsWithTheResult)
{
    const fs::path help = fs::path(Env("ZELBO_SOURCE_DIR")) / "assets" / "help";
    const std::set<std::string> onTheTable = {"17.html",  "30.html",  "170.html", "250.html",
                                              "260.html", "270.html", "280.html", "290.html"};
    const std::regex shownAtTheDeal(
        R"((reads|shows) \d|fresh game|(\d+|one|two|three|four|eight|nine) (right )?after the deal|until your first move)");
    const std::regex tellsTheScore(R"((the|your) score (is|counts)|scores? \d|the score, )", std::regex::icase);
    std::vector<std::string> problems;
    i32 pages = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(help)) {
        const std::string name = entry.path().filename().string();
        std::string text = ReadAll(entry.path());
        if (text.find("href=\"3101000.html\">Solitaire</a> &middot;") == std::string::npos)
            continue;
        ++pages;
        // The words as a reader meets them: no tags, one blank between words.
        text = std::regex_replace(std::regex_replace(text, std::regex("<[^>]*>"), " "), std::regex("\\s+"), " ");
        std::smatch found;
        if (!onTheTable.count(name) && std::regex_search(text, found, shownAtTheDeal))
            problems.push_back(name + " speaks of a score shown during play: \"" + found.str() + "\"");
        if (!onTheTable.count(name) && std::regex_search(text, tellsTheScore) &&
            text.find("result at the bottom of the table") == std::string::npos)
            problems.push_back(name + " tells the score without saying that the result at the bottom of the table shows it");
    }
    EXPECT_GE(pages, 50);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

}  // namespace
