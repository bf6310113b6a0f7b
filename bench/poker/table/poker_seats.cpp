// One poker seat's plaque set and its views drawn again on the null back end (every picture one
// card-sized sprite): PokerPlayer::SetPlaque with a bet or a raise of a new amount, the chip
// count changed with it, then PokerSeatDisplay::Update through the table display. The goal is
// under 50 microseconds a plaque.
#include <benchmark/benchmark.h>

#include "base/MessageTexts.h"
#include "card/HeadlessTable.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerHeadless.h"
#include "games/poker/table/PokerSettings.h"
#include "games/poker/table/PokerTableDisplay.h"
#include "veklib/vekRoom.h"

#include "support/BenchShell.h"
#include "support/NullCardSprite.h"

#include <memory>

namespace {

// The seats drawn from the game as it changes.
class SeatHost : public PokerHeadlessHost {
public:
    void RefreshSeat(int seat) override
    {
        if (display)
            display->RefreshSeat(seat);
    }
    PokerTableDisplay* display = nullptr;
};

void BM_PokerSeatPlaque(benchmark::State& state)
{
    LoadStringsFromFile((BenchProgramFolder() + "/strings.txt").c_str());
    NullCardSprite sprite(54, 77);
    BenchApplication app;
    auto* shell = new BenchShell;
    shell->Init();
    auto* room = new vekRoom;
    room->Init();
    {
        HeadlessTableContext context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), 99);
        context.SeatComputers(8);
        SeatHost host;
        auto game = std::make_unique<PokerGame>(host);
        auto display = std::make_unique<PokerTableDisplay>(*game);
        game->SetupTable();
        display->Create();
        host.display = display.get();
        game->StartGame();
        PokerPlayer& player = *game->GetPlayer(3);
        i32 amount = 100;
        int code = 2;
        for (auto _ : state) {
            amount = amount >= 900000 ? 100 : amount + 1250;
            code = code == 2 ? 1 : 2;
            player.SetPlaque(code, amount);
            player.SetChips(1000000 - amount);
            player.ShowChips(false);
            host.RefreshSeat(3);
        }
        host.display = nullptr;
    }
    delete room;
    delete shell;
    FreeStrings();
}

} // namespace

BENCHMARK(BM_PokerSeatPlaque)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
