// A new game closes every box of the game before it at every table: each table that opens a box
// beside it for the player (a bid, a discard, a choice) is played until one is up, then File >
// New Game (Yes when asked). Nothing of the old game is left open, the new game deals, and a
// table that waits for the player again opens its box anew. A game chosen from the Games menu
// instead leaves none of the old room's boxes either.
#include "support/TableHarness.h"

#include "card/GameTable.h"
#include "games/GameList.h"
#include "games/cribbage/CribDisplay.h"
#include "games/cribbage/CribSettings.h"
#include "games/hearts/HeartsDisplay.h"
#include "games/hearts/HeartsSettings.h"
#include "games/poker/table/PokerHandDialogs.h"
#include "games/poker/table/PokerRoom.h"
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesRecord.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "veklib/vekDialogBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr i32 kFileMenu = 100001;
constexpr i32 kGamesMenu = 100012;

// The tables whose first hand opens a box for the player before any card of his is played.
const std::set<std::string> kTablesWithABox = {"brdg", "euchre", "pitch", "pnchl", "poker", "skat", "tarot"};

class NewGameBoxes : public TableHarness {
protected:
    // The boxes open beside the table (a modal dialog is the shell's own).
    static std::vector<vekDialogBox*> OpenBoxes()
    {
        std::vector<vekDialogBox*> open;
        for (i32 i = 1; i < shell->planes.Size(); ++i) {
            auto* box = dynamic_cast<vekDialogBox*>(static_cast<vekPlane*>(shell->planes.At(i)));
            if (box && !box->IsModal() && box->IsOpen() && !box->IsDisposed())
                open.push_back(box);
        }
        return open;
    }
    static std::string Place(const vekDialogBox* box)
    {
        return std::to_string(box->GetX()) + "," + std::to_string(box->GetY()) + " " +
               std::to_string(box->GetWidth()) + "x" + std::to_string(box->GetHeight());
    }
    // The box a new game asks first, at once as it deals: the poker ante; none elsewhere.
    static bool OpensTheNewGame(const vekDialogBox* box)
    {
        return pokerRoom && box == pokerRoom->GetAnteDialog();
    }
    // Played on, every question answered with its first button (and the ante paid), until a
    // box of the hand is up.
    bool RunToABox(i32 limit)
    {
        return RunUntil(
            [this] {
                if (shell->GetDialog())
                    return false;
                for (vekDialogBox* box : OpenBoxes()) {
                    if (!OpensTheNewGame(box))
                        return true;
                    if (!pokerRoom->IsScriptBusy())
                        Click(pokerRoom->GetAnteDialog()->anteButton);
                }
                return false;
            },
            limit);
    }

    void Seat(i32 game)
    {
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = 0;
        settings->speechOn = 0;
        settings->showGettingStarted[game] = 0;
    }
    static std::string Key(i32 game) { return gameTable[game].roomInterface->GetKeyName(); }

    // File > New Game, as a player chooses it; Yes when the table asks.
    void NewGameFromTheMenu()
    {
        if (!room->CanDiscardGame())
            ClickInNextBox(0);
        ChooseFromMenu(kFileMenu, kCmdNewGame);
    }
    // No box of the old game is open: only the new game's first question may be.
    static void ExpectNoOldBox(const std::vector<vekDialogBox*>& before, const char* when)
    {
        for (vekDialogBox* box : OpenBoxes()) {
            const bool wasUp = std::find(before.begin(), before.end(), box) != before.end();
            EXPECT_TRUE(OpensTheNewGame(box) && !wasUp) << when << ": a box at " << Place(box);
        }
    }
};

