// The lobby from the main screen: its three dialogs with their games, Escape closing a dialog and
// leaving the lobby, a game without its rules refused where it was chosen, and a built game
// entering the solitaire room, played by the mouse to its end.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "veklib/vekButton.h"
#include "veklib/vekRect.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Walks the lobby as a player would: each test starts the shell, opens the solitaire lobby, clicks
// a group button and then a game button, and ticks the program on until the next screen exists.
// That progress shows in shared globals: room0Sol for the lobby, selectionDialog for the open
// dialog, then roomSol and solGame for the table. They are null until their screen is up, so every
// click that goes through one comes after a RunUntil that waits for it. Once a game is dealt, the
// tests wait for Resting between inputs so that no click lands during a move.
i32 CountButtons(const GameSelectionDialog* dialog)
{
    i32 n = 0;
    // A dialog's button array can have empty slots, so only the non-null ones count.
    for (const GotoGameButton* button : dialog->gameButtons)
        n += button != nullptr;
    return n;
}

TEST_F(SolRoomTable, TheLobbyOffersItsThreeGroupsAndEscapeLeavesEachDialogThenTheLobby)
{
    Start();
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    Ticks(2);
    WriteFrame("sol_lobby");
    // The groups split one run of game ids without gaps: 0 to 34, 35 to 44 and 45 to 49. Slots
    // start at 0 in each dialog, so slot 9 of the second group must hold id 35 + 10 - 1 = 44.
    struct Group {
        i32 group;
        i32 buttons;
        i32 firstId;
        const char* picture;
    };
    for (const Group& g : {Group{0, 35, 0, "sol_lobby_classic"}, Group{1, 10, 35, "sol_lobby_two_decks"},
                           Group{2, 5, 45, "sol_lobby_arcade"}}) {
        Click(room0Sol->groupButtons[g.group]);
        ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr && selectionDialog->IsOpen(); }, 20)) << g.group;
        Ticks(2);
        WriteFrame(g.picture);
        EXPECT_EQ(CountButtons(selectionDialog), g.buttons) << g.group;
        EXPECT_EQ(selectionDialog->gameButtons[0]->gameId, g.firstId);
        EXPECT_EQ(selectionDialog->gameButtons[g.buttons - 1]->gameId, g.firstId + g.buttons - 1);
        Key(27);
        ASSERT_TRUE(RunUntil([] { return selectionDialog == nullptr; }, 20)) << g.group;
        // The Escape that closed the dialog must not reach the lobby as well; leaving takes the
        // second Escape after the loop.
        EXPECT_EQ(m_shell->GetCurrentRoomNum(), SOL_LOBBY_ROOM);
    }
    Key(27);
    ASSERT_TRUE(RunUntil([this] { return m_shell->GetCurrentRoomNum() == 1000; }, 200));
}

TEST_F(SolRoomTable, AGameWithoutItsRulesIsRefusedAndTheDialogStays)
{
    Start();
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    // Kept from before the click, to show that a refused choice leaves the chosen game type as it
    // was.
    const i32 chosen = GetSolGameType();
    Click(room0Sol->groupButtons[0]);
    ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
    recordedBoxes.clear();
    // Every game's rules are built: one taken away stands for a game without them.
    const SolRuleSetRow built = SetSolRuleSetRow(14, {});
    Click(selectionDialog->gameButtons[14]);
    // A refusal opens nothing that could be waited for, so a few ticks give the click time to act.
    Ticks(5);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_NE(recordedBoxes[0].text.find(GetSolGameName(14)), std::string::npos) << recordedBoxes[0].text;
    EXPECT_NE(recordedBoxes[0].text.find("is not available yet"), std::string::npos);
    EXPECT_NE(selectionDialog, nullptr);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), SOL_LOBBY_ROOM);
    EXPECT_EQ(GetSolGameType(), chosen);
    // Puts back the row that the first call returned, so that later tests in this process find
    // game 14 with its rules.
    SetSolRuleSetRow(14, built);
}

