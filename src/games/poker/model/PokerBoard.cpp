// What everybody at the table sees: indices of up cards and of a Cincinnati board, a
// straight-flush draw, the pass in pass the trash, and low showdowns with two widows.
#include "games/poker/model/PokerHand.h"
#include "games/poker/model/PokerMeasure.h"

#include "base/Assert.h"

#include <algorithm>
#include <vector>

namespace {
constexpr const char* kBoardSource = "card\\poker\\pkrboard";

#define BOARD_CHECK(cond) VEK_ASSERT(cond, kBoardSource)

int DifferentSuits(const PokerHand& hand)
{
    bool seen[4] = {};
    int count = 0;
    for (i16 i = 0; i < hand.shSize; ++i) {
        const int suit = PokerSuitIndex(hand[i]);
        if (suit >= 0 && !seen[suit]) {
            seen[suit] = true;
            ++count;
        }
    }
    return count;
}

// The values missing between neighbouring distinct card numbers, ascending; an ace stands at
// 1 as well as at 14, which gives one gap more.
std::vector<int> Gaps(const PokerHand& hand)
{
    bool held[15] = {};
    for (i16 i = 0; i < hand.shSize; ++i) {
        const int number = PokerCardNumber(hand[i]);
        held[number] = true;
        if (number == AceHighValue.ucValue)
            held[AceLowValue.ucValue] = true;
    }
    std::vector<int> gaps;
    // Zero means no value has been met yet, so the first held value opens no gap. Ace, queen and
    // king hold 1, 12, 13 and 14 and give 10, 0, 0.
    int earlier = 0;
    for (int v = AceLowValue.ucValue; v <= AceHighValue.ucValue; ++v) {
        if (!held[v])
            continue;
        if (earlier > 0)
            gaps.push_back(v - earlier - 1);
        earlier = v;
    }
    return gaps;
}

// Sums each stretch of `run` neighbouring gaps, which spans run + 1 distinct values. With fewer
// gaps than `run` the answer is false.
bool AnyRunBelow(const std::vector<int>& gaps, size_t run, int limit)
{
    for (size_t i = 0; i + run <= gaps.size(); ++i) {
        int sum = 0;
        for (size_t j = i; j < i + run; ++j)
            sum += gaps[j];
        if (sum < limit)
            return true;
    }
    return false;
}

// 2 when three neighbouring gaps leave fewer than two values out, 1 when two leave fewer than
// three, else 0.
int Closeness(const std::vector<int>& gaps)
{
    // Four values with at most one missing fit into five in a row, the width of a straight: 5, 6,
    // 7, 9 give 0, 0, 1. The next test asks the same of three values with at most two missing.
    if (AnyRunBelow(gaps, 3, 2))
        return 2;
    if (AnyRunBelow(gaps, 2, 3))
        return 1;
    return 0;
}

// Expects three different values, so ThreeCardIndex deals with trips and pairs first. 2 means all
// three fit into one straight, 1 that two neighbours have at most two values between them.
int ThreeCardCloseness(const PokerHand& hand)
{
    const std::vector<int> gaps = Gaps(hand);
    int g1 = 0;
    int g2 = 0;
    // The ace takes whichever end is nearer. A, 2, 5 give 0, 2, 8, so g1 is 0 and g2 is 2, and the
    // sum of 2 still fits one straight.
    if (gaps.size() == 3) {  // the ace at both ends
        g1 = std::min(gaps[0], gaps[2]);
        g2 = gaps[1];
    } else if (gaps.size() == 2) {
        g1 = gaps[0];
        g2 = gaps[1];
    }
    if (g1 + g2 < 3)
        return 2;
    if (g1 < 3 || g2 < 3)
        return 1;
    return 0;
}

// Four different values cannot reach 0: from 2 to 14 they leave at most nine out over three gaps,
// so one gap is 3 or less.
int FourCardCloseness(const PokerHand& hand)
{
    const std::vector<int> gaps = Gaps(hand);
    if (AnyRunBelow(gaps, 3, 2))
        return 3;
    if (AnyRunBelow(gaps, 2, 3))
        return 2;
    if (AnyRunBelow(gaps, 1, 4))
        return 1;
    return 0;
}

// Answers 1 to 12: trips, two places for a pair, then three rows of three for unpaired cards, most
// suited first and the closest cards first in each row.
i16 ThreeCardIndex(const PokerHand& hand)
{
    const PokerHandValue value = PokerStandardHigh(hand);
    const PokerHandCategory category = value.GetCategory();
    const int most = hand.GetMostOfOneSuit();
    if (category == ThreeOfAKind)
        return 1;
    if (category == OnePair)
        return most >= 2 ? 2 : 3;
    BOARD_CHECK(value.GetCategory() == NoPair);
    const int row = most >= 3 ? 4 : most == 2 ? 7 : 10;
    return static_cast<i16>(row + 2 - ThreeCardCloseness(hand));
}

// Renumbers GetShowingIndex to 13 to 41. Trips lose their suit distinction, as does a pair with
// three suits, while unpaired boards are split further by closeness.
i16 FourCardIndex(const PokerHand& hand)
{
    const i16 shCincinnatiIndex = hand.GetShowingIndex();
    switch (shCincinnatiIndex) {
    case 27: return 13;
    case 26:
    case 25: return 14;
    case 24: return 15;
    case 23: return 16;
    case 22: return 17;
    case 21: return 18;
    case 20: return 19;
    case 19:
    case 18: return 20;
    case 17: return 21;
    default: break;
    }
    BOARD_CHECK(shCincinnatiIndex <= 16);
    BOARD_CHECK(shCincinnatiIndex >= 12);
    if (shCincinnatiIndex < 12 || shCincinnatiIndex > 16)
        return 0;
    // Showing 16 (one suit) down to 12 (four suits) own four places each. Showing 14 with
    // closeness 3 gives 22 + 4 * 2 + 0 = 30.
    return static_cast<i16>(22 + 4 * (16 - shCincinnatiIndex) + (3 - FourCardCloseness(hand)));
}

// Answers 42 to 70, strongest category first, and 0 for a category not handled. Where closeness
// counts, closer cards get the lower index.
i16 FiveCardIndex(const PokerHand& hand)
{
    const PokerHandValue phv = PokerStandardHigh(hand);
    const PokerHandCategory category = phv.GetCategory();
    const int most = hand.GetMostOfOneSuit();
    const int closeness = Closeness(Gaps(hand));
    // GetCategory drops the strength, so the ace-high case is told apart by the whole byte, 0xC0 +
    // 14 = 0xCE.
    if (category == StraightFlush)
        return phv.ucCategoryAndStrength == RoyalFlush.ucCategory ? 42 : 43;
    if (category == FourOfAKind) {
        // The best kicker is an ace, or a king when the four cards are aces themselves.
        const bool bestKicker = phv.GetStrength() == AceHighValue ? phv.GetKicker1() == KingValue
                                                                  : phv.GetKicker1() == AceHighValue;
        return bestKicker ? 44 : 45;
    }
    if (category == FullHouse)
        return 46;
    if (category == Flush)
        return static_cast<i16>(49 - closeness);
    if (category == Straight)
        return most >= 4 ? 50 : most == 3 ? 51 : phv.GetStrength() == AceHighValue ? 52 : 53;
    if (category == ThreeOfAKind)
        return 54;
    if (category == TwoPair)
        return most >= 3 ? 55 : 56;
    if (category == OnePair)
        return most >= 4 ? 57 : most == 3 ? 58 : static_cast<i16>(61 - closeness);
    if (category == NoPair) {
        const int row = most >= 4 ? 62 : most == 3 ? 65 : 68;
        return static_cast<i16>(row + 2 - closeness);
    }
    BOARD_CHECK(phv.GetCategory() == FourOfAKind);
    return 0;
}

// The five lowest distinct values as a no-pair low, or (no pair, ace high) without five.
PokerHandValue LowOfCounts(const int count[15])
{
    int lowest[5] = {};
    int taken = 0;
    // Filling from the back leaves the highest of the five in lowest[0]: counts at 1, 2, 4, 6, 7
    // and 9 give 7, 6, 4, 2, 1.
    for (int ucCurrent = AceLowValue.ucValue; ucCurrent <= KingValue.ucValue && taken < 5; ++ucCurrent)
        if (count[ucCurrent] > 0)
            lowest[4 - taken++] = ucCurrent;
    if (taken < 5)
        return PokerHandValue(NoPair, AceHighValue);
    return PokerFiveLow(lowest);
}

void CheckWidow(const PokerHand& widow)
{
    PokerReportJokers(widow, "!phWidow.ContainsCard(PokerCard(BugRank,BugSuit))",
                      "!phWidow.ContainsCard(PokerCard(WildRank,WildSuit))", kBoardSource, __LINE__);
}

// Ways to pick m of a cards. The zero for a < m rules out holdings that need more cards of a value
// than are left.
long Choose(int a, int m)
{
    if (a < m || m < 0)
        return 0;
    long result = 1;
    // Multiplying first keeps each division exact: for 4 and 2, 1 * 4 / 1 = 4, then 4 * 3 / 2 = 6.
    for (int i = 0; i < m; ++i)
        result = result * (a - i) / (i + 1);
    return result;
}
}  // namespace

