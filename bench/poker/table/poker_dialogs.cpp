// The poker table's questions on the real card shell with the program's packs: the make-play
// dialog opened in both its layouts (background, places, labels, the live buttons, the texts),
// and a bet built of 100 chip clicks with the amounts written after each.
#include "support/TableBench.h"

#include "games/poker/table/room/PokerRoomTestSupport.h"

#include <benchmark/benchmark.h>

namespace {

class BenchTable : public PokerRoomTest {
public:
    BenchTable()
    {
        Enter(8);
        RunUntil([] { return AnteWaiting(); }, 100);
        // The gate aside: only the question measured is open.
        bAntePending = false;
        pokerRoom->GetAnteDialog()->Close();
        pokerRoom->PrepareDialog(POKER_DIALOG_MAKEPLAY);
        pokerRoom->PrepareDialog(POKER_DIALOG_BET);
        Tick();
    }
    void TestBody() override {}
};

BenchTable& Table() { return SharedBenchTable<BenchTable>(); }

void BM_MakePlayOpenNothingToCall(benchmark::State& state)
{
    Table();
    MakePlayDialog& d = *pokerRoom->GetMakePlayDialog();
    for (auto _ : state)
        d.Open(5000, 0, false, true, -1, false, false, 0);
    d.Close();
}
BENCHMARK(BM_MakePlayOpenNothingToCall)->Unit(benchmark::kMicrosecond);

void BM_MakePlayOpenToCall(benchmark::State& state)
{
    Table();
    MakePlayDialog& d = *pokerRoom->GetMakePlayDialog();
    for (auto _ : state)
        d.Open(320, 300, true, false, -1, false, false, 2);
    d.Close();
}
BENCHMARK(BM_MakePlayOpenToCall)->Unit(benchmark::kMicrosecond);

// Both layouts in turn, so that every open changes the background and the places.
void BM_MakePlayOpenAlternating(benchmark::State& state)
{
    Table();
    MakePlayDialog& d = *pokerRoom->GetMakePlayDialog();
    bool toCall = false;
    for (auto _ : state) {
        if (toCall)
            d.Open(320, 300, true, false, -1, false, false, 2);
        else
            d.Open(5000, 0, false, true, -1, false, false, 0);
        toCall = !toCall;
    }
    d.Close();
}
BENCHMARK(BM_MakePlayOpenAlternating)->Unit(benchmark::kMicrosecond);

void BM_BetOfHundredChipClicks(benchmark::State& state)
{
    Table();
    BetDialog& d = *pokerRoom->GetBetDialog();
    d.SetBetLabel();
    for (auto _ : state) {
        d.Open(1000000, 50, 0, 0);
        for (int k = 0; k < 100; ++k)
            d.chipButtons[k % BetDialog::CHIPS]->Click();
        benchmark::DoNotOptimize(d.GetBet());
    }
    d.Close();
}
BENCHMARK(BM_BetOfHundredChipClicks)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
