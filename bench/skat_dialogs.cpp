// The Skat dialogs on a finished hand: the review of tricks laying out a trick after the hand
// (the three hands of ten, the trick, its marks and text, the contract and the skat), on the real
// card shell with the program's packs.
#include "support/TableBench.h"

#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatTableSupport.h"

#include <benchmark/benchmark.h>

namespace {

class BenchTable : public SkatTable {
public:
    BenchTable()
    {
        Enter();
        Deal(0);
        Playing(SKATCT_HEARTS, 0);
        // Forehand plays the ten tricks out at once, as a granted claim does.
        skatState->FinishHandEarly();
        skatState->SetGameStage(SKAT_GS_SCORING);
        skatDisplay->reviewDialog->Start(SkatReviewMode::AfterHand, false);
    }
    void TestBody() override {}
};

BenchTable& Table() { return SharedBenchTable<BenchTable>(); }

void BM_ReviewShowTrick(benchmark::State& state)
{
    Table();
    SkatReviewTricksDialog& review = *skatDisplay->reviewDialog;
    i32 trick = 0;
    for (auto _ : state) {
        review.shownTrick = trick % SKAT_HAND_SIZE + 1;
        review.ShowTrick(false);
        ++trick;
    }
}
BENCHMARK(BM_ReviewShowTrick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
