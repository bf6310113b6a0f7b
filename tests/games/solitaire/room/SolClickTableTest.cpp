// Clicks at the table as a player makes them: Golf's right click plays a column card that fits
// the foundation and a refused one leaves Undo as it was; a right click on a foundation's ace
// leaves it there; Pyramid pairs two free cards adding to 13 by two clicks; the question on leaving
// a game in play names it.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/AcesKings.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "veklib/vekButton.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Gives the click tests a common way to enter a game, to click a card and to wait until the table
// has taken the click in.
class SolClickTable : public SolRoomTable {
protected:
    // A failed ASSERT in here returns from this helper only; the calling test runs on with its
    // next line.
    void Play(i32 id, i32 speed = 0)
    {
        Start(speed);
        Enter(id);
        ASSERT_TRUE(RunUntil(Resting, 600));
    }
    // A table without an Undo button counts as Undo off.
    static bool UndoOn() { return solGame->undoButton && solGame->undoButton->IsEnabled(); }
    // A card clicked below its middle, as a player clicks it.
    static void ClickMiddle(const SolCard* card)
    {
        // Worked out from the card's whole rectangle, whatever lies over it, so this suits free
        // cards only. A card from top 100 to bottom 196 is clicked at y 158.
        const auto& r = card->GetRect();
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2 + 10);
    }
    // Stricter than Resting while a move is under way, yet a finished game counts at once, so a
    // wait after the move that ends the game does not run out.
    static bool Settled() { return (Resting() && !solGame->moveInProgress) || solGame->gameOver; }
};

TEST_F(SolClickTable, GolfsRightClickPlaysAFittingCardAndARefusedOneLeavesUndoAlone)
{
    // Played over new deals until a card has gone onto a king at home too (a queen on a king).
    Play(GOLF_GAME_ID, 3);
    // Fetched once and used across every new deal below, so BeginNewGame must keep the game's hand
    // objects.
    SolHand* home = solGame->GetHand(Golf::kFoundation);
    i32 played = 0, refused = 0, ontoKing = 0;
    // Runs until all three counts are reached; the cap of 600 passes keeps an unlucky run of deals
    // from going on forever, and the checks after the loop then fail.
    for (i32 m = 0; m < 600 && (played < 3 || refused < 3 || ontoKing < 1); ++m) {
        SCOPED_TRACE(m);
        if (solGame->gameOver) {
            solGame->BeginNewGame();
            ASSERT_TRUE(RunUntil([] { return Resting() && !solGame->gameOver; }, 600));
        }
        // After the column scan each pointer holds the last top card of its kind, or null if there
        // was none. The underscore is needed because "not" is an operator word in C++.
        SolCard* fits = nullptr;
        SolCard* not_ = nullptr;
        for (i32 c = 0; c < Golf::kColumns; ++c) {
            SolCard* top = solGame->GetHand(c)->GetTopCard();
            if (!top)
                continue;
            (home->CanAccept(top) ? fits : not_) = top;
        }
        if (not_ && refused < 3) {
            const bool undo = UndoOn();
            SolHand* from = not_->hand;
            i32 x, y;
            GrabPoint(not_, &x, &y);
            // The third argument alternates with the count of refusals, false, true, false over
            // the three, so both kinds of click are tried on cards that do not fit.
            Click(x, y, refused % 2 == 1);
            ASSERT_TRUE(RunUntil(Settled, 400));
            EXPECT_EQ(not_->hand, from) << "a card that does not fit stays";
            EXPECT_EQ(UndoOn(), undo) << "a refused click leaves Undo as it was";
            ++refused;
        }
        // Still valid after the refused click above, since that click has just been checked to
        // move nothing.
        if (fits) {
            const i32 onHome = home->Size();
            // Read before the click, because afterwards the top of the foundation is the played
            // card itself.
            const bool onKing = home->GetTopCard() && home->GetTopCard()->GetRank() == 13;
            RightClickShownCard(fits);
            ASSERT_TRUE(RunUntil(Settled, 400));
            EXPECT_EQ(fits->hand, home) << "the card one rank from the foundation's top goes there";
            EXPECT_EQ(home->Size(), onHome + 1);
            // The played card may end the game, and then the state of Undo is not looked at.
            EXPECT_TRUE(solGame->gameOver || UndoOn());
            ++played;
            ontoKing += onKing;
        } else if (solGame->stock->Size() > 0) {
            Click(solGame->stock);
            ASSERT_TRUE(RunUntil(Settled, 400));
        } else {
            // Nothing fits and the stock is empty, so the deal is given up; the next pass sees the
            // flag and deals anew.
            solGame->gameOver = true;
        }
    }
    EXPECT_GE(played, 3);
    EXPECT_GE(refused, 3);
    EXPECT_GE(ontoKing, 1);
}

}  // namespace

