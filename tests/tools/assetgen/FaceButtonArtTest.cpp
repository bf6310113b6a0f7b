// The face maker's feature buttons as the asset builder drew them: each name's letters keep clear
// of its button's rim.
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr u32 kFeatureButtons = 2000078;

TEST(FaceButtonArt, EveryFeatureNameKeepsClearOfItsButtonsRim)
{
    const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
    ASSERT_NE(folder, nullptr);
    PRF pack;
    ASSERT_TRUE(pack.Open((std::string(folder) + "/1000000.prf").c_str(), "rb"));
    u32 type = 0;
    PackResourceType("TEX ", &type);
    u8* data = nullptr;
    u32 size = 0;
    ASSERT_TRUE(pack.ReadResource(type, kFeatureButtons, &data, &size));
    std::vector<u8> bytes(data, data + size);
    delete[] data;
    TSprite sprite;
    ASSERT_TRUE(sprite.LoadFromData(bytes.data(), bytes.size()));
    ASSERT_EQ(sprite.GetNumCels(0), 20);
    for (i32 cel = 0; cel < sprite.GetNumCels(0); ++cel) {
        const i32 w = sprite.GetWidth(0, cel), h = sprite.GetHeight(0, cel);
        // The letters are the dark ink in the button's middle rows, inside its two-pixel rim.
        i32 first = w, last = -1;
        for (i32 y = h / 4; y < h - h / 4; ++y)
            for (i32 x = 2; x < w - 2; ++x) {
                u32 colour = 0;
                u8 kind = 0;
                sprite.GetPixel(0, cel, x, y, colour, kind);
                const u32 r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
                if ((colour >> 24) > 128 && r + g + b < 300) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        ASSERT_LE(first, last) << "cel " << cel << " has no letters";
        EXPECT_GE(first, 4) << "cel " << cel << " of width " << w;
        EXPECT_LE(last, w - 5) << "cel " << cel << " of width " << w;
    }
}

}  // namespace
