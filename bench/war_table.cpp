// One frame of a war's impact at the War table, drawn on the null back end with the program's own
// pictures: the table, both seats' rows of cards (a turned-up card, three face down, the card
// that answered, and the same again), the stocks, six soldiers on their sandbags and the blast
// stepping through its twelve cels; each iteration is one tick of the real cycle (the planes'
// work, the dirty-rectangle redraw and the present). Needs the program folder built beside it
// (ZELBO_PROGRAM_DIR, else the folder above the benchmark's).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "support/BenchProgramPacks.h"
#include "support/BenchShell.h"
#include "card/CardCodes.h"
#include "card/CardViews.h"
#include "games/war/WarDisplay.h"
#include "games/war/WarResources.h"
#include "veklib/vekProp.h"

namespace {

// One of the shell's card backs, which the War table shows as any other table does.
constexpr i32 kCardBack = 3100356;

constexpr i32 kFaceSet = 2800;

std::string g_programFolder = "..";

void ImpactFrame(benchmark::State& state)
{
    ProgramPacks packs(g_programFolder);
    {
        BenchApplication app;
        // The resource manager that opens the program's pack.
        app.Init();
        BenchShell* shell = StartBenchRoom(WAR_VIEW_TABLE);

        std::vector<std::unique_ptr<vekProp>> views;
        const char* rows[WAR_NUM_SEATS] = {"8H 2C 3C 4C JC", "8D 2D 3D 4D 7H"};
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
            const WarSeatLayout& layout = WarDisplay::GetSeatLayout(seat);
            AddBenchView(views, kCardBack, layout.stockX + 11, layout.stockY, 11, 0);
            for (int i = 0; i < 5; ++i) {
                int rank = 0, suit = 0;
                ParseCard(rows[seat], i, &rank, &suit);
                const bool down = i >= 1 && i <= 3;
                AddBenchView(views, down ? kCardBack : GetFaceSetView(kFaceSet, MakeCard(rank, suit)),
                        WarDisplay::GetTableCardX(i), layout.cardY, i, 0);
            }
            for (int piece = 0; piece < WAR_NUM_PIECES; ++piece) {
                AddBenchView(views, WAR_VIEW_PIECE_BASE, layout.baseX[piece], layout.baseY, 0, 0);
                AddBenchView(views, layout.standingView, layout.pieceX[piece], layout.pieceY, 1000, 1);
            }
        }
        vekProp* impact = AddBenchView(views, WAR_VIEW_IMPACT_WAR, 372, 329, 2000, 0);

        u32 tick = app.clock.GetTicks();
        auto runTick = [&] {
            ++tick;
            app.clock.SetMilliseconds((tick * 50u + 2u) / 3u);
            shell->Doit();
        };
        runTick();
        i32 cel = 0;
        for (auto _ : state) {
            cel = (cel + 1) % WAR_IMPACT_CELS;
            impact->SetCel(cel);
            runTick();
        }
        views.clear();
        delete shell;
        app.Shutdown();
    }
}
BENCHMARK(ImpactFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    g_programFolder = BenchProgramFolder(argc > 0 ? argv[0] : nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
