#pragma once
// Hand-made "TEX " data for the decoder and drawing tests.
#include <initializer_list>
#include <vector>

#include "base/Types.h"

namespace textest {

using Bytes = std::vector<u8>;

// Appends one run: header {kind, u16 count} and its payload bytes.
inline Bytes& AddRun(Bytes& row, u8 kind, u16 count, std::initializer_list<u8> payload = {})
{
    row.push_back(kind);
    row.push_back(static_cast<u8>(count));
    row.push_back(static_cast<u8>(count >> 8));
    row.insert(row.end(), payload);
    return row;
}

struct Cel {
    i16 width = 0;
    i16 height = 0;
    i16 xOffset = 0;
    i16 yOffset = 0;
    std::vector<Bytes> rows;
};

inline void Put16(Bytes& out, u32 v)
{
    out.push_back(static_cast<u8>(v));
    out.push_back(static_cast<u8>(v >> 8));
}

// Palette entry i is (i, 255 - i, i / 2) unless given.
inline Bytes MakeTex(const std::vector<std::vector<Cel>>& loops, const Bytes& palette = {})
{
    Bytes out = {'t', 'e', 'x', ' ', '1', '0', '0', '1'};
    for (int i = 0; i < 256; ++i) {
        if (palette.size() == 768) {
            out.insert(out.end(), palette.begin() + i * 3, palette.begin() + i * 3 + 3);
        } else {
            out.push_back(static_cast<u8>(i));
            out.push_back(static_cast<u8>(255 - i));
            out.push_back(static_cast<u8>(i / 2));
        }
    }
    Put16(out, static_cast<u32>(loops.size()));
    for (const auto& loop : loops) {
        Put16(out, static_cast<u32>(loop.size()));
        for (const Cel& cel : loop) {
            Put16(out, static_cast<u16>(cel.width));
            Put16(out, static_cast<u16>(cel.height));
            Put16(out, 0);
            Put16(out, 0);
            Put16(out, static_cast<u16>(cel.xOffset));
            Put16(out, static_cast<u16>(cel.yOffset));
            for (const Bytes& row : cel.rows) {
                Put16(out, static_cast<u32>(row.size()));
                out.insert(out.end(), row.begin(), row.end());
            }
        }
    }
    return out;
}

// A one-cel sprite whose rows are all the same runs.
inline Bytes MakeSingleCel(i16 width, i16 height, const Bytes& row, const Bytes& palette = {})
{
    Cel cel{width, height, 0, 0, std::vector<Bytes>(static_cast<size_t>(height), row)};
    return MakeTex({{cel}}, palette);
}

} // namespace textest
