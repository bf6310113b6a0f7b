// Sprite drawing and "TEX " decoding: one table frame (a full-screen background and 60 cards, 15
// of them at level 128), each run kind's pixel rate, and parsing a full-screen background.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/TEX.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexFormat.h"

namespace {

// Palette modes need a second step, since the colours are only reduced once AddImage has taken the
// picture; direct mode keeps its pixels and skips it.
std::vector<u8> Build(std::vector<u8> rgba, i32 width, i32 height, i32 mode = kTexModePalette)
{
    TEX tex;
    if (mode == kTexModeDirect)
        tex.AddImageRGBA(rgba.data(), width, height, mode, false);
    else {
        tex.AddImage(rgba.data(), width, height, mode, false, false);
        tex.QuantizeGroup(mode);
    }
    // The size is asked only after the image is added and quantised, because WriteData is given no
    // length and relies on the buffer being large enough.
    std::vector<u8> data(tex.GetDataSize());
    tex.WriteData(data.data());
    return data;
}

std::unique_ptr<TSprite> Load(const std::vector<u8>& data)
{
    auto sprite = std::make_unique<TSprite>();
    sprite->LoadFromData(data.data(), data.size());
    return sprite;
}

// Green felt with a vignette and grain: far more than 256 colours, so quantised and dithered.
const std::vector<u8>& BackgroundData()
{
    // Encoded once, on the first call, and shared by the benchmarks that use it; they fetch it
    // before their loops, so quantising is never timed.
    static const std::vector<u8> data = [] {
        std::mt19937 rng(1);
        std::vector<u8> rgba(640 * 480 * 4);
        for (i32 y = 0; y < 480; ++y)
            for (i32 x = 0; x < 640; ++x) {
                const double dx = (x - 320) / 320.0, dy = (y - 240) / 240.0;
                // Shade falls from 1.0 at the centre to about 0.1 in the corners, give or take
                // 10/255 of grain. The cast comes before the subtraction because the generator's
                // result is unsigned and would wrap below 10.
                const double shade = 1.0 - 0.45 * (dx * dx + dy * dy) + (static_cast<int>(rng() % 21) - 10) / 255.0;
                u8* p = rgba.data() + (static_cast<size_t>(y) * 640 + x) * 4;
                p[0] = static_cast<u8>(std::clamp(30 * shade, 0.0, 255.0));
                p[1] = static_cast<u8>(std::clamp(120 * shade, 0.0, 255.0));
                p[2] = static_cast<u8>(std::clamp(50 * shade, 0.0, 255.0));
                p[3] = 255;
            }
        return Build(std::move(rgba), 640, 480);
    }();
    return data;
}

// A card: cream stock, a thin border, rounded translucent corners, a few red pips.
const std::vector<u8>& CardData()
{
    static const std::vector<u8> data = [] {
        const i32 w = 71, h = 96;
        std::vector<u8> rgba(static_cast<size_t>(w) * h * 4);
        for (i32 y = 0; y < h; ++y)
            for (i32 x = 0; x < w; ++x) {
                u8* p = rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
                // Distances to the nearest edge, so one test serves all four sides: x = 70 gives
                // cx = 0, just as x = 0 does.
                const i32 cx = std::min(x, w - 1 - x), cy = std::min(y, h - 1 - y);
                const double corner = cx < 4 && cy < 4 ? std::hypot(4 - cx, 4 - cy) : 0;
                const bool border = cx == 0 || cy == 0;
                const bool pip = (x / 6 + y / 8) % 5 == 0 && cx > 8 && cy > 10;
                p[0] = border ? 60 : pip ? 200 : 250;
                p[1] = border ? 60 : pip ? 20 : 245;
                p[2] = border ? 60 : pip ? 30 : 230;
                // At the very corner the distance is hypot(4, 4) = 5.66, so alpha is 0; one pixel
                // in on both axes it is 4.24, giving 128; two in, 2.83, giving 255.
                p[3] = corner > 4.5 ? 0 : corner > 3.5 ? 128 : 255;
            }
        return Build(std::move(rgba), w, h);
    }();
    return data;
}

void BM_TableFrame(benchmark::State& state)
{
    const auto background = Load(BackgroundData());
    const auto card = Load(CardData());
    FrameBuffer fb(640, 480, 4, false);
    for (auto _ : state) {
        background->Draw(0, 0, &fb, {0, 0, 640, 480}, {0, 0, 640, 480}, 255, 1);
        for (i32 i = 0; i < 60; ++i) {
            // Ten cards a row, 62 apart but 71 wide, and rows 76 apart but 96 high, so neighbours
            // overlap and some pixels are drawn several times.
            const i32 x = 10 + (i % 10) * 62, y = 10 + (i / 10) * 76;
            card->Draw(0, 0, &fb, {x, y, x + 71, y + 96}, {0, 0, 71, 96}, i % 4 == 0 ? 128 : 255, 1);
        }
        benchmark::DoNotOptimize(fb.GetMemory());
    }
    // Counts whole source rectangles, overlaps and clear corners included: 307,200 + 408,960 =
    // 716,160 pixels a frame.
    state.SetItemsProcessed(state.iterations() * (640 * 480 + 60 * 71 * 96));
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

// A 256 x 64 cel made of one run kind (runs of 16 pixels), drawn at the given level.
void BM_RunKind(benchmark::State& state)
{
    // The bytes are written by hand instead of through Build, so that every run in the cel is of
    // the kind asked for.
    const u8 kind = static_cast<u8>(state.range(0));
    const i32 level = static_cast<i32>(state.range(1));
    const i32 w = 256, h = 64;
    std::mt19937 rng(2);
    std::vector<u8> row;
    for (i32 x = 0; x < w; x += 16) {
        row.push_back(kind);
        row.push_back(16);
        row.push_back(0);
        // The payload's length depends on the kind, so the row's byte size differs between kinds
        // while its width stays 16 runs of 16 pixels.
        const i32 payload = TexRunPayloadSize(kind, 16);
        for (i32 i = 0; i < payload; ++i)
            row.push_back(static_cast<u8>(rng()));
    }
    std::vector<u8> data(kTexHeaderSize, 0);
    data[kTexLoopCountOffset] = 1;
    // Low byte first: 256 is stored as 0, 1.
    auto put16 = [&](u32 v) {
        data.push_back(static_cast<u8>(v));
        data.push_back(static_cast<u8>(v >> 8));
    };
    put16(1);
    for (u32 v : {u32(w), u32(h), 0u, 0u, 0u, 0u})
        put16(v);
    for (i32 y = 0; y < h; ++y) {
        // Each line repeats the same row behind its byte length, which leaves out the two length
        // bytes themselves.
        put16(static_cast<u32>(row.size()));
        data.insert(data.end(), row.begin(), row.end());
    }
    const auto sprite = Load(data);
    FrameBuffer fb(w, h, 4, false);
    for (auto _ : state) {
        sprite->Draw(0, 0, &fb, {0, 0, w, h}, {0, 0, w, h}, level, 1);
        benchmark::DoNotOptimize(fb.GetMemory());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}
// The order of the lists must match range(0) and range(1) above; 12 kinds by 2 levels make 24
// benchmarks.
BENCHMARK(BM_RunKind)
    ->ArgNames({"kind", "level"})
    ->ArgsProduct({{1, 2, 4, 8, 14, 15, 16, 32, 64, 130, 132, 136}, {255, 128}});

void BM_ParseBackground(benchmark::State& state)
{
    const std::vector<u8>& data = BackgroundData();
    TSprite sprite;
    for (auto _ : state)
        benchmark::DoNotOptimize(sprite.LoadFromData(data.data(), data.size()));
    // Counts encoded bytes, whereas BM_DrawBackground counts the pixels written, so the two rates
    // don't compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<i64>(data.size()));
}
BENCHMARK(BM_ParseBackground)->Unit(benchmark::kMicrosecond);

// Decoding the background into the frame buffer: bytes of pixels written.
void BM_DrawBackground(benchmark::State& state)
{
    const auto background = Load(BackgroundData());
    FrameBuffer fb(640, 480, 4, false);
    for (auto _ : state) {
        background->Draw(0, 0, &fb, {0, 0, 640, 480}, {0, 0, 640, 480}, 255, 1);
        benchmark::DoNotOptimize(fb.GetMemory());
    }
    state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}
BENCHMARK(BM_DrawBackground)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