// Numbers rise with the card count: 1 for none, 2 for one, 3 to 5 for two, 6 to 11 for three, 12
// to 27 for four. FourCardIndex switches on the four-card numbers, so the two must change
// together.
i16 PokerHand::GetShowingIndex() const
{
    BOARD_CHECK(shSize<=4);
    if (shSize > 4) {
        // The first four cards stand for a larger board.
        PokerHand four;
        for (i16 i = 0; i < 4; ++i)
            four.AddCard(ppcCardsInHand[i]);
        return four.GetShowingIndex();
    }
    if (shSize == 0)
        return 1;
    if (shSize == 1)
        return 2;
    const PokerHandCategory category = PokerStandardHigh(*this).GetCategory();
    const int most = GetMostOfOneSuit();
    const int shDifferentSuits = DifferentSuits(*this);
    if (shSize == 2)
        return category == OnePair ? 5 : most == 2 ? 4 : 3;
    if (shSize == 3) {
        if (category == ThreeOfAKind)
            return 11;
        if (category == OnePair)
            return most == 2 ? 10 : 9;
        return most == 3 ? 8 : most == 2 ? 7 : 6;
    }
    if (category == FourOfAKind)
        return 27;
    if (category == ThreeOfAKind)
        return most == 2 ? 26 : 25;
    if (category == TwoPair) {
        if (most == 2)
            return shDifferentSuits == 2 ? 24 : 23;
        return 22;
    }
    if (category == OnePair) {
        if (most >= 3)
            return 21;
        if (most == 2) {
            if (shDifferentSuits == 2)
                return 20;
            BOARD_CHECK(shDifferentSuits == 3);
            // The two cards outside the pair share their suit, or a pair card shares one's.
            int paired = 0;
            for (i16 i = 0; i < 4; ++i)
                for (i16 j = 0; j < 4; ++j)
                    if (i != j && PokerCardNumber(ppcCardsInHand[i]) == PokerCardNumber(ppcCardsInHand[j]))
                        paired |= 1 << i;
            // Beside kings of spades and hearts, two odd diamonds give 19, while a spade and a
            // diamond give 18.
            int odd[2] = {-1, -1};
            int n = 0;
            for (i16 i = 0; i < 4; ++i)
                if (!(paired & (1 << i)) && n < 2)
                    odd[n++] = PokerSuitIndex(ppcCardsInHand[i]);
            return (n == 2 && odd[0] == odd[1]) ? 19 : 18;
        }
        return 17;
    }
    BOARD_CHECK(category == NoPair);
    if (most == 4)
        return 16;
    if (most == 3)
        return 15;
    if (most == 2)
        return shDifferentSuits == 2 ? 14 : 13;
    return 12;
}