namespace {

TEST_F(SolClickTable, PyramidPairsTwoFreeCardsOfItsPyramidByTwoClicks)
{
    Play(PYRAMID_GAME_ID, 3);
    SolHand* pyramid = solGame->GetHand(Pyramid::kPyramid);
    SolCard* first = nullptr;
    SolCard* second = nullptr;
    for (i32 deal = 0; deal < 40 && !second; ++deal) {
        // The six upper rows take 1+2+3+4+5+6 = 21 cards, so places 21 to 27 are the bottom row,
        // which no other card covers. A king finds no partner here, since every rank is at least
        // 1.
        for (i32 i = 21; i < 28 && !second; ++i)
            for (i32 j = i + 1; j < 28 && !second; ++j)
                if (pyramid->At(i)->GetRank() + pyramid->At(j)->GetRank() == 13) {
                    first = pyramid->At(i);
                    second = pyramid->At(j);
                }
        if (!second) {
            solGame->BeginNewGame();
            ASSERT_TRUE(RunUntil(Resting, 600));
        }
    }
    ASSERT_NE(second, nullptr) << "a deal with a pair in the bottom row";
    // Counted only after the search has settled on a deal, so the difference of two comes from the
    // two clicks alone.
    const i32 cards = pyramid->Size();
    i32 x, y;
    GrabPoint(first, &x, &y);
    Click(x, y);
    ASSERT_TRUE(RunUntil(Settled, 100));
    GrabPoint(second, &x, &y);
    Click(x, y);
    ASSERT_TRUE(RunUntil(Settled, 100));
    EXPECT_EQ(pyramid->Size(), cards - 2) << "the pair leaves the pyramid";
    EXPECT_EQ(first->hand, solGame->GetHand(Pyramid::kDiscard));
    EXPECT_EQ(second->hand, solGame->GetHand(Pyramid::kDiscard));
}

// With each option, deals played by clicks alone: every pair of free pyramid cards, clicked in
// either order near their middles, leaves; so do pairs with the other piles' top cards and kings,
// also after an undo.
TEST_F(SolClickTable, PyramidPairsEveryFreePairByClicksWithEachOption)
{
    Start(3);
    // -1 matches no option, so the first round plays with all four off; the others turn on exactly
    // one of 0, 2 and 3.
    for (i32 bit : {-1, 0, 2, 3}) {
        SCOPED_TRACE(bit);
        // All four are written each time, before the game is entered, so the option of the round
        // before does not linger.
        for (i32 b = 0; b < 4; ++b)
            SetSolOption(PYRAMID_GAME_ID, b, b == bit);
        Enter(PYRAMID_GAME_ID);
        ASSERT_TRUE(RunUntil(Resting, 600));
        auto& game = *static_cast<Pyramid*>(solGame);
        SolHand* discard = game.GetHand(Pyramid::kDiscard);
        i32 pyramidPairs = 0, undone = 0;
        for (i32 m = 0; m < 120 && pyramidPairs < 6; ++m) {
            SCOPED_TRACE(m);
            if (game.gameOver) {
                game.BeginNewGame();
                ASSERT_TRUE(RunUntil([] { return Resting() && !solGame->gameOver; }, 600));
            }
            const std::vector<SolCard*> free = game.Candidates();
            SolCard* a = nullptr;
            SolCard* b = nullptr;
            // Takes the first card in order that can leave, either a king alone, with b left null,
            // or a card with a partner. With free ranks 4, 13, 9 the 4 finds the 9 before the
            // king's turn comes.
            for (size_t i = 0; i < free.size() && !a; ++i) {
                if (free[i]->GetRank() == 13) {
                    a = free[i];
                    break;
                }
                for (size_t j = i + 1; j < free.size() && !a; ++j)
                    if (free[i]->GetRank() + free[j]->GetRank() == 13) {
                        a = free[i];
                        b = free[j];
                    }
            }
            if (!a) {
                if (game.stock->Size() == 0) {
                    game.gameOver = true;
                    continue;
                }
                Click(game.stock);
                ASSERT_TRUE(RunUntil(Settled, 200));
                continue;
            }
            // Must be worked out before the clicks, which move both cards to the discard pile and
            // would make the two hands equal for any pair.
            const bool bothInPyramid = b && a->hand == b->hand && a->hand == game.GetHand(Pyramid::kPyramid);
            // Odd passes click the pair the other way round, so both orders are covered.
            if (b && m % 2 == 1)
                std::swap(a, b);
            const i32 held = discard->Size();
            ClickMiddle(a);
            ASSERT_TRUE(RunUntil(Settled, 100));
            if (b) {
                ClickMiddle(b);
                ASSERT_TRUE(RunUntil(Settled, 100));
            }
            EXPECT_EQ(a->hand, discard) << "the first card of the pair (or the king) leaves";
            if (b) {
                EXPECT_EQ(b->hand, discard) << "the second card of the pair leaves";
            }
            EXPECT_EQ(discard->Size(), held + (b ? 2 : 1));
            pyramidPairs += bothInPyramid;
            // Done once for each option, and not when the pair ended the game. The pair is then
            // clicked in the reverse of the order just used.
            if (bothInPyramid && undone == 0 && !game.gameOver) {
                // Taken back by the Undo button: the same pair pairs again.
                Click(game.undoButton);
                ASSERT_TRUE(RunUntil(Settled, 100));
                ASSERT_NE(a->hand, discard);
                ClickMiddle(b);
                ASSERT_TRUE(RunUntil(Settled, 100));
                ClickMiddle(a);
                ASSERT_TRUE(RunUntil(Settled, 100));
                EXPECT_EQ(a->hand, discard) << "after an undo";
                EXPECT_EQ(b->hand, discard) << "after an undo";
                ++undone;
            }
        }
        EXPECT_GE(pyramidPairs, 1);
        // Marked over so that the next round does not enter its game from a deal still in play.
        game.gameOver = true;
    }
}

}  // namespace

