// A busy arcade frame on the tests' table harness (the real card shell headless, frames drawn to
// memory): Tri Towers with its clock running, a card in flight most of the time (the stock's
// next card turned onto the waste) and the clock's digits changing every second;
// a table played out ends its round by its button and the standings deal the next; each
// iteration is one tick of the program's cycle (goal: mean under 1 ms).
#include "support/TableBench.h"

#include "games/solitaire/room/SolRoomSupport.h"
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Tritowers.h"

#include <benchmark/benchmark.h>

namespace {

class ArcadeBenchTable : public SolRoomTable {
public:
    ArcadeBenchTable()
    {
        SetUp();
        Start();
        Enter(TRITOWERS_GAME_ID);
        Ticks(60);
        RunUntil(Resting, 600);
        // The first play starts the clock.
        Click(solGame->stock);
        RunUntil(Resting, 200);
    }
    void TestBody() override {}
    using SolRoomTable::Resting;
    using SolRoomTable::Script;

    // A card sent flying: the stock's next card turned onto the waste.
    bool Play()
    {
        Solitaire_Game& g = *solGame;
        if (!g.stock || g.stock->Size() == 0)
            return false;
        Click(g.stock);
        return true;
    }
    void Frame()
    {
        Solitaire_Game& g = *solGame;
        // The round never runs out while measured: the clock goes on changing its digits.
        if (g.secondsLeft < 12)
            g.secondsLeft = 60;
        // A table played out deals the next round.
        if (g.standingsDialog && g.standingsDialog->IsOpen()) {
            Click(g.standingsDialog->okButton);
            ++rounds;
        } else if (Resting()) {
            if (Play())
                ++flights;
            else
                Click(g.newGameButton);  // End Round: nothing left to play
        }
        Tick();
        ++frames;
    }

    long flights = 0;
    long frames = 0;
    long rounds = 0;
};

void BM_ArcadeFrame(benchmark::State& st)
{
    ArcadeBenchTable& table = SharedBenchTable<ArcadeBenchTable>();
    const long flights = table.flights, frames = table.frames;
    for (auto _ : st)
        table.Frame();
    st.counters["plays"] = static_cast<double>(table.flights - flights);
    st.counters["frames"] = static_cast<double>(table.frames - frames);
    st.counters["rounds"] = static_cast<double>(table.rounds);
}
BENCHMARK(BM_ArcadeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
