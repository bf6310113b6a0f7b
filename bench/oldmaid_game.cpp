// Time of one whole Old Maid game, South and three computer seats, through the state and the
// computer player: the deal, every pair, every draw and every remark, from the new game to the
// troll's remark. Each iteration plays the next game of one seeded visit to the table.
#include "card/HeadlessTable.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidHeadless.h"
#include "games/oldmaid/OldMaidState.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OldMaidWholeGame(benchmark::State& bm)
{
    HeadlessTableContext context(OLDMAID_GAME_ID, 0, 2026);
    context.seats[0] = HeadlessSeat::Human;
    context.pickSeats = OLDMAID_NUM_PLAYERS;
    OldMaidState state;
    OldMaidAI ai;
    OldMaidHeadlessGame game(state, ai);
    for (auto _ : bm)
        benchmark::DoNotOptimize(game.PlayGame());
    bm.SetItemsProcessed(bm.iterations());
}
BENCHMARK(BM_OldMaidWholeGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
