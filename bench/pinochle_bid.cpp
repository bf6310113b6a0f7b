// Time of one computer bid (its value for each of the four trumps, a whole meld each) on
// double-pack hands of 20 cards dealt from a seeded deck.
#include "support/PinochleBenchTable.h"

#include <benchmark/benchmark.h>

namespace {

void ChooseBidDoublePack(benchmark::State& state)
{
    PinochleBenchTable table(PGT_DOUBLEPACK);
    StartHeadlessHand(table.game);
    table.game.highBid = 490;
    int seat = 0;
    for (auto _ : state) {
        PinochlePlayer* player = table.game.Player(seat);
        benchmark::DoNotOptimize(table.game.ai->ChooseBid(player));
        seat = (seat + 1) % 4;
    }
}
BENCHMARK(ChooseBidDoublePack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
