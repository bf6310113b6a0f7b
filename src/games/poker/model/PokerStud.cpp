// Stud: what a hand reaches over every way it can still be completed, showdowns against an
// opponent's up cards over every set of hole cards, and the second measures of split pots.
#include "games/poker/model/PokerHand.h"
#include "games/poker/model/PokerMeasure.h"

#include "base/Assert.h"

namespace {
constexpr const char* kStudSource = "card\\poker\\pkrstud";

#define STUD_CHECK(cond) VEK_ASSERT(cond, kStudSource)

int CategoryCounter(const PokerHandValue& value)
{
    const PokerHandCategory category = value.GetCategory();
    if (category == FiveOfAKind)
        return 0;
    if (category == StraightFlush)
        return 1;
    if (category == FourOfAKind)
        return 2;
    if (category == FullHouse)
        return 3;
    if (category == Flush)
        return 4;
    if (category == Straight)
        return 5;
    if (category == ThreeOfAKind)
        return 6;
    if (category == TwoPair)
        return 7;
    if (category == OnePair)
        return 8;
    return 9;
}

// Five-high to king-high lows 0..8; 9 for a hand without five distinct low values.
int LowCounter(const PokerHandValue& low)
{
    const int strength = low.GetStrength().ucValue;
    if (low.GetCategory() == NoPair && low.GetKicker4() != EmptyValue && strength >= FiveValue.ucValue &&
        strength <= KingValue.ucValue)
        return strength - FiveValue.ucValue;
    return 9;
}

// Each completed hand adds one to one of the ten counters, chosen by its low or by its high
// category. Three cards from 50 unseen make 19,600 sets, which an i16 counter can still hold.
void CountCompletions(const PokerHand& hand, SuitBag unseen, int cards, i16 counts[10], bool low)
{
    for (int i = 0; i < 10; ++i)
        counts[i] = 0;
    PokerHand completed(hand);
    auto visit = [&](const PokerHand& h) {
        const int counter = low ? LowCounter(h.GetBestLow()) : CategoryCounter(PokerStandardHigh(h));
        ++counts[counter];
    };
    PokerWalkCompletions(unseen, cards, completed, visit);
}

// Two cards at most: three held cards are measured at five, while five and six both end at seven.
int SevenStudCardsToCome(i16 size) { return size <= 5 ? 2 : size == 6 ? 1 : 0; }

void CheckSuitRead(const PokerCard& card)
{
    if (card.IsWild())
        Assert("ppcCardsInHand[shCardIndex].GetSuit() != WildSuit", kStudSource, __LINE__);
    if (card.IsBug())
        Assert("ppcCardsInHand[shCardIndex].GetSuit() != BugSuit", kStudSource, __LINE__);
}

// A copy in which every wild card is the queen of spades, for the high spade over all cards.
PokerHand WildAsQueenOfSpades(const PokerHand& hand)
{
    PokerHand copy(hand);
    const PokerCard queen(QueenRank, SpadesSuit);
    for (i16 i = 0; i < copy.shSize; ++i)
        if (copy.ppcCardsInHand[i].IsWild())
            copy.ppcCardsInHand[i] = queen;
    return copy;
}

bool CheckHoleCards(i16 shHoleCards)
{
    STUD_CHECK(shHoleCards >= 1);
    STUD_CHECK(shHoleCards <= 3);
    return shHoleCards >= 1 && shHoleCards <= 3;
}

// Better 0, tie 1, worse 2, as the opponent stands against the own value.
int HighResult(const PokerHandValue& theirs, const PokerHandValue& own)
{
    return theirs > own ? 0 : theirs == own ? 1 : 2;
}

// Compares the other way round from HighResult, because in the second measures the smaller value
// wins: a lower low hand, or a spade reversed by GetBestCardOfSuitValue.
int SecondResult(const PokerHandValue& theirs, const PokerHandValue& own)
{
    return theirs < own ? 0 : theirs == own ? 1 : 2;
}

// The split-pot counters over every set of hole cards; second(full, added) is the opponent's
// second measure from its whole hand and from the cards added alone.
template <typename Second>
void CountSplitShowdowns(const PokerHand& own, SuitBag unseen, const PokerHand& showing, i16 shHoleCards,
                         const PokerHandValue& ownSecond, long counts[9], Second second)
{
    for (int i = 0; i < 9; ++i)
        counts[i] = 0;
    if (!CheckHoleCards(shHoleCards))
        return;
    const PokerHandValue ownHigh = PokerStandardHigh(own);
    PokerHand opponent(showing);
    PokerHand added;
    auto visit = [&](const PokerHand& full) {
        added.Clear();
        // The walk adds its cards after the up cards: with four showing, the hole cards start at
        // index 4.
        for (i16 i = showing.shSize; i < full.shSize; ++i)
            added.AddCard(full[i]);
        const int high = HighResult(PokerStandardHigh(full), ownHigh);
        const int low = SecondResult(second(full, added), ownSecond);
        // The second measure picks the group of three, the high hand the place in it. An opponent
        // who wins the second (0) and loses the high (2) lands in counter 2; a tie (1) with a
        // better high (0) lands in 3.
        ++counts[3 * low + high];
    };
    PokerWalkCompletions(unseen, shHoleCards, opponent, visit);
}

// Counts the draws that leave five ranks in a row, going through sets of different ranks rather
// than single cards and weighting each set by the cards left of its ranks. With 5 6 7 8 J J K and
// one card to come, only a 4 or a 9 completes a run, four cards each, so *plWays is 8.
void StraightWays(const PokerHand& hand, int cardsAfter, long* plWays, i16* pshMostOfOneSuit)
{
    *plWays = 0;
    *pshMostOfOneSuit = hand.GetMostOfOneSuit();
    PokerReportJokers(hand, "!ContainsCard(PokerCard(BugRank,BugSuit))", "!ContainsCard(PokerCard(WildRank,WildSuit))",
                      kStudSource, __LINE__);
    int held[15] = {};
    for (i16 i = 0; i < hand.shSize; ++i) {
        const int number = PokerCardNumber(hand[i]);
        ++held[number];
        // An ace counts at both ends, so it can open a five-high run or close an ace-high one, and
        // the low slot tells the weighting below how many aces are gone.
        if (number == AceHighValue.ucValue)
            ++held[AceLowValue.ucValue];
    }
    held[0] = 0;
    auto coversRun = [](const int covered[15]) {
        for (int top = AceHighValue.ucValue; top >= FiveValue.ucValue; --top) {
            bool all = true;
            for (int v = top - 4; v <= top && all; ++v)
                all = covered[v] > 0;
            if (all)
                return true;
        }
        return false;
    };
    int k = cardsAfter - hand.shSize;
    if (k > 4)
        k = 4;
    // An oversized hand has nothing to come: it is one set, the empty one.
    if (k <= 0) {
        *plWays = coversRun(held) ? 1 : 0;
        return;
    }
    // Indices 0 to 12 become the values ace low to king. The ranks of a set differ, so a draw that
    // brings two cards of one rank is not counted.
    Combinations ranks(13, k);
    while (ranks.Next()) {
        int covered[15];
        for (int v = 0; v < 15; ++v)
            covered[v] = held[v];
        long weight = 1;
        for (long j = 0; j < k; ++j) {
            const int value = static_cast<int>(ranks.GetIndex(j)) + 1;
            // A rank held twice leaves two cards; one held four times leaves none, and the product
            // drops the whole set from the sum.
            const int left = 4 - held[value];
            weight *= left > 0 ? left : 0;
            ++covered[value];
            if (value == AceLowValue.ucValue)
                ++covered[AceHighValue.ucValue];
        }
        if (coversRun(covered))
            *plWays += weight;
    }
}
}  // namespace

