/*
 * Draws one row of a run-coded sprite into a frame-buffer row of four-byte pixels. WalkRuns steps
 * through the runs and hands each visible stretch to a blitter's lambda, which switches on the run
 * kind and either stores colours, blends them by alpha, or applies a per-byte effect through Mix3.
 * BlitCelPlain works from the payload alone, while the level and signal forms share BlitLevelRow
 * and scale alphas through a table in g_levels. SelectLevelTable must therefore have been called
 * with the same level before those two draw.
 */
#include "veklib/platform/SpriteBlit.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "veklib/platform/TexColor.h"
#include "veklib/platform/TexFormat.h"

namespace {

// Goes through memcpy so that the pointer needs no four-byte alignment and no cast breaks the
// aliasing rules.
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
    // With d 100, s 200 and a 128 a byte becomes (12800 + 25600 + 255) >> 8 = 150. An alpha of 0
    // gives d back exactly; 255 only comes close to s: d 200 and s 100 give 101.
    const u32 na = 256 - a;
    // Blue and red have eight free bits above each of them once green is masked out, so one
    // multiplication serves both. Green goes separately for the same reason.
    const u32 rb = (((d & 0xFF00FFu) * na + (s & 0xFF00FFu) * a + 0xFF00FFu) >> 8) & 0xFF00FFu;
    const u32 g = (((d & 0xFF00u) * na + (s & 0xFF00u) * a + 0xFF00u) >> 8) & 0xFF00u;
    return rb | g;
}

#if defined(__SSE2__)
// Blend on four pixels at once, in 16-bit lanes: d x (256 - a) + s x a + 255 never passes 65,535.
// aLow holds the alphas of pixels 0 and 1 (each in four lanes), aHigh those of pixels 2 and 3.
inline __m128i Blend4(__m128i d, __m128i s, __m128i aLow, __m128i aHigh)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i k255 = _mm_set1_epi16(255);
    const __m128i k256 = _mm_set1_epi16(256);
    auto half = [&](__m128i d16, __m128i s16, __m128i a) {
        // The product can reach 255 x 256 = 65,280, past the signed range, but the low 16 bits
        // kept by the multiplication are right for unsigned values too.
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(k256, a)), _mm_mullo_epi16(s16, a));
        // The shift must be the logical one: an arithmetic shift would take sums above 32,767 for
        // negative numbers.
        return _mm_srli_epi16(_mm_add_epi16(sum, k255), 8);
    };
    const __m128i low = half(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), aLow);
    const __m128i high = half(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), aHigh);
    // Each lane is at most 255 here, so the saturating pack changes nothing. The mask clears the
    // fourth byte, as Blend does, so that both paths store the same pixel.
    return _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(0x00FFFFFF));
}
#endif

// Blends take destination pixels with sourceAt(i) by alphaAt(i), four at a time where it can.
template <class Source, class Alpha> inline void BlendSpan(u8* out, i32 take, Source sourceAt, Alpha alphaAt)
{
    // Both loops share i: for take 10 the first handles pixels 0 to 7 and the last loop pixels 8
    // and 9. Without SSE2 the last loop does them all.
    i32 i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= take; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i * 4));
        // The intrinsic takes its highest lane first, hence the pixels in falling order; the
        // alphas below follow the same rule.
        const __m128i s = _mm_set_epi32(static_cast<int>(sourceAt(i + 3)), static_cast<int>(sourceAt(i + 2)),
                                        static_cast<int>(sourceAt(i + 1)), static_cast<int>(sourceAt(i)));
        const short a0 = static_cast<short>(alphaAt(i)), a1 = static_cast<short>(alphaAt(i + 1));
        const short a2 = static_cast<short>(alphaAt(i + 2)), a3 = static_cast<short>(alphaAt(i + 3));
        const __m128i aLow = _mm_set_epi16(a1, a1, a1, a1, a0, a0, a0, a0);
        const __m128i aHigh = _mm_set_epi16(a3, a3, a3, a3, a2, a2, a2, a2);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * 4), Blend4(d, s, aLow, aHigh));
    }
#endif
    for (; i < take; ++i)
        Store32(out + i * 4, Blend(Load32(out + i * 4), sourceAt(i), alphaAt(i)));
}

