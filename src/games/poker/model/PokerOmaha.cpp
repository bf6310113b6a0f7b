// Omaha: hands of exactly two own cards and three of the widow, high and eight-or-better low.
#include "games/poker/model/PokerHand.h"
#include "games/poker/model/PokerMeasure.h"

#include "base/Assert.h"

#include <vector>

namespace {
// Evaluates Omaha hands, counts rival pairs and sums up how a four-card pocket stands over the
// possible boards. WidowChoices tries each pair of own cards with each three-card choice of the
// widow, and serves both the best-hand methods and the showdown count. The board completion counts
// mostly work on ranks: WalkRankCompletions hands over rank counts with the number of card sets
// behind them, and the counter functions turn each into an index of the fifteen counters. Flushes
// depend on suits, so CountFlushes goes through the actual cards instead. The qualifying lows are
// built from the values present, without the evaluator.
constexpr const char* kOmahaSource = "card\\poker\\pkromaha";

#define OMAHA_CHECK(cond) VEK_ASSERT(cond, kOmahaSource)

// The fields stand in the order of Evaluate's parameters, and the constants below fill them by
// position, so the order must not change on one side only. bHighValue also decides whether Best
// looks for the greatest or the least value.
struct EvaluationFlags {
    bool bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush, bAllowTigers,
        bAllowDogs;
};
constexpr EvaluationFlags kHighFlags{true, true, true, true, false, false, false};
constexpr EvaluationFlags kLowFlags{false, false, true, false, false, false, false};

// The widow's three-card choices in the enumerator's order; a widow under four cards is one
// choice, all of it.
class WidowChoices {
public:
    // Only a reference to the widow is kept, so the widow must outlive the object. The choices
    // hold positions in it, not cards.
    explicit WidowChoices(const PokerHand& widow) : widow(widow)
    {
        // An empty widow still yields one empty choice, which keeps choices.front() below valid.
        // Four widow cards give 4 triples and five give 10.
        if (widow.shSize < 4) {
            std::vector<int> all;
            for (int i = 0; i < widow.shSize; ++i)
                all.push_back(i);
            choices.push_back(all);
        } else {
            Combinations triples(widow.shSize, 3);
            while (triples.Next())
                choices.push_back({static_cast<int>(triples.GetIndex(0)), static_cast<int>(triples.GetIndex(1)),
                                   static_cast<int>(triples.GetIndex(2))});
        }
        // Every candidate has the same size: its slots are made once and written in place.
        for (size_t i = 0; i < 2 + choices.front().size(); ++i)
            candidate.AddCard(PokerCard(BugRank, BugSuit));
    }

