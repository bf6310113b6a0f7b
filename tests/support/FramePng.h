#pragma once
// The frame buffer's rows (blue, green, red, unused) written as an RGB picture, top row first.
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/PngFile.h"

#include <string>
#include <vector>

inline bool WriteFramePng(const FrameBuffer& frame, const std::string& path)
{
    std::vector<u8> rgb(static_cast<size_t>(frame.GetWidth()) * frame.GetHeight() * 3);
    u8* out = rgb.data();
    for (i32 y = 0; y < frame.GetHeight(); ++y) {
        const u8* row = frame.GetRow(y);
        for (i32 x = 0; x < frame.GetWidth(); ++x, out += 3) {
            out[0] = row[x * 4 + 2];
            out[1] = row[x * 4 + 1];
            out[2] = row[x * 4];
        }
    }
    return WritePngFile(path, rgb.data(), frame.GetWidth(), frame.GetHeight(), 3);
}