namespace {

// In each game an ace is right-clicked home, then right-clicked again where it lies: it stays
// (Aces and Kings lets foundation cards move on to another foundation, yet never an ace).
TEST_F(SolClickTable, ARightClickOnAFoundationsAceLeavesItThere)
{
    Start(0);
    for (i32 id : {ACESKINGS_GAME_ID, FREECELL_GAME_ID}) {
        SCOPED_TRACE(id);
        Enter(id);
        ASSERT_TRUE(RunUntil(Resting, 600));
        const SolSimRuleSet rules = SolSimRulesOf(id);
        // Seeded with the same number for each game, so the mover draws the same sequence of
        // random numbers every time.
        std::mt19937 mover(5);
        SolCard* ace = nullptr;
        for (i32 m = 0; m < 400 && !ace; ++m) {
            // Looks for a face-up ace on top of any pile but a foundation. One already home is of
            // no use, as the test has to see the first click send it there.
            for (i32 p = 0; p < Solitaire_Game::GetNumHands() && !ace; ++p) {
                SolHand* pile = solGame->GetHand(p);
                SolCard* top = pile ? pile->GetTopCard() : nullptr;
                if (top && top->IsFaceUp() && top->GetRank() == 1 && pile->GetLayout() != SOL_PILE_FOUNDATION)
                    ace = top;
            }
            // Leaves before another move is made, so the ace is still on top of its pile when it
            // is clicked.
            if (ace)
                break;
            if (solGame->gameOver) {
                solGame->BeginNewGame();
                ASSERT_TRUE(RunUntil([] { return Resting() && !solGame->gameOver; }, 600));
                continue;
            }
            std::vector<SolSimMove> open = ListSimulatorMoves(*solGame);
            if (rules.moves)
                rules.moves(*solGame, open);
            // Undo and Reset would take the play back instead of bringing an ace to the top.
            std::erase_if(open, [](const SolSimMove& move) {
                return move.kind == SolSimMove::Undo || move.kind == SolSimMove::Reset || move.kind == SolSimMove::ReDeal;
            });
            if (open.empty()) {
                solGame->gameOver = true;
                continue;
            }
            MakeByMouse(SolSimChoose(*solGame, open, false, 0, false, mover));
            RunUntil(Settled, 100);
        }
        ASSERT_NE(ace, nullptr) << "an ace on top of a pile";
        RightClickShownCard(ace);
        ASSERT_TRUE(RunUntil(Settled, 200));
        SolHand* home = ace->hand;
        ASSERT_EQ(home->GetLayout(), SOL_PILE_FOUNDATION) << "the ace goes home";
        // Kept along with the pile, so that a second click which shifts the ace on the table is
        // noticed even if its hand stays the same.
        const i32 x = ace->GetX();
        RightClickShownCard(ace);
        ASSERT_TRUE(RunUntil(Settled, 200));
        EXPECT_EQ(ace->hand, home) << "and stays on its foundation";
        EXPECT_EQ(ace->GetX(), x);
        solGame->gameOver = true;
    }
}

}  // namespace

namespace {

// Another game chosen from the Games menu after a move: the question names the game being left,
// and the answer No keeps it.
TEST_F(SolClickTable, LeavingAGameInPlayAsksAboutThatGame)
{
    Start(0);
    Enter(FREECELL_GAME_ID);
    ASSERT_TRUE(RunUntil(Resting, 600));
    std::mt19937 mover(7);
    std::vector<SolSimMove> open = ListSimulatorMoves(*solGame);
    ASSERT_FALSE(open.empty());
    MakeByMouse(SolSimChoose(*solGame, open, true, 0, false, mover));
    ASSERT_TRUE(RunUntil(Settled, 200));
    // Makes sure the move has put the game in play; otherwise no question would be due and the
    // checks below would prove nothing.
    ASSERT_FALSE(roomSol->CanDiscardGame());
    recordedBoxes.clear();
    // The answer is queued before the other game is chosen, so it is ready when the box asks for
    // it.
    tableBoxAnswers.push_back(IDNO);
    StartSolGame(ACESKINGS_GAME_ID);
    Ticks(5);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    // The name looked for is that of the game on the table, not of the one just chosen.
    EXPECT_NE(recordedBoxes[0].text.find(std::string("stop playing ") + GetSolGameName(FREECELL_GAME_ID) + "?"),
              std::string::npos)
        << recordedBoxes[0].text;
    EXPECT_EQ(Solitaire_Game::GameId(), FREECELL_GAME_ID);
}

}  // namespace
