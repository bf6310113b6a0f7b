// A solitaire save restored at another solitaire table, through the File menu's Restore as a
// player does it (the save's row clicked in the list, then OK): every game's save comes back at
// an arcade table and at a classic one with its table, score, clock and round, the games menu
// greying that game and the background the saved game's own; a damaged save is refused there with
// the saver's message and the table stays as it was.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/rules/EuchreSol.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/rules/Tritowers.h"
#include "games/solitaire/support/SolGameKey.h"
#include "shell/SavedGame.h"
#include "support/SavedFixture.h"
#include "veklib/vekMenu.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr i32 kCannotRestoreText = 500153;
constexpr i32 kDiscardGameText = 500151;
// The background the saves are made on, and the one the player has chosen since.
constexpr i32 kSavedBackground = 2300002;
constexpr i32 kPlayerBackground = 2300006;
constexpr i32 kFirstGameItem = 3101006;
constexpr i32 kGamesMenus[] = {3101002, 3101003, 3101004, 3101005};

// What a restore must bring back: the table as the dump writes it, the round, the score of the
// rounds and the clock.
struct Saved {
    std::vector<std::string> table;
    i32 round = 0;
    i32 totalScore = 0;
    i32 secondsLeft = 0;
    i32 playTime = 0;
    bool operator==(const Saved&) const = default;
};

void PrintTo(const Saved& s, std::ostream* os)
{
    *os << "round " << s.round << " total " << s.totalScore << " seconds " << s.secondsLeft << " time " << s.playTime;
    for (const std::string& line : s.table)
        *os << "\n  " << line;
}

class SolRestoreAtAnyTable : public SolRoomTable {
protected:
    static EuchreSol& E() { return *static_cast<EuchreSol*>(solGame); }
    static bool Ready() { return (Resting() && !solGame->moveInProgress) || solGame->gameOver; }

    // Into the game's table, dealt and waiting for the player (Euchre Solitaire's trump taken up).
    void EnterReady(i32 id)
    {
        Enter(id);
        if (id == EUCHRESOL_GAME_ID) {
            ASSERT_TRUE(RunUntil([] { return Resting() && E().passTakeDialog && E().passTakeDialog->IsOpen(); }, 600));
            Click(E().passTakeDialog->takeButton);
        }
        ASSERT_TRUE(RunUntil(Ready, 3000));
        ASSERT_EQ(Solitaire_Game::GameId(), id);
    }
    // A few of the simulator mover's moves, made by the mouse.
    void PlayAFewMoves(i32 id)
    {
        const SolSimRuleSet rules = SolSimRulesOf(id);
        std::mt19937 mover(static_cast<u32>(id + 1));
        for (i32 m = 0; m < 3 && !solGame->gameOver && MakeAMoverMove(rules, mover); ++m)
            ASSERT_TRUE(RunUntil(Ready, 3000));
    }
    static Saved Take()
    {
        return {DumpedTable(), solGame->round, solGame->totalScore, solGame->secondsLeft, solGame->earlierTime};
    }
    // The game saved with that description and restored at once at its own table: the table
    // and rounds as they were saved, and the clock as that restore sets it, before it runs on.
    Saved SaveAndRestoreAtHome(const std::string& description)
    {
        Saved saved = Take();
        savedfixture::SaveThroughDialog(description.c_str());
        const std::string bytes = savedfixture::ReadBytes(NewestSavedFile());
        EXPECT_GT(bytes.size(), static_cast<size_t>(SOL_COMMON_SIZE));
        if (bytes.size() <= static_cast<size_t>(SOL_COMMON_SIZE))
            return saved;
        // The common part ends the file.
        const auto* common = reinterpret_cast<const u8*>(bytes.data()) + bytes.size() - SOL_COMMON_SIZE;
        saved.playTime = static_cast<i32>(common[SOL_COMMON_TIME] | common[SOL_COMMON_TIME + 1] << 8 |
                                          common[SOL_COMMON_TIME + 2] << 16 |
                                          static_cast<u32>(common[SOL_COMMON_TIME + 3]) << 24);
        RestoreThroughList(description);
        EXPECT_EQ(solGame->earlierTime, saved.playTime);
        saved.secondsLeft = solGame->secondsLeft;
        EXPECT_TRUE(RunUntil(Ready, 600));
        EXPECT_EQ(Take().table, saved.table) << "at its own table";
        return saved;
    }
    // The games of the games menu that are greyed.
    static std::vector<i32> GreyedGames()
    {
        std::vector<i32> greyed;
        for (const i32 menu : kGamesMenus)
            EXPECT_NE(roomSol->CreateMenu(menu, kMenuOfBar, false), nullptr);
        for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
            EXPECT_NE(roomSol->FindMenuItem(kFirstGameItem + id), nullptr) << id;
            if (!roomSol->GetMenuItemEnabled(kFirstGameItem + id))
                greyed.push_back(id);
        }
        for (const i32 menu : kGamesMenus)
            roomSol->CloseMenu(menu);
        return greyed;
    }
    void SetPlayerBackground(i32 picture) { m_shell->GetLoggedInPlayer()->GetGameSettings()->background = picture; }
    static std::string Boxes()
    {
        std::string texts;
        for (const auto& box : recordedBoxes)
            texts += "\"" + box.text + "\" ";
        return texts;
    }
    // The save restored at the table of the game now on it, as it was saved; a game under way
    // there is given up when the restore asks.
    void ExpectRestoredWhole(i32 id, const std::string& description, const Saved& saved)
    {
        const i32 table = Solitaire_Game::GameId();
        const bool asks = !roomSol->CanDiscardGame();
        recordedBoxes.clear();
        RestoreThroughList(description);
        ASSERT_EQ(recordedBoxes.size(), asks ? 1u : 0u) << Boxes();
        if (asks) {
            EXPECT_EQ(recordedBoxes[0].text, GetText(kDiscardGameText));
        }
        ASSERT_EQ(Solitaire_Game::GameId(), id) << "restored at " << GetSolGameName(table);
        EXPECT_EQ(GetSolGameType(), id);
        // The clock before it runs on.
        EXPECT_EQ(solGame->secondsLeft, saved.secondsLeft);
        EXPECT_EQ(solGame->earlierTime, saved.playTime);
        ASSERT_TRUE(RunUntil(Ready, 600));
        Saved now = Take();
        now.secondsLeft = saved.secondsLeft;
        EXPECT_EQ(now, saved);
        EXPECT_EQ(GreyedGames(), std::vector<i32>{id});
        // A classic game brings its background; an arcade game shows its table's own.
        EXPECT_EQ(GetPicture(), IsArcadeSolGame(id) ? kPlayerBackground : kSavedBackground);
    }
    static i32 GetPicture() { return roomSol->GetPicture(); }
};