i16 PokerHand::GetUpCardsIndex() const
{
    BOARD_CHECK(shSize<=3);
    return GetShowingIndex();
}

// The sizes share one numbering without overlap: 1 to 12 for three cards, 13 to 41 for four, 42 to
// 70 for five. 0 stands for an empty board and for a size that is not allowed.
i16 PokerHand::GetCincinnatiIndex() const
{
    if (!((shSize == 0) || ((shSize >= 3) && (shSize <= 5)))) {
        Assert("(shSize==0) || ((shSize>=3) && (shSize<=5))", kBoardSource, __LINE__);
        return 0;
    }
    if (shSize == 0)
        return 0;
    if (shSize == 3)
        return ThreeCardIndex(*this);
    if (shSize == 4)
        return FourCardIndex(*this);
    return FiveCardIndex(*this);
}

// Looks for three cards of one suit that fit into a run of five values. With bAny false a run
// counts only if exactly three of its values are held, and each run is judged on its own.
bool PokerHand::HasStraightFlushDraw(bool bAny) const
{
    for (int suit = 0; suit < 4; ++suit) {
        bool held[15] = {};
        int inSuit = 0;
        for (i16 i = 0; i < shSize; ++i) {
            if (PokerSuitIndex(ppcCardsInHand[i]) != suit)
                continue;
            ++inSuit;
            const int number = PokerCardNumber(ppcCardsInHand[i]);
            held[number] = true;
            if (number == AceHighValue.ucValue)
                held[AceLowValue.ucValue] = true;
        }
        if (inSuit < 3)
            continue;
        // Runs go from ten-to-ace down to ace-to-five. None is wide enough to hold both places of
        // an ace, so it is not counted twice.
        for (int top = AceHighValue.ucValue; top >= FiveValue.ucValue; --top) {
            int count = 0;
            bool tooMany = false;
            for (int v = top; v > top - 5 && !tooMany; --v) {
                if (!held[v])
                    continue;
                ++count;
                tooMany = !bAny && count > 3;
            }
            if (!tooMany && count >= 3)
                return true;
        }
    }
    return false;
}

