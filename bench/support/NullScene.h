#pragma once
// A table on the null back end for the frame benchmarks: the application with a settable clock
// and a window whose frame buffer is only memory, an engine shell with nothing of the program's
// texts or menus, palette pictures drawn by a function, and the tick of the real cycle.
#include "veklib/platform/TEX.h"
#include "veklib/platform/TSprite.h"
#include "BenchShell.h"

#include <memory>
#include <vector>

inline const TexPaletteEntry kBenchPalette[] = {
    {20, 90, 40}, {30, 110, 50}, {250, 245, 230}, {200, 30, 30}, {10, 10, 10}, {236, 211, 138}};

// A palette image of the cels drawn by the given function (palette index per pixel, -1
// transparent).
template <class Pixel>
std::unique_ptr<TSprite> MakeBenchSprite(i32 number, i32 width, i32 height, Pixel pixel, i32 cels = 1)
{
    TEX tex;
    tex.SetPalette(kBenchPalette, static_cast<i32>(std::size(kBenchPalette)));
    for (i32 cel = 0; cel < cels; ++cel) {
        std::vector<u8> rgba(static_cast<size_t>(width) * height * 4);
        for (i32 y = 0; y < height; ++y)
            for (i32 x = 0; x < width; ++x) {
                u8* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                const i32 index = pixel(x, y, cel);
                const TexPaletteEntry& c = kBenchPalette[index < 0 ? 0 : index];
                p[0] = c.red;
                p[1] = c.green;
                p[2] = c.blue;
                p[3] = index < 0 ? 0 : 255;
            }
        tex.AddImageRGBA(rgba.data(), width, height, kTexModePalette, false);
    }
    std::vector<u8> data(tex.GetDataSize());
    tex.WriteData(data.data());
    return std::make_unique<TSprite>(kResourceTypeTEX, static_cast<u32>(number), data.data(), data.size(), nullptr);
}