class SolRestoreEachGame : public SolRestoreAtAnyTable, public ::testing::WithParamInterface<i32> {};

// Each game saved at its own table, then restored at Tri Towers and at Klondike (FreeCell for
// Klondike's own save), each a fresh table on the background the player has chosen since.
TEST_P(SolRestoreEachGame, ComesBackWholeAtAnArcadeAndAClassicTable)
{
    const i32 id = GetParam();
    if (!HasSolRuleSet(id))
        GTEST_SKIP() << GetSolGameName(id) << " is not built";
    Start();
    SetPlayerBackground(kSavedBackground);
    EnterReady(id);
    PlayAFewMoves(id);
    const std::string description = SolGameKey(id).substr(0, SAVE_DESCRIPTION_CHARS);
    const Saved saved = SaveAndRestoreAtHome(description);
    SetPlayerBackground(kPlayerBackground);
    for (const i32 table : {TRITOWERS_GAME_ID, id == KLONDIKE_GAME_ID ? FREECELL_GAME_ID : KLONDIKE_GAME_ID}) {
        SCOPED_TRACE(std::string("at ") + GetSolGameName(table));
        EnterReady(table);
        ASSERT_EQ(GetPicture(), kPlayerBackground) << "a table entered since the save";
        ExpectRestoredWhole(id, description, saved);
    }
}

// By game id: the names are texts, not loaded while the tests are listed.
INSTANTIATE_TEST_SUITE_P(Games, SolRestoreEachGame, ::testing::Range(0, SOL_NUM_GAMES));

// One arcade table takes a classic save, then an arcade one, then the classic one again: the
// background follows the game that comes back.
TEST_F(SolRestoreAtAnyTable, TriTowersTakesAKlondikeSaveAndItsOwnInTurn)
{
    Start();
    SetPlayerBackground(kSavedBackground);
    EnterReady(KLONDIKE_GAME_ID);
    PlayAFewMoves(KLONDIKE_GAME_ID);
    const Saved klondike = SaveAndRestoreAtHome("klon1");
    EnterReady(TRITOWERS_GAME_ID);
    PlayAFewMoves(TRITOWERS_GAME_ID);
    const Saved triTowers = SaveAndRestoreAtHome("tri1");
    SetPlayerBackground(kPlayerBackground);
    EnterReady(TRITOWERS_GAME_ID);
    Ticks(2);
    WriteFrame("sol_restore_tritowers_before_klondike", 2);
    ExpectRestoredWhole(KLONDIKE_GAME_ID, "klon1", klondike);
    Ticks(2);
    WriteFrame("sol_restore_tritowers_after_klondike", 2);
    // At the Klondike table on the saved background, Tri Towers comes back on its own.
    ExpectRestoredWhole(TRITOWERS_GAME_ID, "tri1", triTowers);
    ExpectRestoredWhole(KLONDIKE_GAME_ID, "klon1", klondike);
}

