// The Skat score sheet shown for a finished hand: the state's report of it written, its lines
// placed by their rows, the table of scores filled and the sheet opened, on the real card shell
// with the program's packs.
#include "support/TableBench.h"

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

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
