// The eight-seat poker table drawn again mid-hand on the null back end (every picture one
// card-sized sprite): five cards a seat, the chip texts, the plaques of the first betting round
// and the chip piles of the antes and bets, all refreshed from the game through the table
// display. The goal is under 200 microseconds a refresh.
#include <benchmark/benchmark.h>

#include "base/MessageTexts.h"
#include "card/HeadlessTable.h"
#include "games/poker/ai/PokerAIDecision.h"
#include "games/poker/table/PokerFlow.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerHeadless.h"
#include "games/poker/table/PokerSettings.h"
#include "games/poker/table/PokerTableDisplay.h"
#include "veklib/vekRoom.h"

#include "support/BenchShell.h"
#include "support/NullCardSprite.h"

#include <memory>

namespace {

class TableHost : public PokerHeadlessHost {
public:
    void RefreshSeat(int seat) override
    {
        if (display)
            display->RefreshSeat(seat);
    }
    PokerTableDisplay* display = nullptr;
};

bool EverySeatHoldsFive(PokerGame& game)
{
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
        if (game.GetPlayer(seat)->GetHand().size() < 5)
            return false;
    return true;
}

void BM_PokerTableRefreshMidHand(benchmark::State& state)
{
    LoadStringsFromFile((BenchProgramFolder() + "/strings.txt").c_str());
    NullCardSprite sprite(54, 77);
    BenchApplication app;
    auto* shell = new BenchShell;
    shell->Init();
    auto* room = new vekRoom;
    room->Init();
    {
        HeadlessTableContext context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), 2468);
        context.SeatComputers(8);
        context.seats[0] = HeadlessSeat::Computer;
        TableHost host;
        host.keepFlights = false;
        auto game = std::make_unique<PokerGame>(host);
        auto display = std::make_unique<PokerTableDisplay>(*game);
        game->SetupTable();
        display->Create();
        host.display = display.get();
        game->StartGame();
        game->GetPlayer(0)->SetPlayerType(PokerPlayer::COMPUTERPLAYER);
        PokerComputerPlayer ai(*game);
        PokerFlow flow(*game, ai);
        host.flow = &flow;
        flow.StartDeal();
        // Into the first betting round: every seat dealt, a few actions taken.
        int steps = 0;
        while (flow.IsRunning() && steps < 5000 && !EverySeatHoldsFive(*game)) {
            flow.Step();
            ++steps;
        }
        for (int i = 0; i < 12 && flow.IsRunning(); ++i)
            flow.Step();
        if (!EverySeatHoldsFive(*game))
            state.SkipWithError("the hand was not dealt");
        for (auto _ : state)
            display->Refresh();
        host.display = nullptr;
    }
    delete room;
    delete shell;
    FreeStrings();
}

}  // namespace

BENCHMARK(BM_PokerTableRefreshMidHand)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
