// The Gin room's frame work while Shift is held with manual arrangement on and South to discard:
// the display's frame (the 11-card hand spread and laid out again), and one whole tick of the
// real cycle on the null back end with the program's packs.
#include "support/TableBench.h"
#include "support/TableHarness.h"

#include "games/gin/GinDisplay.h"
#include "games/gin/GinGame.h"
#include "games/gin/GinRoom.h"
#include "games/gin/GinTable.h"
#include "shell/GameSettings.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VirtualKeys.h"

#include <benchmark/benchmark.h>


namespace {

bool shiftDown = false;

class BenchTable : public TableHarness {
public:
    BenchTable()
    {
        platformHooks.isKeyDown = [](u32 key) { return key == VK_SHIFT && shiftDown; };
        StartShell("Ann");
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = 0;
        settings->speechOn = 0;
        settings->animationsOn = 0;
        settings->showGettingStarted[GIN_GAME_ID] = 0;
        GinGameSettings options = GinGameSettings::Defaults();
        options.manual = 1;
        options.Store(m_shell->GetGameSpecificSettings(GIN_GAME_ID));
        EnterRoom(GIN_GAME_ID);
        RunUntil([] { return SouthToMove(); }, 30000);
        if (ginTable->Player(0).hand.Size() == 10) {
            if (ginGame->CanTakeUpCard())
                Click(ginDisplay->View(ginTable->UpCard()));
            else
                Click(ginDisplay->Stock()->GetTopCard(), 10, 10);
            RunUntil([] { return SouthToMove() && ginTable->Player(0).hand.Size() == 11; }, 30000);
        }
        shiftDown = true;
        Ticks(2);
    }
    void TestBody() override {}

    static bool SouthToMove()
    {
        return !ginRoom->IsScriptBusy() && !ginRoom->IsFlowPending() && !shell->GetDialog() &&
               ginTable->CurrentSeat() == 0 && ginTable->Phase() != GIN_PHASE_DEAL;
    }
    void Frame() { Tick(); }
};

BenchTable& Table() { return SharedBenchTable<BenchTable>(); }

// The spread is undone first so that each frame lays the eleven cards out afresh.
void BM_ShiftHeldSpread(benchmark::State& state)
{
    Table();
    for (auto _ : state) {
        ginDisplay->CloseSpread();
        ginDisplay->Doit();
    }
    state.counters["spread"] = ginDisplay->IsSpread();
    state.counters["cards"] = ginTable->Player(0).hand.Size();
}
BENCHMARK(BM_ShiftHeldSpread)->Unit(benchmark::kMicrosecond);

void BM_ShiftHeldTick(benchmark::State& state)
{
    BenchTable& table = Table();
    for (auto _ : state)
        table.Frame();
    state.counters["spread"] = ginDisplay->IsSpread();
}
BENCHMARK(BM_ShiftHeldTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
