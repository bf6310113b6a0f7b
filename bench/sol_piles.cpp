// Setting up a solitaire table's piles: for every game whose pile class is built, its piles made
// and set up from the game's rows, then one squared-pile layout pass over all of them. Measured
// twice: with every game object made beforehand (all their decks' cards stand in the table's
// plane, whose cast each new view is sorted into), and one game at a time as the room has it
// (the game object made and deleted outside the measured time, which is taken by hand).
#include "support/TableBench.h"
#include "card/TableContext.h"
#include "games/solitaire/support/SolPilesOnlyGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

class EveryGamesPiles : public SolPilesTest {
public:
    EveryGamesPiles()
    {
        SetUp();
        for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
            if (!FindSolPileGame(id))
                continue;
            Use(id);
            ids.push_back(id);
            games.push_back(new SolPilesOnlyGame);
        }
    }
    void TestBody() override {}
    // The current game without saving the player, as a rule set's game has it.
    static void Use(i32 id) { SetSolGameTypeIn(GetTableContext().GetGameSpecificSettings(SOL_GAME_ID), id); }

    std::vector<i32> ids;
    std::vector<SolPilesOnlyGame*> games;
};

void BM_MakeInitAndLayOutEveryGamesPiles(benchmark::State& run)
{
    EveryGamesPiles& table = SharedBenchTable<EveryGamesPiles>();
    i64 piles = 0;
    for (auto _ : run) {
        piles = 0;
        for (size_t g = 0; g < table.games.size(); ++g) {
            SolPilesOnlyGame& game = *table.games[g];
            EveryGamesPiles::Use(table.ids[g]);
            solGame = &game;
            for (SolHand* pile : game.piles)
                delete pile;
            game.piles.clear();
            game.numHands = 0;
            game.CreateHands();
            for (SolHand* pile : game.piles)
                pile->Layout(-1);
            piles += static_cast<i64>(game.piles.size());
        }
        benchmark::DoNotOptimize(piles);
    }
    solGame = nullptr;
    run.counters["games"] = static_cast<double>(table.games.size());
    run.counters["piles"] = static_cast<double>(piles);
}
BENCHMARK(BM_MakeInitAndLayOutEveryGamesPiles)->Unit(benchmark::kMicrosecond);

void BM_MakeInitAndLayOutEachGamesPilesAlone(benchmark::State& run)
{
    EveryGamesPiles& table = SharedBenchTable<EveryGamesPiles>();
    // The games made beforehand leave the plane to the one measured.
    for (SolPilesOnlyGame* game : table.games) {
        solGame = game;
        delete game;
    }
    table.games.clear();
    i64 piles = 0;
    for (auto _ : run) {
        piles = 0;
        std::chrono::steady_clock::duration measured{};
        for (i32 id : table.ids) {
            EveryGamesPiles::Use(id);
            auto* game = new SolPilesOnlyGame;
            solGame = game;
            const auto start = std::chrono::steady_clock::now();
            game->CreateHands();
            for (SolHand* pile : game->piles)
                pile->Layout(-1);
            measured += std::chrono::steady_clock::now() - start;
            piles += static_cast<i64>(game->piles.size());
            delete game;
            solGame = nullptr;
        }
        benchmark::DoNotOptimize(piles);
        run.SetIterationTime(std::chrono::duration<double>(measured).count());
    }
    run.counters["games"] = static_cast<double>(table.ids.size());
    run.counters["piles"] = static_cast<double>(piles);
}
BENCHMARK(BM_MakeInitAndLayOutEachGamesPilesAlone)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