void PokerHand::CountSevenStudCompletions(SuitBag sbUnseen, i16 pshCounts[10]) const
{
    CountCompletions(*this, sbUnseen, SevenStudCardsToCome(shSize), pshCounts, false);
}

void PokerHand::CountFiveStudCompletions(SuitBag sbUnseen, i16 pshCounts[10]) const
{
    const int cards = shSize <= 2 ? 3 : shSize == 3 ? 2 : shSize == 4 ? 1 : 0;
    CountCompletions(*this, sbUnseen, cards, pshCounts, false);
}

// Tries each unseen card in turn on a copy of the hand. An empty bag gives kLeastHighValue, not
// the value of the hand as it stands.
PokerHandValue PokerHand::GetBestWithOneMoreCard(SuitBag sbUnseen) const
{
    PokerHandValue best = kLeastHighValue;
    PokerHand hand(*this);
    PokerCard card;
    while (sbUnseen.DrawLowestCard(card)) {
        hand.AddCard(card);
        const PokerHandValue value = PokerStandardHigh(hand);
        hand.RemoveCard(card);
        if (value > best)
            best = value;
    }
    return best;
}

void PokerHand::CountSevenStudLowCompletions(SuitBag sbUnseen, i16 pshCounts[10]) const
{
    CountCompletions(*this, sbUnseen, SevenStudCardsToCome(shSize), pshCounts, true);
}

