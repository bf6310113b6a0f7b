// The Crazy Eights table redrawn from its record: CrazyDisplay::Refresh of four seats holding
// 13 cards each, the stock and the discard pile, on the null back end (every picture one
// card-sized sprite). The goal is under 200 microseconds a refresh.
#include <benchmark/benchmark.h>

#include "card/HeadlessTable.h"
#include "card/LogicalDeck.h"
#include "games/crazyeights/CrazyDisplay.h"
#include "games/crazyeights/CrazySettings.h"
#include "games/crazyeights/CrazyState.h"
#include "base/MessageTexts.h"
#include "veklib/vekRoom.h"

#include "support/BenchShell.h"
#include "support/NullCardSprite.h"

namespace {

void Refresh(benchmark::State& state)
{
    LoadStringsFromFile((BenchProgramFolder() + "/strings.txt").c_str());
    NullCardSprite sprite(54, 77);
    BenchApplication app;
    auto* shell = new BenchShell;
    shell->Init();
    auto* room = new vekRoom;
    room->Init();

    HeadlessTableContext context(CRAZY_GAME_ID, CRAZY_SETTINGS_SIZE, 1);
    CrazyEightsGameSettings options = CrazyEightsGameSettings::Defaults();
    options.rules = 1;
    options.pointsToWin = 100;
    options.Store(context.Settings());
    CrazyState crazy;
    crazyState = &crazy;
    crazy.Init();
    crazy.NewGame();
    LogicalDeck deck;
    CrazyState::ShuffleDeck(deck);
    CrazyEightsSaveBlock& r = crazy.Record();
    for (int round = 0; round < 13; ++round)
        for (CrazySeatRecord& seat : r.seats)
            AddCardToArray(seat.hand, CRAZY_PILE_SIZE, deck.DealCard());
    crazy.FinishDeal(deck);

    auto* display = new CrazyDisplay;
    crazyDisplay = display;
    display->Init();
    for (auto _ : state)
        display->Refresh(true);
    crazyDisplay = nullptr;
    delete display;
    crazyState = nullptr;
    delete room;
    delete shell;
    FreeStrings();
}

} // namespace

BENCHMARK(Refresh)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
