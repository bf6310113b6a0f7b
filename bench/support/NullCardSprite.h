#pragma once
// For the benchmarks of a table display on the null back end: every picture is one plain
// card-sized sprite, and the program folder is the one the benchmark was built into.
#include "veklib/platform/TEX.h"
#include "veklib/platform/TSprite.h"
#include "veklib/vekView.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Serves the one sprite for every picture while it lives.
class NullCardSprite {
public:
    NullCardSprite(i32 width, i32 height)
    {
        const TexPaletteEntry palette[] = {{250, 245, 230}, {10, 10, 10}};
        std::vector<u8> rgba(static_cast<size_t>(width) * height * 4, 255);
        for (size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = rgba[i + 1] = rgba[i + 2] = (i / 4) % width == 0 ? 10 : 250;
        TEX tex;
        tex.SetPalette(palette, 2);
        tex.AddImageRGBA(rgba.data(), width, height, kTexModePalette, false);
        std::vector<u8> data(tex.GetDataSize());
        tex.WriteData(data.data());
        s_sprite = std::make_unique<TSprite>(kResourceTypeTEX, 1u, data.data(), data.size(), nullptr);
        vekSpriteSource source;
        source.get = [](ResourceManager*, i32, const char*) { return s_sprite.get(); };
        SetSpriteSource(source);
    }
    ~NullCardSprite()
    {
        SetSpriteSource({});
        s_sprite.reset();
    }
    NullCardSprite(const NullCardSprite&) = delete;
    NullCardSprite& operator=(const NullCardSprite&) = delete;

private:
    static inline std::unique_ptr<TSprite> s_sprite;
};

// The build folder above bench/, where strings.txt lies.
inline std::string BenchProgramFolder()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = 0;
    return std::filesystem::path(path).parent_path().parent_path().string();
}
