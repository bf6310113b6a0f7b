// The README tells a new user which games can be played and which simulators there are: its
// list of the games at the table names every built game of the list of games and no other, and
// it names every simulator of tools/.
#include "base/MessageTexts.h"
#include "games/GameList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

constexpr const char* kListStart = "<!-- The games at the table:";
constexpr const char* kListEnd = "<!-- end of the games at the table -->";

// The names of the README's list of games at the table: each "- Name" or "- Name: more" line
// between its two markers.
std::set<std::string> ListedGames(const std::string& readme)
{
    std::set<std::string> names;
    const size_t start = readme.find(kListStart);
    const size_t end = readme.find(kListEnd);
    if (start == std::string::npos || end == std::string::npos || end < start)
        return names;
    size_t at = readme.find('\n', readme.find("-->", start));
    while (at != std::string::npos && at < end) {
        const size_t next = readme.find('\n', at + 1);
        const std::string line = readme.substr(at + 1, next - at - 1);
        if (line.rfind("- ", 0) == 0)
            names.insert(line.substr(2, line.find(':') == std::string::npos ? std::string::npos : line.find(':') - 2));
        at = next;
    }
    return names;
}

TEST(ReadmeGames, TheListOfGamesAtTheTableNamesEveryBuiltGameAndNoOther)
{
    ASSERT_TRUE(LoadStringsFromFile((Env("ZELBO_PROGRAM_DIR") + "/strings.txt").c_str()));
    const std::string readme = ReadText(fs::path(Env("ZELBO_SOURCE_DIR")) / "README.md");
    ASSERT_NE(readme.find(kListStart), std::string::npos) << "README.md has no list of the games at the table";
    std::set<std::string> listed = ListedGames(readme);
    for (const GameListEntry& game : gameList) {
        if (!IsAtTheTable(game))
            continue;
        const std::string name = GetText(game.textBase);
        EXPECT_EQ(listed.erase(name), 1u) << "README.md does not list " << name << " among the games at the table";
    }
    for (const std::string& name : listed)
        ADD_FAILURE() << "README.md lists " << name << " at the table, which is no built game";
}

TEST(ReadmeGames, TheListIsReadLineByLine)
{
    const std::string readme = std::string("- Bridge: elsewhere\n") + kListStart + " how\n   it is read -->\n" +
                               "- Hearts\n- Crazy Eights: up to four\n  - Nested: not a game line\ntext\n" + kListEnd +
                               "\n- Poker\n";
    EXPECT_EQ(ListedGames(readme), (std::set<std::string>{"Crazy Eights", "Hearts"}));
    EXPECT_TRUE(ListedGames("- Hearts\n").empty()) << "no markers, no list";
}

TEST(ReadmeGames, EverySimulatorIsNamed)
{
    const fs::path source = Env("ZELBO_SOURCE_DIR");
    const std::string readme = ReadText(source / "README.md");
    int simulators = 0;
    for (const auto& entry : fs::directory_iterator(source / "tools")) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name.size() < 5 || name.compare(name.size() - 4, 4, "-sim") != 0)
            continue;
        ++simulators;
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << "README.md does not name " << name;
    }
    EXPECT_GT(simulators, 0);
}

}  // namespace
