// The solver's viewer on the tests' table harness: one Refresh of the Klondike and the Pyramid
// display, every pile laid out again from the state and the status line written (goal: mean
// under 1 ms each).
#include "support/TableBench.h"
#include "support/TableHarness.h"

#include "games/solitaire/solver/SolViewDisplays.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The table harness outside a test: the real card shell headless with the program's packs.
class BenchTable : public TableHarness {
public:
    BenchTable() { StartShell("Ann"); }
    void TestBody() override {}
};

template <class Display>
void BM_Refresh(benchmark::State& st)
{
    SharedBenchTable<BenchTable>();
    Display display;
    display.Reset();
    display.Init();
    // A few turns in, so that the piles hold cards of both faces and the pyramid holes.
    for (i32 i = 0; i < 6 && display.Step(); ++i) {
    }
    for (auto _ : st)
        display.Refresh();
}
BENCHMARK(BM_Refresh<KlondikeDisplay>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Refresh<PyramidDisplay>)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
