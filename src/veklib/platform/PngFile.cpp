/*
 * Checks the image's shape, then has libpng write it row by row to a newly created file.
 */
#include "veklib/platform/PngFile.h"

#include <png.h>

#include <cstdio>

bool WritePngFile(const std::string& path, const u8* pixels, i32 width, i32 height, i32 channels, i32 dpi)
{
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4))
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // libpng reports errors by longjmp back to this setjmp, which then returns non-zero and leads
    // to the else branch, so cleanup below runs either way.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (dpi > 0) {
            // PNG stores pixels per metre, and an inch is 0.0254 m: 300 dpi gives 3000000 / 254 =
            // 11811.
            const auto perMetre = static_cast<png_uint_32>(dpi * 10000 / 254);
            png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
        }
        png_write_info(png, info);
        for (i32 y = 0; y < height; ++y)
            png_write_row(png, pixels + static_cast<size_t>(y) * width * channels);
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last bytes, so a full disk may show only here.
    return std::fclose(file) == 0 && ok;
}
