// One frame of the blackout fading in over a 6 x 6 grid of Memory Match, drawn on the null back
// end with the program's own pictures: a table background, thirty-six cards (half face up, half
// showing their backs), and the blackout picture above them, its draw level stepping 25 a frame
// as the blackout script steps it; each iteration is one tick of the real cycle (the planes'
// work, the dirty-rectangle redraw and the present). Needs the program folder built beside it
// (ZELBO_PROGRAM_DIR, else the folder above the benchmark's).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "support/BenchProgramPacks.h"
#include "support/BenchShell.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemoryRules.h"
#include "veklib/vekProp.h"

namespace {

constexpr i32 kTable = 2300001;

std::string g_programFolder = "..";

void BlackoutFrame(benchmark::State& state)
{
    ProgramPacks packs(g_programFolder);
    {
        BenchApplication app;
        app.Init();
        BenchShell* shell = StartBenchRoom(kTable);

        std::vector<std::unique_ptr<vekProp>> views;
        const MemoryGridSize& grid = memoryGrids[2];
        for (int cell = 0; cell < grid.cards; ++cell) {
            const bool up = cell % 2 == 0;
            AddBenchView(views, up ? MEMORY_VIEW_FACES[1] : MEMORY_VIEW_BACKS,
                    grid.x + MEMORY_CELL_STEP * (cell % grid.columns), grid.y + MEMORY_CELL_STEP * (cell / grid.columns),
                    100, up ? cell / 2 : 0);
        }
        vekProp* blackout = AddBenchView(views, MEMORY_VIEW_BLACKOUT, 0, 0, 500, 0);

        u32 tick = app.clock.GetTicks();
        auto runTick = [&] {
            ++tick;
            app.clock.SetMilliseconds((tick * 50u + 2u) / 3u);
            shell->Doit();
        };
        runTick();
        i32 level = 0;
        for (auto _ : state) {
            level = level + 25 > 250 ? 25 : level + 25;
            blackout->SetLevel(static_cast<u8>(level));
            runTick();
        }
        views.clear();
        delete shell;
        app.Shutdown();
    }
}
BENCHMARK(BlackoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    g_programFolder = BenchProgramFolder(argc > 0 ? argv[0] : nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