void PokerHand::CountSevenStudLowOuts(i16 pshCounts[10]) const
{
    // Only the cards of this hand are taken out; a caller who knows of others that are gone can
    // pass its own bag to CountSevenStudLowCompletions.
    SuitBag unseen;
    unseen.Fill();
    unseen.RemoveHand(*this);
    CountSevenStudLowCompletions(unseen, pshCounts);
}

// The results are seen from the opponent's side: *plBetter counts the sets of hole cards with
// which the opponent beats this hand.
void PokerHand::CountStudShowdowns(SuitBag sbUnseen, PokerHand phOpponentShowing, i16 shHoleCards, long* plBetter,
                                   long* plTies, long* plWorse) const
{
    long counts[9];
    CountSplitShowdowns(*this, sbUnseen, phOpponentShowing, shHoleCards, kPokerNoSecondValue, counts,
                        [](const PokerHand&, const PokerHand&) { return kPokerNoSecondValue; });
    // With no second measure every result is a tie there: counters 4 to 6 hold the high results.
    *plBetter = counts[3];
    *plTies = counts[4];
    *plWorse = counts[5];
}

void PokerHand::CountStudHighLowShowdowns(SuitBag sbUnseen, PokerHand phOpponentShowing, i16 shHoleCards,
                                          long plCounts[9]) const
{
    CountSplitShowdowns(*this, sbUnseen, phOpponentShowing, shHoleCards, GetBestLow(), plCounts,
                        [](const PokerHand& full, const PokerHand&) { return full.GetBestLow(); });
}

// Wild cards become the queen of spades on both sides before the spades are read, so the ace and
// king of spades still beat a wild card.
void PokerHand::CountStudHighSpadeShowdowns(SuitBag sbUnseen, PokerHand phOpponentShowing, i16 shHoleCards,
                                            long plCounts[9]) const
{
    CountSplitShowdowns(*this, sbUnseen, phOpponentShowing, shHoleCards, WildAsQueenOfSpades(*this).GetHighSpadeValue(),
                        plCounts, [](const PokerHand& full, const PokerHand&) {
                            return WildAsQueenOfSpades(full).GetHighSpadeValue();
                        });
}

void PokerHand::CountStudQueenOfSpadesShowdowns(SuitBag sbUnseen, PokerHand phOpponentShowing, i16 shHoleCards,
                                                long plCounts[9]) const
{
    // Reported only; the count goes on. Wild cards do not stand for the queen here, as
    // GetQueenOfSpadesValue matches the exact card.
    if (phOpponentShowing.ContainsCard(PokerCard(QueenRank, SpadesSuit)))
        Assert("!phOpponentShowing.ContainsCard(PokerCard(QueenRank,SpadesSuit))", kStudSource, __LINE__);
    CountSplitShowdowns(*this, sbUnseen, phOpponentShowing, shHoleCards, GetQueenOfSpadesValue(), plCounts,
                        [](const PokerHand& full, const PokerHand&) { return full.GetQueenOfSpadesValue(); });
}

