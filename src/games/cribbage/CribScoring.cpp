/*
 * Scores a five-card show and a single pegged card, returning the total and, on request, its
 * parts. A show is scored by independent counters over the same five pointers, where the first
 * four are the held cards and the last is the starter; only the flush and nobs depend on that
 * order. Pegging looks backwards from the newest card instead. Both share one run test, which
 * works on ranks in any order.
 */
#include "games/cribbage/CribScoring.h"

#include <algorithm>
#include <array>

namespace {

constexpr i32 kShowCards = 5;

// Needs at least one rank. Different ranks lie above their lowest by at least 0, 1, 2 and so on,
// so the sum of these gaps equals the span just when there is no hole. For 5, 3, 4 it is 12 - 3 *
// 3 = 3. The duplicate test is needed because 3, 3, 6 gives 3 as well.
bool HasRunShape(const i32* ranks, i32 n, i32 span)
{
    i32 low = ranks[0];
    i32 sum = 0;
    for (i32 i = 0; i < n; ++i) {
        for (i32 j = i + 1; j < n; ++j)
            if (ranks[i] == ranks[j])
                return false;
        low = std::min(low, ranks[i]);
        sum += ranks[i];
    }
    return sum - n * low == span;
}

// 0 + 1 + ... + (n - 1): the excess over the smallest of n consecutive ranks.
constexpr i32 RunSpan(i32 n)
{
    return n * (n - 1) / 2;
}

i32 CountFifteens(const CribCard* const cards[kShowCards])
{
    std::array<i32, kShowCards> values{};
    for (i32 i = 0; i < kShowCards; ++i)
        values[static_cast<size_t>(i)] = cards[i]->GetCountValue();
    return 2 * CountCribFifteenSubsets(values.data(), kShowCards);
}

i32 CountPairs(const CribCard* const cards[kShowCards])
{
    // Fourteen slots let ranks 1 to 13 serve as indexes directly.
    std::array<i32, 14> byRank{};
    for (i32 i = 0; i < kShowCards; ++i)
        ++byRank[static_cast<size_t>(cards[i]->rank)];
    i32 points = 0;
    for (i32 count : byRank) {
        // Four alike leave one card, which can't form another pair, so counting may stop.
        if (count == 4)
            return 12;
        points += count == 3 ? 6 : count == 2 ? 2 : 0;
    }
    return points;
}

// The cards left out of five for the runs of four, and the pairs left out for the runs of three.
constexpr std::array<std::array<i32, 4>, 5> kFours = {{{1, 2, 3, 4}, {0, 2, 3, 4}, {0, 1, 3, 4}, {0, 1, 2, 4}, {0, 1, 2, 3}}};
constexpr std::array<std::array<i32, 3>, 10> kThrees = {{{2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3}, {0, 3, 4},
                                                          {0, 2, 4}, {0, 2, 3}, {0, 1, 4}, {0, 1, 3}, {0, 1, 2}}};

template <size_t N, size_t M>
i32 CountRunsOf(const std::array<i32, kShowCards>& ranks, const std::array<std::array<i32, N>, M>& subsets)
{
    i32 points = 0;
    for (const std::array<i32, N>& subset : subsets) {
        std::array<i32, N> chosen{};
        for (size_t i = 0; i < N; ++i)
            chosen[i] = ranks[static_cast<size_t>(subset[i])];
        // Each fitting subset counts on its own, which is how doubled ranks score more: 3, 4, 4,
        // 5, 13 holds two runs of three, for 6 points.
        if (IsCribRun(chosen.data(), static_cast<i32>(N)))
            points += static_cast<i32>(N);
    }
    return points;
}

i32 CountRuns(const CribCard* const cards[kShowCards])
{
    std::array<i32, kShowCards> ranks{};
    for (i32 i = 0; i < kShowCards; ++i)
        ranks[static_cast<size_t>(i)] = cards[i]->rank;
    if (IsCribRun(ranks.data(), kShowCards))
        return 5;
    // Longer runs are tried first, since a run of four also contains runs of three. Ranks 2, 3, 4,
    // 5, 13 score 4, not 4 + 3 + 3.
    const i32 fours = CountRunsOf(ranks, kFours);
    return fours > 0 ? fours : CountRunsOf(ranks, kThrees);
}

i32 CountFlush(const CribCard* const cards[kShowCards], bool isCrib)
{
    bool heldAlike = true;
    for (i32 i = 1; i < 4; ++i)
        heldAlike = heldAlike && cards[i]->suit == cards[0]->suit;
    if (!heldAlike)
        return 0;
    if (cards[4]->suit == cards[0]->suit)
        return 5;
    // Four held cards of one suit with a different starter score in a hand but not in the crib.
    return isCrib ? 0 : 4;
}

i32 CountNobs(const CribCard* const cards[kShowCards])
{
    for (i32 i = 0; i < 4; ++i)
        if (cards[i]->rank == 11 && cards[i]->suit == cards[4]->suit)
            return 1;
    return 0;
}

i32 PegPairs(const i32* ranks, i32 total, i32 inCount)
{
    i32 alike = 1;
    // The bound on inCount keeps cards of an earlier count from pairing with the new one. Ranks 9,
    // 7, 7 in one count give two alike and 2 points.
    while (alike < inCount && alike < 4 && ranks[total - 1 - alike] == ranks[total - 1])
        ++alike;
    static constexpr i32 kPoints[] = {0, 0, 2, 6, 12};
    return kPoints[alike];
}

}  // namespace