TEST_F(SolRoomTable, AGameChosenInTheLobbyIsDealtPlayedByTheMouseAndEnded)
{
    Build(21);
    Start();
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    Click(room0Sol->groupButtons[0]);
    ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
    Click(selectionDialog->gameButtons[21]);
    ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), SOL_GAME_ID);
    EXPECT_EQ(GetSolGameType(), 21);
    EXPECT_NE(std::string(Window()->GetTitle()).find(GetText(3101022)), std::string::npos) << Window()->GetTitle();
    ASSERT_TRUE(RunUntil(Resting, 400));
    WriteFrame("sol_dealt");
    EXPECT_EQ(Game().GetHand(6)->Size(), 7);
    // Frames of the playable cards and the drop targets on.
    SetSolOption(21, SOL_OPTION_PLAYABLE_CARDS, true);
    SetSolOption(21, SOL_OPTION_PILE_HINTS, true);
    // The count is compared as a difference, since games may already have been counted for this
    // id.
    const i32 playedBefore = GetSolGamesPlayed(21);
    i32 moves = 0;
    bool picture = false;
    bool held = false;
    // The moves are listed afresh on each pass because the last one changed the table. The limit
    // of 60 ends a game that would otherwise go on without running out of moves.
    while (!Game().gameOver && moves < 60) {
        std::vector<SolSimMove> open = ListSimulatorMoves(Game());
        if (open.empty())
            break;
        const SolSimMove& move = open.front();
        // Only a pile's top card will do, so that a single card is lifted and not a run.
        const auto drag = std::find_if(open.begin(), open.end(), [](const SolSimMove& m) {
            return m.kind == SolSimMove::Drag && m.card->hand && m.card->hand->GetTopCard() == m.card;
        });
        if (!held && drag != open.end()) {
            // A card held up first: the piles that take it light up, and it goes back.
            held = true;
            i32 x = 0, y = 0;
            GrabPoint(drag->card, &x, &y);
            MouseDown(x, y);
            // Each step is ticked so that the table sees the card travel. The last one ends at x +
            // 18, y + 120, the very point where the button is released.
            for (i32 step = 1; step <= 3; ++step) {
                MouseMove(x + 6 * step, y + 40 * step);
                Tick();
            }
            Ticks(2);
            WriteFrame("sol_drop_targets");
            i32 lit = 0;
            // The lit piles are counted while the card is still held; a slot without a rectangle
            // is passed over.
            for (vekRect* rect : Game().dropTargets)
                lit += rect && rect->IsVisible();
            EXPECT_GT(lit, 0) << "a pile lit for the held card";
            MouseUp(x + 18, y + 120);
            ASSERT_TRUE(RunUntil(Resting, 400));
            // Holding the card up is no move: the list is made again and the count stays.
            continue;
        }
        if (move.kind == SolSimMove::Click) {
            RightClickShownCard(move.card);
        } else if (move.kind == SolSimMove::Drag) {
            SolHand* to = Game().GetHand(move.to);
            const SolCard* top = to->GetTopCard();
            // On a pile with cards the drop goes 17 below its top card, so a top at y 100 gives
            // 117; an empty pile takes it at its own place.
            DropShownCard(move.card, top ? top->GetX() : to->homeX, top ? top->GetY() + 17 : to->homeY);
        } else if (move.kind == SolSimMove::StockDeal) {
            Click(Game().stock);
        } else {
            break;
        }
        ASSERT_TRUE(RunUntil(Resting, 400)) << moves;
        ++moves;
        if (!picture && moves >= 5) {
            // The highlights are brought up to date and the pointer is put on the first column, so
            // the picture can show both options switched on above.
            Game().UpdateHighlights();
            MouseMove(Game().GetHand(0)->homeX + 10, Game().GetHand(0)->homeY + 10);
            Ticks(2);
            WriteFrame("sol_mid_game");
            picture = true;
        }
    }
    EXPECT_GT(moves, 3);
    EXPECT_TRUE(held) << "a card was held up";
    // No move left: the game ends and its result shows.
    Game().movesLeft = false;
    if (Game().stock)
        Game().stock->SetSize(0);
    // Back in its idle state, the script finds neither a move nor a stock card left and goes on to
    // the end of the game.
    roomSol->GetScript()->SetValueAndWait(SOL_SCRIPT_IDLE, 0);
    ASSERT_TRUE(RunUntil([] { return Game().gameOver && Script()->GetState() == SOL_SCRIPT_END; }, 400));
    Ticks(5);
    EXPECT_EQ(GetSolGamesPlayed(21), playedBefore + 1);
    ASSERT_NE(Game().scoreDisplay, nullptr);
    EXPECT_TRUE(Game().scoreDisplay->IsVisible());
    // New Game after the end offers the next deal; the game is counted once.
    Click(Game().newGameButton);
    ASSERT_TRUE(RunUntil([] { return Game().newGameDialog != nullptr; }, 20));
    Ticks(2);
    WriteFrame("sol_game_end");
    // The same count as before the dialog: asking for a new game must not count the finished one
    // again.
    EXPECT_EQ(GetSolGamesPlayed(21), playedBefore + 1);
    Click(Game().newGameDialog->newDeal);
    ASSERT_TRUE(RunUntil(Resting, 400));
    EXPECT_FALSE(Game().gameOver);
}

