// Time of restoring a Euchre game saved mid-trick (the block checked, then applied), over the
// positions met in seeded games of four computer seats.
#include "card/HeadlessTable.h"
#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreHeadless.h"
#include "games/euchre/EuchreSaveBlock.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// The computer player, keeping the block of the game at each card played into a begun trick.
class Recorder : public EuchreChooser {
public:
    int ChooseBid(EuchreGame& game, bool* alone) override { return ai.ChooseBid(game, alone); }
    int ChooseDiscard(EuchreGame& game) override { return ai.ChooseDiscard(game); }
    int ChoosePlay(EuchreGame& game) override
    {
        if (game.trick.Count() > 0) {
            std::array<u8, EUCHRE_SAVE_BLOCK_SIZE> block{};
            PackEuchreSaveBlock(game, block.data());
            blocks.push_back(block);
        }
        return ai.ChoosePlay(game);
    }
    EuchreAI ai;
    std::vector<std::array<u8, EUCHRE_SAVE_BLOCK_SIZE>> blocks;
};

struct Table {
    HeadlessTableContext context{EUCHRE_GAME_ID, EUCHRE_SETTINGS_SIZE, 2026};
    HeadlessEuchreHost host;
    Recorder recorder;
    EuchreGame game{host, recorder};

    Table()
    {
        InitEuchreSettings(context.Settings());
        for (int number = 0; number < 10; ++number)
            RunEuchreUntilGameEnds(game, host);
    }
};

void BM_RestoreSaveBlock(benchmark::State& state)
{
    static Table table;
    size_t i = 0;
    for (auto _ : state) {
        const u8* block = table.recorder.blocks[i].data();
        const char* error = nullptr;
        if (CheckEuchreSaveBlock(block, &error))
            RestoreEuchreSaveBlock(table.game, block);
        benchmark::DoNotOptimize(table.game.current);
        i = (i + 1) % table.recorder.blocks.size();
    }
}
BENCHMARK(BM_RestoreSaveBlock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
