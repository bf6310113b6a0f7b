/*
 * Writes small images with WritePngFile and reads them back through libpng directly, so that size,
 * channels, rows and resolution are judged by a separate reader.
 */
#include "veklib/platform/PngFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

struct ReadBack {
    u32 width = 0, height = 0, channels = 0;
    std::vector<u8> pixels;
    png_uint_32 perMetre = 0;
};

bool Read(const std::string& path, ReadBack& out)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    // libpng reports errors by jumping back here with a nonzero value; reading is then skipped and
    // the cleanup below still runs, with ok left false.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        out.width = png_get_image_width(png, info);
        out.height = png_get_image_height(png, info);
        out.channels = png_get_channels(png, info);
        png_uint_32 x = 0, y = 0;
        int unit = 0;
        // The resolution stays 0 unless the file gives one in dots per metre that is equal both
        // ways.
        if (png_get_pHYs(png, info, &x, &y, &unit) && unit == PNG_RESOLUTION_METER && x == y)
            out.perMetre = x;
        out.pixels.resize(static_cast<size_t>(out.width) * out.height * out.channels);
        for (u32 row = 0; row < out.height; ++row)
            png_read_row(png, out.pixels.data() + static_cast<size_t>(row) * out.width * out.channels, nullptr);
        ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return ok;
}

TEST(PngFileTest, RowsGoOutTopFirstWithTheirChannelsAndResolution)
{
    TempFolder folder;
    std::vector<u8> pixels;
    // 24 bytes fill 3 by 2 pixels of four channels; the three-channel image uses the first 18. The
    // largest value is 23 * 11 = 253, so no two bytes are equal and a swapped row or channel
    // shows.
    for (int i = 0; i < 3 * 2 * 4; ++i)
        pixels.push_back(static_cast<u8>(i * 11));
    for (i32 channels : {3, 4}) {
        const std::string path = folder.File("p" + std::to_string(channels) + ".png");
        ASSERT_TRUE(WritePngFile(path, pixels.data(), 3, 2, channels, channels == 3 ? 300 : 0));
        ReadBack back;
        ASSERT_TRUE(Read(path, back));
        EXPECT_EQ(back.width, 3u);
        EXPECT_EQ(back.height, 2u);
        EXPECT_EQ(back.channels, static_cast<u32>(channels));
        EXPECT_EQ(back.pixels, std::vector<u8>(pixels.begin(), pixels.begin() + 3 * 2 * channels));
        // 300 / 0.0254 is 11811.02, stored as 11811; a resolution of 0 leaves none in the file.
        EXPECT_EQ(back.perMetre, channels == 3 ? 11811u : 0u);  // 300 dots per inch
    }
    // Refused in turn: two channels, no width, no pixels, and a folder that does not exist.
    EXPECT_FALSE(WritePngFile(folder.File("x.png"), pixels.data(), 3, 2, 2));
    EXPECT_FALSE(WritePngFile(folder.File("x.png"), pixels.data(), 0, 2, 3));
    EXPECT_FALSE(WritePngFile(folder.File("x.png"), nullptr, 3, 2, 3));
    EXPECT_FALSE(WritePngFile(folder.File("missing/x.png"), pixels.data(), 3, 2, 3));
}

}  // namespace
