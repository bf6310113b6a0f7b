// Lowball draw: the pat and drawing indices the lowball computer player rates its hand by, and
// the cards it throws for the index it keeps.
#include "games/poker/model/PokerHand.h"

#include "base/Assert.h"

namespace {
// Maps a lowball hand to one running index and turns an index back into the cards to throw. Pat
// hands take 0 to 41, where higher is better; drawing one card takes 42 to 49, two cards 50 to 58
// and three cards 59 to 68, where lower is better within each range. GetLowballDiscards tells the
// number of cards to draw from these ranges alone, so its limits must move together with the
// formulas. The index methods and the discards read the hand through EvaluateLow, and their
// branches must agree on which cards are kept.
constexpr const char* kLowballSource = "card\\poker\\pkrlow";

#define LOWBALL_CHECK(cond)                          \
    do {                                             \
        if (!(cond))                                 \
            Assert(#cond, kLowballSource, __LINE__); \
    } while (0)

// Without a pair, S, K1, K2 and K3 run from the highest value down. With two pair, S is the higher
// pair, K1 the lower one and K2 the odd card; in a full house S is the three and K1 the pair.
struct LowParts {
    PokerHandCategory category;
    int S, K1, K2, K3;
};

LowParts EvaluateLow(const PokerHand& hand)
{
    PokerHandValue phv;
    // Only the ace-low flag is set, so straights and flushes do not count and 5-4-3-2-A is a plain
    // no-pair hand.
    hand.Evaluate(phv, false, false, true, false, false, false, false);
    return {phv.GetCategory(), phv.GetStrength().ucValue, phv.GetKicker1().ucValue, phv.GetKicker2().ucValue,
            phv.GetKicker3().ucValue};
}

int Higher(int a, int b) { return a > b ? a : b; }

int LowValueOf(const PokerCard& card)
{
    return PokerCardRank{static_cast<u8>(card.ucSuitAndRank & 0x0Fu)}.GetLowValue().ucValue;
}

// Sets flags by card value for the hand at the same positions. It keeps a reference and a pointer
// to the caller's data, so both must outlive it.
class Marks {
public:
    Marks(const PokerHand& hand, bool* flags) : hand(hand), bDiscard(flags) {}
    void All(int value)
    {
        for (int i = 0; i < Cards(); ++i)
            if (LowValueOf(hand[i]) == value)
                bDiscard[i] = true;
    }
    // Passing false takes a mark back, which is how one card of a group is kept after All has
    // marked the whole group. A value that is not found changes no flag.
    void First(int value, bool mark)
    {
        int shTemp = 0;
        while (shTemp < Cards() && LowValueOf(hand[shTemp]) != value)
            ++shTemp;
        LOWBALL_CHECK(shTemp < 5);
        if (shTemp < Cards())
            bDiscard[shTemp] = mark;
    }
    void FirstTwo(int value)
    {
        int marked = 0;
        for (int i = 0; i < Cards() && marked < 2; ++i)
            if (LowValueOf(hand[i]) == value) {
                bDiscard[i] = true;
                ++marked;
            }
        if (marked < 2)
            Assert("shTemp < 5", kLowballSource, __LINE__);
    }

private:
    // The searches never look past the five flags.
    int Cards() const { return hand.shSize < 5 ? hand.shSize : 5; }
    const PokerHand& hand;
    bool* bDiscard;
};
}  // namespace

i16 PokerHand::GetLowballHandIndex() const
{
    const LowParts v = EvaluateLow(*this);
    if (v.category >= TwoPair)
        return 0;
    if (v.category == OnePair) {
        if (v.S == AceLowValue.ucValue)
            return 11;
        if (v.S >= JackValue.ucValue)
            return 1;
        // Lower pairs rate higher: tens give 2, threes 9 and deuces 10.
        return static_cast<i16>(12 - v.S);
    }
    LOWBALL_CHECK(v.category == NoPair);
    const int k = v.K1;
    switch (v.S) {
    case 13: return k <= 6 ? 14 : k <= 9 ? 13 : 12;
    case 12: return k <= 6 ? 17 : k <= 8 ? 16 : 15;
    case 11: return k <= 6 ? 20 : k <= 8 ? 19 : 18;
    case 10:
        // Five different values put the second highest at 4 or more. The formulas join without
        // gaps: ten-high runs from 21 (K1 = 9) to 26 (K1 = 4), and nine-high starts at 27.
        if (k >= 4 && k <= 9)
            return static_cast<i16>(30 - k);
        break;
    case 9:
        if (k >= 4 && k <= 8)
            return static_cast<i16>(35 - k);
        break;
    case 8:
        if (k >= 4 && k <= 7)
            return static_cast<i16>(39 - k);
        break;
    case 7:
        if (k >= 4 && k <= 6)
            return static_cast<i16>(42 - k);
        break;
    case 6:
        if (k >= 4 && k <= 5)
            return static_cast<i16>(44 - k);
        break;
    case 5:
        if (k == 4)
            return 41;
        break;
    default: break;
    }
    Assert("0", kLowballSource, __LINE__);
    return 0;
}

// The index rests on the highest of the four cards kept. 8-6-3-3-2 throws one 3, keeps 8 as its
// top and gives 38 + 8 = 46. Hands that cannot leave four different values by throwing one card
// give -1.
i16 PokerHand::GetLowballDrawOneIndex() const
{
    const LowParts v = EvaluateLow(*this);
    int top;
    if (v.category == NoPair)
        top = v.K1;
    else if (v.category == OnePair)
        top = Higher(v.S, v.K1);
    else
        return -1;
    // Four different values cannot have a top below 4, as in 4-3-2-A.
    if (top < 4)
        return -1;
    return static_cast<i16>(top >= 11 ? 49 : 38 + top);
}

// A pair above K1 is thrown whole, otherwise one of the pair goes together with K1. 9-9-7-4-2
// keeps 7-4-2 and gives 47 + 7 = 54.
i16 PokerHand::GetLowballDrawTwoIndex() const
{
    const LowParts v = EvaluateLow(*this);
    int top;
    if (v.category == NoPair)
        top = v.K2;
    else if (v.category == OnePair)
        top = v.S > v.K1 ? v.K1 : v.S > v.K2 ? v.S : v.K2;
    else if (v.category == TwoPair)
        top = Higher(v.S, v.K2);
    else if (v.category == ThreeOfAKind)
        top = Higher(v.S, v.K1);
    else
        return -1;
    if (top < 3)
        return -1;
    return static_cast<i16>(top >= 11 ? 58 : 47 + top);
}

// Works out the higher of the two cards kept after throwing three. K-Q-5-5-3 has its pair above K2
// or below it decide the case: here 5 is below 12 but K2 is 5's rival only after K and Q are
// ranked as K1 and K2, so K, Q and one 5 go, 5 stays on top and the index is 62.
i16 PokerHand::GetLowballDrawThreeIndex() const
{
    const LowParts v = EvaluateLow(*this);
    int top;
    if (v.category == NoPair)
        top = v.K3;
    else if (v.category == OnePair)
        top = v.S > v.K2 ? v.K2 : v.S > v.K3 ? v.S : v.K3;
    else if (v.category == TwoPair)
        top = v.S > v.K2 ? Higher(v.K1, v.K2) : v.S;
    else if (v.category == ThreeOfAKind)
        top = v.S > v.K1 ? v.K1 : v.S > v.K2 ? v.S : v.K2;
    else if (v.category == FullHouse || v.category == FourOfAKind)
        top = Higher(v.S, v.K1);
    else {
        Assert("0", kLowballSource, __LINE__);
        return -1;
    }
    if (top < 2)
        return -1;
    return static_cast<i16>(top >= 11 ? 68 : 57 + top);
}

void PokerHand::GetLowballDiscards(i16 shHandIndex, bool bDiscard[5]) const
{
    for (int i = 0; i < 5; ++i)
        bDiscard[i] = false;
    LOWBALL_CHECK(shHandIndex>=0);
    LOWBALL_CHECK(shHandIndex<LOWBALLNUMBEROFINDICES);
    // Pat indices throw nothing, so the cleared flags are already the answer.
    if (shHandIndex <= 41 || shHandIndex >= LOWBALLNUMBEROFINDICES)
        return;
    const LowParts v = EvaluateLow(*this);
    Marks mark(*this, bDiscard);
    const PokerHandCategory c = v.category;
    int expected;
    if (shHandIndex <= 49) {
        expected = 1;
        if (c == NoPair)
            mark.All(v.S);
        else if (c == OnePair)
            mark.First(v.S, true);
    } else if (shHandIndex <= 58) {
        expected = 2;
        if (c == NoPair) {
            mark.All(v.S);
            mark.All(v.K1);
        } else if (c == OnePair && v.S > v.K1) {
            mark.All(v.S);
        } else if (c == OnePair) {
            mark.First(v.S, true);
            mark.All(v.K1);
        } else if (c == TwoPair) {
            mark.First(v.S, true);
            mark.First(v.K1, true);
        } else if (c == ThreeOfAKind) {
            mark.FirstTwo(v.S);
        }
    } else {
        expected = 3;
        if (c == NoPair) {
            mark.All(v.S);
            mark.All(v.K1);
            mark.All(v.K2);
        } else if (c == OnePair && v.S > v.K2) {
            mark.All(v.S);
            mark.All(v.K1);
        } else if (c == OnePair) {
            mark.All(v.K1);
            mark.All(v.K2);
            mark.First(v.S, true);
        } else if (c == TwoPair && v.K2 > v.S) {
            mark.All(v.K2);
            mark.First(v.S, true);
            mark.First(v.K1, true);
        } else if (c == TwoPair) {
            mark.All(v.S);
            mark.First(v.K1, true);
        } else if (c == ThreeOfAKind && v.S > v.K1) {
            mark.All(v.S);
        } else if (c == ThreeOfAKind) {
            // All must come before First with false: it marks the three, one is then released, and
            // K1 makes the third discard.
            mark.All(v.S);
            mark.First(v.S, false);
            mark.All(v.K1);
        } else if (c == FullHouse) {
            mark.All(v.S);
            mark.First(v.S, false);
            mark.First(v.K1, true);
        } else if (c == FourOfAKind) {
            mark.All(v.S);
            mark.First(v.S, false);
        } else {
            Assert("0", kLowballSource, __LINE__);
        }
    }
    // The count catches an index that does not suit the hand, such as a one-card draw asked of two
    // pair, where no branch has marked a card.
    const int marked = (bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) +
                       (bDiscard[3] ? 1 : 0) + (bDiscard[4] ? 1 : 0);
    if (marked != expected) {
        if (expected == 1)
            Assert("((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + (bDiscard[3] ? 1 : 0) + "
                   "(bDiscard[4] ? 1 : 0) ) == 1",
                   kLowballSource, __LINE__);
        else if (expected == 2)
            Assert("((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + (bDiscard[3] ? 1 : 0) + "
                   "(bDiscard[4] ? 1 : 0) ) == 2",
                   kLowballSource, __LINE__);
        else
            Assert("((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + (bDiscard[3] ? 1 : 0) + "
                   "(bDiscard[4] ? 1 : 0) ) == 3",
                   kLowballSource, __LINE__);
    }
}