// Picks three of seven cards to pass, keeping four for a low hand, and gives their positions
// highest first. With fewer than three cards the positions stay -1 and phKept is the whole hand.
void PokerHand::ChooseTrashPass(long plPositions[3], PokerHand& phPassed, PokerHand& phKept) const
{
    BOARD_CHECK(shSize == 7);
    plPositions[0] = plPositions[1] = plPositions[2] = -1;
    phPassed.Clear();
    phKept = *this;
    if (shSize < 3)
        return;
    PokerHandValue low;
    Evaluate(low, false, true, true, false, false, false, false);
    int shIndex = 0;
    if (low.GetCategory() != NoPair) {
        for (shIndex = 0; shIndex < 3; ++shIndex)
            plPositions[shIndex] = shIndex;
    } else {
        bool kept[7] = {};
        const PokerCardValue kickers[4] = {low.GetKicker1(), low.GetKicker2(), low.GetKicker3(), low.GetKicker4()};
        // Only the kickers are looked for, so the card behind the strength is passed too. Each
        // kicker claims one card, which leaves duplicates to go: kickers 5, 3, 2, 1 in A 2 3 5 8 K
        // K pass 8, K, K.
        for (const PokerCardValue& kicker : kickers)
            for (i16 i = 0; i < shSize && i < 7; ++i)
                if (!kept[i] && PokerLowNumber(ppcCardsInHand[i]) == kicker.ucValue) {
                    kept[i] = true;
                    break;
                }
        // Unkept cards past three (a value no card matches): the highest positions go.
        for (int i = (shSize < 7 ? shSize : 7) - 1; i >= 0; --i) {
            if (kept[i])
                continue;
            if (!(shIndex < 3)) {
                Assert("shIndex<3", kBoardSource, __LINE__);
                break;
            }
            plPositions[shIndex++] = i;
        }
    }
    BOARD_CHECK(shIndex == 3);
    std::sort(plPositions, plPositions + 3, [](long a, long b) { return a > b; });
    for (int i = 0; i < 3; ++i) {
        if (plPositions[i] < 0)
            continue;
        // Positions count into this hand, not the shrinking phKept, so phKept must be a separate
        // object.
        const PokerCard card = ppcCardsInHand[plPositions[i]];
        phPassed.AddCard(card);
        phKept.RemoveCard(card);
    }
    BOARD_CHECK(phPassed.shSize == 3);
    BOARD_CHECK(phKept.shSize == 4);
}

