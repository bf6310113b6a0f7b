#pragma once
#include <cstddef>
#include <vector>

#include "base/Types.h"

// "TEX " image data: "tex ", "1001", 256 palette triples (red, green, blue), a u16 loop count and
// the loops; a loop is a u16 cel count and its cels; a cel is six 16-bit fields (width, height,
// two reserved, x and y offset) and height rows of {u16 byte length, runs}. A run is {u8 kind,
// u16 count} and its payload. Little-endian, unaligned.
constexpr size_t kTexPaletteOffset = 8;
constexpr size_t kTexLoopCountOffset = 776;
constexpr size_t kTexHeaderSize = 778;
constexpr size_t kTexRunHeaderSize = 3;
constexpr size_t kTexCelHeaderSize = 12;

enum TexRunKind : u8 {
    kRunTransparent = 1,
    kRunOpaque = 2,
    kRunAlpha = 4,
    kRunRepeat = 8,
    kRunOverlay = 14,
    kRunScreen = 15,
    kRunAdd = 16,
    kRunMultiply = 32,
    kRunMultiplyAdd = 64,
    kRunDirect = 130,
    kRunDirectAlpha = 132,
    kRunDirectRepeat = 136,
};

inline u16 ReadU16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }
inline i16 ReadI16(const u8* p) { return static_cast<i16>(ReadU16(p)); }

// Payload bytes of a run; -1 for a kind that does not exist.
inline i32 TexRunPayloadSize(u8 kind, u32 count)
{
    switch (kind) {
    case kRunTransparent:
        return 0;
    case kRunOpaque:
    case kRunOverlay:
    case kRunScreen:
    case kRunAdd:
    case kRunMultiply:
    case kRunMultiplyAdd:
        return static_cast<i32>(count);
    case kRunAlpha:
        return static_cast<i32>(count * 2);
    case kRunRepeat:
        return 1;
    case kRunDirect:
        return static_cast<i32>(count * 3);
    case kRunDirectAlpha:
        return static_cast<i32>(count * 4);
    case kRunDirectRepeat:
        return 3;
    default:
        return -1;
    }
}
bool IsDirectColorKind(u8 kind);

struct TexCel {
    i16 width = 0;
    i16 height = 0;
    i16 reserved1 = 0;
    i16 reserved2 = 0;
    i16 xOffset = 0;
    i16 yOffset = 0;
    std::vector<const u8*> rows; // first run of each row, inside the data
};

struct TexLoop {
    i16 celCount = 0;
    std::vector<TexCel> cels;
};

// Parses data of the given size into loops whose rows point into the data. Every count, length
// and run is checked first: a row's runs must lie inside its byte length and cover its width
// exactly, or end early with a run of count 0. Answers null, or on damaged data a short reason
// with the loops left empty.
const char* ParseTexData(const u8* data, size_t size, std::vector<TexLoop>& loops);

// The run-level view of one pixel of a parsed cel: kind 1, index 0, alpha 0 outside the cel.
void GetTexCelPixel(const TexCel& cel, i32 x, i32 y, u8& index, u8& alpha, u8& kind);
// Kinds 2 and 8 hit, kind 4 at or above the threshold alpha; effects and direct colour never.
bool TexCelHitTest(const TexCel& cel, i32 x, i32 y, i32 threshold);

struct TexRun {
    u8 kind;
    u16 count;
    const u8* payload;
};

// Visits the runs of a parsed row, left to right, up to its width or a run of count 0.
template <class Visit> void ForEachTexRun(const u8* row, i32 width, Visit&& visit)
{
    for (i32 covered = 0; covered < width;) {
        const TexRun run{row[0], ReadU16(row + 1), row + kTexRunHeaderSize};
        if (run.count == 0)
            return;
        visit(run);
        covered += run.count;
        row = run.payload + TexRunPayloadSize(run.kind, run.count);
    }
}
