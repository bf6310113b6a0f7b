// Showdown counts of the variant measures over deals drawn once: hold'em after the flop (every
// two of the 47 unseen cards against the hole cards) and Omaha on a full board, high and low.
#include "games/poker/model/PokerHand.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
struct Deal {
    PokerHand hole;
    PokerHand widow;
};

// The seed depends only on the two card counts (2 and 3 give 80, 4 and 5 give 98), so every call
// with the same counts draws the same 64 deals.
std::vector<Deal> DrawDeals(int holeCards, int widowCards)
{
    std::mt19937 random(61u + static_cast<unsigned>(holeCards * 8 + widowCards));
    std::vector<Deal> deals(64);
    std::vector<int> deck(52);
    for (Deal& deal : deals) {
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        std::shuffle(deck.begin(), deck.end(), random);
        // One shuffled deck feeds both hands, the hole cards first, so no card appears twice
        // within a deal.
        for (int i = 0; i < holeCards + widowCards; ++i) {
            // Deck number 51 becomes rank 12 and suit 0x40, number 0 rank 0 and suit 0x10.
            const PokerCard card(PokerCardRank{static_cast<u8>(deck[i] / 4)},
                                 PokerCardSuit{static_cast<u8>(0x10 * (1 + deck[i] % 4))});
            (i < holeCards ? deal.hole : deal.widow).AddCard(card);
        }
    }
    return deals;
}

void BM_HoldemShowdownsAfterFlop(benchmark::State& bm)
{
    // Drawn ahead of the timed loop, so dealing stays out of the measured time.
    const std::vector<Deal> deals = DrawDeals(2, 3);
    size_t i = 0;
    long sum = 0;
    for (auto _ : bm) {
        long better, ties, worse;
        deals[i].hole.CountHoldemShowdowns(deals[i].widow, &better, &ties, &worse, 0);
        // All three counts enter the sum, which DoNotOptimize consumes after the loop, so the
        // compiler cannot drop them as unused.
        sum += better + ties * 2 + worse * 3;
        i = (i + 1) % deals.size();
    }
    benchmark::DoNotOptimize(sum);
}

// High and low are measured on identical deals, since the flag plays no part in the draw.
void BM_OmahaShowdownsFullBoard(benchmark::State& bm, bool high)
{
    const std::vector<Deal> deals = DrawDeals(4, 5);
    size_t i = 0;
    long sum = 0;
    for (auto _ : bm) {
        long better, ties, worse;
        deals[i].hole.CountOmahaShowdowns(deals[i].widow, &better, &ties, &worse, high);
        sum += better + ties * 2 + worse * 3;
        i = (i + 1) % deals.size();
    }
    benchmark::DoNotOptimize(sum);
}
}  // namespace

BENCHMARK(BM_HoldemShowdownsAfterFlop)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OmahaShowdownsFullBoard, High, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OmahaShowdownsFullBoard, Low, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
