// Time of restoring a Cribbage game saved in the pegging: the block read and checked, the table
// rebuilt and the pegging replayed.
#include "card/HeadlessTable.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribHeadless.h"
#include "games/cribbage/CribSaveBlock.h"
#include "games/cribbage/CribSettings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxSteps = 100000;

void BM_CribRestoreInThePegging(benchmark::State& state)
{
    HeadlessTableContext context(CRIB_GAME_ID, CRIB_SETTINGS_SIZE, 2026);
    InitCribSettings(context.Settings());
    context.seats[0] = HeadlessSeat::Human;
    CribHeadlessHost host;
    CribGame game(host);
    host.SetGame(&game);
    host.Resume(0);
    host.Run(kMaxSteps);
    // The human makes its plain moves until three or more cards are out.
    while (game.Trick().GetTotal() < 3 && !host.standingsOpen && MakePlainHumanMove(game))
        host.Run(kMaxSteps);
    CribSaveRecord record;
    game.FillSaveRecord(&record);
    std::vector<u8> bytes(CRIB_SAVE_SIZE);
    WriteCribSaveRecord(record, bytes.data());
    CribHeadlessHost restoredHost;
    CribGame restored(restoredHost);
    restoredHost.SetGame(&restored);
    for (auto _ : state) {
        CribSaveRecord read;
        if (ReadCribSaveRecord(bytes.data(), CRIB_SAVE_SIZE, &read))
            restored.RestoreFromSaveRecord(read);
        benchmark::DoNotOptimize(restored.Trick().GetCount());
    }
    const auto empty = std::count(record.pegged.begin(), record.pegged.end(), CRIB_NO_CARD);
    state.counters["pegged"] = static_cast<double>(static_cast<long>(record.pegged.size()) - empty);
}
BENCHMARK(BM_CribRestoreInThePegging)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
