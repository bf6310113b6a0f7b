// The French Tarot table redrawn from its record: TarotDisplay::Refresh of four seats holding 18
// cards each in the play, with the chien panel hidden, the score, count and card-value panels
// shown and the unplayable cards marked, on the null back end (every picture one card-sized
// sprite). The goal is under 0.5 milliseconds a refresh.
#include <benchmark/benchmark.h>

#include "card/HeadlessTable.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/MessageTexts.h"
#include "veklib/vekRoom.h"

#include "support/BenchShell.h"
#include "support/NullCardSprite.h"

namespace {

void Refresh(benchmark::State& state)
{
    LoadStringsFromFile((BenchProgramFolder() + "/strings.txt").c_str());
    NullCardSprite sprite(60, 95);
    BenchApplication app;
    auto* shell = new BenchShell;
    shell->Init();
    auto* room = new vekRoom;
    room->Init();

    HeadlessTableContext context(TAROT_GAME_ID, TAROT_SETTINGS_SIZE, 1);
    context.seats[0] = HeadlessSeat::Human;
    InitTarotSettings(context.Settings());
    TarotSettings::SetMarkUnplayable(true);
    TarotState tarot;
    tarotState = &tarot;
    tarot.Init();
    tarot.NewGame();
    tarot.FillDeck();
    tarot.DistributeDeck();
    TarotRecord& r = tarot.Record();
    r.trickNumber = 1;
    r.players[1].bid = TAROT_PRISE;
    tarot.SetTaker(1);
    for (u16& card : r.chien)
        card = EMPTY_CARD;
    r.phase = TAROT_PHASE_PLAY;

    auto* display = new TarotDisplay;
    tarotDisplay = display;
    display->Init();
    for (auto _ : state)
        display->Refresh();
    tarotDisplay = nullptr;
    delete display;
    tarotState = nullptr;
    delete room;
    delete shell;
    FreeStrings();
}

} // namespace

BENCHMARK(Refresh)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
