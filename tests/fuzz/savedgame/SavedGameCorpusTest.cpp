// Runs the saved game fuzz target's corpus through the same entry in the ordinary test build.
#include "games/solitaire/support/SolTestGame.h"
#include "shell/SavedGame.h"
#include "support/FuzzCorpus.h"
#include "support/FuzzShell.h"

#include <set>

TEST(SavedGameFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/savedgame", "saves"}, 7); }

// Every built game has a saved game of its own in tests/data/saves, a sound one its room takes:
// the fuzzer starts every game from a real save, and a change of a record that leaves old saves
// unreadable has a fixture to fail.
TEST(SavedGameFuzzCorpus, EveryBuiltGameHasASoundSavedFixture)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    // No solitaire rule set is in the program yet: the tests' one stands in Klondike's row.
    const SolRuleSetRow klondike =
        SetSolRuleSetRow(21, {[]() -> Solitaire_Game* { return new SolTestGame; }, &SolTestGame::IsSoundRegion});
    std::set<i32> sound;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / "saves")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".sav")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<u8> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(data.empty()) << entry.path();
        const i32 game = static_cast<i8>(data[0]);
        CardRoom* room = GameRoomOnce(game);
        ASSERT_NE(room, nullptr) << entry.path() << ": no built game " << game;
        const SavedGameExpectation expected{game, shell->GetNumSeats(),
                                            static_cast<u32>(shell->GetGameSettingsSize(game)),
                                            false, room->GetSaveGameSize()};
        SavedGameContents contents;
        EXPECT_EQ(ParseSavedGame(data.data(), data.size(), expected, contents), SavedGameCheck::Ok) << entry.path();
        // Judged as the saver judges it, with the options saved with it.
        EXPECT_FALSE(room->IsBadSavedGameFor(contents.state.data(), static_cast<u32>(contents.state.size()),
                                             contents.settings.data(), static_cast<u32>(contents.settings.size())))
            << entry.path();
        sound.insert(game);
    }
    SetSolRuleSetRow(21, klondike);
    for (const GameListEntry& row : gameList) {
        if (!IsAtTheTable(row))
            continue;
        EXPECT_EQ(sound.count(row.gameId), 1u) << "no saved game of game " << row.gameId << " in tests/data/saves";
    }
}
