// Four Seasons' viewer: its start functions lay the cross, the corners, the stock and the flip at
// their places with three step buttons of its own, the recorded form keeps the shown deal's
// order, and from the developer's switch Next, All, Undo, a held Ctrl and Escape do what they say;
// the Bristol, Penguin, SeaHaven, Eight and Eagle displays lay their piles at their places.
#include "SolViewerSupport.h"
#include "card/CardDisplay.h"
#include "games/solitaire/rules/FourSeasons.h"
#include "games/solitaire/solver/BristolSearchState.h"
#include "games/solitaire/solver/EagleSearchState.h"
#include "games/solitaire/solver/EightSearchState.h"
#include "games/solitaire/solver/FourSeasonsSearchState.h"
#include "games/solitaire/solver/PenguinSearchState.h"
#include "games/solitaire/solver/SeahavenSearchState.h"
#include "games/solitaire/solver/SolViewDisplays.h"
#include "shell/vekMessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class SolFourSeasonsViewer : public SolViewerTable {
protected:
    void TearDown() override
    {
        CloseFourSeasonsSearch();
        SolViewerTable::TearDown();
    }
};

TEST_F(SolFourSeasonsViewer, TheStartFunctionLaysTheCrossAndCornersAndAddsItsOwnButtons)
{
    Start();
    ShowFourSeasonsSearchRecorded();
    FourSeasonsDisplay* view = FourSeasonsDisplay::searchDisplay;
    ASSERT_NE(view, nullptr);
    FourSeasonsSearchState& s = *FourSeasonsDisplay::searchState;
    ASSERT_EQ(&s, &view->State());
    // Stock, flip, the cross (top, left, centre, right, bottom), the corners.
    const i32 places[11][2] = {{20, 185},  {80, 185},  {285, 85},  {185, 185}, {285, 185}, {385, 185},
                               {285, 285}, {185, 85},  {385, 85},  {185, 285}, {385, 285}};
    for (i32 p = 0; p < 11; ++p) {
        EXPECT_EQ(view->piles[p].pileView->GetLeft(), places[p][0]) << p;
        EXPECT_EQ(view->piles[p].pileView->GetTop(), places[p][1]) << p;
    }
    for (i32 h = 0; h < 5; ++h) {
        CardDisplay* card = view->piles[2 + h].cardDisplays[0];
        EXPECT_EQ(card->GetCard(), s.state.hands[h].cards[0]) << h;
        EXPECT_EQ(card->GetLeft(), places[2 + h][0]) << h;
        EXPECT_EQ(card->GetTop(), places[2 + h][1]) << h;
        EXPECT_TRUE(card->IsVisible()) << h;
    }
    EXPECT_EQ(view->piles[7].cardDisplays[0]->GetCard(), s.state.foundations[0].cards[0]);
    EXPECT_TRUE(view->piles[8].cardDisplays[0]->IsHidden());
    EXPECT_STREQ(view->piles[0].countText->GetText(), "46");
    EXPECT_TRUE(view->piles[1].countText->IsHidden()) << "the flip has no count";
    // The shown deal's order: the cross, the foundation card, the stock from its top.
    for (i32 h = 0; h < 5; ++h)
        EXPECT_EQ(s.state.dealOrder[h], s.state.hands[h].cards[0]) << h;
    EXPECT_EQ(s.state.dealOrder[5], s.state.foundations[0].cards[0]);
    for (i32 i = 0; i < 46; ++i)
        EXPECT_EQ(s.state.dealOrder[6 + i], s.state.stock.cards[45 - i]) << i;
    // Undo, Next and All: its own kind of button, ids 3, 1, 1, along the foot of the table.
    const struct {
        SolSearchStepButton* button;
        i32 action, x;
    } rows[] = {{FourSeasonsDisplay::searchButtons.undo, 6, 300},
                {FourSeasonsDisplay::searchButtons.next, 4, 400},
                {FourSeasonsDisplay::searchButtons.all, 5, 500}};
    for (const auto& row : rows) {
        ASSERT_NE(dynamic_cast<SolSearchButtonFourSeasons*>(row.button), nullptr) << row.x;
        EXPECT_EQ(row.button->action, row.action);
        EXPECT_EQ(row.button->GetLeft(), row.x);
        EXPECT_EQ(row.button->GetTop(), 440);
    }
    EXPECT_STREQ(view->statusText->GetText(), "Moves: 0     Wins: 0 (0.000000%)     Losses 0");
    Ticks(2);
    EXPECT_TRUE(WriteFrame("sol_viewer_fourseasons_start"));
    // Next makes one move.
    FourSeasonsDisplay::searchButtons.next->Click();
    EXPECT_EQ(s.state.numMoves, 1);
    EXPECT_STREQ(view->statusText->GetText(), "Moves: 1     Wins: 0 (0.000000%)     Losses 0");
    // Opening again replaces the viewer; closing takes the buttons away.
    ShowFourSeasonsSearch();
    ASSERT_NE(FourSeasonsDisplay::searchDisplay, nullptr);
    EXPECT_EQ(FourSeasonsDisplay::searchState->state.numMoves, 0);
    EXPECT_EQ(FourSeasonsDisplay::searchState->state.stock.Size(), 46);
    CloseFourSeasonsSearch();
    EXPECT_EQ(FourSeasonsDisplay::searchDisplay, nullptr);
    EXPECT_EQ(FourSeasonsDisplay::searchState, nullptr);
    EXPECT_EQ(FourSeasonsDisplay::searchButtons.all, nullptr);
}

