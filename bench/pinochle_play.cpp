// Time of one skill-3 computer card in the team auction: a lead, and the last hand of a trick,
// on hands dealt from a seeded deck.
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
        SetPinochleSetting(context.Settings(), PIN_SKILL_LEVEL, 3);
        game.CreatePlayers();
        game.StartNewGame();
        StartHeadlessHand(game);
        game.trumpSuit = HEARTS;
        game.trickNumber = 1;
        game.leader = 1;
    }

    // West, North and East put their first legal cards on the trick.
    void PlayToSouth()
    {
        for (int seat : {1, 2, 3}) {
            PinochlePlayer& player = *game.Player(seat);
            for (i32 i = 0; i < player.hand.Size(); ++i) {
                i16 reason = 0;
                if (game.IsLegalPlay(player.hand.CardAt(i), &reason)) {
                    game.currentPlayer = static_cast<i16>(seat);
                    game.SendPlay(player.hand.CardAt(i)->GetCardByte(), static_cast<u8>(i));
                    break;
                }
            }
        }
    }
};

void PartnershipLead(benchmark::State& state)
{
    Table table;
    table.game.leader = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(table.game.ai->ChooseCard(table.game.Player(0)));
}
BENCHMARK(PartnershipLead)->Unit(benchmark::kMicrosecond);

void PartnershipLastHand(benchmark::State& state)
{
    Table table;
    table.PlayToSouth();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.game.ai->ChooseCard(table.game.Player(0)));
}
BENCHMARK(PartnershipLastHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