    // The best candidate of two own cards and one choice; the first among equals stays.
    PokerHandValue Best(const PokerHand& own, const EvaluationFlags& f, PokerHand* bestHand)
    {
        // The start is the worst value in the direction searched. With fewer than two own cards it
        // is also the result, and bestHand is left untouched.
        PokerHandValue best = f.bHighValue ? kLeastHighValue : kGreatestLowValue;
        if (own.shSize < 2)
            return best;
        bool found = false;
        // Four own cards make 6 pairs, so a full widow costs 6 * 10 = 60 evaluations; a rival's
        // two cards make one pair and cost 10.
        Combinations pairs(own.shSize, 2);
        while (pairs.Next()) {
            const PokerCard& a = own[static_cast<i32>(pairs.GetIndex(0))];
            const PokerCard& b = own[static_cast<i32>(pairs.GetIndex(1))];
            candidate.ppcCardsInHand[0] = a;
            candidate.ppcCardsInHand[1] = b;
            for (const std::vector<int>& choice : choices) {
                for (size_t i = 0; i < choice.size(); ++i)
                    candidate.ppcCardsInHand[2 + i] = widow[choice[i]];
                PokerHandValue value;
                candidate.Evaluate(value, f.bHighValue, f.bAllowAceHigh, f.bAllowAceLow,
                                   f.bAllowStraightsAndFlushes, f.bAllowFourFlush, f.bAllowTigers, f.bAllowDogs);
                // The first candidate is kept even when it is no better than the start, so that
                // a hand always comes back.
                if (!found || (f.bHighValue ? value > best : value < best)) {
                    found = true;
                    best = value;
                    if (bestHand)
                        *bestHand = candidate;
                }
            }
        }
        return best;
    }

private:
    const PokerHand& widow;
    std::vector<std::vector<int>> choices;
    // Shared scratch space that Best overwrites on each step, so one object must not serve two
    // calls at the same time.
    PokerHand candidate;
};

// Brings each low that does not qualify to one common value, so that two such hands tie at a
// showdown instead of being ranked by their nines or pairs.
PokerHandValue CappedLow(const PokerHandValue& low) { return low < kPokerNoQualifyingLow ? low : kPokerNoQualifyingLow; }

// present[v] for the low values 1..13 of the cards.
void MarkLowValues(const PokerHand& hand, bool present[15])
{
    for (int v = 0; v < 15; ++v)
        present[v] = false;
    for (i16 i = 0; i < hand.shSize; ++i)
        present[PokerLowNumber(hand[i])] = true;
}

// Both ends are included. Values are counted, not cards: A-A-3-K has two values from 1 to 8.
int CountPresent(const bool present[15], int from, int to)
{
    int count = 0;
    for (int v = from; v <= to; ++v)
        count += present[v] ? 1 : 0;
    return count;
}

void CheckNoJokers(const PokerHand& own, const PokerHand& widow)
{
    PokerReportJokers(own, "!ContainsCard(PokerCard(BugRank,BugSuit))", "!ContainsCard(PokerCard(WildRank,WildSuit))",
                      kOmahaSource, __LINE__);
    PokerReportJokers(widow, "!phWidow.ContainsCard(PokerCard(BugRank,BugSuit))",
                      "!phWidow.ContainsCard(PokerCard(WildRank,WildSuit))", kOmahaSource, __LINE__);
}

// Rank counts over the values 1..14, the ace at both ends.
void CountRanks(const PokerHand& hand, int count[15])
{
    for (int v = 0; v < 15; ++v)
        count[v] = 0;
    for (i16 i = 0; i < hand.shSize; ++i) {
        const int number = PokerCardNumber(hand[i]);
        // A joker has number 0 and lands in slot 0, which is cleared at the end, so it never
        // counts as a rank.
        ++count[number];
        // The second entry at 1 lets the straight windows reach down to 5-4-3-2-A. Loops that look
        // for pairs stop at two and so meet the ace only once.
        if (number == AceHighValue.ucValue)
            ++count[AceLowValue.ucValue];
    }
    count[0] = 0;
}

// visit(X, weight) for every completion of the widow to five cards by ranks: the sets of distinct
// ranks with the card combinations they stand for, and with three widow cards the turn and river
// pairing one value. Five widow cards are one completion of weight 1.
template <typename Visit>
void WalkRankCompletions(const int O[15], const int W[15], int widowCards, Visit visit)
{
    int X[15] = {};
    if (widowCards >= 5) {
        visit(X, 1L);
        return;
    }
    const int missing = 5 - widowCards;
    // The indices run from 0 to 12 and become the values 1 to 13, with the ace at 1.
    Combinations ranks(13, missing);
    while (ranks.Next()) {
        long weight = 1;
        for (int i = 0; i < 15; ++i)
            X[i] = 0;
        for (long j = 0; j < missing; ++j) {
            const int value = static_cast<int>(ranks.GetIndex(j)) + 1;
            // The clamp matters when two ranks are multiplied: two negative factors would
            // otherwise give a positive weight.
            const int left = 4 - O[value] - W[value];
            weight *= left > 0 ? left : 0;
            ++X[value];
            if (value == AceLowValue.ucValue)
                ++X[AceHighValue.ucValue];
        }
        if (weight > 0)
            visit(X, weight);
    }
    // Only a three-card widow lacks two cards, and two distinct ranks never cover a turn and river
    // of the same rank. Those are added below.
    if (widowCards != 3)
        return;
    for (int value = 1; value <= 13; ++value) {
        const int seen = O[value] + W[value];
        // Ways to pick two of the cards left in the rank: 6 when none is seen, 3 with one seen, 1
        // with two seen. Together with the sets above, four own and three widow cards give 45 * 44
        // / 2 = 990 completions.
        const long weight = seen >= 3 ? 0L : static_cast<long>((4 - seen) * (3 - seen) / 2);
        if (weight == 0)
            continue;
        for (int i = 0; i < 15; ++i)
            X[i] = 0;
        X[value] = 2;
        if (value == AceLowValue.ucValue)
            X[AceHighValue.ucValue] = 2;
        visit(X, weight);
    }
}

// Counters 1 to 3: four of a kind.
int FourOfAKindCounter(const int O[15], const int B[15])
{
    for (int v = AceHighValue.ucValue; v >= TwoValue.ucValue; --v) {
        if (B[v] == 2 && O[v] == 2)
            return 1;
        if (B[v] == 3)
            return O[v] == 1 ? 1 : 2;
    }
    return 0;
}

// Counters 4 to 7: full house.
int FullHouseCounter(const int O[15], const int B[15])
{
    int bestV = 0;
    int bestU = 0;
    for (int v = AceHighValue.ucValue; v >= TwoValue.ucValue; --v)
        for (int u = AceHighValue.ucValue; u >= TwoValue.ucValue; --u) {
            if (u == v)
                continue;
            const int a = B[v] < 3 ? B[v] : 3;
            const int b = B[u] < 2 ? B[u] : 2;
            // v is the rank of the three and u that of the pair. The board has to supply at least
            // three of the five cards, because exactly two come from the hand.
            if (a + b <= 2)
                continue;
            // Both loops run downwards, so the first combination that passes is the highest the
            // board allows.
            if (bestV == 0) {
                bestV = v;
                bestU = u;
            }
            // The last condition asks for two own cards in these ranks, so that a full house
            // needing only one or none from the hand does not count.
            if (O[v] + a > 2 && O[u] + b > 1 && O[v] + O[u] > 1)
                return (v == bestV && u == bestU) ? 4 : 5;
        }
    return bestV == 0 ? 3 : 6;
}

// Counters 12 to 15: straight.
int StraightCounter(const int O[15], const int B[15])
{
    int bestTop = 0;
    for (int top = AceHighValue.ucValue; top >= FiveValue.ucValue; --top) {
        int board = 0;
        int own = 0;
        int any = 0;
        for (int v = top - 4; v <= top; ++v) {
            board += B[v] > 0 ? 1 : 0;
            own += O[v] > 0 ? 1 : 0;
            any += (B[v] > 0 || O[v] > 0) ? 1 : 0;
        }
        // Fewer than three board values in the window would leave more than two to the hand.
        if (board <= 2)
            continue;
        if (bestTop == 0)
            bestTop = top;
        if (own > 1 && any == 5)
            return top == bestTop ? 12 : 13;
    }
    return bestTop == 0 ? 11 : 14;
}

PokerCard CardOfSetIndex(long index)
{
    // Each run of 13 indices is one suit, starting with its ace: index 14 leaves 1, which is rank
    // code 0, the two, in the second suit.
    const int rank = static_cast<int>(index % 13);
    return PokerCard(PokerCardRank{static_cast<u8>(rank == 0 ? AceRank.ucRank : rank - 1)},
                     kPokerSuitOrder[index / 13]);
}

// Counters 8 to 11: flush, over the actual cards that can complete the widow.
void CountFlushes(const PokerHand& own, const PokerHand& widow, long counts[15])
{
    auto judge = [&](const PokerHand& board) {
        int suitCount[4] = {};
        for (i16 i = 0; i < board.shSize; ++i) {
            const int suit = PokerSuitIndex(board[i]);
            if (suit >= 0)
                ++suitCount[suit];
        }
        for (int suit = 0; suit < 4; ++suit) {
            // Five board cards hold at most one suit three times, so the first suit found settles
            // the board and the function returns.
            if (suitCount[suit] <= 2)
                continue;
            int ownInSuit = 0;
            for (i16 i = 0; i < own.shSize; ++i)
                ownInSuit += PokerSuitIndex(own[i]) == suit ? 1 : 0;
            if (ownInSuit < 2) {
                ++counts[10];
                return;
            }
            // Looks for the highest card of the suit that is not on the board. The nine is the
            // answer only when ace to ten all lie there.
            PokerCard best(NineRank, kPokerSuitOrder[suit]);
            for (u8 rank = AceRank.ucRank; rank >= TenRank.ucRank; --rank) {
                const PokerCard card(PokerCardRank{rank}, kPokerSuitOrder[suit]);
                if (!board.ContainsCard(card)) {
                    best = card;
                    break;
                }
            }
            // Index 8 means the hand holds that top card, 9 a lower flush; 10 above stands for a
            // possible flush that is not held, and 7 below for a board without one.
            ++counts[own.ContainsCard(best) ? 8 : 9];
            return;
        }
        ++counts[7];
    };
    if (widow.shSize >= 5) {
        judge(widow);
        return;
    }
    const int missing = 5 - widow.shSize;
    PokerHand board(widow);
    // Goes through all sets of 52 cards and drops those that touch a known card. The rest match
    // the weights of the rank walk: 990 for a three-card widow, 44 for a four-card one.
    Combinations sets(52, missing);
    while (sets.Next()) {
        bool known = false;
        for (long j = 0; j < missing && !known; ++j) {
            const PokerCard card = CardOfSetIndex(sets.GetIndex(j));
            known = own.ContainsCard(card) || widow.ContainsCard(card);
        }
        if (known)
            continue;
        // Cutting the size back to the widow drops the cards of the previous set before the new
        // ones are added.
        board.shSize = widow.shSize;
        for (long j = 0; j < missing; ++j)
            board.AddCard(CardOfSetIndex(sets.GetIndex(j)));
        judge(board);
    }
}

// Only the widow's size decides the result; the other checks just report. On false the callers
// leave their counters at zero.
bool CheckBoardCompletionSizes(const PokerHand& own, const PokerHand& widow)
{
    OMAHA_CHECK(own.shSize == 4);
    CheckNoJokers(own, widow);
    const bool widowFits = (widow.shSize == 3) || (widow.shSize == 4) || (widow.shSize == 5);
    if (!widowFits)
        Assert("(phWidow.shSize == 3) || (phWidow.shSize == 4) || (phWidow.shSize == 5)", kOmahaSource, __LINE__);
    return widowFits;
}

void CountHighCompletions(const PokerHand& own, const PokerHand& widow, long counts[15], long low[4])
{
    int O[15];
    int W[15];
    CountRanks(own, O);
    CountRanks(widow, W);
    bool ownLowPresent[15];
    MarkLowValues(own, ownLowPresent);
    const int ownLow = CountPresent(ownLowPresent, 1, 8);
    WalkRankCompletions(O, W, widow.shSize, [&](const int X[15], long weight) {
        // B is the finished board by rank: the widow's cards plus the completion's.
        int B[15];
        for (int v = 0; v < 15; ++v)
            B[v] = W[v] + X[v];
        counts[FourOfAKindCounter(O, B)] += weight;
        counts[FullHouseCounter(O, B)] += weight;
        counts[StraightCounter(O, B)] += weight;
        // The high-only game passes no low array and skips the rest.
        if (!low)
            return;
        int boardLow = 0;
        int anyLow = 0;
        for (int v = 1; v <= 8; ++v) {
            boardLow += B[v] > 0 ? 1 : 0;
            anyLow += (B[v] > 0 || ownLowPresent[v]) ? 1 : 0;
        }
        // Slot 0 is for boards with fewer than three low values, where nobody can have a low. Slot
        // 3 is for boards that allow one the own cards cannot make.
        if (boardLow < 3) {
            low[0] += weight;
        } else if (anyLow < 5 || ownLow < 2) {
            low[3] += weight;
        } else {
            int taken = 0;
            int offBoard = 0;
            int ownHeld = 0;
            // Collects the five lowest values a low on this board can have, with at most two from
            // outside it. A board of 3-4-8 gives 1, 2, 3, 4 and 8.
            for (int v = 1; v <= 8 && taken < 5; ++v) {
                if (B[v] == 0) {
                    if (offBoard >= 2)
                        continue;
                    ++offBoard;
                }
                ++taken;
                ownHeld += ownLowPresent[v] ? 1 : 0;
            }
            low[ownHeld >= 2 ? 1 : 2] += weight;
        }
    });
    CountFlushes(own, widow, counts);
}

// The pocket features both games share; counts by value 2..14 and by suit.
void PocketFeatures(const PokerHand& hand, i16* straightFlops, i16* extraPaired, i16* highPair, i16* nextPair,
                    i16* highCard, i16* nextCard, i16* extraSuited, i16* firstSuitHigh, i16* secondSuitHigh)
{
    *straightFlops = *extraPaired = *highPair = *nextPair = *highCard = *nextCard = *extraSuited = *firstSuitHigh =
        *secondSuitHigh = 0;
    int O[15];
    CountRanks(hand, O);
    for (int v = AceHighValue.ucValue; v >= TwoValue.ucValue; --v) {
        if (O[v] >= 2) {
            if (*highPair == 0) {
                *highPair = static_cast<i16>(v);
                *extraPaired = static_cast<i16>(O[v] - 2);
            } else if (*nextPair == 0) {
                *nextPair = static_cast<i16>(v);
            }
        }
        // Equal cards count as one rank here: K-K-9-2 has the high card 13 and the next card 9.
        if (O[v] >= 1) {
            if (*highCard == 0)
                *highCard = static_cast<i16>(v);
            else if (*nextCard == 0)
                *nextCard = static_cast<i16>(v);
        }
    }
    int suitCount[4] = {};
    int suitHigh[4] = {};
    for (i16 i = 0; i < hand.shSize; ++i) {
        const int suit = PokerSuitIndex(hand[i]);
        if (suit < 0)
            continue;
        ++suitCount[suit];
        const int number = PokerCardNumber(hand[i]);
        if (number > suitHigh[suit])
            suitHigh[suit] = number;
    }
    int suitedSeen = 0;
    for (int suit = 0; suit < 4; ++suit) {
        // Four cards have at most two suits held twice, and then nothing is left over; the extra
        // count is above zero only for three or four of one suit. First and second follow the suit
        // order, not the height of the cards.
        if (suitCount[suit] < 2)
            continue;
        *extraSuited = static_cast<i16>(suitCount[suit] - 2);
        if (suitedSeen == 0)
            *firstSuitHigh = static_cast<i16>(suitHigh[suit]);
        else if (suitedSeen == 1)
            *secondSuitHigh = static_cast<i16>(suitHigh[suit]);
        ++suitedSeen;
    }

    // Flops of three distinct ranks that make a straight with exactly two own cards.
    Combinations flops(13, 3);
    // Own J-10-2-2 meets A-K-Q, K-Q-9, Q-9-8 and 9-8-7, each with 4 * 4 * 4 = 64 flops, 256 in
    // all.
    while (flops.Next()) {
        int F[15] = {};
        long weight = 1;
        for (long j = 0; j < 3; ++j) {
            const int value = static_cast<int>(flops.GetIndex(j)) + 1;
            const int left = 4 - O[value];
            weight *= left > 0 ? left : 0;
            F[value] = 1;
            if (value == AceLowValue.ucValue)
                F[AceHighValue.ucValue] = 1;
        }
        for (int top = AceHighValue.ucValue; top >= FiveValue.ucValue; --top) {
            int fromFlop = 0;
            bool broken = false;
            for (int v = top - 4; v <= top && !broken; ++v) {
                if (F[v])
                    ++fromFlop;
                else if (O[v] == 0)
                    broken = true;
            }
            // All three flop ranks must lie in the window, which leaves exactly two values to the
            // hand. Leaving at the first window counts a flop once even if it allows several
            // straights.
            if (!broken && fromFlop == 3) {
                *straightFlops = static_cast<i16>(*straightFlops + weight);
                break;
            }
        }
    }
}
}  // namespace

