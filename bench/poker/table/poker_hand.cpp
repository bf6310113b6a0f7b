// One whole headless hand of five-card draw at eight computer seats on the hand's flow: the
// shuffle and the deal, the antes, both betting rounds with the computer players' choices and
// remarks, the draw, the showdown level by level and the payout, with the opponents' counts.
// The chips are set back before each hand, so every hand is dealt to all eight.
#include "card/HeadlessTable.h"
#include "games/poker/ai/PokerAIDecision.h"
#include "games/poker/table/PokerFlow.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerHeadless.h"
#include "games/poker/table/PokerSettings.h"

#include <benchmark/benchmark.h>

namespace {
void BM_PokerWholeHand(benchmark::State& state)
{
    HeadlessTableContext context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), 2468);
    context.SeatComputers(8);
    context.seats[0] = HeadlessSeat::Computer;
    PokerHeadlessHost host;
    host.keepFlights = false;
    PokerGame game(host);
    game.SetupTable();
    game.StartGame();
    game.GetPlayer(0)->SetPlayerType(PokerPlayer::COMPUTERPLAYER);
    PokerComputerPlayer ai(game);
    PokerFlow flow(game, ai);
    host.flow = &flow;
    long hands = 0;
    for (auto _ : state) {
        for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
            game.GetPlayer(seat)->SetChips(PokerGame::STARTING_CHIPS);
            game.GetPlayer(seat)->SetPlayerStatus(PokerPlayer::ACTIVE);
        }
        flow.StartDeal();
        hands += flow.Run();
        host.sounds.clear();
        host.spoken.clear();
    }
    if (flow.Stalls() != 0 || hands != static_cast<long>(state.iterations()))
        state.SkipWithError("a hand did not end");
}
BENCHMARK(BM_PokerWholeHand)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
