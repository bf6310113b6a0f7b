#pragma once
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/PngFile.h"

#include <string>
#include <vector>

// The frame buffer's rows (blue, green, red, unused) written as an RGB picture, top row first; a
// scale of 2 writes every pixel as a 2 x 2 block, as a player sees it in a doubled window.
inline bool WriteFramePng(const FrameBuffer& frame, const std::string& path, int scale = 1)
{
    if (scale < 1)
        return false;
    const size_t w = static_cast<size_t>(frame.GetWidth()) * static_cast<size_t>(scale);
    const size_t h = static_cast<size_t>(frame.GetHeight()) * static_cast<size_t>(scale);
    std::vector<u8> rgb(w * h * 3);
    u8* out = rgb.data();
    for (size_t y = 0; y < h; ++y) {
        const u8* row = frame.GetRow(static_cast<i32>(y) / scale);
        for (size_t x = 0; x < w; ++x, out += 3) {
            const u8* pixel = row + (x / static_cast<size_t>(scale)) * 4;
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
        }
    }
    return WritePngFile(path, rgb.data(), static_cast<i32>(w), static_cast<i32>(h), 3);
}
