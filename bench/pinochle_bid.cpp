// Time of one computer bid (its value for each of the four trumps, a whole meld each) on
// double-pack hands of 20 cards dealt from a seeded deck.
#include "card/HeadlessTable.h"
#include "games/pinochle/PinochleHeadless.h"

#include <benchmark/benchmark.h>

namespace {

struct Table {
    HeadlessTableContext context{PINOCHLE_GAME_ID, PINOCHLE_SETTINGS_SIZE, 2026};
    HeadlessPinochleHost host;
    PinochleGame game{host};

    Table()
    {
        InitPinochleSettings(context.Settings());
        SetPinochleSetting(context.Settings(), PIN_GAME_TYPE, PGT_DOUBLEPACK);
        game.CreatePlayers();
        game.StartNewGame();
        StartHeadlessHand(game);
        game.highBid = 490;
    }
};

void ChooseBidDoublePack(benchmark::State& state)
{
    Table table;
    int seat = 0;
    for (auto _ : state) {
        PinochlePlayer* player = table.game.Player(seat);
        benchmark::DoNotOptimize(table.game.ai->ChooseBid(player));
        seat = (seat + 1) % 4;
    }
}
BENCHMARK(ChooseBidDoublePack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
