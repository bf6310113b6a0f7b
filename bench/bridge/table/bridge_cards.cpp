// The Bridge table's 52 card views on the null back end (every picture one card-sized sprite):
// deal 1 laid out whole with every hand turned by the face-up rule, and one trick swept to its
// winner at play speed 0. The goal for each is under a millisecond, a busy frame.
#include <benchmark/benchmark.h>

#include "base/MessageTexts.h"
#include "card/HeadlessTable.h"
#include "games/bridge/table/BridgeDisplay.h"
#include "veklib/vekRoom.h"

#include "support/BenchShell.h"
#include "support/NullCardSprite.h"

namespace {

struct BridgeBenchTable {
    BridgeBenchTable()
    {
        LoadStringsFromFile((BenchProgramFolder() + "/strings.txt").c_str());
        shell->Init();
        room->Init();
        BridgeGameSettings().Write(context.Settings());
        context.seats[0] = HeadlessSeat::Human;
        game.Init();
        display = new BridgeDisplay(game);
        game.bse.Initialize();
        game.bse.Advance();
        game.bse.MatchChooseSimplifiedRubber(&BridgeSeat::North);
        while (!game.bse.IsDealChoose())
            game.bse.Advance();
        game.HandleEventRecord(BridgeEventRecord::Deal(1));
        display->ArrangeForDeal(1);
        game.bse.Advance();
    }
    ~BridgeBenchTable()
    {
        delete display;
        delete room;
        delete shell;
        FreeStrings();
    }
    NullCardSprite sprite{54, 77};
    BenchApplication app;
    BenchShell* shell = new BenchShell;
    vekRoom* room = new vekRoom;
    HeadlessTableContext context{BRIDGE_GAME_ID, static_cast<int>(BRIDGE_SETTINGS_SIZE), 1};
    BridgeGame game;
    BridgeDisplay* display = nullptr;
};

void LayOutDeal(benchmark::State& state)
{
    BridgeBenchTable table;
    for (auto _ : state) {
        table.display->ClearHands();
        table.display->LayOutDeal(true);
        table.display->RefreshHandFaces();
    }
}
BENCHMARK(LayOutDeal)->Unit(benchmark::kMicrosecond);

void SweepTrick(benchmark::State& state)
{
    BridgeBenchTable table;
    table.display->LayOutDeal(false);
    // North declares one spade; the first trick is played out by the computer seats.
    table.game.bse.Advance();
    table.game.bse.AuctionCallChoose(BridgeCall(BridgeBid(BridgeBid::OneOddTrick, BridgeBid::SpadesDenomination)));
    for (int i = 0; i < 3; ++i) {
        table.game.bse.Advance();
        table.game.bse.AuctionCallChoose(BridgeCall(BridgeCall::Pass));
    }
    while (!table.game.bse.IsCallOrCardChoose())
        table.game.bse.Advance();
    for (int card = 0; card < 4; ++card) {
        const BridgePlay& bp = table.game.bse.GetCurrentPlay();
        BridgePlayer& player = table.game.GetPlayerAtSeat(bp.GetCurrentPlaySeat());
        table.game.m_pCurrentPlayer = &player;
        // Played for every seat as the computer plays, so that the card travels from the hand.
        player.m_shKind = BRIDGE_KIND_COMPUTER;
        if (card == 0)
            table.game.DoAIOpeningLead();
        else
            table.game.DoAIPlay();
        table.game.bse.PlayCardChoose(table.game.m_bcChosenCard);
        while (!table.game.bse.IsCallOrCardChoose() && table.game.bse.GetCurrentState() != BridgeState::PlayTrickEnd)
            table.game.bse.Advance();
    }
    for (auto _ : state)
        table.display->SweepTrick();
}
BENCHMARK(SweepTrick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
