// Time of laying out a hand: a two-hand hand of 12 cards with three meld groups set apart
// (LayoutWithMelds), and a double-pack hand of 20 cards (Layout), on seeded deals.
#include "support/PinochleBenchTable.h"

#include <benchmark/benchmark.h>

namespace {

// South's hand of the variant's first deal.
PinochleHand& DealtSouth(PinochleBenchTable& table)
{
    StartHeadlessHand(table.game);
    return table.game.Player(0)->hand;
}

void LayoutWithMeldsTwoHand(benchmark::State& state)
{
    PinochleBenchTable table(PGT_TWOHANDPINOCHLE);
    PinochleHand& hand = DealtSouth(table);
    // Three melds of two, three and four cards.
    const int groups[12] = {1, 1, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0};
    for (i32 i = 0; i < hand.Size() && i < 12; ++i)
        hand.CardAt(i)->meldGroup = static_cast<i16>(groups[i]);
    hand.meldGroupCount = 3;
    for (auto _ : state) {
        hand.LayoutWithMelds(true);
        benchmark::DoNotOptimize(hand.CardAt(0)->x);
    }
}
BENCHMARK(LayoutWithMeldsTwoHand)->Unit(benchmark::kMicrosecond);

void LayoutDoublePack(benchmark::State& state)
{
    PinochleBenchTable table(PGT_DOUBLEPACK);
    PinochleHand& hand = DealtSouth(table);
    for (auto _ : state) {
        hand.Layout(true);
        benchmark::DoNotOptimize(hand.CardAt(0)->x);
    }
}
BENCHMARK(LayoutDoublePack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
