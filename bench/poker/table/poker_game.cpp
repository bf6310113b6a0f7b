// One eight-seat hand of five-card draw dealt headless through the poker game: forty cards dealt
// one at a time to the front of each hand, the hands sorted and laid out, then every player
// throws three cards and draws three, the deck running out on the fourth player's draw and the
// discards reshuffled and dealt on. Argument 1 adds the shuffle and its log before the deal.
#include "card/HeadlessTable.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerHeadless.h"
#include "games/poker/table/PokerSettings.h"

#include <benchmark/benchmark.h>

namespace {
void DealOneHand(PokerGame& game, bool bShuffle)
{
    game.ClearTable(true);
    if (bShuffle)
        game.ShuffleForDeal(true);
    else
        game.ResetDeckPosition();
    const int first = game.GetCurrentPlayer();
    for (int round = 0; round < 5; ++round)
        for (int k = 0; k < 8; ++k)
            game.DealCards(game.GetPlayer((first + k) % 8), 1, false, false, 0, false);
    game.ArrangeHands(-1, true);
    static const i8 kThrowThree[5] = {1, 0, 1, 0, 1};
    for (int k = 0; k < 8; ++k) {
        const int seat = (first + k) % 8;
        game.SetCurrentPlayer(seat);
        game.SendMove(2, kThrowThree);
        for (int c = 0; c < 3; ++c)
            game.DealCards(game.GetPlayer(seat), 1, true, false, 0, false);
    }
    game.ArrangeHands(-1, true);
}

// The deal alone from the deck as it lies, and the deal with the shuffle and its log before it.
void BM_PokerEightSeatDraw(benchmark::State& state)
{
    const bool bShuffle = state.range(0) != 0;
    HeadlessTableContext context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), 4321);
    context.SeatComputers(8);
    PokerHeadlessHost host;
    host.keepFlights = false;
    PokerGame game(host);
    game.SetupTable();
    game.StartGame();
    for (auto _ : state) {
        DealOneHand(game, bShuffle);
        host.sounds.clear();
        benchmark::DoNotOptimize(game.GetDiscardPileCounter());
    }
    state.counters["cards"] = benchmark::Counter(64, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PokerEightSeatDraw)->Arg(0)->Arg(1);
}  // namespace

BENCHMARK_MAIN();
