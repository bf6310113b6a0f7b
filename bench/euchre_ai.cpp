// Time of one Euchre bid and one card chosen by a computer seat at skill 3, over the positions met
// in seeded games of four computer seats.
#include "card/HeadlessTable.h"
#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreHeadless.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The computer player, keeping a copy of the game at each bid and each card.
class Recorder : public EuchreChooser {
public:
    int ChooseBid(EuchreGame& game, bool* alone) override
    {
        bids.push_back(std::make_unique<EuchreGame>(game));
        return ai.ChooseBid(game, alone);
    }
    int ChooseDiscard(EuchreGame& game) override { return ai.ChooseDiscard(game); }
    int ChoosePlay(EuchreGame& game) override
    {
        plays.push_back(std::make_unique<EuchreGame>(game));
        return ai.ChoosePlay(game);
    }
    EuchreAI ai;
    std::vector<std::unique_ptr<EuchreGame>> bids, plays;
};

struct Table {
    HeadlessTableContext context{EUCHRE_GAME_ID, EUCHRE_SETTINGS_SIZE, 2026};
    HeadlessEuchreHost host;
    Recorder recorder;
    EuchreGame game{host, recorder};

    Table()
    {
        InitEuchreSettings(context.Settings());
        SetEuchreSetting(context.Settings(), EUCHRE_SKILL, 3);
        for (int number = 0; number < 40; ++number)
            RunEuchreUntilGameEnds(game, host);
    }
};

Table& GetTable()
{
    static Table table;
    return table;
}

void BM_ChooseBid(benchmark::State& state)
{
    Table& table = GetTable();
    EuchreAI ai;
    size_t i = 0;
    for (auto _ : state) {
        bool alone = false;
        benchmark::DoNotOptimize(ai.ChooseBid(*table.recorder.bids[i], &alone));
        i = (i + 1) % table.recorder.bids.size();
    }
}
BENCHMARK(BM_ChooseBid)->Unit(benchmark::kMicrosecond);

void BM_ChoosePlay(benchmark::State& state)
{
    Table& table = GetTable();
    EuchreAI ai;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ai.ChoosePlay(*table.recorder.plays[i]));
        i = (i + 1) % table.recorder.plays.size();
    }
}
BENCHMARK(BM_ChoosePlay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
