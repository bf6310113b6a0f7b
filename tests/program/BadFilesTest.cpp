// The real program, headless, given bad files: a missing, empty or cut data file is named and
// the program ends with a non-zero code; damaged player files are reported, kept byte for byte,
// and never hold the program up.
#include "PlayerFileBytes.h"
#include "ProgramHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kHeadless = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};

std::map<std::string, std::string> With(std::map<std::string, std::string> env,
                                        const std::map<std::string, std::string>& more)
{
    for (const auto& [key, value] : more)
        env[key] = value;
    return env;
}

// Replaces a file of the program folder; the folder's files are links to the build's own, so
// the link goes first and the build's file stays as it was.
void ReplaceProgramFile(const ProgramFolder& folder, const std::string& name, const std::string* bytes)
{
    const fs::path path = fs::path(folder.Program()).parent_path() / name;
    fs::remove(path);
    if (bytes)
        std::ofstream(path, std::ios::binary) << *bytes;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(ProgramBadFiles, AMissingEmptyOrCutDataFileIsNamedAndTheProgramEndsWithAnError)
{
    enum class Damage { Missing, Empty, Cut };
    const struct {
        const char* file;
        Damage damage;
        const char* message;
    } cases[] = {
        {"fonts.prf", Damage::Missing, "fonts.prf is missing or damaged"},
        {"fonts.prf", Damage::Empty, "fonts.prf is missing or damaged"},
        {"fonts.prf", Damage::Cut, "fonts.prf is missing or damaged"},
        {"Zelbo Card Games 5.prf", Damage::Missing, "Zelbo Card Games 5.prf is missing."},
        {"Zelbo Card Games 5.prf", Damage::Empty, "Zelbo Card Games 5.prf is missing or damaged"},
        {"Zelbo Card Games 5.prf", Damage::Cut, "Zelbo Card Games 5.prf is missing or damaged"},
        {"strings.txt", Damage::Missing, "String file (strings.txt) not found. Unable to run."},
        {"strings.txt", Damage::Empty, "String file (strings.txt) is damaged. Unable to run."},
        {"strings.txt", Damage::Cut, "String file (strings.txt) is damaged. Unable to run."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(static_cast<int>(c.damage)));
        ProgramFolder folder;
        ASSERT_TRUE(folder.IsReady());
        const std::string whole = ReadFile(fs::path(folder.Program()).parent_path() / c.file);
        ASSERT_FALSE(whole.empty());
        const std::string half = whole.substr(0, whole.size() / 2);
        const std::string empty;
        ReplaceProgramFile(folder, c.file,
                           c.damage == Damage::Missing ? nullptr : c.damage == Damage::Empty ? &empty : &half);
        const auto start = std::chrono::steady_clock::now();
        ProgramRun run = folder.Run(With(kHeadless, {{"ZELBO_QUIT_AFTER_TICKS", "600"}}), 30);
        ASSERT_FALSE(run.timedOut) << run.output;
        EXPECT_LT(SecondsSince(start), 10.0);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("AddressSanitizer"), std::string::npos) << run.output;
    }
}

// A player file of the user's folder damaged two ways: cut to 900 bytes beside a sound one, or
// with its first size word zeroed. The log-in comes at once; each run ends by itself, reports the
// file and leaves it as it was.
TEST(ProgramBadFiles, ADamagedPlayerFileIsReportedKeptAndNeverHoldsTheProgramUp)
{
    const std::string good = NewPlayerFileBytes("Ann");
    ASSERT_GT(good.size(), 900u);
    std::string zeroed = good;
    zeroed.replace(0, 4, std::string(4, '\0'));
    const struct {
        const char* name;
        const char* damagedFile;
        std::string damaged;
        const char* answer;  // null: the headless box's own first button
    } cases[] = {
        {"cut, answered", "user1.log", good.substr(0, 900), "1"},
        {"cut, unanswered", "user1.log", good.substr(0, 900), nullptr},
        {"size word zeroed", "user0.log", zeroed, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        ASSERT_TRUE(folder.IsReady());
        WriteUserFile(folder.DataFolder(), "zelbocards.ini", "[Settings]\nSkipMovie=1\n");
        if (std::string(c.damagedFile) != "user0.log")
            WriteUserFile(folder.DataFolder(), "user0.log", good);
        WriteUserFile(folder.DataFolder(), c.damagedFile, c.damaged);
        std::map<std::string, std::string> env = With(kHeadless, {{"ZELBO_QUIT_AFTER_TICKS", "300"}});
        if (c.answer)
            env["ZELBO_MESSAGEBOX_ANSWER"] = c.answer;
        const auto start = std::chrono::steady_clock::now();
        ProgramRun run = folder.Run(env, 30);
        ASSERT_FALSE(run.timedOut) << run.output;
        EXPECT_LT(SecondsSince(start), 10.0);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("The player file ") + c.damagedFile + " is damaged"), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("AddressSanitizer"), std::string::npos) << run.output;
        EXPECT_EQ(ReadFile(folder.DataFolder() + "/zelbocards/" + c.damagedFile), c.damaged);
    }
}

// What a kill during a save left behind goes at the next start (the writer's own temporaries,
// nothing else), and a settings file a full disk left empty is made again from the template.
TEST(ProgramBadFiles, AtStartStrayTemporariesGoAndAnEmptySettingsFileIsMadeAgain)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.IsReady());
    const std::string user = folder.DataFolder() + "/zelbocards/";
    WriteUserFile(folder.DataFolder(), "zelbocards.ini", "");
    WriteUserFile(folder.DataFolder(), "user0.log.tmp.AbC123", "half a player");
    WriteUserFile(folder.DataFolder(), "user0/heart0.sav.tmp.x1Y2z3", "half a save");
    WriteUserFile(folder.DataFolder(), "notes.txt", "the user's own");
    ProgramRun run = folder.Run(With(kHeadless, {{"ZELBO_QUIT_AFTER_TICKS", "60"}}), 30);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(user + "user0.log.tmp.AbC123"));
    EXPECT_FALSE(fs::exists(user + "user0/heart0.sav.tmp.x1Y2z3"));
    EXPECT_EQ(ReadFile(user + "notes.txt"), "the user's own");
    const std::string settings = ReadFile(user + "zelbocards.ini");
    const std::string templateText = ReadFile(fs::path(folder.Program()).parent_path() / "zelbocards.ini");
    ASSERT_FALSE(templateText.empty());
    EXPECT_EQ(settings.substr(0, templateText.size()), templateText);
}

}  // namespace
