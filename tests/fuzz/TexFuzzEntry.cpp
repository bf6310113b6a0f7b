// Fuzz entry for the "TEX " reader: parse, then everything a view or a font asks of a sprite.
#include <cstddef>
#include <cstdint>

#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/TSprite.h"

// Loads the bytes as a sprite, then measures, probes and draws its cels, up to 64 per loop. The
// load result is ignored, so refused data goes through the same queries.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TSprite sprite;
    sprite.LoadFromData(data, size);
    FrameBuffer fb(48, 32, 4, false);
    for (i32 loop = 0; loop < sprite.GetNumLoops(); ++loop) {
        for (i32 cel = 0; cel < sprite.GetNumCels(loop) && cel < 64; ++cel) {
            const i32 w = sprite.GetWidth(loop, cel), h = sprite.GetHeight(loop, cel);
            // Runs from -1 to the size itself, one pixel beyond each edge; the cap of 64 bounds
            // the work for huge sizes.
            for (i32 y = -1; y <= h && y < 64; ++y)
                for (i32 x = -1; x <= w && x < 64; ++x) {
                    u32 colour;
                    u8 kind;
                    sprite.GetPixel(loop, cel, x, y, colour, kind);
                    sprite.HitTest(loop, cel, x, y, 128);
                }
            sprite.Draw(loop, cel, &fb, {-5, -3, w - 5, h - 3}, {0, 0, w, h}, 255, 1);
            sprite.Draw(loop, cel, &fb, {7, 5, 7 + w, 5 + h}, {0, 0, w, h}, 128, 1);
            // The source rectangle is shifted to end one column past the cel.
            sprite.Draw(loop, cel, &fb, {-1, 9, w - 1, 9 + h}, {1, 0, w + 1, h}, 200, 3);
        }
    }
    return 0;
}