// The high hands use all cards, the spades only the hole cards: phOwnHole on one side, the added
// cards on the other. phOwnHole is not added to this hand, so its cards must already be in it to
// count for the high.
void PokerHand::CountStudHoleSpadeShowdowns(SuitBag sbUnseen, PokerHand phOwnHole, PokerHand phOpponentShowing,
                                            i16 shHoleCards, long plCounts[9]) const
{
    CountSplitShowdowns(*this, sbUnseen, phOpponentShowing, shHoleCards, phOwnHole.GetHighSpadeValue(), plCounts,
                        [](const PokerHand&, const PokerHand& added) { return added.GetHighSpadeValue(); });
}

// Takes the five lowest different values, so a pair does no harm when enough others are held: A 2
// 2 5 7 9 K gives 9 7 5 2 A. With fewer than five different values PokerPlainLow judges the whole
// hand.
PokerHandValue PokerHand::GetBestLow() const
{
    bool present[15] = {};
    int distinct = 0;
    for (i16 i = 0; i < shSize; ++i) {
        const int value = PokerLowNumber(ppcCardsInHand[i]);
        if (!present[value]) {
            present[value] = true;
            ++distinct;
        }
    }
    if (distinct < 5)
        return PokerPlainLow(*this);
    int lowest[5] = {};
    int taken = 0;
    for (int ucCurrent = AceLowValue.ucValue; taken < 5; ++ucCurrent) {
        if (!(ucCurrent <= KingValue.ucValue)) {
            Assert("ucCurrent <= KingValue.ucValue", kStudSource, __LINE__);
            return PokerPlainLow(*this);
        }
        // Values come in rising order, so filling from index 4 down puts the highest in lowest[0].
        if (present[ucCurrent])
            lowest[4 - taken++] = ucCurrent;
    }
    return PokerFiveLow(lowest);
}

PokerHandValue PokerHand::GetHighSpadeValue() const { return GetBestCardOfSuitValue(SpadesSuit, true); }

PokerHandValue PokerHand::GetQueenOfSpadesValue() const
{
    const PokerCard queen(QueenRank, SpadesSuit);
    for (i16 i = 0; i < shSize; ++i)
        if (ppcCardsInHand[i].ucSuitAndRank == queen.ucSuitAndRank)
            return PokerHandValue(NoPair, AceLowValue);
    return kPokerNoSecondValue;
}

// In both modes a smaller result is a better card. For the high card the number is turned round by
// 15 - best: an ace, 14, gives 1 and a king gives 2. Zero in best means that no card of the suit
// was found.
PokerHandValue PokerHand::GetBestCardOfSuitValue(PokerCardSuit pcs, bool bHigh) const
{
    int best = 0;
    for (i16 shCardIndex = 0; shCardIndex < shSize; ++shCardIndex) {
        const PokerCard& card = ppcCardsInHand[shCardIndex];
        if (PokerIsJoker(card)) {
            CheckSuitRead(card);
            continue;
        }
        if ((card.ucSuitAndRank & 0xF0u) != pcs.ucSuit)
            continue;
        if (bHigh) {
            const int number = PokerCardNumber(card);
            if (number > best)
                best = number;
        } else {
            const int low = PokerLowNumber(card);
            if (best == 0 || low < best)
                best = low;
        }
    }
    if (best == 0)
        return kPokerNoSecondValue;
    return PokerHandValue(NoPair, PokerCardValue{static_cast<u8>(bHigh ? 15 - best : best)});
}

// The total of 8 is one above the checked size, so a seven-card hand still has one rank to come;
// four cards or fewer get the cap of four.
void PokerHand::CountSevenCardStraightWays(long* plWays, i16* pshMostOfOneSuit) const
{
    STUD_CHECK(shSize <= 7);
    StraightWays(*this, 8, plWays, pshMostOfOneSuit);
}

void PokerHand::CountSixCardStraightWays(long* plWays, i16* pshMostOfOneSuit) const
{
    STUD_CHECK(shSize <= 6);
    StraightWays(*this, 7, plWays, pshMostOfOneSuit);
}