// The effects, per colour byte; L is the level (255 for the plain forms). Lambdas, so that each
// blitter loop is compiled with its own effect inlined.
inline i32 OverlayWeight(i32 d) { return d <= 128 ? d : 255 - d; }
// A source of 128 leaves d alone, darker ones lower it and lighter ones raise it. With d 100 and s
// 255 the result is 100 + (12700 >> 7) = 199. The weight shrinks towards both ends of the range,
// which keeps the result within a byte without a clamp.
constexpr auto Overlay = [](i32 d, i32 s, i32) { return d + (((s - 128) * OverlayWeight(d)) >> 7); };
// The level scales the weight, not the source, so 128 stays neutral at each level.
constexpr auto OverlayLevel = [](i32 d, i32 s, i32 L) { return d + (((s - 128) * ((OverlayWeight(d) * L) >> 8)) >> 7); };
// Moves d towards 255 by a share of the distance left, so it cannot overflow.
constexpr auto Screen = [](i32 d, i32 s, i32) { return d + ((s * (255 - d)) >> 8); };
constexpr auto ScreenLevel = [](i32 d, i32 s, i32 L) { return d + ((((L * s) >> 8) * (255 - d)) >> 8); };
// The sum can reach 510, and without the limit the cast to a byte in Mix3 would wrap it round to a
// dark value.
constexpr auto Add = [](i32 d, i32 s, i32) { return std::min(255, d + s); };
constexpr auto AddLevel = [](i32 d, i32 s, i32 L) { return std::min(255, d + ((s * L) >> 8)); };
constexpr auto Multiply = [](i32 d, i32 s, i32) { return (s * d) >> 8; };
// The level first draws the source towards 255: s 0 at level 128 acts as 255 - 127 = 128, and d
// 200 becomes 100 instead of 0.
constexpr auto MultiplyLevel = [](i32 d, i32 s, i32 L) { return (d * (255 - ((L * (255 - s)) >> 8))) >> 8; };
constexpr auto MultiplyAdd = [](i32 d, i32 s, i32) { return std::min(255, d + ((d * s) >> 8)); };
constexpr auto MultiplyAddLevel = [](i32 d, i32 s, i32 L) {
    // The level counts twice: here it lifts the destination factor towards 255 as it falls, and
    // below it scales the amount added, so that level 0 adds nothing.
    const i32 t = (s * (255 - ((L * (255 - d)) >> 8))) >> 8;
    return std::min(255, d + ((t * L) >> 8));
};

// Applies an effect to blue, green and red; the fourth byte stays.
template <class Effect> inline void Mix3(u8* p, u32 s, i32 L, Effect effect)
{
    // The effects must return 0 to 255, since the cast would cut off anything else without a sign.
    p[0] = static_cast<u8>(effect(p[0], static_cast<i32>(s & 0xFF), L));
    p[1] = static_cast<u8>(effect(p[1], static_cast<i32>((s >> 8) & 0xFF), L));
    p[2] = static_cast<u8>(effect(p[2], static_cast<i32>((s >> 16) & 0xFF), L));
}

// Passes over skip pixels of whole runs; leaves run at the run holding the first pixel to draw.
inline void SkipRuns(const u8*& run, i32& skip)
{
    // The pixel count is the two bytes after the kind byte. With skip 12 and runs of 5, 4 and 8,
    // the first two are passed and skip ends at 3, inside the third. A skip equal to n also moves
    // on, so the first stretch drawn is not empty.
    u16 n = ReadU16(run + 1);
    while (n != 0 && skip >= n) {
        skip -= n;
        run += kTexRunHeaderSize + TexRunPayloadSize(run[0], n);
        n = ReadU16(run + 1);
    }
}

// Walks the runs that hold the count pixels to draw, handing each stretch to draw(kind, payload,
// first pixel in the run, pixels); draw advances the destination itself.
template <class Draw> inline void WalkRuns(const u8* run, i32 skip, i32 count, Draw&& draw)
{
    SkipRuns(run, skip);
    while (count > 0) {
        const i32 n = ReadU16(run + 1);
        // A zero count ends the row, even when count asks for more pixels.
        if (n == 0)
            return;
        const u8 kind = run[0];
        // A run of 20 with skip 5 and count 10 yields 10 pixels from its sixth on. Only the first
        // run can be entered in the middle, so skip is cleared afterwards.
        const i32 take = n - skip < count ? n - skip : count;
        draw(kind, run + kTexRunHeaderSize, skip, take);
        count -= take;
        skip = 0;
        // The step uses the whole run's length n, not take, because the payload holds all of its
        // pixels.
        run += kTexRunHeaderSize + TexRunPayloadSize(kind, static_cast<u32>(n));
    }
}

