// Five-card draw: the small indices the draw computer player keeps its tables by, and the cards
// it throws for each.
#include "games/poker/model/PokerHand.h"

#include "base/Assert.h"

namespace {
constexpr const char* kDrawSource = "card\\poker\\pkrdraw";

// Wrapped in do/while so it acts as one statement, also under an if without braces. When Assert
// returns, execution goes on with the next statement.
#define DRAW_CHECK(cond)                           \
    do {                                           \
        if (!(cond))                               \
            Assert(#cond, kDrawSource, __LINE__);  \
    } while (0)

// Four-flushes are switched off here, so such a hand comes back as a pair or no pair;
// GetDrawingHandIndex looks for the four suited cards separately.
PokerHandValue EvaluateForDraw(const PokerHand& hand)
{
    PokerHandValue phv;
    return hand.Evaluate(phv, true, true, true, true, false, false, false);
}

int HighValueOf(const PokerCard& card) { return PokerCardRank{static_cast<u8>(card.ucSuitAndRank & 0x0Fu)}.GetHighValue().ucValue; }

// A card is of a value at its ace-high value, and an ace also at 1.
bool IsOfValue(const PokerCard& card, int value)
{
    const int high = HighValueOf(card);
    return high == value || (value == AceLowValue.ucValue && high == AceHighValue.ucValue);
}

// Indexed by value 1 to 14. An ace is counted at both 1 and 14, so the counts can add up to more
// than the hand size: A A K gives 2 at 1, 2 at 14 and 1 at 13.
void CountValues(const PokerHand& hand, int count[15])
{
    for (int v = 0; v < 15; ++v)
        count[v] = 0;
    for (i16 i = 0; i < hand.shSize; ++i) {
        const int high = HighValueOf(hand[i]);
        ++count[high];
        if (high == AceHighValue.ucValue)
            ++count[AceLowValue.ucValue];
    }
}

// The longest run of held values from the low ace up; a later run replaces only a longer one.
void LongestRun(const int count[15], int& shMostInARowSoFar, int& runTop)
{
    shMostInARowSoFar = 0;
    runTop = 0;
    int run = 0;
    for (int v = AceLowValue.ucValue; v <= AceHighValue.ucValue; ++v) {
        if (count[v] == 0) {
            run = 0;
            continue;
        }
        ++run;
        // The top moves up with the run as it grows. For 2 3 4 7 8 the result is length 3 with top
        // 4, since the later run of two is not longer.
        if (run > shMostInARowSoFar) {
            shMostInARowSoFar = run;
            runTop = v;
        }
    }
}

// Counts distinct values among the five from b upward, so a pair counts once. b may be at most 10,
// or the window would pass the end of the array.
int HeldInWindow(const int count[15], int b)
{
    int held = 0;
    for (int v = b; v <= b + 4; ++v)
        held += count[v] > 0 ? 1 : 0;
    return held;
}

void SetAll(const PokerHand& hand, bool bDiscard[5], bool value)
{
    for (int i = 0; i < 5; ++i)
        bDiscard[i] = value;
    (void)hand;
}

// Clears marks but sets none, so callers first mark all five cards to go and then keep values one
// by one. The value 1 and the value 14 both keep an ace.
void KeepValue(const PokerHand& hand, bool bDiscard[5], int value)
{
    for (i16 i = 0; i < hand.shSize && i < 5; ++i)
        if (IsOfValue(hand[i], value))
            bDiscard[i] = false;
}

// Takes the first suit with exactly that many cards. In a five-card hand no second suit can also
// hold three or four, so the order of the suits does not matter.
void KeepSuitWithExactly(const PokerHand& hand, bool bDiscard[5], int cards)
{
    int shSuitIndex = 0;
    for (; shSuitIndex < 4; ++shSuitIndex) {
        int n = 0;
        for (i16 i = 0; i < hand.shSize; ++i)
            n += (hand[i].ucSuitAndRank & 0xF0u) == kPokerSuitOrder[shSuitIndex].ucSuit ? 1 : 0;
        if (n == cards)
            break;
    }
    DRAW_CHECK(shSuitIndex<4);
    // Without a matching suit the marks stay as the caller set them.
    if (shSuitIndex >= 4)
        return;
    for (i16 i = 0; i < hand.shSize && i < 5; ++i)
        if ((hand[i].ucSuitAndRank & 0xF0u) == kPokerSuitOrder[shSuitIndex].ucSuit)
            bDiscard[i] = false;
}

// A pair asked to draw to a straight throws only its first card.
bool ThrowOneOfThePair(const PokerHand& hand, bool bDiscard[5])
{
    // Expects the marks to be cleared already, because it sets just one. For 5 5 6 7 8 the first
    // five goes and 5 6 7 8 stays. The result true tells the caller that the discards are settled.
    const PokerHandValue phv = EvaluateForDraw(hand);
    if (phv.GetCategory() != OnePair)
        return false;
    const int pair = phv.GetStrength().ucValue;
    for (i16 i = 0; i < hand.shSize && i < 5; ++i)
        if (HighValueOf(hand[i]) == pair) {
            bDiscard[i] = true;
            return true;
        }
    Assert("0", kDrawSource, __LINE__);
    return true;
}

// The start of both straight draws: a pair throws one of its cards and is done; otherwise every
// card is marked to go and the value counts are given for the run to keep.
bool StartStraightDraw(const PokerHand& hand, bool bDiscard[5], int count[15])
{
    // The pair case returns with these marks, so they must be clear before it is tried; the other
    // case then overwrites them.
    SetAll(hand, bDiscard, false);
    if (ThrowOneOfThePair(hand, bDiscard))
        return false;
    SetAll(hand, bDiscard, true);
    CountValues(hand, count);
    return true;
}
}  // namespace

i16 PokerHand::GetDrawHandIndex() const
{
    // Turns category and strength into one number that rises with the hand; the tests go from the
    // best category down.
    const PokerHandValue phv = EvaluateForDraw(*this);
    const PokerHandCategory category = phv.GetCategory();
    const int strength = phv.GetStrength().ucValue;
    if (category == StraightFlush)
        return 28;
    if (category == FourOfAKind)
        return 27;
    if (category == FullHouse)
        return 26;
    if (category == Flush)
        return 25;
    if (category == Straight)
        return 24;
    // Trips of twos to tens give 21, jacks to kings 22, aces 23. Two pair is split the same way by
    // its higher pair, into 18 to 20.
    if (category == ThreeOfAKind)
        return strength == AceHighValue.ucValue ? 23 : strength >= JackValue.ucValue ? 22 : 21;
    if (category == TwoPair)
        return strength == AceHighValue.ucValue ? 20 : strength >= JackValue.ucValue ? 19 : 18;
    // A pair of twos gives 5, threes 6 and aces 14 + 3 = 17.
    if (category == OnePair)
        return static_cast<i16>(strength >= ThreeValue.ucValue ? strength + 3 : 5);
    DRAW_CHECK(phv.GetCategory() == NoPair);
    // Jack high gives 1, queen 2, king 3 and ace 4; anything lower falls to 0.
    if (strength >= JackValue.ucValue)
        return static_cast<i16>(strength - JackValue.ucValue + 1);
    return 0;
}

i16 PokerHand::GetDrawingHandIndex() const
{
    // The flush draw is tested first, so a hand that could also draw to a straight is still 29.
    if (GetMostOfOneSuit() == 4)
        return 29;
    int count[15];
    CountValues(*this, count);
    int longest = 0;
    int top = 0;
    LongestRun(count, longest, top);
    int distinct = 0;
    for (int v = TwoValue.ucValue; v <= AceHighValue.ucValue; ++v)
        distinct += count[v] > 0 ? 1 : 0;
    if (longest >= 5)
        return -1;
    // A run of four that touches an end, A 2 3 4 or J Q K A, can be completed by one value and
    // counts as an inside draw. Other runs, such as 2 3 4 5, are open at both ends.
    if (longest == 4)
        return (top == FourValue.ucValue || top == AceHighValue.ucValue) ? 31 : 30;
    // The ace is counted once here, at 14. Fewer than four distinct values cannot fill four places
    // of a window.
    if (distinct < 4)
        return -1;
    // Looks for four values within a span of five: 5 6 8 9 K has four in the window 5 to 9 and
    // gives 31. Five in a window would be a run of five, which has already returned -1.
    int shMostHave = 0;
    for (int b = AceLowValue.ucValue; b <= TenValue.ucValue; ++b) {
        const int held = HeldInWindow(count, b);
        shMostHave = held > shMostHave ? held : shMostHave;
    }
    DRAW_CHECK(shMostHave != 5);
    return shMostHave == 4 ? 31 : -1;
}

// A true mark means the card is thrown. A bluff index of 0, 1 or 2 is the number of cards to throw
// where the hand's branch supports it, and -1 asks for the hand's ordinary discards.
void PokerHand::GetDrawDiscards(i16 shHandIndex, bool bDiscard[5], i16 shBluffIndex) const
{
    DRAW_CHECK(shHandIndex>=0);
    DRAW_CHECK(shHandIndex<DRAWNUMBEROFINDICES);
    // Standing pat comes before the branches by hand index, so it applies to any of them.
    if (shBluffIndex == 0) {
        SetAll(*this, bDiscard, false);
        return;
    }
    if (shHandIndex >= 29 && shHandIndex <= 31)
        DRAW_CHECK(shBluffIndex == -1);
    if (shHandIndex == 29) {
        SetAll(*this, bDiscard, true);
        KeepSuitWithExactly(*this, bDiscard, 4);
        return;
    }
    if (shHandIndex == 30) {
        int count[15];
        if (!StartStraightDraw(*this, bDiscard, count))
            return;
        int shMostInARowSoFar = 0;
        int top = 0;
        LongestRun(count, shMostInARowSoFar, top);
        DRAW_CHECK(shMostInARowSoFar == 4);
        // For 6 7 8 9 K the run tops at 9, so 9 down to 6 are kept and the king goes.
        for (int v = top; v > top - 4 && v >= AceLowValue.ucValue; --v)
            KeepValue(*this, bDiscard, v);
        return;
    }
    if (shHandIndex == 31) {
        int count[15];
        if (!StartStraightDraw(*this, bDiscard, count))
            return;
        // Ends as the highest window that holds four values. For 4 6 7 8 10 both 4 to 8 and 6 to
        // 10 qualify; base 6 wins and the four is thrown.
        int ucLastOneBaseIndex = 0;
        for (int b = AceLowValue.ucValue; b <= TenValue.ucValue; ++b) {
            const int shHaveIt = HeldInWindow(count, b);
            DRAW_CHECK(shHaveIt != 5);
            if (shHaveIt == 4)
                ucLastOneBaseIndex = b;
        }
        DRAW_CHECK(ucLastOneBaseIndex != 0);
        if (ucLastOneBaseIndex == 0)
            return;
        for (int v = ucLastOneBaseIndex; v <= ucLastOneBaseIndex + 4; ++v)
            KeepValue(*this, bDiscard, v);
        return;
    }
    if (shHandIndex == 27) {
        DRAW_CHECK(shBluffIndex == -1);
        SetAll(*this, bDiscard, true);
        KeepValue(*this, bDiscard, EvaluateForDraw(*this).GetStrength().ucValue);
        return;
    }
    if (shHandIndex == 24 || shHandIndex == 25 || shHandIndex == 26 || shHandIndex == 28) {
        DRAW_CHECK(shBluffIndex == -1);
        SetAll(*this, bDiscard, false);
        return;
    }
    const PokerHandValue phvTemp = EvaluateForDraw(*this);
    // Bluff index 2 throws both side cards; otherwise the higher one stays and a single card is
    // thrown.
    if (shHandIndex >= 21 && shHandIndex <= 23) {
        DRAW_CHECK(phvTemp.GetCategory() == ThreeOfAKind);
        SetAll(*this, bDiscard, true);
        KeepValue(*this, bDiscard, phvTemp.GetStrength().ucValue);
        if (shBluffIndex != 2)
            KeepValue(*this, bDiscard, phvTemp.GetKicker1().ucValue);
        return;
    }
    if (shHandIndex >= 18 && shHandIndex <= 20) {
        DRAW_CHECK(shBluffIndex == -1);
        DRAW_CHECK(phvTemp.GetCategory() == TwoPair);
        SetAll(*this, bDiscard, true);
        KeepValue(*this, bDiscard, phvTemp.GetStrength().ucValue);
        KeepValue(*this, bDiscard, phvTemp.GetKicker1().ucValue);
        return;
    }
    // The ordinary draw keeps the pair and throws three. Bluff index 2 also keeps the best side
    // card, and 1 keeps the best two.
    if (shHandIndex >= 5 && shHandIndex <= 17) {
        DRAW_CHECK(phvTemp.GetCategory() == OnePair);
        SetAll(*this, bDiscard, true);
        KeepValue(*this, bDiscard, phvTemp.GetStrength().ucValue);
        if (shBluffIndex != -1)
            KeepValue(*this, bDiscard, phvTemp.GetKicker1().ucValue);
        if (shBluffIndex != -1 && shBluffIndex != 2)
            KeepValue(*this, bDiscard, phvTemp.GetKicker2().ucValue);
        return;
    }
    if (shHandIndex >= 0 && shHandIndex <= 4) {
        // With three suited cards a two-card bluff keeps the suit instead of the high cards.
        // Exactly three are required, as KeepSuitWithExactly matches the count exactly.
        if (shBluffIndex == 2 && GetMostOfOneSuit() == 3) {
            SetAll(*this, bDiscard, true);
            KeepSuitWithExactly(*this, bDiscard, 3);
            return;
        }
        // The ordinary draw keeps the two highest cards: A K 9 6 3 throws 9 6 3. The bluff throws
        // of two and one keep the third and fourth highest as well.
        DRAW_CHECK(phvTemp.GetCategory() == NoPair);
        SetAll(*this, bDiscard, true);
        KeepValue(*this, bDiscard, phvTemp.GetStrength().ucValue);
        KeepValue(*this, bDiscard, phvTemp.GetKicker1().ucValue);
        if (shBluffIndex != -1)
            KeepValue(*this, bDiscard, phvTemp.GetKicker2().ucValue);
        if (shBluffIndex != -1 && shBluffIndex != 2)
            KeepValue(*this, bDiscard, phvTemp.GetKicker3().ucValue);
        return;
    }
    Assert("0", kDrawSource, __LINE__);
}
