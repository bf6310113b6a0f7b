// Texas hold'em: the class of two hole cards and the counts over the cards still unseen.
#include "games/poker/model/PokerHand.h"
#include "games/poker/model/PokerMeasure.h"

#include "base/Assert.h"

namespace {
// Sorts two hole cards into strength classes 1 to 6 and counts, by running through the unseen
// cards, how a hand fares against rival pockets or after one more card. Both counting methods fill
// a bag, remove the known cards and compare values from PokerStandardHigh, so the two sides of a
// comparison are on one scale. CountHoldemShowdowns calls GetHoldemPocketStrength on each rival
// pair when it is asked for a single class.
constexpr const char* kHoldemSource = "card\\poker\\pkrholdem";

#define HOLDEM_CHECK(cond) VEK_ASSERT(cond, kHoldemSource)

// Out of the 1,326 starting hands: 312, 420, 166, 238, 124 and 66.
constexpr double kStrengthWeights[PokerHand::MAXTEXASHOLDEMHANDSTRENGTH] = {
    0.23529411764705882, 0.3167420814479638, 0.12518853695324283,
    0.1794871794871795,  0.09351432880844646, 0.049773755656108594};

void CheckHoleCards(const PokerHand& hand)
{
    if (!(hand.shSize == 2))
        Assert("shSize == 2", kHoldemSource, __LINE__);
    PokerReportJokers(hand, "!ContainsCard(PokerCard(BugRank,BugSuit))", "!ContainsCard(PokerCard(WildRank,WildSuit))",
                      kHoldemSource, __LINE__);
}

// Reached only with high at most 13 and low at most 8, since GetHoldemPocketStrength settles the
// rest first. 10-8 gives 4, 9-7 gives 3 and 10-7 gives 2; no suited hand falls to class 1.
i16 SuitedClass(int high, int low)
{
    if ((low == 8 && high <= 10) || (high == 8 && low == 7) || (high == 7 && low == 6))
        return 4;
    if (low == 8 || high == 13 || (high == 9 && low == 7) || (high == 8 && low == 6) || (high == 6 && low == 5) ||
        (high == 5 && low == 4))
        return 3;
    return 2;
}

i16 OffsuitClass(int high, int low)
{
    if ((low == 8 && high <= 9) || (high == 7 && low == 7))
        return 4;
    // The order of the tests matters: 8-8 and 7-7 have already left with 4, so the pairs caught
    // here are 6-6 and lower.
    if (low == 8 || high == 13 || (high == 8 && low == 7) || high == low)
        return 3;
    if (high >= 11 || low >= 6)
        return 2;
    return 1;
}
}  // namespace

i16 PokerHand::GetHoldemPocketStrength() const
{
    CheckHoleCards(*this);
    // A missing card, like a joker, has no number.
    const int first = shSize > 0 ? PokerCardNumber(ppcCardsInHand[0]) : 0;
    const int second = shSize > 1 ? PokerCardNumber(ppcCardsInHand[1]) : 0;
    const int high = first > second ? first : second;
    const int low = first > second ? second : first;
    if (low >= 12)
        return 6;
    if (low >= 10)
        return 5;
    if (low >= 9 || high == 14)
        return 4;
    // Two jokers would share suit index -1; low > 0 keeps them from passing as suited.
    const bool suited = shSize > 1 && low > 0 && PokerSuitIndex(ppcCardsInHand[0]) == PokerSuitIndex(ppcCardsInHand[1]);
    return suited ? SuitedClass(high, low) : OffsuitClass(high, low);
}

double PokerHand::GetHoldemStrengthWeight(i16 shStrength)
{
    if (!(shStrength > 0)) {
        Assert("shStrength>0", kHoldemSource, __LINE__);
        return 0.0;
    }
    if (!(shStrength <= MAXTEXASHOLDEMHANDSTRENGTH)) {
        Assert("shStrength<=MAXTEXASHOLDEMHANDSTRENGTH", kHoldemSource, __LINE__);
        return 0.0;
    }
    // Classes start at 1 and the table at 0: class 6 reads 66 / 1326, about 0.0498.
    return kStrengthWeights[shStrength - 1];
}

void PokerHand::CountHoldemShowdowns(PokerHand phWidow, long* plBetter, long* plTies, long* plWorse,
                                     i16 shStrength) const
{
    *plBetter = *plTies = *plWorse = 0;
    CheckHoleCards(*this);
    HOLDEM_CHECK(phWidow.shSize >= 3);
    if (shStrength > 0)
        HOLDEM_CHECK(shStrength <= MAXTEXASHOLDEMHANDSTRENGTH);
    const PokerHandValue own = PokerStandardHigh(*this + phWidow);

    SuitBag unseen;
    unseen.Fill();
    unseen.RemoveHand(*this);
    unseen.RemoveHand(phWidow);
    // One hand holds the widow and, in turn, each opponent's two cards in the two slots after
    // it: the unseen cards are never in the widow, so they go in without the duplicate search.
    PokerHand opponent(phWidow);
    // The two bugs only raise the size to make room; both slots are overwritten before the
    // opponent is evaluated.
    opponent.AddCard(PokerCard(BugRank, BugSuit));
    opponent.AddCard(PokerCard(BugRank, BugSuit));
    const i16 board = phWidow.shSize;
    PokerHand pocket;
    PokerCard first;
    while (unseen.DrawLowestCard(first)) {
        // The copy is taken after first has left the bag, so each pair comes up once: 47 unseen
        // cards after a flop give 47 * 46 / 2 = 1,081 rivals.
        SuitBag rest = unseen;
        opponent.ppcCardsInHand[board] = first;
        PokerCard second;
        while (rest.DrawLowestCard(second)) {
            if (shStrength > 0) {
                pocket.Clear();
                pocket.AddCard(first);
                pocket.AddCard(second);
                if (pocket.GetHoldemPocketStrength() != shStrength)
                    continue;
            }
            opponent.ppcCardsInHand[board + 1] = second;
            const PokerHandValue theirs = PokerStandardHigh(opponent);
            PokerTally(theirs > own, theirs == own, plBetter, plTies, plWorse);
        }
    }
}

void PokerHand::CountHoldemOuts(PokerHand phWidow, long* plStraightOrBetter, long* plBetterCategory,
                                long* plBetterValue, long* plNoBetter) const
{
    *plStraightOrBetter = *plBetterCategory = *plBetterValue = *plNoBetter = 0;
    CheckHoleCards(*this);
    HOLDEM_CHECK((phWidow.shSize == 3) || (phWidow.shSize == 4));
    PokerHand hand = *this + phWidow;
    const PokerHandValue current = PokerStandardHigh(hand);

    SuitBag unseen;
    unseen.Fill();
    unseen.RemoveHand(hand);
    PokerCard card;
    while (unseen.DrawLowestCard(card)) {
        hand.AddCard(card);
        const PokerHandValue next = PokerStandardHigh(hand);
        // Taking the card out again lets the next unseen card be judged against the same starting
        // hand.
        hand.RemoveCard(card);
        const bool higherCategory = next.GetCategory() > current.GetCategory();
        // This counter overlaps the next one: a set that fills up adds to both, a pair that
        // becomes two pair only to plBetterCategory. The other three exclude each other and add up
        // to the number of unseen cards.
        if (higherCategory && next.GetCategory() >= Straight)
            ++*plStraightOrBetter;
        if (higherCategory)
            ++*plBetterCategory;
        else if (next > current)
            ++*plBetterValue;
        else
            ++*plNoBetter;
    }
}
