// Time of one whole game of War at wars-to-win 6 through WarState: the deal and every play to
// the result. The deals come from seeds chosen beforehand among those whose game ends (a few
// per cent of deals cycle for ever); seeding the generator (a few hundred steps) is timed too.
#include "card/HeadlessTable.h"
#include "games/war/WarSettings.h"
#include "games/war/WarState.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Far more plays than any ending game at this setting needs.
constexpr int kPlayLimit = 20000;

// Plays the dealt game out; the number of plays, or -1 when it has not ended by the limit.
int PlayOut(WarState& state)
{
    int winner;
    bool close;
    CardCode card;
    CardCode down[WAR_NUM_SEATS][WAR_MAX_DOWN];
    for (int plays = 0; plays < kPlayLimit; ++plays) {
        if (state.IsGameOver())
            return plays;
        state.PlayCard(winner, close, card, down);
    }
    return -1;
}

struct Table {
    HeadlessTableContext context{WAR_GAME_ID, WAR_SETTINGS_SIZE, 1};
    WarState state;
    std::vector<i32> seeds;
    long plays = 0;

    Table()
    {
        InitWarSettings(context.Settings());
        for (i32 seed = 1; seeds.size() < 64; ++seed) {
            context.Seed(seed);
            state.NewDeal();
            const int n = PlayOut(state);
            if (n >= 0) {
                seeds.push_back(seed);
                plays += n;
            }
        }
    }
};

void BM_WarWholeGame(benchmark::State& bm)
{
    static Table t;
    size_t i = 0;
    for (auto _ : bm) {
        t.context.Seed(t.seeds[i]);
        t.state.NewDeal();
        benchmark::DoNotOptimize(PlayOut(t.state));
        i = (i + 1) % t.seeds.size();
    }
    bm.counters["deals"] = static_cast<double>(t.seeds.size());
    bm.counters["plays per game"] = static_cast<double>(t.plays) / static_cast<double>(t.seeds.size());
}
BENCHMARK(BM_WarWholeGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
