#include "veklib/platform/SpriteBlit.h"

#include <algorithm>
#include <cstring>

#include "veklib/platform/TexColor.h"
#include "veklib/platform/TexFormat.h"

namespace {

inline u32 Load32(const u8* p)
{
    u32 v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void Store32(u8* p, u32 v) { std::memcpy(p, &v, 4); }

// Direct-colour payload bytes are blue, green, red.
inline u32 DirectColor(const u8* p) { return static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16; }

// d - ((d - s) x a >> 8) on blue, green and red at once, the fourth byte 0. With the shift a
// floor, that equals (d x (256 - a) + s x a + 255) >> 8, whose terms are never negative and never
// carry out of their 16 bits.
inline u32 Blend(u32 d, u32 s, u32 a)
{
    const u32 na = 256 - a;
    const u32 rb = (((d & 0xFF00FFu) * na + (s & 0xFF00FFu) * a + 0xFF00FFu) >> 8) & 0xFF00FFu;
    const u32 g = (((d & 0xFF00u) * na + (s & 0xFF00u) * a + 0xFF00u) >> 8) & 0xFF00u;
    return rb | g;
}

// The effects, per colour byte; L is the level (255 for the plain forms). Lambdas, so that each
// blitter loop is compiled with its own effect inlined.
inline i32 OverlayWeight(i32 d) { return d <= 128 ? d : 255 - d; }
constexpr auto Overlay = [](i32 d, i32 s, i32) { return d + (((s - 128) * OverlayWeight(d)) >> 7); };
constexpr auto OverlayLevel = [](i32 d, i32 s, i32 L) { return d + (((s - 128) * ((OverlayWeight(d) * L) >> 8)) >> 7); };
constexpr auto Screen = [](i32 d, i32 s, i32) { return d + ((s * (255 - d)) >> 8); };
constexpr auto ScreenLevel = [](i32 d, i32 s, i32 L) { return d + ((((L * s) >> 8) * (255 - d)) >> 8); };
constexpr auto Add = [](i32 d, i32 s, i32) { return std::min(255, d + s); };
constexpr auto AddLevel = [](i32 d, i32 s, i32 L) { return std::min(255, d + ((s * L) >> 8)); };
constexpr auto Multiply = [](i32 d, i32 s, i32) { return (s * d) >> 8; };
constexpr auto MultiplyLevel = [](i32 d, i32 s, i32 L) { return (d * (255 - ((L * (255 - s)) >> 8))) >> 8; };
constexpr auto MultiplyAdd = [](i32 d, i32 s, i32) { return std::min(255, d + ((d * s) >> 8)); };
constexpr auto MultiplyAddLevel = [](i32 d, i32 s, i32 L) {
    const i32 t = (s * (255 - ((L * (255 - d)) >> 8))) >> 8;
    return std::min(255, d + ((t * L) >> 8));
};

// Applies an effect to blue, green and red; the fourth byte stays.
template <class Effect> inline void Mix3(u8* p, u32 s, i32 L, Effect effect)
{
    p[0] = static_cast<u8>(effect(p[0], static_cast<i32>(s & 0xFF), L));
    p[1] = static_cast<u8>(effect(p[1], static_cast<i32>((s >> 8) & 0xFF), L));
    p[2] = static_cast<u8>(effect(p[2], static_cast<i32>((s >> 16) & 0xFF), L));
}

// Passes over skip pixels of whole runs; leaves run at the run holding the first pixel to draw.
inline void SkipRuns(const u8*& run, i32& skip)
{
    u16 n = ReadU16(run + 1);
    while (n != 0 && skip >= n) {
        skip -= n;
        run += kTexRunHeaderSize + TexRunPayloadSize(run[0], n);
        n = ReadU16(run + 1);
    }
}

// Walks the runs that hold the count pixels to draw, handing each stretch to draw(kind, payload,
// first pixel in the run, pixels).
template <class Draw> inline void WalkRuns(const u8* run, i32 skip, i32 count, Draw draw)
{
    SkipRuns(run, skip);
    while (count > 0) {
        const u16 n = ReadU16(run + 1);
        if (n == 0)
            return;
        const i32 take = std::min(n - skip, count);
        draw(run[0], run + kTexRunHeaderSize, skip, take);
        count -= take;
        skip = 0;
        run += kTexRunHeaderSize + TexRunPayloadSize(run[0], n);
    }
}

// Signal colours of the coloured-alpha display.
const u32 kSignalAlpha = MakeColor(248, 39, 242);
const u32 kSignalOverlay = MakeColor(138, 243, 44);
const u32 kSignalScreen = MakeColor(45, 242, 242);
const u32 kSignalAdd = MakeColor(247, 66, 40);
const u32 kSignalMultiply = MakeColor(238, 243, 44);
const u32 kSignalMultiplyAdd = MakeColor(48, 43, 244);

struct LevelTables {
    u8 table[2][256];
    i32 level[2] = {-1, -1};
    i32 lastReplaced = 1;
    i32 current = 0;
    i32 builds = 0;
};
LevelTables g_levels;

template <bool kSignal, bool kScaled>
void BlitLevelRow(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale)
{
    const i32 k = kScaled ? scale : 1;
    const u8* T = g_levels.table[g_levels.current];
    const u32 L = static_cast<u32>(level);
    // Each cel pixel is mixed into k destination pixels, each with its own background.
    auto blend = [&](u32 s, u32 a) {
        for (i32 r = 0; r < k; ++r, dest += 4)
            Store32(dest, Blend(Load32(dest), s, a));
    };
    auto effect = [&](u32 s, auto fn) {
        for (i32 r = 0; r < k; ++r, dest += 4)
            Mix3(dest, s, level, fn);
    };
    WalkRuns(runs, skip, count, [&](u8 kind, const u8* payload, i32 first, i32 take) {
        switch (kind) {
        case kRunTransparent:
            dest += static_cast<std::ptrdiff_t>(take) * k * 4;
            break;
        case kRunOpaque:
            for (i32 i = 0; i < take; ++i)
                blend(palette[payload[first + i]], L);
            break;
        case kRunRepeat:
            for (i32 i = 0; i < take; ++i)
                blend(palette[payload[0]], L);
            break;
        case kRunDirect:
            for (i32 i = 0; i < take; ++i)
                blend(DirectColor(payload + (first + i) * 3), L);
            break;
        case kRunDirectRepeat:
            for (i32 i = 0; i < take; ++i)
                blend(DirectColor(payload), L);
            break;
        case kRunAlpha:
            for (i32 i = 0; i < take; ++i) {
                const u8* pair = payload + (first + i) * 2;
                blend(kSignal ? kSignalAlpha : palette[pair[0]], T[pair[1]]);
            }
            break;
        case kRunDirectAlpha:
            for (i32 i = 0; i < take; ++i) {
                const u8* quad = payload + (first + i) * 4;
                blend(kSignal ? kSignalAlpha : DirectColor(quad), T[quad[3]]);
            }
            break;
        case kRunOverlay:
            for (i32 i = 0; i < take; ++i)
                effect(kSignal ? kSignalOverlay : palette[payload[first + i]], OverlayLevel);
            break;
        case kRunScreen:
            for (i32 i = 0; i < take; ++i)
                effect(kSignal ? kSignalScreen : palette[payload[first + i]], ScreenLevel);
            break;
        case kRunAdd:
            for (i32 i = 0; i < take; ++i)
                effect(kSignal ? kSignalAdd : palette[payload[first + i]], AddLevel);
            break;
        case kRunMultiply:
            for (i32 i = 0; i < take; ++i)
                effect(kSignal ? kSignalMultiply : palette[payload[first + i]], MultiplyLevel);
            break;
        case kRunMultiplyAdd:
            for (i32 i = 0; i < take; ++i)
                effect(kSignal ? kSignalMultiplyAdd : palette[payload[first + i]], MultiplyAddLevel);
            break;
        default:
            break;
        }
    });
}

} // namespace

void BlitCelPlain(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32, i32)
{
    WalkRuns(runs, skip, count, [&](u8 kind, const u8* payload, i32 first, i32 take) {
        switch (kind) {
        case kRunTransparent:
            break;
        case kRunOpaque:
            for (i32 i = 0; i < take; ++i)
                Store32(dest + i * 4, palette[payload[first + i]]);
            break;
        case kRunRepeat: {
            const u32 value = palette[payload[0]];
            for (i32 i = 0; i < take; ++i)
                Store32(dest + i * 4, value);
            break;
        }
        case kRunDirect:
            for (i32 i = 0; i < take; ++i)
                Store32(dest + i * 4, DirectColor(payload + (first + i) * 3) | 0xFF000000u);
            break;
        case kRunDirectRepeat: {
            const u32 value = DirectColor(payload) | 0xFF000000u;
            for (i32 i = 0; i < take; ++i)
                Store32(dest + i * 4, value);
            break;
        }
        case kRunAlpha:
            for (i32 i = 0; i < take; ++i) {
                const u8* pair = payload + (first + i) * 2;
                Store32(dest + i * 4, Blend(Load32(dest + i * 4), palette[pair[0]], pair[1]));
            }
            break;
        case kRunDirectAlpha:
            for (i32 i = 0; i < take; ++i) {
                const u8* quad = payload + (first + i) * 4;
                Store32(dest + i * 4, Blend(Load32(dest + i * 4), DirectColor(quad), quad[3]));
            }
            break;
        case kRunOverlay:
            for (i32 i = 0; i < take; ++i)
                Mix3(dest + i * 4, palette[payload[first + i]], 255, Overlay);
            break;
        case kRunScreen:
            for (i32 i = 0; i < take; ++i)
                Mix3(dest + i * 4, palette[payload[first + i]], 255, Screen);
            break;
        case kRunAdd:
            for (i32 i = 0; i < take; ++i)
                Mix3(dest + i * 4, palette[payload[first + i]], 255, Add);
            break;
        case kRunMultiply:
            for (i32 i = 0; i < take; ++i)
                Mix3(dest + i * 4, palette[payload[first + i]], 255, Multiply);
            break;
        case kRunMultiplyAdd:
            for (i32 i = 0; i < take; ++i)
                Mix3(dest + i * 4, palette[payload[first + i]], 255, MultiplyAdd);
            break;
        default:
            break;
        }
        dest += static_cast<std::ptrdiff_t>(take) * 4;
    });
}

void BlitCelWithLevel(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale)
{
    if (scale == 1)
        BlitLevelRow<false, false>(dest, runs, skip, count, palette, level, 1);
    else
        BlitLevelRow<false, true>(dest, runs, skip, count, palette, level, scale);
}

void BlitCelColoredAlpha(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale)
{
    BlitLevelRow<true, true>(dest, runs, skip, count, palette, level, scale);
}

void SelectLevelTable(i32 level)
{
    for (i32 i = 0; i < 2; ++i) {
        if (g_levels.level[i] == level) {
            g_levels.current = i;
            return;
        }
    }
    const i32 slot = 1 - g_levels.lastReplaced;
    for (i32 a = 0; a < 256; ++a)
        g_levels.table[slot][a] = static_cast<u8>(a * level / 255);
    g_levels.level[slot] = level;
    g_levels.lastReplaced = slot;
    g_levels.current = slot;
    ++g_levels.builds;
}

i32 LevelTableBuildCount() { return g_levels.builds; }
