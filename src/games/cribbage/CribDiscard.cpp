/*
 * Chooses the two cards a computer player lays away by trying each pair of its six. TallySplit
 * counts what is kept, laid away and unseen; HandPoints and CribPoints then score the two parts
 * for one starter rank, and ValueCribSplit adds them up with the crib's sign set by who deals.
 * From skill 2 on the values are sums over the 46 unseen cards, not averages, which ranks the
 * splits alike because that number is the same for all of them.
 */
#include "games/cribbage/CribDiscard.h"

#include "base/Assert.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr const char* kSource = "card\\cribplyr";
constexpr i32 kHandCards = 6;

// The counts one split is weighed with; the starter joins the kept cards and the crib for one
// starter rank at a time.
struct SplitTables {
    // The rank arrays are indexed by rank, so place 0 stays unused.
    std::array<i32, 14> unseenRankCount{};
    std::array<i32, 5> unseenSuitCount{};
    std::array<i32, 14> keptRankCount{};
    std::array<i32, 5> keptValues{};
    i32 keptCount = 0;
    std::array<i32, 3> cribRanks{};
    // A jack earns a point for each unseen card of its suit that could be the starter, so this
    // holds a sum over starters, not a score.
    i32 keptNobsWeight = 0;
    i32 cribNobsWeight = 0;
    i32 keptFlush = 0;
    i32 flushFiveWeight = 0;
};

// Finds the first stretch of three or more neighbouring ranks and multiplies its length by the
// ways to pick one card of each rank. 3, 4, 4, 5 has counts 1, 2, 1, so it gives 3 * 2 = 6. Five
// cards have no room for a second run, so the first is enough.
i32 RunPoints(const std::array<i32, 14>& rankCount)
{
    for (i32 start = 1; start <= 13;) {
        i32 end = start;
        i32 product = 1;
        while (end <= 13 && rankCount[static_cast<size_t>(end)] > 0)
            product *= rankCount[static_cast<size_t>(end++)];
        if (end - start >= 3)
            return (end - start) * product;
        start = end + 1;
    }
    return 0;
}

i32 HandPoints(SplitTables& t, i32 starter)
{
    std::array<i32, 5> values = t.keptValues;
    i32 n = t.keptCount;
    // Starter 0 means none. Otherwise the starter joins the shared rank counts for this call and
    // must be taken out again below, or it would count for the next starter too.
    if (starter != 0) {
        values[static_cast<size_t>(n++)] = CribCard::CountValueOfRank(starter);
        ++t.keptRankCount[static_cast<size_t>(starter)];
    }
    i32 points = 2 * CountCribFifteenSubsets(values.data(), n) + RunPoints(t.keptRankCount) + 4 * t.keptFlush;
    if (starter != 0)
        --t.keptRankCount[static_cast<size_t>(starter)];
    return points;
}

i32 CribPoints(const SplitTables& t, i32 starter)
{
    const i32 a = t.cribRanks[0];
    const i32 b = t.cribRanks[1];
    const i32 va = CribCard::CountValueOfRank(a);
    const i32 vb = CribCard::CountValueOfRank(b);
    i32 points = va + vb == 15 ? 2 : 0;
    if (starter == 0)
        return points;
    const i32 c = starter;
    const i32 vc = CribCard::CountValueOfRank(c);
    points += (va + vc == 15 ? 2 : 0) + (vb + vc == 15 ? 2 : 0) + (va + vb + vc == 15 ? 2 : 0);
    // Only three ranks in a row make this product 2: for 4, 5, 6 it is 1 * 1 * -2. A repeated rank
    // gives 0, and a gap gives at least 1 * 2 * 3 = 6.
    if (std::abs((b - a) * (c - b) * (a - c)) == 2)
        points += 3;
    return points;
}

