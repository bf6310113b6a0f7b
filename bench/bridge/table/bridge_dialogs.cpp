// The Bridge table's dialogs in a busy frame, on the tests' table harness (the real card shell
// with the program's packs): opening the auction review over a seven-round auction and
// refreshing the play summary in the middle of a play (goal for each: under a millisecond), and
// describing a saved deal's four hands for the preview (goal: under 50 microseconds).
#include "support/TableBench.h"
#include "support/TableHarness.h"

#include "games/bridge/table/BridgeAuctionDialog.h"
#include "games/bridge/model/BridgeSavedHand.h"
#include "games/bridge/table/room/BridgeTableDialogsTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BenchDialogs : public TableHarness {
public:
    BenchDialogs()
    {
        StartShell("Ann");
        StartEngineAuction(auctionGame.bse, BridgeSeat::West);
        // Seven rounds of calls, the eighth round's first call awaited.
        MakeEngineCalls(auctionGame.bse, "1C 1D 1H 1S 1NT 2C 2D 2H 2S 2NT 3C 3D 3H 3S 3NT 4C 4D 4H 4S 4NT 5C 5D 5H "
                                         "5S 5NT 6C 6D 6H");
        review = std::make_unique<BridgeAuctionDialog>(auctionGame, true);
        review->MoveTo(132, 72);
        review->Build();
        review->vekPlane::Close();

        StartEngineAuction(playGame.bse, BridgeSeat::South);
        MakeEngineCalls(playGame.bse, "4H X P P P");
        PlayEngineCards(playGame.bse, 26);
        summary = std::make_unique<BridgePlaySummaryDialog>(playGame, false);
        summary->MoveTo(3, 3);
        summary->SetBackgroundView(BRIDGE_VIEW_PLAY_SUMMARY, 0);
        summary->Build();
        summary->vekPlane::Close();
        summary->Open();
    }
    void TestBody() override {}

    BridgeGame auctionGame;
    BridgeGame playGame;
    std::unique_ptr<BridgeAuctionDialog> review;
    std::unique_ptr<BridgePlaySummaryDialog> summary;
};

BenchDialogs& Dialogs() { return SharedBenchTable<BenchDialogs>(); }

void BM_OpenAuctionReview(benchmark::State& state)
{
    BenchDialogs& d = Dialogs();
    for (auto _ : state) {
        d.review->Open();
        d.review->vekPlane::Close();
    }
}
BENCHMARK(BM_OpenAuctionReview)->Unit(benchmark::kMicrosecond);

void BM_UpdatePlaySummary(benchmark::State& state)
{
    BenchDialogs& d = Dialogs();
    for (auto _ : state)
        d.summary->Update();
}
BENCHMARK(BM_UpdatePlaySummary)->Unit(benchmark::kMicrosecond);

void BM_DescribeDeal(benchmark::State& state)
{
    Dialogs();
    u32 deal = 1;
    BridgeDealDescription description;
    for (auto _ : state) {
        DescribeDeal(deal++, description);
        benchmark::DoNotOptimize(description);
    }
}
BENCHMARK(BM_DescribeDeal)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
