// One whole Bridge deal through the room at play speed 0 on the null back end (every picture one
// plain card-sized sprite, so a frame costs what the room asks of it, not the pixels of the
// program's art): the deal dealt card by card, the auction, the thirteen tricks and the scoring
// up to the end-of-deal score sheet, South opening 3NT where it may and passing after, and
// playing its first legal card, dummy's too, through the bid box's buttons and the cards' own
// handlers. The frames in which the table only waits are skipped; of the frames that run, the
// worst and the mean processor time are reported (the goal is under a millisecond for the
// worst), and beside them the worst wall-clock frame, with and without the one that scores the
// deal, which also writes the player's file with the statistics.
#include "support/NullCardSprite.h"
#include "support/TableBench.h"
#include "support/TableHarness.h"

#include "games/bridge/table/BridgeRoom.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

constexpr i32 kThreeNotrump = 3 + 5 * 2 + 4;

double ThreadMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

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
        settings->showGettingStarted[BRIDGE_GAME_ID] = 0;
        EnterRoom(BRIDGE_GAME_ID);
        // The room's first frames: the controller made and the first deal on its way.
        Ticks(20);
    }
    void TestBody() override {}

    NullCardSprite sprite{54, 77};

    static BridgeCallDialog* Box(bool right) { return bridgeRoom->Host().GetBidBox(right, false); }
    static BridgeRubberScoreDialog* Sheet() { return bridgeRoom->Host().GetScoreSheet(false, false); }
    static bool SheetUp() { return Sheet() && Sheet()->IsOpen(); }

    // South's answer to what the table waits for, if it waits for South.
    static void SouthActs()
    {
        for (bool right : {false, true}) {
            BridgeCallDialog* box = Box(right);
            if (!box || !box->IsOpen())
                continue;
            BridgeCall bc;
            BridgeCallFromIndex(kThreeNotrump, bc);
            const bool open = bridgeGame->bse.GetCurrentAuction().IsCallLegal(bc);
            box->GetButton(open ? kThreeNotrump : 0)->Click();
            return;
        }
        if (!bridgeGame->IsHumanCardAwaited() || bridgeRoom->IsFlowPending() || !bridgeGame->m_pCurrentPlayer)
            return;
        for (BridgeCardActor* card : bridgeDisplay->GetHandList(bridgeGame->m_pCurrentPlayer->m_shIndex).m_cards)
            if (bridgeGame->IsCardLegal(card->GetBridgeCard())) {
                card->OnRightClick();
                return;
            }
    }

    // The clock goes straight to the tick the flow or its animation waits for: the frames in
    // between only draw a table that does not change.
    void SkipToWake()
    {
        vekScript* script = bridgeRoom->GetScript();
        if (vekScript* animation = script->GetSubScript())
            script = animation;
        const u32 wake = static_cast<u32>(script->GetWakeTick());
        if (wake > Now() + 1)
            SetTick(wake - 1);
    }

    struct Frames {
        int count = 0;
        // Microseconds: the processor time of the frames (the measure of the goal), and the
        // wall-clock worst, which the machine's other work and the disk also lengthen.
        double worst = 0, total = 0, worstWall = 0, worstWallWithoutFile = 0;
    };

    // A new game's first deal up to its score sheet.
    Frames Deal()
    {
        if (SheetUp())
            Sheet()->Close();
        bridgeRoom->NewGame(true);
        Frames frames;
        for (int guard = 0; guard < 100000 && !SheetUp(); ++guard) {
            SouthActs();
            SkipToWake();
            const double cpuStart = ThreadMicroseconds();
            const auto start = std::chrono::steady_clock::now();
            Tick();
            const double wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            const double cpu = ThreadMicroseconds() - cpuStart;
            ++frames.count;
            frames.total += cpu;
            frames.worst = std::max(frames.worst, cpu);
            frames.worstWall = std::max(frames.worstWall, wall);
            // The frame that scores the deal also writes the player's file with the statistics.
            if (bridgeFlow->GetState() != 43)
                frames.worstWallWithoutFile = std::max(frames.worstWallWithoutFile, wall);
        }
        return frames;
    }
};

BenchTable& Table() { return SharedBenchTable<BenchTable>(); }

void BM_WholeDeal(benchmark::State& state)
{
    BenchTable& table = Table();
    BenchTable::Frames all;
    for (auto _ : state) {
        const BenchTable::Frames frames = table.Deal();
        all.count += frames.count;
        all.total += frames.total;
        all.worst = std::max(all.worst, frames.worst);
        all.worstWall = std::max(all.worstWall, frames.worstWall);
        all.worstWallWithoutFile = std::max(all.worstWallWithoutFile, frames.worstWallWithoutFile);
    }
    state.counters["frames"] = all.count / static_cast<double>(state.iterations());
    state.counters["worst_frame_us"] = all.worst;
    state.counters["worst_wall_us"] = all.worstWall;
    state.counters["worst_wall_without_file_us"] = all.worstWallWithoutFile;
    state.counters["mean_frame_us"] = all.count ? all.total / all.count : 0;
}
BENCHMARK(BM_WholeDeal)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { RunTableBenchmarks(argc, argv); }
