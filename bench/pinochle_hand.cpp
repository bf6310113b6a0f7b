// Time of one team-auction hand through the room script's states on the headless table at play
// speed 0: the deal, the auction, trump, the melds, twelve tricks and the scoring, up to the
// standings. Computer seats bid, name trump and meld; their cards are the first legal ones.
#include "support/PinochleBenchTable.h"

#include <benchmark/benchmark.h>

namespace {

void TeamAuctionHand(benchmark::State& state)
{
    PinochleBenchTable table(PGT_TEAMAUCTION);
    table.host.Run(table.game);
    for (auto _ : state) {
        table.host.CloseStandings(table.game);
        benchmark::DoNotOptimize(table.host.Run(table.game));
        if (!table.host.standingsOpen)
            state.SkipWithError("the hand did not reach the standings");
    }
}
BENCHMARK(TeamAuctionHand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
