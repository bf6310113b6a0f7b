#pragma once
// The frame buffer's rows (blue, green, red, unused) written as an RGB picture, top row first.
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/PngFile.h"

#include <string>
#include <vector>

// A scale of 2 writes the picture a player sees in a doubled window.
inline bool WriteFramePng(const FrameBuffer& frame, const std::string& path, i32 scale = 1)
{
    const i32 width = frame.GetWidth() * scale, height = frame.GetHeight() * scale;
    std::vector<u8> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    u8* out = rgb.data();
    for (i32 y = 0; y < height; ++y) {
        const u8* row = frame.GetRow(y / scale);
        for (i32 x = 0; x < width; ++x, out += 3) {
            out[0] = row[x / scale * 4 + 2];
            out[1] = row[x / scale * 4 + 1];
            out[2] = row[x / scale * 4];
        }
    }
    return WritePngFile(path, rgb.data(), width, height, 3);
}
