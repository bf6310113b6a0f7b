// The play speed at the table: at 0 nothing moves and the hand still runs; at the default the
// deal fills South's hand card by card and passes, plays and sweeps move.
#include "HeartsTableSupport.h"

#include "veklib/vekMotion.h"

namespace {

class HeartsTableSpeed : public HeartsTable {
protected:
    // Cards in motion: the passed ones, or those going to and from the table.
    static int MovingCards(bool passed)
    {
        int moving = 0;
        for (HeartsPlayerDisplay* seat : heartsDisplay->playerDisplays) {
            for (HeartsCardDisplay* card : seat->passCardDisplays)
                moving += passed && card->GetMotion() != nullptr;
            for (HeartsCardDisplay* card : seat->handCardDisplays)
                moving += !passed && card->GetMotion() != nullptr;
            moving += !passed && seat->tableCardDisplay->GetMotion() != nullptr;
        }
        return moving;
    }
    static int MovingCards() { return MovingCards(true) + MovingCards(false); }
    static int HandSize(int seat)
    {
        int n = 0;
        for (int i = 0; i < 13; ++i)
            n += heartsState->GetHand(seat)[i] != EMPTY_CARD;
        return n;
    }
};

TEST_F(HeartsTableSpeed, AtSpeedZeroNothingMovesAndTheHandStillRunsToItsEnd)
{
    Enter(0);
    int moved = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            moved += MovingCards();
            return StandingsOpen();
        },
        20000, false));
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(Record().trickNumber, 14);
}

TEST_F(HeartsTableSpeed, AtTheDefaultSpeedTheDealFillsSouthCardByCardAndPlaysMove)
{
    Enter(3);
    int previous = 0, steps = 0, flying = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const int n = HandSize(0);
            EXPECT_LE(n - previous, 1);
            steps += n != previous;
            previous = n;
            flying += MovingCards();
            return n == 13 && !heartsRoom->IsScriptBusy();
        },
        3000));
    EXPECT_EQ(steps, 13);
    EXPECT_EQ(flying, 0) << "the deal's card flies only above speed 4";
    int passMoves = 0, playMoves = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            passMoves += MovingCards(true);
            playMoves += MovingCards(false);
            return Record().trickNumber >= 3;
        },
        20000));
    if (Record().passDirection != HEARTS_PASS_HOLD) {
        EXPECT_GT(passMoves, 0);
    }
    EXPECT_GT(playMoves, 0);
}

}  // namespace
