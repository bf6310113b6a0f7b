// The computer player's draw: keep the made hand or play the draw the betting decision chose,
// and in five-card draw now and then stand pat or draw short to look stronger.
#include "games/poker/ai/PokerAIDecision.h"

#include "base/RandomNumbers.h"
#include "games/poker/ai/PokerPlayer.h"

namespace {
i32 R(i32 n) { return RandomBelow(n); }
}  // namespace

void PokerComputerPlayer::DrawAIChooseDiscards(bool bDiscard[5], int nPlayersInHand)
{
    const int mySeat = CurrentSeat();
    if (mySeat < 0)
        return;
    const PokerHand hand = Me().MakePokerHand();
    // A seat that reached the draw without a fresh assessment still has round 0 from the deal, so
    // its hand factors are rolled here. A seat at round 1 keeps the ones it already has.
    if (seats[mySeat].shDecisionRound != 1)
        RollDrawHandFactors();
    ChooseDrawHandIndex(true, nPlayersInHand);
    const i16 b = ChooseDrawBluffIndex(hand);
    hand.GetDrawDiscards(seats[mySeat].shCurrentHandIndex, bDiscard, b);
}

// Works like the five-card-draw choice but has no bluff step, so the seat's two bluff flags stay
// as they were.
void PokerComputerPlayer::LowballAIChooseDiscards(bool bDiscard[5], int nPlayersInHand)
{
    const int mySeat = CurrentSeat();
    if (mySeat < 0)
        return;
    const PokerHand hand = Me().MakePokerHand();
    if (seats[mySeat].shDecisionRound != 1)
        RollLowballHandFactors();
    ChooseLowballHandIndex(true, nPlayersInHand);
    hand.GetLowballDiscards(seats[mySeat].shCurrentHandIndex, bDiscard);
}

// Answers -1 for no bluff; 0 goes with standing pat and 1 with the one-card draw. Both flags are
// cleared before the first test of the hand, so a drawing or all-in seat drops the bluffs of its
// last hand.
i16 PokerComputerPlayer::ChooseDrawBluffIndex(const PokerHand& hand)
{
    const int mySeat = CurrentSeat();
    if (mySeat < 0)
        return -1;
    DrawAISeatState& st = seats[mySeat];
    const PokerPlayer& me = Me();
    st.bStandPatBluff = false;
    st.bOneCardBluff = false;
    if (st.bDrawingHand || me.GetPlayerStatus() == PokerPlayer::ALLIN)
        return -1;
    // Two draws that must both fall under the bluffiness.
    auto bluffs = [&](i32 first, i32 second) {
        // With a bluffiness of 60 and bounds of 600 and 200 this passes 10% x 30% = 3% of the
        // time. A failed first draw skips the second.
        const i32 r1 = R(first);
        if (!(r1 < me.GetDrawBluffiness()))
            return false;
        const i32 r2 = R(second);
        return r2 < me.GetDrawBluffiness();
    };
    PokerHandValue phv;
    hand.Evaluate(phv, true, true, true, true, false, false, false);
    const PokerHandCategory category = phv.GetCategory();
    if (category == FourOfAKind)
        return R(2) == 0 ? 0 : -1;
    if (category == ThreeOfAKind) {
        // A draw chance of 5 passes 5 times in 20 here, but only 5 times in 80 for a pair or less.
        const i32 r = R(20);
        return r < me.GetDrawBluffDrawChance() ? 2 : -1;
    }
    if (category == TwoPair) {
        if (!bluffs(600, 200))
            return -1;
        st.bStandPatBluff = true;
        return 0;
    }
    if (category == OnePair || category == NoPair) {
        const i32 r = R(80);
        if (r < me.GetDrawBluffDrawChance())
            return 2;
        // The one-card bluff is tried before standing pat, each with its own pair of draws.
        if (bluffs(1200, 400)) {
            st.bOneCardBluff = true;
            return 1;
        }
        if (bluffs(1200, 400)) {
            st.bStandPatBluff = true;
            return 0;
        }
        return -1;
    }
    return -1;
}