// Signal colours of the coloured-alpha display.
const u32 kSignalAlpha = MakeColor(248, 39, 242);
const u32 kSignalOverlay = MakeColor(138, 243, 44);
const u32 kSignalScreen = MakeColor(45, 242, 242);
const u32 kSignalAdd = MakeColor(247, 66, 40);
const u32 kSignalMultiply = MakeColor(238, 243, 44);
const u32 kSignalMultiplyAdd = MakeColor(48, 43, 244);

// Two cached alpha tables. The level -1 marks a slot as not yet computed, and lastReplaced starts
// at 1 so that the first table goes into slot 0.
struct LevelTables {
    u8 table[2][256];
    i32 level[2] = {-1, -1};
    i32 lastReplaced = 1;
    i32 current = 0;
    i32 builds = 0;
};
LevelTables g_levels;

// Both flags are template parameters so that the choice of signal colours and of scaling costs
// nothing inside the pixel loops.
template <bool kSignal, bool kScaled>
void BlitLevelRow(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale)
{
    const i32 k = kScaled ? scale : 1;
    // The table is taken as it stands, without comparing it to level, so a stale selection would
    // draw translucent pixels at another level than the opaque ones.
    const u8* T = g_levels.table[g_levels.current];
    const u32 L = static_cast<u32>(level);
    // Each cel pixel is mixed into k destination pixels, each with its own background.
    auto blend = [&](i32 take, auto sourceAt, auto alphaAt) {
        // Unscaled rows can use the four-pixel path, as each source pixel has one destination
        // pixel.
        if constexpr (!kScaled) {
            BlendSpan(dest, take, sourceAt, alphaAt);
            dest += static_cast<std::ptrdiff_t>(take) * 4;
        } else {
            for (i32 i = 0; i < take; ++i) {
                // Source and alpha are looked up once and reused for the k copies; the destination
                // has to be loaded anew for each.
                const u32 s = sourceAt(i), a = alphaAt(i);
                for (i32 r = 0; r < k; ++r, dest += 4)
                    Store32(dest, Blend(Load32(dest), s, a));
            }
        }
    };
    auto atLevel = [L](i32) { return L; };
    auto effect = [&](u32 s, auto fn) {
        for (i32 r = 0; r < k; ++r, dest += 4)
            Mix3(dest, s, static_cast<i32>(L), fn);
    };
    WalkRuns(runs, skip, count, [&](u8 kind, const u8* payload, i32 first, i32 take) {
        switch (kind) {
        case kRunTransparent:
            // Nothing is drawn, but dest must still move: 6 pixels at scale 2 pass over 48 bytes.
            dest += static_cast<std::ptrdiff_t>(take) * k * 4;
            break;
        case kRunOpaque:
            // Opaque runs are blended by the level alone and keep their own colours in the signal
            // display too.
            blend(take, [&](i32 i) { return palette[payload[first + i]]; }, atLevel);
            break;
        case kRunRepeat: {
            // A repeat run stores its colour once, so first has no part in finding it.
            const u32 value = palette[payload[0]];
            blend(take, [value](i32) { return value; }, atLevel);
            break;
        }
        case kRunDirect:
            blend(take, [&](i32 i) { return DirectColor(payload + (first + i) * 3); }, atLevel);
            break;
        case kRunDirectRepeat: {
            const u32 value = DirectColor(payload);
            blend(take, [value](i32) { return value; }, atLevel);
            break;
        }
        case kRunAlpha:
            // The payload is pairs of palette index and alpha. The alpha goes through the table:
            // 128 at level 128 becomes 16384 / 255 = 64.
            blend(
                take, [&](i32 i) { return kSignal ? kSignalAlpha : palette[payload[(first + i) * 2]]; },
                [&](i32 i) { return static_cast<u32>(T[payload[(first + i) * 2 + 1]]); });
            break;
        case kRunDirectAlpha:
            // Four bytes a pixel, three of colour and then the alpha.
            blend(
                take, [&](i32 i) { return kSignal ? kSignalAlpha : DirectColor(payload + (first + i) * 4); },
                [&](i32 i) { return static_cast<u32>(T[payload[(first + i) * 4 + 3]]); });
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

// Level and scale are ignored; they are there only to fit the RowBlitter signature.
void BlitCelPlain(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32, i32)
{
    WalkRuns(runs, skip, count, [&](u8 kind, const u8* __restrict payload, i32 first, i32 take) {
        // The restrict qualifiers promise that payload and frame buffer do not overlap, which lets
        // the compiler vectorise these loops. The cases write relative to out, and dest moves
        // once, after the switch, for each kind alike.
        u8* __restrict out = dest;
        switch (kind) {
        case kRunTransparent:
            break;
        case kRunOpaque: {
            const u8* __restrict index = payload + first;
            for (i32 i = 0; i < take; ++i)
                Store32(out + i * 4, palette[index[i]]);
            break;
        }
        case kRunRepeat: {
            const u32 value = palette[payload[0]];
            for (i32 i = 0; i < take; ++i)
                Store32(out + i * 4, value);
            break;
        }
        case kRunDirect:
            // DirectColor leaves the top byte 0, so it is filled in here; palette values are
            // stored with whatever top byte they have.
            for (i32 i = 0; i < take; ++i)
                Store32(out + i * 4, DirectColor(payload + (first + i) * 3) | 0xFF000000u);
            break;
        case kRunDirectRepeat: {
            const u32 value = DirectColor(payload) | 0xFF000000u;
            for (i32 i = 0; i < take; ++i)
                Store32(out + i * 4, value);
            break;
        }
        case kRunAlpha:
            // The alphas are used as stored, so no level table needs to be selected for this
            // blitter.
            BlendSpan(
                out, take, [&](i32 i) { return palette[payload[(first + i) * 2]]; },
                [&](i32 i) { return static_cast<u32>(payload[(first + i) * 2 + 1]); });
            break;
        case kRunDirectAlpha:
            BlendSpan(
                out, take, [&](i32 i) { return DirectColor(payload + (first + i) * 4); },
                [&](i32 i) { return static_cast<u32>(payload[(first + i) * 4 + 3]); });
            break;
        case kRunOverlay:
            for (i32 i = 0; i < take; ++i)
                Mix3(out + i * 4, palette[payload[first + i]], 255, Overlay);
            break;
        case kRunScreen:
            for (i32 i = 0; i < take; ++i)
                Mix3(out + i * 4, palette[payload[first + i]], 255, Screen);
            break;
        case kRunAdd:
            for (i32 i = 0; i < take; ++i)
                Mix3(out + i * 4, palette[payload[first + i]], 255, Add);
            break;
        case kRunMultiply:
            for (i32 i = 0; i < take; ++i)
                Mix3(out + i * 4, palette[payload[first + i]], 255, Multiply);
            break;
        case kRunMultiplyAdd:
            for (i32 i = 0; i < take; ++i)
                Mix3(out + i * 4, palette[payload[first + i]], 255, MultiplyAdd);
            break;
        default:
            break;
        }
        dest += static_cast<std::ptrdiff_t>(take) * 4;
    });
}

void BlitCelWithLevel(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale)
{
    // Scale 1 gets its own instance because only the unscaled one blends four pixels at a time.
    if (scale == 1)
        BlitLevelRow<false, false>(dest, runs, skip, count, palette, level, 1);
    else
        BlitLevelRow<false, true>(dest, runs, skip, count, palette, level, scale);
}

void BlitCelColoredAlpha(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale)
{
    // The scaled instance serves scale 1 as well, with one copy of each pixel.
    BlitLevelRow<true, true>(dest, runs, skip, count, palette, level, scale);
}

void SelectLevelTable(i32 level)
{
    for (i32 i = 0; i < 2; ++i) {
        // A hit only switches current and leaves lastReplaced alone, so a table's age counts from
        // its computing, not from its last use. After 255, 128 and 255 again, level 64 replaces
        // the table for 255.
        if (g_levels.level[i] == level) {
            g_levels.current = i;
            return;
        }
    }
    const i32 slot = 1 - g_levels.lastReplaced;
    // Level must be 0 to 255 for the results to fit a byte. Division by 255 makes level 255 the
    // identity, and fractions are dropped: 200 at level 128 gives 100.
    for (i32 a = 0; a < 256; ++a)
        g_levels.table[slot][a] = static_cast<u8>(a * level / 255);
    g_levels.level[slot] = level;
    g_levels.lastReplaced = slot;
    g_levels.current = slot;
    ++g_levels.builds;
}

i32 LevelTableBuildCount() { return g_levels.builds; }