// The damaged saves (the saved-block corpus's damaged Klondike blocks, Tri Towers' own part a
// byte short, a background no table has, an arcade save carrying one) in the user's folder beside
// the good ones; each is refused at Tri Towers and at Klondike with the saver's message, the
// table and its background left as they were.
TEST_F(SolRestoreAtAnyTable, DamagedSavesAreRefusedAtAnArcadeAndAClassicTable)
{
    Start();
    SetPlayerBackground(kSavedBackground);
    EnterReady(KLONDIKE_GAME_ID);
    SaveAndRestoreAtHome("klondike");
    const std::string klondikeFile = NewestSavedFile();
    EnterReady(TRITOWERS_GAME_ID);
    SaveAndRestoreAtHome("tri towers");
    const std::string triTowersFile = NewestSavedFile();
    const auto parse = [](const std::string& file, i32 background) {
        const std::string bytes = savedfixture::ReadBytes(file);
        SavedGameContents contents;
        const SavedGameExpectation any{SOL_GAME_ID, shell->GetNumSeats(), SOL_SETTINGS_SIZE, false, 0};
        EXPECT_EQ(ParseSavedGame(reinterpret_cast<const u8*>(bytes.data()), bytes.size(), any, contents),
                  SavedGameCheck::Ok);
        EXPECT_EQ(contents.background, background) << "as the save writes it";
        return contents;
    };
    const SavedGameContents klondike = parse(klondikeFile, kSavedBackground);
    const SavedGameContents triTowers = parse(triTowersFile, 0);
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    const std::string data = root;
    const auto seed = [&](const std::string& name) {
        const std::string bytes = savedfixture::ReadBytes(data + "/fuzz/" + name);
        EXPECT_GT(bytes.size(), 1u) << name;
        return std::vector<u8>(bytes.begin(), bytes.end());
    };
    struct Damaged {
        const char* description;
        SavedGameContents contents;
    };
    std::vector<Damaged> damaged;
    const auto copy = [](const SavedGameContents& from, const char* description) {
        SavedGameContents to;
        *to.header = *from.header;
        std::snprintf(to.header->description, sizeof to.header->description, "%s", description);
        to.seats = from.seats;
        to.settings = from.settings;
        to.state = from.state;
        to.background = from.background;
        return to;
    };
    // The settings record and block of each damaged seed in place of Klondike's.
    for (const char* name : {"klondike-card-twice", "klondike-stock-60"}) {
        Damaged d{name, copy(klondike, name)};
        const std::vector<u8> bytes = seed(std::string("solsave/") + name + ".bin");
        ASSERT_GT(bytes.size(), static_cast<size_t>(SOL_SETTINGS_SIZE));
        d.contents.settings.assign(bytes.begin(), bytes.begin() + SOL_SETTINGS_SIZE);
        d.contents.state.assign(bytes.begin() + SOL_SETTINGS_SIZE, bytes.end());
        damaged.push_back(std::move(d));
    }
    {
        // The seed's first byte names the game; its own part goes before the save's common part.
        Damaged d{"tri towers short", copy(triTowers, "tri towers short")};
        const std::vector<u8> bytes = seed("solrules/tri-towers-byte-short.bin");
        ASSERT_EQ(bytes[0], TRITOWERS_GAME_ID);
        std::vector<u8> state(bytes.begin() + 1, bytes.end());
        state.insert(state.end(), triTowers.state.end() - SOL_COMMON_SIZE, triTowers.state.end());
        d.contents.state = state;
        damaged.push_back(std::move(d));
    }
    damaged.push_back({"no such background", copy(klondike, "no such background")});
    damaged.back().contents.background = 2399999;
    damaged.push_back({"arcade background", copy(triTowers, "arcade background")});
    damaged.back().contents.background = kSavedBackground;
    for (size_t i = 0; i < damaged.size(); ++i) {
        const std::vector<u8> bytes = BuildSavedGame(damaged[i].contents);
        std::ofstream(m_folder.File("data/zelbocards/user0/sol" + std::to_string(50 + i) + ".sav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The list shows the damaged ones alone, all in its rows.
    std::filesystem::remove(klondikeFile);
    std::filesystem::remove(triTowersFile);
    SetPlayerBackground(kPlayerBackground);
    for (const i32 table : {TRITOWERS_GAME_ID, KLONDIKE_GAME_ID}) {
        SCOPED_TRACE(std::string("at ") + GetSolGameName(table));
        EnterReady(table);
        PlayAFewMoves(table);
        const Saved before = Take();
        const Solitaire_Game* game = solGame;
        // A game under way: the restore asks first whether it may go.
        const size_t boxes = roomSol->CanDiscardGame() ? 1 : 2;
        for (const Damaged& d : damaged) {
            SCOPED_TRACE(d.description);
            recordedBoxes.clear();
            RestoreThroughList(d.description);
            ASSERT_EQ(recordedBoxes.size(), boxes) << Boxes();
            EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
            EXPECT_EQ(solGame, game);
            EXPECT_EQ(GetSolGameType(), table);
            EXPECT_EQ(Take(), before);
            EXPECT_EQ(GetPicture(), kPlayerBackground);
            EXPECT_EQ(GreyedGames(), std::vector<i32>{table});
        }
    }
}

}  // namespace