PokerHand PokerHand::GetBestOmahaHand(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh,
                                      bool bAllowAceLow, bool bAllowStraightsAndFlushes, bool bAllowFourFlush,
                                      bool bAllowTigers, bool bAllowDogs) const
{
    OMAHA_CHECK((shSize == 4) || (shSize == 2));
    const EvaluationFlags flags{bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush,
                                bAllowTigers, bAllowDogs};
    PokerHand best;
    WidowChoices(phWidow).Best(*this, flags, &best);
    return best;
}

PokerHandValue PokerHand::EvaluateOmaha(PokerHand phWidow, bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                        bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                        bool bAllowDogs) const
{
    OMAHA_CHECK((shSize == 4) || (shSize == 2));
    const EvaluationFlags flags{bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush,
                                bAllowTigers, bAllowDogs};
    PokerHand best;
    WidowChoices(phWidow).Best(*this, flags, &best);
    PokerHandValue value;
    // The best hand is evaluated again, and with the same flags, because other flags could rank it
    // differently from the search that chose it.
    return best.Evaluate(value, bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush,
                         bAllowTigers, bAllowDogs);
}

PokerHandValue PokerHand::GetOmahaEightOrBetterLow(PokerHand phWidow) const
{
    // Two cards are accepted because CountOmahaShowdowns asks for the low of a rival's pair.
    OMAHA_CHECK((shSize == 4) || (shSize == 2));
    CheckNoJokers(*this, phWidow);
    bool own[15];
    bool widow[15];
    MarkLowValues(*this, own);
    MarkLowValues(phWidow, widow);
    int anyLow = 0;
    for (int v = 1; v <= 8; ++v)
        anyLow += (own[v] || widow[v]) ? 1 : 0;
    // Two different low values in the hand, three in the widow and five together are needed. Own
    // A-2 with A-2-8 passes the first two tests but has only three values in all.
    if (CountPresent(own, 1, 8) < 2 || CountPresent(widow, 1, 8) < 3 || anyLow < 5)
        return kPokerNoQualifyingLow;

    int taken[5] = {};
    int shTaken = 0;
    int shOwnUsed = 0;
    int shWidowUsed = 0;
    // Counts taken values that both sides hold and that are not yet assigned to either. Own used,
    // widow used and free always add up to the values taken.
    int free = 0;
    for (int ucCurrent = 1; shTaken < 5; ++ucCurrent) {
        if (!(ucCurrent <= EightValue.ucValue)) {
            Assert("ucCurrent <= EightValue.ucValue", kOmahaSource, __LINE__);
            return kPokerNoQualifyingLow;
        }
        // With own A-2-3-K and widow 2-3-7-8, the ace uses an own place, 2 and 3 stay free and 7
        // uses a widow place. The 8 then leaves the widow room for just one free value, so the
        // other moves to the hand and the low is 8-7-3-2-A.
        if (own[ucCurrent] && widow[ucCurrent]) {
            ++free;
        } else if (own[ucCurrent] && shOwnUsed < 2) {
            ++shOwnUsed;
            while (shOwnUsed + free > 2) {
                --free;
                ++shWidowUsed;
            }
        } else if (widow[ucCurrent] && !own[ucCurrent] && shWidowUsed < 3) {
            ++shWidowUsed;
            while (shWidowUsed + free > 3) {
                --free;
                ++shOwnUsed;
            }
        } else {
            continue;
        }
        OMAHA_CHECK(shWidowUsed <= 3);
        OMAHA_CHECK(shOwnUsed <= 2);
        // Values are found from low to high but PokerFiveLow wants the highest first, so the array
        // is filled from its end.
        taken[4 - shTaken] = ucCurrent;
        ++shTaken;
    }
    return PokerFiveLow(taken);
}

