// The Skat dialogs on a finished hand: the score sheet shown (the state's report of the hand
// written, its lines placed by their rows, the table of scores filled and the sheet opened) and
// the review of tricks laying out a trick after the hand (the three hands of ten, the trick, its
// marks and text, the contract and the skat), on the real card shell with the program's packs.
#include "support/TableBench.h"

#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatScoreDialog.h"
#include "games/skat/SkatTableSupport.h"

#include <benchmark/benchmark.h>

namespace {

class BenchTable : public SkatTable {
public:
    BenchTable()
    {
        Enter();
        Deal(0);
        Playing(SKATCT_HEARTS, 1);
        // Played out with the first legal card of each hand, each trick to its winner.
        while (skatState->GetTrickNumber() <= SKAT_HAND_SIZE) {
            PlayInTurn(FirstLegal());
            if (skatState->IsTrickOver()) {
                const int winner = skatState->GetTrickWinnerOfCards();
                skatState->SetTrickWinner(winner, -1);
                skatState->NextTrick();
                skatState->SetCurrentPlayer(winner);
            }
        }
        skatState->SetGameStage(SKAT_GS_SCORING);
        sheet.Init();
    }
    void TestBody() override {}

    SkatScoreDialog sheet;
};

BenchTable& Table() { return SharedBenchTable<BenchTable>(); }

void BM_ScoreSheetShow(benchmark::State& state)
{
    SkatScoreDialog& sheet = Table().sheet;
    for (auto _ : state)
        sheet.Show();
    state.counters["lines"] = sheet.lineCount;
}
BENCHMARK(BM_ScoreSheetShow)->Unit(benchmark::kMicrosecond);

void BM_ReviewShowTrick(benchmark::State& state)
{
    Table();
    SkatReviewTricksDialog& review = *skatDisplay->reviewDialog;
    review.Start(SkatReviewMode::AfterHand, false);
    i32 trick = 0;
    for (auto _ : state) {
        review.shownTrick = trick % SKAT_HAND_SIZE + 1;
        review.ShowTrick(false);
        ++trick;
    }
    review.Close();
}
BENCHMARK(BM_ReviewShowTrick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
