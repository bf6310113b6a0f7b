// One busy frame of a card table: a full-screen background, 52 card-sized props of which 8 move
// every tick, and 20 small framed boxes where the table's texts stand; each iteration is one
// tick of the real cycle (the planes' work, the dirty-rectangle redraw and the present).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "support/NullScene.h"
#include "veklib/platform/DirtyRects.h"
#include "veklib/platform/TEX.h"
#include "veklib/platform/TSprite.h"
#include "veklib/vekProp.h"
#include "veklib/vekRect.h"

namespace {

constexpr i32 kBackground = 1;
constexpr i32 kCard = 2;
constexpr i32 kCardWidth = 71;
constexpr i32 kCardHeight = 96;

// Indexed by sprite number, so slot 0 stays empty because the numbers start at 1.
std::unique_ptr<TSprite> g_sprites[3];

// Hands out a plain pointer while g_sprites keeps ownership. Any number other than 1 or 2 gives
// null.
TSprite* GetSprite(ResourceManager*, i32 number, const char*)
{
    return number > 0 && number < 3 ? g_sprites[number].get() : nullptr;
}

void BusyFrame(benchmark::State& state)
{
    // The lowest bit of the xor makes a checkerboard of 8-pixel squares: (8, 0) gives 1 ^ 0 = 1,
    // while (8, 8) gives 1 ^ 1 = 0.
    g_sprites[kBackground] =
        MakeBenchSprite(kBackground, 640, 480, [](i32 x, i32 y, i32) { return ((x / 8) ^ (y / 8)) & 1; });
    g_sprites[kCard] = MakeBenchSprite(kCard, kCardWidth, kCardHeight, [](i32 x, i32 y, i32) {
        // Tested before the border, because the outermost corner pixels lie on the border too and
        // would otherwise come out as 4.
        const bool corner = (x < 2 || x >= kCardWidth - 2) && (y < 2 || y >= kCardHeight - 2);
        if (corner)
            return -1;
        if (x == 0 || y == 0 || x == kCardWidth - 1 || y == kCardHeight - 1)
            return 4;
        return (x > 20 && x < 50 && y > 30 && y < 66) ? 3 : 2;
    });
    vekSpriteSource source;
    source.get = &GetSprite;
    SetSpriteSource(source);

    BenchApplication app;
    BenchShell* shell = StartBenchRoom(kBackground);

    std::vector<std::unique_ptr<vekFeature>> features;
    std::vector<vekProp*> movers;
    for (i32 i = 0; i < 52; ++i) {
        auto* card = new vekProp;
        // Four rows of thirteen: card 17 has column 4 and row 1, so it stands at x = 20 + 4 * 45 =
        // 200, y = 40 + 100 = 140. The 45-pixel step is less than the card's width of 71, so
        // neighbours in a row overlap.
        card->InitView(kCard, 20 + (i % 13) * 45, 40 + (i / 13) * 100, 10 + i, -1);
        card->Show();
        features.emplace_back(card);
        // Nine indices below 52 divide by 6 (0 to 48), so the size limit is what leaves card 48
        // out.
        if (i % 6 == 0 && movers.size() < 8)
            movers.push_back(card);
    }
    for (i32 i = 0; i < 20; ++i) {
        auto* box = new vekRect;
        box->Init(100, 15, 10 + (i % 5) * 125, 440 + (i / 5) * 9, 100, -1);
        box->SetFillColor(240, 235, 220);
        box->SetFrameColor(60, 40, 20);
        box->Show();
        features.emplace_back(box);
    }

    auto runTick = [&] { app.RunTick(*shell); };
    // One tick runs before the timing, and the area it redrew is then cleared, so the counter
    // covers the measured ticks alone.
    runTick();
    redrawnArea = 0;
    i32 frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t m = 0; m < movers.size(); ++m) {
            // Each mover runs 20 frames ahead of the one before it, 20 * 0.05 = 1 radian on the
            // same ellipse. A full turn takes about 126 ticks, with x between 80 and 480 and y
            // between 50 and 330.
            const double angle = (frame + static_cast<i32>(m) * 20) * 0.05;
            movers[m]->SetPosition(280 + static_cast<i32>(200 * std::cos(angle)),
                                   190 + static_cast<i32>(140 * std::sin(angle)));
        }
        runTick();
    }
    state.counters["redrawn px/tick"] =
        benchmark::Counter(static_cast<double>(redrawnArea), benchmark::Counter::kAvgIterations);

    // The props and boxes go while the shell still exists, and the sprite source is replaced
    // before the sprites it looks up are freed.
    features.clear();
    delete shell;
    SetSpriteSource({});
    g_sprites[kBackground].reset();
    g_sprites[kCard].reset();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