// Called on the board itself. Values missing from it are taken as cards a player could hold, two
// at most: 3-4-8 gives 8-4-3-2-A.
PokerHandValue PokerHand::GetNutEightOrBetterLow() const
{
    OMAHA_CHECK(shSize <= 5);
    OMAHA_CHECK(GetDifferentEightsOrBetterCount() >= 3);
    bool board[15];
    MarkLowValues(*this, board);
    int taken[5] = {};
    int shTaken = 0;
    int own = 0;
    int free = 0;
    int widowUsed = 0;
    for (int ucCurrent = 1; shTaken < 5; ++ucCurrent) {
        // With fewer than three low values on the board the five places cannot be filled, and this
        // test ends the search with no low.
        if (!(ucCurrent <= EightValue.ucValue)) {
            Assert("ucCurrent <= EightValue.ucValue", kOmahaSource, __LINE__);
            return kPokerNoQualifyingLow;
        }
        if (board[ucCurrent]) {
            ++free;
        } else if (own < 2) {
            ++own;
            while (own + free >= 3) {
                --free;
                ++widowUsed;
            }
        } else {
            continue;
        }
        taken[4 - shTaken] = ucCurrent;
        ++shTaken;
    }
    return PokerFiveLow(taken);
}

void PokerHand::CountOmahaShowdowns(PokerHand phWidow, long* plBetter, long* plTies, long* plWorse, bool bHigh) const
{
    *plBetter = *plTies = *plWorse = 0;
    OMAHA_CHECK(shSize == 4);
    OMAHA_CHECK(phWidow.shSize >= 3);
    CheckNoJokers(*this, phWidow);
    // Built once and used for the own hand and each rival, so the widow's triples are not worked
    // out again for every pair.
    WidowChoices choices(phWidow);
    const PokerHandValue own =
        bHigh ? choices.Best(*this, kHighFlags, nullptr) : CappedLow(choices.Best(*this, kLowFlags, nullptr));

    SuitBag unseen;
    unseen.Fill();
    unseen.RemoveHand(*this);
    unseen.RemoveHand(phWidow);
    PokerHand pair;
    PokerCard first;
    while (unseen.DrawLowestCard(first)) {
        SuitBag rest = unseen;
        PokerCard second;
        // Rivals are counted as two-card holdings, not as four-card hands: with five widow cards
        // 43 are unseen, which makes 43 * 42 / 2 = 903 pairs.
        while (rest.DrawLowestCard(second)) {
            pair.Clear();
            pair.AddCard(first);
            pair.AddCard(second);
            if (bHigh) {
                const PokerHandValue theirs = choices.Best(pair, kHighFlags, nullptr);
                PokerTally(theirs > own, theirs == own, plBetter, plTies, plWorse);
            } else {
                const PokerHandValue theirs = CappedLow(pair.GetOmahaEightOrBetterLow(phWidow));
                // For lows the smaller value wins, so the comparison is turned round. Both sides
                // are capped, and two hands without a qualifying low tie.
                PokerTally(theirs < own, theirs == own, plBetter, plTies, plWorse);
            }
        }
    }
}

