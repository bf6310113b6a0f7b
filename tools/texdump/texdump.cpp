// texdump FILE [--png OUT]: lists a "TEX " file's loops, cels and run kinds; with --png writes
// every cel as OUT-<loop>-<cel>.png for review.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexFormat.h"

namespace {

const char* KindName(u8 kind)
{
    switch (kind) {
    case kRunTransparent: return "transparent";
    case kRunOpaque: return "opaque";
    case kRunAlpha: return "alpha";
    case kRunRepeat: return "repeat";
    case kRunOverlay: return "overlay";
    case kRunScreen: return "screen";
    case kRunAdd: return "add";
    case kRunMultiply: return "multiply";
    case kRunMultiplyAdd: return "multiply-add";
    case kRunDirect: return "direct";
    case kRunDirectAlpha: return "direct-alpha";
    case kRunDirectRepeat: return "direct-repeat";
    default: return "?";
    }
}

// The cel as RGBA for viewing: palette and direct colours with their alpha; effect pixels show
// their colour opaque, since they have no look of their own without a background.
std::vector<u8> CelPixels(const TSprite& sprite, const TexCel& cel)
{
    // Four zero bytes a pixel, so whatever the runs leave unwritten stays fully transparent.
    // Widening to size_t before multiplying keeps the product out of 32-bit signed arithmetic.
    std::vector<u8> rgba(static_cast<size_t>(cel.width) * cel.height * 4, 0);
    for (i32 y = 0; y < cel.height; ++y) {
        // The position is worked out anew for each row, so it does not depend on how many pixels
        // the runs of the row above covered.
        u8* out = rgba.data() + static_cast<size_t>(y) * cel.width * 4;
        // The lambda holds out by reference, so each run carries on where the previous one in the
        // row stopped.
        ForEachTexRun(cel.rows[static_cast<size_t>(y)], cel.width, [&](const TexRun& run) {
            for (i32 i = 0; i < run.count; ++i, out += 4) {
                const u8* p = run.payload;
                u32 colour = 0;
                u8 alpha = 255;
                // The payload's step depends on the kind: one byte a pixel for a palette index,
                // two for index and alpha, three for a direct colour, four for a direct colour
                // with alpha. Repeat kinds read the same first entry for every pixel, and
                // transparent runs do not touch the payload.
                switch (run.kind) {
                case kRunTransparent: alpha = 0; break;
                case kRunAlpha: colour = sprite.GetPaletteColor(p[i * 2]); alpha = p[i * 2 + 1]; break;
                case kRunRepeat: colour = sprite.GetPaletteColor(p[0]); break;
                // Direct colours are stored blue, green, red: the bytes 10 20 30 (hex) make
                // 0x302010, which is written below as red 30, green 20, blue 10.
                case kRunDirect: colour = p[i * 3] | p[i * 3 + 1] << 8 | p[i * 3 + 2] << 16; break;
                case kRunDirectAlpha: colour = p[i * 4] | p[i * 4 + 1] << 8 | p[i * 4 + 2] << 16; alpha = p[i * 4 + 3]; break;
                case kRunDirectRepeat: colour = p[0] | p[1] << 8 | p[2] << 16; break;
                // Opaque runs and the effect kinds share this case, with one palette index for
                // each pixel.
                default: colour = sprite.GetPaletteColor(p[i]); break;
                }
                out[0] = static_cast<u8>(colour >> 16);
                out[1] = static_cast<u8>(colour >> 8);
                out[2] = static_cast<u8>(colour);
                out[3] = alpha;
            }
        });
    }
    return rgba;
}

bool WritePng(const std::string& path, const std::vector<u8>& rgba, i32 width, i32 height)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // libpng reports an error by jumping back to this setjmp with a nonzero value, which leads
    // into the else branch and on to the clean-up. Locals set before it, such as ok, png and info,
    // must not be changed inside the block, or their values after a jump would be indeterminate.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        // Eight bits in each of four channels make a row of width * 4 bytes, the same step the
        // loop below uses.
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (i32 y = 0; y < height; ++y)
            png_write_row(png, rgba.data() + static_cast<size_t>(y) * width * 4);
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    // Also reached when creating png or info failed; libpng accepts the null pointers.
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that the file is closed even when ok is false. Its own result counts
    // too, since buffered data may fail to reach the disk only then.
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    const char* path = nullptr;
    std::string pngPrefix;
    // A second file name, an unknown switch or a closing "--png" without a value reaches the last
    // branch, which clears path and ends the loop, so the usage line follows.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc)
            pngPrefix = argv[++i];
        else if (!path && argv[i][0] != '-')
            path = argv[i];
        else
            path = nullptr, i = argc;
    }
    if (!path) {
        std::fprintf(stderr, "usage: texdump FILE [--png OUT]\n");
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path);
        return 1;
    }
    const std::vector<u8> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // "out.png" becomes "out", giving names like out-0-3.png rather than out.png-0-3.png. A bare
    // ".png" is kept as it is.
    if (pngPrefix.size() > 4 && pngPrefix.compare(pngPrefix.size() - 4, 4, ".png") == 0)
        pngPrefix.resize(pngPrefix.size() - 4);

    TSprite sprite;
    if (!sprite.LoadFromData(data.data(), data.size())) {
        std::fprintf(stderr, "%s: damaged: %s\n", path, sprite.GetParseError() ? sprite.GetParseError() : "no data");
        return 1;
    }
    std::printf("%s: %zu bytes, %d loops\n", path, data.size(), sprite.GetNumLoops());
    int failures = 0;
    for (i32 loop = 0; loop < sprite.GetNumLoops(); ++loop) {
        std::printf("loop %d: %d cels\n", loop, sprite.GetNumCels(loop));
        for (i32 c = 0; c < sprite.GetNumCels(loop); ++c) {
            const TexCel& cel = *sprite.GetCel(loop, c);
            // The map is sorted by kind number, so the kinds of every cel are listed in the same
            // order.
            std::map<u8, std::pair<long, long>> kinds; // runs, pixels
            for (const u8* row : cel.rows)
                ForEachTexRun(row, cel.width, [&](const TexRun& run) {
                    // The first access to a kind creates its pair with both counts at zero.
                    ++kinds[run.kind].first;
                    kinds[run.kind].second += run.count;
                });
            std::printf("  cel %d: %d x %d, offset (%d, %d)", c, cel.width, cel.height, cel.xOffset, cel.yOffset);
            for (const auto& [kind, counts] : kinds)
                std::printf(", %s (%d): %ld runs, %ld px", KindName(kind), kind, counts.first, counts.second);
            std::printf("\n");
            // PNG has no images of zero width or height, so an empty cel is listed but not
            // written, and does not count as a failure.
            if (!pngPrefix.empty() && cel.width > 0 && cel.height > 0) {
                const std::string out = pngPrefix + "-" + std::to_string(loop) + "-" + std::to_string(c) + ".png";
                if (!WritePng(out, CelPixels(sprite, cel), cel.width, cel.height)) {
                    // One failed write does not stop the dump: the remaining cels are still tried,
                    // and the exit code reports the failure.
                    std::fprintf(stderr, "%s: cannot be written\n", out.c_str());
                    ++failures;
                }
            }
        }
    }
    return failures ? 1 : 0;
}
