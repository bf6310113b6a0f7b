// Old Maid: the time of one whole game through the real flow and its headless host (the deal,
// every pair, every draw and every remark, from the new game to the standings; each iteration
// plays the next game of one seeded visit), of the flow's hints for one frame while South looks
// at a pair, and of one frame of a pair's fade on the null back end: the table, the other cards,
// the two fading cards and their two sparkles, redrawn and presented.
#include "card/HeadlessTable.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidDisplay.h"
#include "games/oldmaid/OldMaidHeadless.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/oldmaid/OldMaidSettings.h"
#include "games/oldmaid/OldMaidState.h"
#include "support/NullScene.h"
#include "veklib/platform/DirtyRects.h"
#include "veklib/vekCycleTo.h"
#include "veklib/vekProp.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

void BM_OldMaidWholeGame(benchmark::State& bm)
{
    HeadlessTableContext context(OLDMAID_GAME_ID, 0, 2026);
    context.seats[0] = HeadlessSeat::Human;
    context.pickSeats = OLDMAID_NUM_PLAYERS;
    OldMaidState state;
    OldMaidAI ai;
    OldMaidHeadlessGame game(state, ai);
    for (auto _ : bm)
        benchmark::DoNotOptimize(game.PlayGame());
    bm.SetItemsProcessed(bm.iterations());
}
BENCHMARK(BM_OldMaidWholeGame)->Unit(benchmark::kMicrosecond);

// Each iteration is one frame's DoHints while South's first-round turn holds a pair.
void BM_OldMaidDoHints(benchmark::State& bm)
{
    HeadlessTableContext context(OLDMAID_GAME_ID, OLDMAID_SETTINGS_SIZE, 2026);
    OldMaidGameSettings().Store(context.Settings());
    context.seats[0] = HeadlessSeat::Human;
    context.pickSeats = OLDMAID_NUM_PLAYERS;
    OldMaidState state;
    OldMaidAI ai;
    OldMaidHeadlessGame game(state, ai);
    state.NewGame();
    state.EndDeal();
    OldMaidRecord& r = state.Record();
    r.currentPlayer = 0;
    const CardCode south[] = {MakeCard(1, 1), MakeCard(3, 1), MakeCard(5, 1), MakeCard(7, 1), MakeCard(9, 1),
                              MakeCard(2, 1), MakeCard(4, 1), MakeCard(6, 1), MakeCard(8, 1), MakeCard(1, 2)};
    for (int i = 0; i < 10; ++i)
        r.hands[0][i] = south[i];
    for (auto _ : bm)
        game.Flow().DoHints();
    benchmark::DoNotOptimize(game.Host().highlights[0][0]);
}
BENCHMARK(BM_OldMaidDoHints)->Unit(benchmark::kNanosecond);

std::map<i32, std::unique_ptr<TSprite>> g_sprites;

TSprite* GetSprite(ResourceManager*, i32 number, const char*)
{
    auto found = g_sprites.find(number);
    return found == g_sprites.end() ? nullptr : found->second.get();
}

// Each iteration is one tick of the real cycle while a pair fades under its sparkles (a pair
// that has gone starts again).
void BM_OldMaidPairFadeFrame(benchmark::State& bm)
{
    constexpr i32 kCardWidth = 54, kCardHeight = 77;
    g_sprites[OLDMAID_VIEW_TABLE] =
        MakeBenchSprite(OLDMAID_VIEW_TABLE, 640, 480, [](i32 x, i32 y, i32) { return ((x / 8) ^ (y / 8)) & 1; });
    const auto card = [](i32 x, i32 y, i32 cel) {
        if ((x < 2 || x >= kCardWidth - 2) && (y < 2 || y >= kCardHeight - 2))
            return -1;
        if (x == 0 || y == 0 || x == kCardWidth - 1 || y == kCardHeight - 1)
            return 4;
        return (x > 10 + cel && x < 44 && y > 14 && y < 50) ? 3 : 2;
    };
    g_sprites[OLDMAID_VIEW_ANIMALS] = MakeBenchSprite(OLDMAID_VIEW_ANIMALS, kCardWidth, kCardHeight, card, 10);
    g_sprites[OLDMAID_VIEW_BACK] = MakeBenchSprite(OLDMAID_VIEW_BACK, kCardWidth, kCardHeight, card);
    g_sprites[OLDMAID_VIEW_SPARKLE] = MakeBenchSprite(
        OLDMAID_VIEW_SPARKLE, 74, 97,
        [](i32 x, i32 y, i32 cel) { return (x + y + cel * 7) % 23 == 0 || (x - y + cel * 5) % 29 == 0 ? 5 : -1; }, 8);
    vekSpriteSource source;
    source.get = &GetSprite;
    SetSpriteSource(source);

    BenchApplication app;
    BenchShell* shell = StartBenchRoom(OLDMAID_VIEW_TABLE);

    // The rest of the table: three hands face down and South's cards face up.
    std::vector<std::unique_ptr<OldMaidCardDisplay>> cards;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
        for (int i = 0; i < 9; ++i) {
            auto display = std::make_unique<OldMaidCardDisplay>(seat, i, shell->pMainPlane);
            i32 x = 0, y = 0;
            GetOldMaidCardPlace(seat, i, 9, false, &x, &y);
            display->SetCard(seat == 0 ? MakeCard(1 + i, 1) : HIDDEN_CARD);
            display->SetPosition(x, y);
            display->SetPriority(i + 1);
            display->Show();
            cards.push_back(std::move(display));
        }
    const OldMaidPairPoints points = GetOldMaidPairPoints(0);
    OldMaidCardDisplay* pair[2] = {};
    vekProp* sparkles[2] = {};
    for (int k = 0; k < 2; ++k) {
        auto display = std::make_unique<OldMaidCardDisplay>(0, 9 + k, shell->pMainPlane);
        display->SetCard(MakeCard(5, 1 + k));
        display->SetPosition(k ? points.bx : points.ax, k ? points.by : points.ay);
        display->SetPriority(100);
        pair[k] = display.get();
        cards.push_back(std::move(display));
        sparkles[k] = new vekProp;
        sparkles[k]->AssignPlane(shell->pMainPlane);
        sparkles[k]->InitView(OLDMAID_VIEW_SPARKLE, pair[k]->GetX() - 10, pair[k]->GetY() - 10, 200, -1);
        sparkles[k]->cycleSpeed = 5;
    }
    const auto start = [&] {
        for (int k = 0; k < 2; ++k) {
            pair[k]->Show();
            pair[k]->StartFade();
            sparkles[k]->SetCel(0);
            sparkles[k]->SetCycle(new vekCycleForwardToEnd(nullptr));
            sparkles[k]->Show();
        }
    };
    start();
    app.RunTick(*shell);
    redrawnArea = 0;
    for (auto _ : bm) {
        if (!pair[0]->GetCycle())
            start();
        app.RunTick(*shell);
    }
    bm.counters["redrawn px/tick"] =
        benchmark::Counter(static_cast<double>(redrawnArea), benchmark::Counter::kAvgIterations);

    cards.clear();
    delete sparkles[0];
    delete sparkles[1];
    delete shell;
    SetSpriteSource({});
    g_sprites.clear();
}
BENCHMARK(BM_OldMaidPairFadeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