void PokerHand::GetOmahaPocketFeatures(i16* pshStraightFlops, i16* pshExtraPaired, i16* pshHighPair,
                                       i16* pshNextPair, i16* pshHighCard, i16* pshNextCard, i16* pshExtraSuited,
                                       i16* pshFirstSuitHigh, i16* pshSecondSuitHigh) const
{
    OMAHA_CHECK(shSize == 4);
    PocketFeatures(*this, pshStraightFlops, pshExtraPaired, pshHighPair, pshNextPair, pshHighCard, pshNextCard,
                   pshExtraSuited, pshFirstSuitHigh, pshSecondSuitHigh);
}

void PokerHand::GetOmahaHiLoPocketFeatures(i16* pshStraightFlops, i16* pshExtraPaired, i16* pshHighPair,
                                           i16* pshNextPair, i16* pshHighCard, i16* pshNextCard,
                                           i16* pshExtraSuited, i16* pshFirstSuitHigh, i16* pshSecondSuitHigh,
                                           i16* pshLowCount, i16* pshLowest, i16* pshNextLowest) const
{
    GetOmahaPocketFeatures(pshStraightFlops, pshExtraPaired, pshHighPair, pshNextPair, pshHighCard, pshNextCard,
                           pshExtraSuited, pshFirstSuitHigh, pshSecondSuitHigh);
    *pshLowCount = *pshLowest = *pshNextLowest = 0;
    bool low[15];
    MarkLowValues(*this, low);
    const int count = CountPresent(low, 1, 8);
    // A low takes two different low values from the hand, so with fewer all three low results stay
    // 0.
    if (count < 2)
        return;
    *pshLowCount = static_cast<i16>(count);
    for (int v = 1; v <= 8; ++v) {
        if (!low[v])
            continue;
        if (*pshLowest == 0)
            *pshLowest = static_cast<i16>(v);
        else if (*pshNextLowest == 0)
            *pshNextLowest = static_cast<i16>(v);
    }
}

// The array holds four groups: four of a kind in 0 to 2, full house in 3 to 6, flush in 7 to 10
// and straight in 11 to 14. Each completion adds to one slot of each group, so every group has the
// same sum: 990, 44 or 1 for three, four or five widow cards.
void PokerHand::CountOmahaBoardCompletions(PokerHand phWidow, long plCounts[15]) const
{
    for (int i = 0; i < 15; ++i)
        plCounts[i] = 0;
    if (CheckBoardCompletionSizes(*this, phWidow))
        CountHighCompletions(*this, phWidow, plCounts, nullptr);
}

void PokerHand::CountOmahaHiLoBoardCompletions(PokerHand phWidow, long plLow[4], long plCounts[15]) const
{
    for (int i = 0; i < 15; ++i)
        plCounts[i] = 0;
    for (int i = 0; i < 4; ++i)
        plLow[i] = 0;
    // Passing plLow turns on the low count; its four slots share the weights of the rank walk and
    // so add up to the same number of completions.
    if (CheckBoardCompletionSizes(*this, phWidow))
        CountHighCompletions(*this, phWidow, plCounts, plLow);
}
