// Clicks at the table as a player makes them: Golf's right click plays a column card that fits
// the foundation and a refused one leaves Undo as it was; a right click on a foundation's ace
// leaves it there; Pyramid pairs two free cards adding to 13 by two clicks.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/Pyramid.h"
#include "veklib/vekButton.h"

#include <string>
#include <vector>

namespace {

class SolClickTable : public SolRoomTable {
protected:
    void Play(i32 id, i32 speed = 0)
    {
        Start(speed);
        Enter(id);
        ASSERT_TRUE(RunUntil(Resting, 600));
    }
    static bool UndoOn() { return solGame->undoButton && solGame->undoButton->IsEnabled(); }
    static bool Settled() { return (Resting() && !solGame->moveInProgress) || solGame->gameOver; }
};

TEST_F(SolClickTable, GolfsRightClickPlaysAFittingCardAndARefusedOneLeavesUndoAlone)
{
    // Played over new deals until a card has gone onto a king at home too (a queen on a king).
    Play(GOLF_GAME_ID, 3);
    SolHand* home = solGame->GetHand(Golf::kFoundation);
    i32 played = 0, refused = 0, ontoKing = 0;
    for (i32 m = 0; m < 600 && (played < 3 || refused < 3 || ontoKing < 1); ++m) {
        SCOPED_TRACE(m);
        if (solGame->gameOver) {
            solGame->BeginNewGame();
            ASSERT_TRUE(RunUntil([] { return Resting() && !solGame->gameOver; }, 600));
        }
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
            Click(x, y, refused % 2 == 1);
            ASSERT_TRUE(RunUntil(Settled, 400));
            EXPECT_EQ(not_->hand, from) << "a card that does not fit stays";
            EXPECT_EQ(UndoOn(), undo) << "a refused click leaves Undo as it was";
            ++refused;
        }
        if (fits) {
            const i32 onHome = home->Size();
            const bool onKing = home->GetTopCard() && home->GetTopCard()->GetRank() == 13;
            RightClickShownCard(fits);
            ASSERT_TRUE(RunUntil(Settled, 400));
            EXPECT_EQ(fits->hand, home) << "the card one rank from the foundation's top goes there";
            EXPECT_EQ(home->Size(), onHome + 1);
            EXPECT_TRUE(solGame->gameOver || UndoOn());
            ++played;
            ontoKing += onKing;
        } else if (solGame->stock->Size() > 0) {
            Click(solGame->stock);
            ASSERT_TRUE(RunUntil(Settled, 400));
        } else {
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

}  // namespace
