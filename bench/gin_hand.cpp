// Time of the Gin hand analysis on 11-card hands, and of a skill-3 discard choice, over hands
// drawn from seeded shuffles (the computer to discard after taking the up card).
#include "card/HeadlessTable.h"
#include "games/gin/GinComputer.h"
#include "games/gin/GinTable.h"

#include <benchmark/benchmark.h>

namespace {

struct Tables {
    HeadlessTableContext context{GIN_GAME_ID, GIN_SETTINGS_SIZE, 2026};
    GinTable table;

    Tables()
    {
        GinGameSettings settings = GinGameSettings::Defaults();
        settings.skill = 3;
        settings.Store(context.Settings());
    }

    // The computer's eleven cards after it took the up card on the first move.
    GinHand& NextHand()
    {
        table.SetDealer(0);
        table.NewHand();
        table.Deal();
        table.Draw(0);
        return table.Player(1).hand;
    }
};

// Each hand serves 64 runs of the work; dealing the next is not timed.
template <typename Work>
void OverHands(benchmark::State& state, Work work)
{
    Tables tables;
    GinHand* hand = &tables.NextHand();
    i32 uses = 0;
    for (auto _ : state) {
        work(tables.table, *hand);
        if (++uses == 64) {
            state.PauseTiming();
            hand = &tables.NextHand();
            uses = 0;
            state.ResumeTiming();
        }
    }
}

void BM_GinAnalyze(benchmark::State& state)
{
    OverHands(state, [](GinTable&, GinHand& hand) { benchmark::DoNotOptimize(hand.Analyze()); });
}
BENCHMARK(BM_GinAnalyze);

void BM_GinSkill3Discard(benchmark::State& state)
{
    OverHands(state, [](GinTable& table, GinHand& hand) {
        benchmark::DoNotOptimize(GinComputer(table, hand).PickDiscard());
    });
}
BENCHMARK(BM_GinSkill3Discard);

}  // namespace

BENCHMARK_MAIN();
