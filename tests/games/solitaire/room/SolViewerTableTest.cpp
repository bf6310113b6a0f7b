// The solver's viewer on the table: each display lays its state's piles out at their places from
// a fixed deal (pictures kept for review), the status line counts wins and losses, and the
// developer's switch opens Pyramid's viewer in place of the winnable search, where Next, All,
// Undo, a held Ctrl and Escape do what they say.
#include "SolViewerSupport.h"
#include "card/CardDisplay.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/solver/KlondikeSearchState.h"
#include "games/solitaire/solver/PyramidSearchState.h"
#include "games/solitaire/solver/SolViewDisplays.h"
#include "shell/vekMessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {


// Each viewer runs inside a loop of its own, so the test cannot act between Enter and RunUntil;
// its work is queued beforehand and runs when that loop takes the queue. The fourteen cases share
// one started room, so each has to leave the step buttons gone and the queue empty for the next.
TEST_F(SolViewerTable, EachGamesViewerOpensFromTheSwitchAndLaysItsPilesOut)
{
    Start();
    struct Case {
        i32 id;
        const char* name;
    };
    for (const Case c : {Case{21, "klondike"}, Case{8, "canfield"}, Case{17, "freecell"}, Case{20, "golf"},
                         Case{26, "pyramid"}, Case{9, "clock"}, Case{23, "nestor"}, Case{2, "baroness"},
                         Case{6, "bristol"}, Case{24, "penguin"}, Case{28, "seahaven"}, Case{12, "eight"},
                         Case{11, "eagle"}, Case{18, "fourseasons"}}) {
        m_app->GetIniFile()->WriteInt("SolverViewer", c.id);
        // The viewer takes the place of the winnable search, so the game's winnable option must be
        // on as well as the switch.
        SetSolOption(c.id, SolSimWinnableBit(c.id), true);
        bool shown = false;
        i32 waits = 0;
        // The function captures itself and the loop's locals by reference, so it may only run
        // while this pass of the loop lasts.
        std::function<void()> look = [&] {
            vekPlane* plane = SolViewPlane();
            // Button 3 on the plane is the sign that the viewer is up; the same button being null
            // below shows that it closed.
            if (!plane || !plane->GetButton(3)) {
                // Not up yet: look puts itself back at the front for a later turn. After 2000
                // waits it gives up, shown stays false and the check after Enter reports the game
                // by name.
                if (++waits < 2000)
                    App().queue.push_front(look);
                return;
            }
            shown = true;
            EXPECT_TRUE(WriteFrame(std::string("sol_viewer_") + c.name)) << c.name;
            // Escape closes the viewer; without it the game would not go on to the ordinary deal
            // that RunUntil waits for.
            Key(27);
        };
        Queue(look);
        Enter(c.id);
        ASSERT_TRUE(RunUntil(Resting, 600)) << c.name;
        EXPECT_TRUE(shown) << c.name;
        EXPECT_EQ(SolViewPlane()->GetButton(3), nullptr) << "the step buttons are gone";
        // A copy of look still waiting would refer to shown and waits after they are gone, so the
        // queue is emptied before the pass ends.
        App().queue.clear();
    }
    EXPECT_EQ(MakeSolSearchView(5), nullptr) << "no viewer for a game without a search";
    EXPECT_EQ(MakeSolSearchView(0), nullptr);
}

// The switch holds a word here, not a game's number, and game 9 is entered. At least one counted
// search try shows that the ordinary search ran, and the missing button 3 that no viewer opened.
TEST_F(SolViewerTable, TheSwitchNamingAnotherGameLeavesTheSearchAlone)
{
    Start();
    m_app->GetIniFile()->WriteString("SolverViewer", "Pyramid");
    SetSolOption(9, 0, true);
    Enter(9);
    ASSERT_TRUE(RunUntil(Resting, 3000));
    EXPECT_GE(solGame->searchTries, 1) << "the winnable search ran";
    EXPECT_EQ(SolViewPlane()->GetButton(3), nullptr);
}