// Klondike's own rules at the table: dealt from the lobby, played by the stock until the
// stock is empty and its Redeal button shows, with the running score on its panel.
TEST_F(SolRoomTable, KlondikeIsDealtAtTheTableWithItsScoreAndRedeal)
{
    Start();
    for (i32 bit = 0; bit < 3; ++bit)
        SetSolOption(21, bit, false);
    SetSolOption(21, 3, true);  // draw three, scored
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    Click(room0Sol->groupButtons[0]);
    ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
    recordedBoxes.clear();
    Click(selectionDialog->gameButtons[21]);
    ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(recordedBoxes.empty()) << "the lobby holds no game to leave: " << recordedBoxes.front().text;
    ASSERT_TRUE(RunUntil(Resting, 400));
    EXPECT_EQ(solGame->GetHand(6)->Size(), 7);
    ASSERT_NE(solGame->stock, nullptr);
    // The seven columns take 1 + 2 + ... + 7 = 28 cards, and 52 - 28 = 24 are left.
    EXPECT_EQ(solGame->stock->Size(), 24);
    WriteFrame("sol_klondike_dealt");
    // Drawing three at a time, 24 cards need exactly 8 clicks; a smaller draw would leave cards in
    // the stock and fail the check below.
    for (i32 click = 0; click < 8 && solGame->stock->Size() > 0; ++click) {
        Click(solGame->stock);
        ASSERT_TRUE(RunUntil(Resting, 400)) << click;
    }
    EXPECT_EQ(solGame->stock->Size(), 0);
    Ticks(2);
    WriteFrame("sol_klondike_stock_empty");
}


// Canfield, Eagle and Yukon at the table: dealt with their reserves or their whole deck, and
// Canfield's and Eagle's stock turned until its reset button shows.
TEST_F(SolRoomTable, CanfieldEagleAndYukonAreDealtAtTheTable)
{
    Start();
    // A reserve of -1 marks a game without one; its seventh column is checked instead, for 11
    // cards.
    const struct {
        i32 id;
        const char* name;
        i32 reserve;
        i32 reserveSize;
    } cases[] = {{8, "canfield", 5, 10}, {11, "eagle", 9, 14}, {34, "yukon", -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes to the table without passing through the lobby, each game taking over from the one
        // before.
        Enter(c.id);
        ASSERT_TRUE(RunUntil(Resting, 400));
        if (c.reserve >= 0)
            EXPECT_EQ(solGame->GetHand(c.reserve)->Size(), c.reserveSize);
        else
            EXPECT_EQ(solGame->GetHand(6)->Size(), 11);
        WriteFrame(std::string("sol_") + c.name + "_dealt");
        // Canfield keeps 52 - 4 - 1 - 10 = 37 cards in its stock, so 40 clicks are enough even at
        // one card each. A game with no stock skips the loop.
        for (i32 click = 0; solGame->stock && click < 40 && solGame->stock->Size() > 0; ++click) {
            Click(solGame->stock);
            ASSERT_TRUE(RunUntil(Resting, 400)) << click;
        }
        if (solGame->stock) {
            EXPECT_EQ(solGame->stock->Size(), 0);
            Ticks(2);
            WriteFrame(std::string("sol_") + c.name + "_stock_empty");
        }
    }
}

}  // namespace

namespace {

// Counts since tableSounds was last cleared, so later checks in a test see a running total.
i32 Count(i32 sound) { return static_cast<i32>(std::count(tableSounds.begin(), tableSounds.end(), sound)); }

TEST_F(SolRoomTable, AGroupButtonSoundsOnceAsThePointerComesOnAndAgainOnlyAfterLeaving)
{
    Start();
    m_shell->ChooseGame(SOL_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
    GameTypeButton* two = room0Sol->groupButtons[1];
    const i32 x = two->GetLeft() + two->GetWidth() / 2, y = two->GetTop() + two->GetHeight() / 2;
    tableSounds.clear();
    // All three points lie on the button, starting from its centre; only the first is an arrival,
    // so one sound is expected.
    for (i32 dx : {0, 5, 10}) {
        MouseMove(x + dx, y);
        Tick();
    }
    EXPECT_EQ(Count(3101011), 1);
    MouseMove(20, 20);
    // Without this tick the button would not notice that the pointer had left, and coming back
    // would not count as a new arrival.
    Tick();
    MouseMove(x, y);
    Tick();
    EXPECT_EQ(Count(3101011), 2);
    EXPECT_EQ(Count(3101010), 0);
    Click(x, y);
    Ticks(2);
    EXPECT_EQ(Count(8300), 1) << "the press";
    ASSERT_NE(selectionDialog, nullptr);
    EXPECT_EQ(selectionDialog->group, 1);
}

}  // namespace