// Weighs the four-card holdings that the unseen cards allow, each judged with phWidow, against two
// lows. plCounts 0 to 2 hold lower, equal and higher than phvOwnLow1, and 3 to 5 the same for
// phvOwnLow2. phOtherWidow only takes cards out of the deck. Neither own low may be empty, since
// the comparisons assert on that.
void PokerHand::CountDoubleWidowLowShowdowns(const PokerHandValue& phvOwnLow1, const PokerHandValue& phvOwnLow2,
                                             PokerHand phWidow, PokerHand phOtherWidow, long plCounts[6]) const
{
    for (int i = 0; i < 6; ++i)
        plCounts[i] = 0;
    BOARD_CHECK(shSize == 4);
    BOARD_CHECK((phWidow.shSize >=1) && (phWidow.shSize <= 3));
    BOARD_CHECK((phOtherWidow.shSize >=0) && (phOtherWidow.shSize <= 3));
    CheckWidow(phWidow);
    CheckWidow(phOtherWidow);
    int seen[15] = {};
    int widow[15] = {};
    const PokerHand* const known[3] = {this, &phWidow, &phOtherWidow};
    for (const PokerHand* hand : known)
        for (i16 i = 0; i < hand->shSize; ++i)
            ++seen[PokerLowNumber((*hand)[i])];
    for (i16 i = 0; i < phWidow.shSize; ++i)
        ++widow[PokerLowNumber(phWidow[i])];

    int r[4];
    for (r[0] = 1; r[0] <= 13; ++r[0])
        for (r[1] = 1; r[1] <= 13; ++r[1])
            for (r[2] = 1; r[2] <= 13; ++r[2])
                for (r[3] = 1; r[3] <= 13; ++r[3]) {
                    // Keeping ascending order alone makes each set of values come up once: 1820 of
                    // the 28561 combinations.
                    if (r[0] > r[1] || r[1] > r[2] || r[2] > r[3])
                        continue;
                    long weight = 1;
                    // Equal values form one group, drawn from the same four cards. For 3, 3, 7, 9
                    // with one 3 and no 7 or 9 seen, the weight is 3 * 4 * 4 = 48.
                    for (int i = 0; i < 4 && weight > 0;) {
                        int m = 1;
                        while (i + m < 4 && r[i + m] == r[i])
                            ++m;
                        weight *= Choose(4 - seen[r[i]], m);
                        i += m;
                    }
                    if (weight <= 0)
                        continue;
                    int count[15];
                    for (int v = 0; v < 15; ++v)
                        count[v] = widow[v];
                    for (int i = 0; i < 4; ++i)
                        ++count[r[i]];
                    const PokerHandValue theirs = LowOfCounts(count);
                    // Both triples take the same weight and so reach the same total. With ten
                    // natural cards known from one deck, that is 42 choose 4, or 111930.
                    plCounts[theirs < phvOwnLow1 ? 0 : theirs == phvOwnLow1 ? 1 : 2] += weight;
                    plCounts[theirs < phvOwnLow2 ? 3 : theirs == phvOwnLow2 ? 4 : 5] += weight;
                }
}
