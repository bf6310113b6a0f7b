// One whole French Tarot hand through the room at play speed 0 on the null back end (every
// picture one plain card-sized sprite, so a frame costs what the room asks of it, not the pixels
// of the program's art): the deal, the auction, the chien, the declarations, the 18 tricks and
// the scoring up to the standings, South passing and playing its first legal card through the
// table's handlers; the frames in which the table only waits are skipped. The goal is under 50
// milliseconds a hand.
#include "support/NullCardSprite.h"
#include "support/TableBench.h"
#include "support/TableHarness.h"

#include "games/tarot/TarotBidDialog.h"
#include "games/tarot/TarotCardDisplay.h"
#include "games/tarot/TarotDeclareDialog.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotPanels.h"
#include "games/tarot/TarotRoom.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotStandings.h"
#include "shell/GameSettings.h"

#include <benchmark/benchmark.h>

namespace {

class BenchTable : public TableHarness {
public:
    BenchTable()
    {
        StartShell("Ann");
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = 0;
        settings->speechOn = 0;
        settings->chattiness = 0;
        settings->animationsOn = 0;
        settings->showGettingStarted[TAROT_GAME_ID] = 0;
        EnterRoom(TAROT_GAME_ID);
    }
    void TestBody() override {}

    NullCardSprite sprite{60, 95};

    static bool Idle() { return !tarotRoom->IsScriptBusy() && tarotRoom->GetScript()->GetWakeTick() == 0; }

    // South's answer to what the table waits for, if it waits for South: the buttons' and the
    // card's own handlers, since every picture is the same plain sprite to the mouse.
    static void SouthActs()
    {
        TarotDisplay& d = *tarotDisplay;
        const TarotRecord& r = tarotState->GetRecord();
        if (d.GetBidDialog()->IsOpen())
            d.GetBidDialog()->OnButtonClicked(d.GetBidDialog()->GetOkButton()->GetId());
        else if (d.GetDeclarationsDialog()->IsOpen())
            d.GetDeclarationsDialog()->OnButtonClicked(d.GetDeclarationsDialog()->GetOkButton()->GetId());
        else if ((r.phase == TAROT_PHASE_POIGNEE_SHOWN && d.GetPoigneePanel()->GetOkButton()->IsVisible()) ||
                 (r.phase == TAROT_PHASE_CHIEN_SHOWN && d.GetChienPanel()->GetOkButton()->IsVisible()))
            d.OnButton(TAROT_BUTTON_OK);
        else if (r.phase == TAROT_PHASE_PLAY && r.promptSeat == 0 && tarotState->GetNextPlayer() == 0)
            for (int k = TAROT_MAX_HAND - 1; k >= 0; --k) {
                TarotCardDisplay* card = d.GetSeat(0)->GetHandCard(k);
                int reason = 0;
                if (card->IsVisible() && tarotState->CanPlayCard(0, card->GetCard(), &reason)) {
                    card->OnRightClick();
                    return;
                }
            }
    }

    // The clock goes straight to the tick the flow or its animation waits for: the frames in
    // between only draw a table that does not change.
    void SkipToWake()
    {
        vekScript* script = tarotRoom->GetScript();
        if (vekScript* animation = script->GetSubScript())
            script = animation;
        const u32 wake = static_cast<u32>(script->GetWakeTick());
        if (wake > Now() + 1)
            SetTick(wake - 1);
    }

    // A new game's first hand up to its standings; the frames it ran.
    int Hand()
    {
        tarotRoom->NewGame(true);
        int frames = 0;
        for (; frames < 100000 && !(tarotDisplay->GetStandingsDialog()->IsOpen() && Idle()); ++frames) {
            if (Idle())
                SouthActs();
            else
                SkipToWake();
            Tick();
        }
        return frames;
    }
};

BenchTable& Table() { return SharedBenchTable<BenchTable>(); }

void BM_WholeHand(benchmark::State& state)
{
    BenchTable& table = Table();
    int frames = 0;
    for (auto _ : state)
        frames = table.Hand();
    state.counters["frames"] = frames;
    state.counters["tricks"] = tarotState->GetRecord().trickNumber - 1;
}
BENCHMARK(BM_WholeHand)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