TEST_F(SolViewerTable, KlondikeShowsTheStockCountBelowItsOutlineAndFansBacks)
{
    Start();
    // The display is driven directly, without the viewer's loop: Reset and Init prepare the state
    // and the piles, and Refresh brings the pictures into line with the state. A change to the
    // state shows only after another Refresh.
    KlondikeDisplay view;
    view.Reset();
    view.Init();
    view.Refresh();
    KlondikeSearchState& s = *KlondikeDisplay::searchState;
    ASSERT_EQ(&s, &view.State());
    SolStackDisplay& stock = view.piles[0];
    // 52 cards less the 28 of the seven columns (1 + 2 + ... + 7) leave 24.
    ASSERT_EQ(s.state.stock.Size(), 24);
    EXPECT_STREQ(stock.countText->GetText(), "24");
    EXPECT_EQ(stock.countText->GetTop(), stock.pileView->GetTop() + 30);
    EXPECT_EQ(stock.countText->GetLeft(), 50);
    // Displays count from 0, so number 23 is the last of the 24 cards and number 24 the first one
    // unused, which must be hidden.
    EXPECT_TRUE(stock.cardDisplays[23]->IsVisible());
    EXPECT_TRUE(stock.cardDisplays[24]->IsHidden());
    // The last column: six backs 20 pixels apart under one face-up card.
    SolStackDisplay& seventh = view.piles[8];
    // Piles 2 to 8 are the columns, so the seventh stands at 130 + 70 * 6 = 550, its tops running
    // from 20 to 140. Only card 6 shows a face.
    for (i32 i = 0; i < 7; ++i) {
        CardDisplay* card = seventh.cardDisplays[i];
        EXPECT_EQ(card->GetLeft(), 130 + 70 * 6) << i;
        EXPECT_EQ(card->GetTop(), 20 + 20 * i) << i;
        EXPECT_EQ(card->GetCard() == HIDDEN_CARD, i < 6) << i;
    }
    EXPECT_TRUE(view.piles[1].countText->IsVisible()) << "the waste counts its cards too";
    EXPECT_STREQ(view.piles[1].countText->GetText(), "0");
    EXPECT_TRUE(view.piles[2].countText->IsHidden()) << "a column has no count";
    // With no game ended the share of wins reads as zero, though there is nothing to divide by.
    EXPECT_STREQ(view.statusText->GetText(), "Moves: 0     Wins: 0 (0.000000%)     Losses 0");
    // One win in 1 + 3 ended games gives the 25 percent expected below. The move count is read
    // from the state after the step, so the test does not fix how many entries a step adds.
    s.wins = 1;
    s.losses = 3;
    ASSERT_TRUE(view.Step());
    view.Refresh();
    EXPECT_EQ(std::string(view.statusText->GetText()),
              "Moves: " + std::to_string(s.state.numMoves) + "     Wins: 1 (25.000000%)     Losses 3");
}

TEST_F(SolViewerTable, PyramidKeepsEveryPlaceAndHidesTheRemovedCards)
{
    Start();
    PyramidDisplay view;
    view.Reset();
    view.Init();
    PyramidSearchState& s = *PyramidDisplay::searchState;
    // Place 27 is the last of the bottom row (21 + 6). It is emptied before Refresh, so the other
    // 27 cards show whether a removed one shifts its neighbours.
    s.state.pyramid.cards[27] = EMPTY_CARD;
    view.Refresh();
    SolStackDisplay& pyramid = view.piles[1];
    // Each row starts after all the cards above it: row 3 starts at 1 + 2 + 3 = 6.
    const i32 firstOfRow[] = {0, 1, 3, 6, 10, 15, 21};
    for (i32 r = 0; r < 7; ++r)
        for (i32 c = 0; c <= r; ++c) {
            const i32 i = firstOfRow[r] + c;
            if (i == 27)
                continue;
            // A row starts 30 pixels further left than the one above and its cards are 60 apart:
            // row 6, card 5 lies at 311 - 180 + 300 = 431, with its top at 31 + 180 = 211.
            EXPECT_EQ(pyramid.cardDisplays[i]->GetLeft(), 311 - 30 * r + 60 * c) << i;
            EXPECT_EQ(pyramid.cardDisplays[i]->GetTop(), 31 + 30 * r) << i;
            EXPECT_EQ(pyramid.cardDisplays[i]->GetPriority(), i + 1) << i;
        }
    EXPECT_TRUE(pyramid.cardDisplays[27]->IsHidden());
    // The row: seven cards 62 pixels apart.
    for (i32 p = 0; p < 7; ++p)
        EXPECT_EQ(view.piles[5].cardDisplays[p]->GetLeft(), 65 + 62 * p) << p;
    // 52 less the pyramid's 28 and the row's 7.
    EXPECT_STREQ(view.piles[0].countText->GetText(), "17");
}

