// One frame of the Go Fish table while a fish is caught: five fish swimming, every card of the
// deck on the table (51 in the hands, the catch fading in over its fish), drawn on the null back
// end; and one redraw of the table from the state, which makes and deletes no screen object.
#include "support/TableBench.h"
#include "support/TableHarness.h"

#include "games/gofish/GoFishDisplay.h"
#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishResources.h"
#include "games/gofish/GoFishRoom.h"
#include "games/gofish/GoFishScripts.h"
#include "games/gofish/GoFishState.h"
#include "shell/GameSettings.h"

#include <benchmark/benchmark.h>


namespace {

// The table harness outside a test: the real card shell headless with the program's packs.
class BenchTable : public TableHarness {
public:
    BenchTable()
    {
        StartShell("Ann");
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = 0;
        settings->speechOn = 0;
        settings->animationsOn = 1;
        settings->showGettingStarted[GOFISH_GAME_ID] = 0;
        m_shell->GetRoomInterface(GOFISH_GAME_ID)->DoMenuCommand(GOFISH_TEXT_TITLE, 100011);
        RunUntil([] { return goFishState && goFishState->GetGoFishGameStage() >= GOFISH_GS_CHECKING_FOR_BOOKS; },
                 2000);
        Ticks(200);  // the fish swim in
    }
    void TestBody() override {}

    // South catches the first fish with 51 cards in the hands and one left in the stock.
    void StartCatch()
    {
        goFishDisplay->Reset();
        GoFishSaveBlock& r = goFishState->Record();
        int place = 0;
        for (GoFishSeatRecord& seat : r.seats)
            std::fill(std::begin(seat.hand), std::end(seat.hand), EMPTY_CARD);
        for (int rank = TWO; rank <= ACEHIGH; ++rank)
            for (int suit = CLUBS; suit <= SPADES; ++suit, ++place) {
                const CardCode card = MakeCard(rank, suit);
                if (place < 51)
                    r.seats[place % 4].hand[place / 4] = card;
                else
                    r.stock[GOFISH_STOCK_SIZE - 1] = card;
            }
        r.stockPosition = GOFISH_STOCK_SIZE - 1;
        r.currentPlayer = 0;
        r.chosenPlayer = -1;
        r.chosenCardIndex = -1;
        r.stage = GOFISH_GS_GO_FISH;
        goFishDisplay->StartFish();
        goFishDisplay->Refresh();
        goFishGame->CatchFish(0);
        Tick();  // the catch's first state: its card over the fish
    }
    bool FadeDone() const { return GoFishFishForCardsScript::fadeLevel >= 255; }
    void Frame() { Tick(); }
};

BenchTable& Table() { return SharedBenchTable<BenchTable>(); }

void BM_FishingCrossFadeFrame(benchmark::State& state)
{
    BenchTable& table = Table();
    table.StartCatch();
    for (auto _ : state) {
        if (table.FadeDone()) {
            state.PauseTiming();
            table.StartCatch();
            state.ResumeTiming();
        }
        table.Frame();
    }
    int shown = 0;
    for (int i = 0; i < GoFishDisplay::kPoolSize; ++i)
        shown += goFishDisplay->GetPoolCard(i)->IsVisible();
    state.counters["cards_shown"] = shown;
}
BENCHMARK(BM_FishingCrossFadeFrame)->Unit(benchmark::kMillisecond);

void BM_Refresh(benchmark::State& state)
{
    BenchTable& table = Table();
    table.StartCatch();
    const long made = GoFishCardDisplay::made;
    for (auto _ : state)
        goFishDisplay->Refresh();
    state.counters["cards_made"] = static_cast<double>(GoFishCardDisplay::made - made);
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
