// The Skat table's refresh on a hand in play: the three seats with their hands, plaque lines and
// tags, South's playing hints, two cards of the trick and the buttons laid out again from the
// state, on the real card shell with the program's packs.
#include "support/TableBench.h"

#include "games/skat/SkatTableSupport.h"

#include <benchmark/benchmark.h>

namespace {

class BenchTable : public SkatTable {
public:
    BenchTable()
    {
        Enter();
        Set(SKAT_SHOW_PLAYING_HINTS, 1);
        Set(SKAT_ALLOW_SCHENKEN, 1);
        Deal(0);
        Playing(SKATCT_HEARTS, 0);
        PlayInTurn(FirstLegal());
        PlayInTurn(FirstLegal());
        Show();
    }
    void TestBody() override {}
};

BenchTable& Table() { return SharedBenchTable<BenchTable>(); }

void BM_Refresh(benchmark::State& state)
{
    Table();
    for (auto _ : state)
        skatDisplay->Refresh(false);
    state.counters["cards"] = skatDisplay->GetPoolCardsUsed();
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
