// A casino tournament started at an eight-seat table: every computer seat forgotten both ways,
// seven new computer players set up with their strategies, every stack set to the prize.
#include "card/HeadlessTable.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerHeadless.h"
#include "games/poker/table/PokerSettings.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_StartCasinoTournament(benchmark::State& bm)
{
    HeadlessTableContext context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), 97);
    context.SeatComputers(8);
    PokerHeadlessHost host;
    PokerGame game(host);
    game.SetupTable();
    game.StartGame();
    for (auto _ : bm) {
        game.StartCasinoTournament(16, 5000, 0);
        bm.PauseTiming();
        game.EndCasinoTournament();
        bm.ResumeTiming();
        benchmark::DoNotOptimize(game.GetPlayer(7)->GetChips());
    }
}
BENCHMARK(BM_StartCasinoTournament)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
