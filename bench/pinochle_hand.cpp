// Time of one team-auction hand through the room script's states on the headless table at play
// speed 0: the deal, the auction, trump, the melds, twelve tricks and the scoring, up to the
// standings. Computer seats bid, name trump and meld; their cards are the first legal ones.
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
        SetPinochleSetting(context.Settings(), PIN_GAME_TYPE, PGT_TEAMAUCTION);
        game.CreatePlayers();
        game.StartNewGame();
        host.Run(game);
    }
};

void TeamAuctionHand(benchmark::State& state)
{
    Table table;
    for (auto _ : state) {
        table.host.CloseStandings(table.game);
        benchmark::DoNotOptimize(table.host.Run(table.game));
        if (!table.host.standingsOpen)
            state.SkipWithError("the hand did not reach the standings");
    }
}
BENCHMARK(TeamAuctionHand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