TEST_F(NewGameBoxes, ANewGameClosesTheBoxOfTheGameBeforeAtEveryTable)
{
    StartShell();
    std::set<std::string> withABox;
    for (const GameListEntry& entry : gameList) {
        if (!IsAtTheTable(entry))
            continue;
        const i32 game = entry.gameId;
        const std::string name = Key(game);
        SCOPED_TRACE(name);
        Seat(game);
        EnterRoom(game);
        if (!RunToABox(3000))
            continue;
        withABox.insert(name);
        const std::vector<vekDialogBox*> before = OpenBoxes();
        NewGameFromTheMenu();
        EXPECT_EQ(shell->GetDialog(), nullptr);
        ExpectNoOldBox(before, "as the new game deals");
        Tick();
        Window()->UpdateAll();
        ExpectNoOldBox(before, "the tick after");
        EXPECT_TRUE(WriteFrame("new-game-boxes-" + name, 2));
        // The new game goes on to the player's box again: nothing of the old one holds it.
        EXPECT_TRUE(RunToABox(3000)) << "the new game opened no box (the old one was at " << Place(before.front())
                                     << ")";
    }
    EXPECT_EQ(withABox, kTablesWithABox);
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
}

// The box up, another game chosen from the Games menu (Yes to leaving): the new table shows none
// of the old table's boxes.
TEST_F(NewGameBoxes, AnotherGameFromTheGamesMenuLeavesNoBoxOfTheOldTable)
{
    StartShell();
    size_t tables = 0;
    for (const GameListEntry& entry : gameList) {
        if (!IsAtTheTable(entry) || !kTablesWithABox.count(Key(entry.gameId)))
            continue;
        const i32 game = entry.gameId;
        SCOPED_TRACE(Key(game));
        Seat(game);
        EnterRoom(game);
        // Where the others' calls leave the player nothing to answer in this deal, no box comes.
        if (!RunToABox(3000))
            continue;
        ++tables;
        const i32 next = game == HEARTS_GAME_ID ? SPADES_GAME_ID : HEARTS_GAME_ID;
        Seat(next);
        if (!room->CanDiscardGame())
            ClickInNextBox(0);
        ChooseFromMenu(kGamesMenu, gameTable[next].roomInterface->GetGamesMenuEntry()->id);
        Ticks(3);
        ASSERT_EQ(shell->GetCurrentRoomNum(), next);
        EXPECT_EQ(OpenBoxes(), std::vector<vekDialogBox*>{});
    }
    EXPECT_GE(tables, kTablesWithABox.size() - 1);
}

// The tables whose box for the player is drawn on the table itself (a bid panel, the pass, the
// crib tray): File > New Game takes the old game's away at once, and the new game brings its own
// when the player is asked again.
struct PanelCase {
    const char* name;
    i32 game;
    const char* what;
    bool (*shown)();
};

class NewGamePanels : public NewGameBoxes, public testing::WithParamInterface<PanelCase> {};

TEST_P(NewGamePanels, ANewGameTakesTheOldGamesPanelAway)
{
    const PanelCase& c = GetParam();
    StartShell();
    Seat(c.game);
    EnterRoom(c.game);
    ASSERT_TRUE(RunUntil(c.shown, 3000)) << c.what << " never shown";
    NewGameFromTheMenu();
    EXPECT_FALSE(c.shown()) << c.what << " as the new game deals";
    Tick();
    Window()->UpdateAll();
    EXPECT_FALSE(c.shown()) << c.what << " the tick after";
    EXPECT_TRUE(WriteFrame(std::string("new-game-panels-") + c.name, 2));
    EXPECT_TRUE(RunUntil(c.shown, 3000)) << c.what << " of the new game";
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, NewGamePanels,
    testing::Values(
        PanelCase{"Spades", SPADES_GAME_ID, "the Spades bid panel",
                  [] { return spadesDisplay && spadesDisplay->GetBidDisplay()->IsShown(); }},
        PanelCase{"Hearts", HEARTS_GAME_ID, "the Hearts pass button",
                  [] { return heartsDisplay && heartsDisplay->passDisplay->passButton->IsVisible(); }},
        PanelCase{"Cribbage", CRIB_GAME_ID, "the crib tray's OK",
                  [] { return cribDisplay && cribDisplay->GetTrayOk() && cribDisplay->GetTrayOk()->IsVisible(); }}),
    [](const testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

}  // namespace