TEST_F(SolViewerTable, TheSwitchOpensPyramidsViewerWhereTheButtonsStepAndEscapeDealsAsUsual)
{
    Start();
    m_app->GetIniFile()->WriteString("SolverViewer", "26");
    SetSolOption(PYRAMID_GAME_ID, 4, true);
    // The values start at -1, which no check below accepts, so a step that never ran fails the
    // test.
    i32 movesAfterNext = -1, endedAfterAll = -1, endedWithCtrl = -1, waits = 0;
    // Waits for the viewer, then Next.
    std::function<void()> first = [&] {
        if (!PyramidDisplay::searchState) {
            // Going back to the front keeps this step ahead of those queued after it, so Next is
            // clicked before All.
            if (++waits < 2000)
                App().queue.push_front(first);
            return;
        }
        ClickButton(400);
        movesAfterNext = PyramidDisplay::searchState->state.numMoves;
        WriteFrame("sol_viewer_pyramid_entry");
    };
    Queue(first);
    // All plays on to the end and brings up a message box, which the two steps of AnswerNextBox
    // then read and close.
    Queue([this] { ClickButton(500); });
    AnswerNextBox();
    Queue([&] {
        PyramidSearchState& s = *PyramidDisplay::searchState;
        endedAfterAll = s.wins + s.losses;
        EXPECT_EQ(s.state.numMoves, 0) << "dealt again after the end";
        // Undo on the fresh deal, with no moves made, must bring up the second box.
        ClickButton(300);
    });
    AnswerNextBox();
    Queue([&, this] {
        ctrlHeld = true;
        // Three play-outs pump once each: the third pump lets Ctrl go.
        App().queue.push_front([] { ctrlHeld = false; });
        // Steps pushed to the front run last pushed first: two empty ones, then the one that lets
        // Ctrl go.
        App().queue.push_front([] {});
        App().queue.push_front([] {});
        ClickButton(500);
        PyramidSearchState& s = *PyramidDisplay::searchState;
        // Read while the viewer is still up, since its state is gone once Escape closes it.
        endedWithCtrl = s.wins + s.losses;
    });
    Queue([] { Key(27); });
    Enter(PYRAMID_GAME_ID);
    ASSERT_TRUE(RunUntil(Resting, 600));
    EXPECT_TRUE(movesAfterNext == 1 || movesAfterNext == 2) << movesAfterNext << ": one turn, a pair two entries";
    EXPECT_EQ(endedAfterAll, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].find("Game Over") != std::string::npos) << boxes[0];
    EXPECT_TRUE(boxes[0].find("Winner!") != std::string::npos ||
                boxes[0].find("Sorry, the game is over.") != std::string::npos)
        << boxes[0];
    EXPECT_TRUE(boxes[1].find("No more undos avaialable.") != std::string::npos) << boxes[1];
    EXPECT_EQ(endedWithCtrl, 1 + 3) << "three play-outs while Ctrl was held, no box";
    EXPECT_EQ(PyramidDisplay::searchState, nullptr) << "the viewer is gone";
    EXPECT_EQ(solGame->GetHand(Pyramid::kPyramid)->Size(), 28) << "the ordinary deal is dealt";
    // The option was on, yet no search was tried: closing the viewer leads straight to an ordinary
    // deal.
    EXPECT_EQ(solGame->searchTries, 0);
    Ticks(2);
    WriteFrame("sol_viewer_pyramid_after");
}

}  // namespace