TEST_F(SolFourSeasonsViewer, TheSwitchOpensItWhereNextAllUndoAndCtrlStepAndEscapeDealsAsUsual)
{
    Start();
    m_app->GetIniFile()->WriteInt("SolverViewer", FOURSEASONS_GAME_ID);
    SetSolOption(FOURSEASONS_GAME_ID, 0, true);
    i32 movesAfterNext = -1, endedAfterAll = -1, endedWithCtrl = -1, waits = 0;
    std::function<void()> first = [&] {
        if (!FourSeasonsDisplay::searchDisplay) {
            if (++waits < 2000)
                App().queue.push_front(first);
            return;
        }
        ClickButton(400);
        movesAfterNext = FourSeasonsDisplay::searchState->state.numMoves;
    };
    Queue(first);
    Queue([this] { WriteFrame("sol_viewer_fourseasons_next"); });
    Queue([this] { ClickButton(500); });
    AnswerNextBox();
    Queue([&] {
        FourSeasonsSearchState& s = *FourSeasonsDisplay::searchState;
        endedAfterAll = s.wins + s.losses;
        EXPECT_EQ(s.state.numMoves, 0) << "dealt again after the end";
        EXPECT_EQ(s.state.stock.Size(), 46);
        ClickButton(300);
    });
    AnswerNextBox();
    Queue([&, this] {
        ctrlHeld = true;
        // Three play-outs pump once each: the third pump lets Ctrl go.
        App().queue.push_front([] { ctrlHeld = false; });
        App().queue.push_front([] {});
        App().queue.push_front([] {});
        ClickButton(500);
        FourSeasonsSearchState& s = *FourSeasonsDisplay::searchState;
        endedWithCtrl = s.wins + s.losses;
    });
    Queue([] { Key(27); });
    Enter(FOURSEASONS_GAME_ID);
    ASSERT_TRUE(RunUntil(Resting, 600));
    EXPECT_EQ(movesAfterNext, 1);
    EXPECT_EQ(endedAfterAll, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].find("Game Over") != std::string::npos) << boxes[0];
    EXPECT_TRUE(boxes[0].find("Winner!") != std::string::npos ||
                boxes[0].find("Sorry, the game is over.") != std::string::npos)
        << boxes[0];
    EXPECT_TRUE(boxes[1].find("No more undos avaialable.") != std::string::npos) << boxes[1];
    EXPECT_EQ(endedWithCtrl, 1 + 3) << "three play-outs while Ctrl was held, no box";
    EXPECT_EQ(FourSeasonsDisplay::searchDisplay, nullptr) << "the viewer is gone";
    EXPECT_EQ(SolViewPlane()->GetButton(3), nullptr);
    EXPECT_EQ(solGame->GetHand(FourSeasons::kCross)->Size(), 1) << "the ordinary deal is dealt";
    EXPECT_EQ(solGame->searchTries, 0);
}

struct Place {
    i32 pile, x, y;
};

// Each pile display at its place, and the card of a non-empty pile on it.
template <class Display>
void CheckPlaces(const char* name, std::initializer_list<Place> places)
{
    Display view;
    ASSERT_TRUE(view.Made()) << name;
    view.Reset();
    view.Init();
    view.Refresh();
    for (const Place& p : places) {
        SolStackDisplay& pile = view.piles[p.pile];
        EXPECT_EQ(pile.pileView->GetLeft(), p.x) << name << " " << p.pile;
        EXPECT_EQ(pile.pileView->GetTop(), p.y) << name << " " << p.pile;
        if (pile.cardDisplays[0]->GetCard() != EMPTY_CARD) {
            EXPECT_EQ(pile.cardDisplays[0]->GetLeft(), p.x) << name << " " << p.pile;
            EXPECT_EQ(pile.cardDisplays[0]->GetTop(), p.y) << name << " " << p.pile;
        }
    }
    EXPECT_EQ(Display::searchState, &view.State()) << name;
}

TEST_F(SolFourSeasonsViewer, TheOtherLaterDisplaysLayTheirPilesAtTheirPlaces)
{
    Start();
    // Stock, the first and last column, the first and last foundation, the reserves.
    CheckPlaces<BristolDisplay>("bristol", {{0, 50, 400}, {1, 25, 120}, {8, 480, 120}, {9, 550, 100}, {12, 550, 370},
                                            {13, 110, 400}, {15, 230, 400}});
    // Cells, columns, foundations.
    CheckPlaces<PenguinDisplay>("penguin", {{0, 207, 370}, {6, 585, 370}, {7, 197, 74}, {13, 575, 74}, {14, 75, 35},
                                            {17, 75, 284}});
    CheckPlaces<SeahavenDisplay>("seahaven", {{0, 20, 40}, {3, 230, 40}, {4, 40, 180}, {13, 580, 180}, {14, 310, 35},
                                              {17, 520, 35}});
    CheckPlaces<EightDisplay>("eight", {{0, 88, 325}, {7, 494, 325}, {8, 88, 79}, {15, 494, 79}, {16, 520, 39},
                                        {19, 520, 285}});
    // Stock, reserve, flip, the arch of wings, foundations.
    CheckPlaces<EagleDisplay>("eagle", {{0, 100, 320}, {1, 286, 320}, {2, 161, 320}, {3, 74, 146}, {6, 258, 178},
                                        {7, 323, 178}, {10, 508, 146}, {11, 167, 20}, {14, 416, 20}});
}

}  // namespace