i32 CountCribFifteenSubsets(const i32* values, i32 n)
{
    // Subsets by their sum, grown one card at a time.
    std::array<i32, 16> ways{};
    ways[0] = 1;
    // Sums run downwards so that a card isn't added twice to the same subset. Values 10, 5, 5, 5,
    // 5 end with 8 ways to make 15: four of 10 + 5 and four of 5 + 5 + 5.
    for (i32 i = 0; i < n; ++i)
        for (i32 sum = 15; sum >= values[i]; --sum)
            ways[static_cast<size_t>(sum)] += ways[static_cast<size_t>(sum - values[i])];
    return ways[15];
}

bool IsCribRun(const i32* ranks, i32 n)
{
    return n >= 3 && n <= 5 && HasRunShape(ranks, n, RunSpan(n));
}

// Pegging allows seven cards, as ace to seven adds up to 28; one more rank would make 36 and pass
// 31.
bool IsCribPegRun(const i32* ranks, i32 n)
{
    return n >= 3 && n <= 7 && HasRunShape(ranks, n, RunSpan(n));
}

i32 ScoreCribShow(const CribCard* const cards[5], bool isCrib, CribShowBreakdown* breakdown)
{
    CribShowBreakdown parts;
    parts.fifteens = static_cast<u8>(CountFifteens(cards));
    parts.pairs = static_cast<u8>(CountPairs(cards));
    parts.runs = static_cast<u8>(CountRuns(cards));
    parts.flush = static_cast<u8>(CountFlush(cards, isCrib));
    parts.nobs = static_cast<u8>(CountNobs(cards));
    if (breakdown)
        *breakdown = parts;
    return parts.fifteens + parts.pairs + parts.runs + parts.flush + parts.nobs;
}

// The array holds the ranks of all cards pegged so far, newest last; total is their number, and
// inCount tells how many belong to the current count.
i32 ScoreCribPegging(const i32* ranks, i32 total, i32 inCount, i32 count, CribPegBreakdown* breakdown)
{
    CribPegBreakdown parts;
    parts.fifteen = count == 15 ? 2 : 0;
    parts.thirtyOne = count == 31 ? 2 : 0;
    parts.pairs = static_cast<u8>(inCount >= 1 ? PegPairs(ranks, total, inCount) : 0);
    // If the newest two cards match, no run can end here. Otherwise all lengths are tried, as a
    // longer run may follow a failed shorter one: after 4, 2, 3, 5 the last three fail but all
    // four are a run. The longest success overwrites the others.
    if (parts.pairs == 0)
        for (i32 length = 3; length <= inCount; ++length)
            if (IsCribPegRun(ranks + total - length, length))
                parts.runLength = static_cast<u8>(length);
    // The eighth card earns the last-card point unless it makes 31, which has already scored 2.
    parts.lastCard = total == 8 && count != 31 ? 1 : 0;
    if (breakdown)
        *breakdown = parts;
    return parts.fifteen + parts.thirtyOne + parts.pairs + parts.runLength + parts.lastCard;
}