SplitTables TallySplit(const CribHand& hand, i32 i, i32 j)
{
    SplitTables t;
    t.unseenRankCount.fill(4);
    t.unseenSuitCount.fill(13);
    for (i32 k = 0; k < kHandCards; ++k) {
        --t.unseenRankCount[static_cast<size_t>(hand.At(k)->rank)];
        --t.unseenSuitCount[static_cast<size_t>(hand.At(k)->suit)];
    }
    i32 flushSuit = -1;
    // At most 9 of a suit unseen means the hand holds four or more of its 13. Six cards can do
    // that in one suit only, so the first found is the one.
    for (i32 suit = 0; suit < 4 && flushSuit < 0; ++suit)
        if (t.unseenSuitCount[static_cast<size_t>(suit)] <= 9)
            flushSuit = suit;
    i32 keptOfFlushSuit = 0;
    i32 laidAway = 0;
    for (i32 k = 0; k < kHandCards; ++k) {
        const CribCard& card = *hand.At(k);
        // With three hearts in the hand, the jack among them, 10 hearts are unseen and the weight
        // is 10.
        const i32 nobs = card.rank == 11 ? t.unseenSuitCount[static_cast<size_t>(card.suit)] : 0;
        if (k == i || k == j) {
            t.cribRanks[static_cast<size_t>(laidAway++)] = card.rank;
            t.cribNobsWeight += nobs;
            continue;
        }
        t.keptValues[static_cast<size_t>(t.keptCount++)] = card.GetCountValue();
        ++t.keptRankCount[static_cast<size_t>(card.rank)];
        t.keptNobsWeight += nobs;
        keptOfFlushSuit += card.suit == flushSuit ? 1 : 0;
    }
    // The flush needs all four kept cards in the suit; each unseen card of that suit would then
    // add a fifth point.
    t.keptFlush = flushSuit >= 0 && keptOfFlushSuit == 4 ? 1 : 0;
    t.flushFiveWeight = t.keptFlush ? t.unseenSuitCount[static_cast<size_t>(flushSuit)] : 0;
    return t;
}

}  // namespace

i32 ValueCribSplit(const CribHand& hand, i32 i, i32 j, bool isDealer, i32 skill)
{
    SplitTables t = TallySplit(hand, i, j);
    const i32 sign = isDealer ? 1 : -1;
    i32 value = 0;
    // At the lowest skill the split is scored as it lies, with no starter, jack or fifth flush
    // point.
    if (skill <= 1) {
        value = HandPoints(t, 0) + sign * CribPoints(t, 0);
    } else {
        i32 handSum = 0;
        i32 cribSum = 0;
        for (i32 r = 1; r <= 13; ++r) {
            // Each starter rank counts as often as it is unseen: a rank held twice in the hand
            // weighs 2, one not held weighs 4.
            handSum += t.unseenRankCount[static_cast<size_t>(r)] * HandPoints(t, r);
            cribSum += t.unseenRankCount[static_cast<size_t>(r)] * CribPoints(t, r);
        }
        value = handSum + t.keptNobsWeight + t.flushFiveWeight + sign * (cribSum + t.cribNobsWeight);
    }
    if (skill >= 3)
        for (i32 rank = 1; rank <= 4; ++rank)
            value += (18 - rank) * std::min(t.keptRankCount[static_cast<size_t>(rank)], 2);
    return value;
}

void ChooseCribDiscards(CribPlayer& player, i32 skill)
{
    // A hand that is not six cards leaves both indices at -1.
    player.cribPassCard1 = -1;
    player.cribPassCard2 = -1;
    const CribHand& hand = player.Hand();
    if (!VEK_ASSERT(hand.Size() == kHandCards, kSource))
        return;
    i32 best = -100;
    i32 bestI = 0;
    i32 bestJ = 0;
    for (i32 i = 0; i < kHandCards; ++i)
        for (i32 j = i + 1; j < kHandCards; ++j) {
            const i32 value = ValueCribSplit(hand, i, j, player.isDealer, skill);
            if (value > best) {
                best = value;
                bestI = i;
                bestJ = j;
            }
        }
    player.cribPassRank1 = hand.At(bestI)->rank;
    player.cribPassRank2 = hand.At(bestJ)->rank;
    // Taking out the higher index first leaves the lower one still pointing at its card.
    player.cribPassCard1 = std::max(bestI, bestJ);
    player.cribPassCard2 = std::min(bestI, bestJ);
    VEK_ASSERT(player.cribPassCard1 != -1 && player.cribPassCard2 != -1, kSource);
}
