// The Canasta table's redraw with every card shown: the computers' hands open, South's in its
// rank columns, and every meld slot of both racks holding cards (the stock's cards laid out on
// them), on the real cycle's null back end with the program's packs.
#include "support/TableBench.h"
#include "support/TableHarness.h"

#include "games/canasta/CanastaDisplay.h"
#include "games/canasta/CanastaRoom.h"
#include "shell/GameSettings.h"

#include <benchmark/benchmark.h>

namespace {

class BenchTable : public TableHarness {
public:
    BenchTable() : TableHarness("SkipMovie=1\nShowAllHands=1\n")
    {
        StartShell("Ann");
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = 0;
        settings->speechOn = 0;
        settings->animationsOn = 0;
        settings->showGettingStarted[CANASTA_GAME_ID] = 0;
        EnterRoom(CANASTA_GAME_ID);
        RunUntil([] { return SouthToMove(); }, 30000);
        FillRacks();
        canastaDisplay->Refresh();
        Tick();
    }
    void TestBody() override {}

    static bool SouthToMove()
    {
        return !canastaRoom->IsScriptBusy() && !canastaRoom->IsFlowPending() && !shell->GetDialog() &&
               canastaState->Current().currentSeat == 0;
    }
    // The stock's cards go to the racks, each to its own slot (wild cards to any with room), the
    // partnerships in turn.
    static void FillRacks()
    {
        CanastaRecord& r = canastaState->Current();
        int p = 0;
        for (CardCode& card : r.stock) {
            if (card == EMPTY_CARD)
                continue;
            int slot = IsBlackThree(card) ? CANASTA_BLACK_THREE_SLOT : IsRedThree(card) ? CANASTA_RED_THREE_SLOT
                                                                                         : GetRank(card);
            for (int s = FOUR; IsWildCard(card) && s <= ACEHIGH; ++s)
                if (canastaState->CountSlot(p, s) < CANASTA_SLOT_SIZE)
                    slot = s;
            if (slot < CANASTA_SLOTS && canastaState->CountSlot(p, slot) < CANASTA_SLOT_SIZE) {
                AddCardToArray(r.melds[p][slot], CANASTA_SLOT_SIZE, card);
                card = EMPTY_CARD;
            }
            p = 1 - p;
        }
    }
};

BenchTable& Table() { return SharedBenchTable<BenchTable>(); }

void BM_CanastaRefresh(benchmark::State& state)
{
    Table();
    for (auto _ : state)
        canastaDisplay->Refresh();
    int shown = 0;
    for (int seat = 0; seat < CANASTA_SEATS; ++seat)
        shown += canastaState->CountHand(seat);
    int melded = 0;
    for (int p = 0; p < 2; ++p)
        for (int slot = CANASTA_BLACK_THREE_SLOT; slot < CANASTA_SLOTS; ++slot)
            melded += canastaState->CountSlot(p, slot);
    state.counters["hand cards"] = shown;
    state.counters["melded"] = melded;
    state.counters["open"] = canastaDisplay->OpenHands();
}
BENCHMARK(BM_CanastaRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
