/*
 * Turns manifest resources into encoded bytes and writes them out as packs. BuildResource runs the
 * generator a resource names, then either passes its raw bytes through or encodes its cels as a
 * TEX and reads that back as a check. WritePack takes the encoded resources in the order of the
 * pack's list and swaps the finished file into place. PackInputsHash condenses what goes into a
 * pack to a short text. Targets are replaced by writing a .new file beside them and renaming it,
 * and a target that already has the same bytes is left alone.
 */
#include "PackBuilder.h"

#include "veklib/platform/PrfFile.h"
#include "veklib/platform/TEX.h"
#include "veklib/platform/TSprite.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr u32 kTypeTEX = 0x20584554;

}  // namespace

std::string HashBytes(const std::string& bytes)
{
    // 64-bit FNV-1a: the xor comes before the multiply, and the product wraps modulo 2^64. The
    // loop takes unsigned char because a signed one would sign-extend bytes from 0x80 up and
    // disturb the upper bits of the hash.
    u64 hash = 0xCBF29CE484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    // Sixteen zero-padded hex digits and the terminator, so the text is equally long for any hash.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool ReadFile(const std::string& path, std::string* bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    // Cleared only once the file is open: a failed open leaves the caller's bytes as they were.
    bytes->clear();
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, n);
    // fread returns 0 both at the end and on an error; ferror tells them apart.
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool CopyIfDifferent(const std::string& from, const std::string& to, bool* changed)
{
    std::string source, target;
    *changed = false;
    if (!ReadFile(from, &source))
        return false;
    // A target that cannot be read counts as different and is written.
    if (ReadFile(to, &target) && target == source)
        return true;
    std::string temporary = to + ".new";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary);
        if (!(out << source) || !out.flush())
            return false;
    }
    std::error_code failure;
    std::filesystem::rename(temporary, to, failure);
    *changed = !failure;
    return !failure;
}

bool BuildResource(const ResourceSpec& spec, const Style& style, std::vector<u8>* bytes, Rendered* rendered,
                   std::string* error)
{
    Generator generator = FindGenerator(spec.generator);
    if (!generator) {
        *error = spec.where + ": no generator \"" + spec.generator + "\"";
        return false;
    }
    if (!generator(spec, style, rendered, error))
        return false;
    if (spec.type != kTypeTEX) {
        // Other types take their data ready made from rendered->bytes; cels here mean the
        // generator drew a picture instead.
        if (rendered->bytes.empty() || !rendered->cels.empty()) {
            *error = spec.where + ": generator \"" + spec.generator + "\" makes no data of this type";
            return false;
        }
        *bytes = rendered->bytes;
        return true;
    }
    if (rendered->cels.empty()) {
        *error = spec.where + ": generator \"" + spec.generator + "\" makes no picture";
        return false;
    }

    // Everything clicked or drawn as a background is a palette image: the engine treats direct
    // colour as transparent.
    TEX tex;
    for (Image& cel : rendered->cels)
        tex.AddImage(cel.rgba.data(), cel.width, cel.height, kTexModePalette, rendered->placedByMargins,
                     rendered->placedByMargins);
    tex.QuantizeGroup(kTexModePalette);
    bytes->assign(tex.GetDataSize(), 0);
    if (bytes->empty() || tex.WriteData(bytes->data()) != bytes->size()) {
        *error = spec.where + ": the image does not fit the TEX format";
        return false;
    }
    // The pack holds only what the game can read back.
    TSprite check;
    // Each image went in as one cel, so one loop with as many cels as were drawn must come back.
    if (!check.LoadFromData(bytes->data(), bytes->size()) || check.GetNumLoops() != 1 ||
        check.GetNumCels(0) != static_cast<i16>(rendered->cels.size())) {
        *error = spec.where + ": the encoded image does not read back (" +
                 (check.GetParseError() ? check.GetParseError() : "wrong cel count") + ")";
        return false;
    }
    return true;
}

std::string PackInputsHash(const PackSpec& pack, const Style& style, const std::string& builderHash)
{
    std::string inputs = "pack " + pack.name + "\n" + builderHash + "\n" + style.Text() + "\n";
    for (const char* role : {"title", "label", "label_bold", "small"}) {
        std::error_code failure;
        std::string file = style.FontFile(role);
        // Given an error code, file_size returns the largest uintmax_t for a font it cannot read
        // instead of throwing.
        inputs += file + " " + std::to_string(std::filesystem::file_size(file, failure)) + "\n";
    }
    for (const ResourceSpec& spec : pack.resources)
        inputs += spec.line + "\n";
    return HashBytes(inputs);
}

bool WritePack(const PackSpec& pack, const std::vector<std::vector<u8>>& resources, const std::string& path,
               bool* changed, std::string* error)
{
    *changed = false;
    const std::string temporary = path + ".new";
    {
        PRF writer;
        if (!writer.Create(temporary.c_str())) {
            *error = "cannot create " + temporary;
            return false;
        }
        // Added in ascending order of number, then type: the manifest sorted them.
        for (size_t i = 0; i < pack.resources.size(); ++i) {
            // The two lists run in parallel: resources[i] holds the bytes for pack.resources[i],
            // so it must be at least as long.
            const ResourceSpec& spec = pack.resources[i];
            if (!writer.AddData(resources[i].data(), static_cast<u32>(resources[i].size()), spec.type, spec.number,
                                nullptr)) {
                *error = spec.where + ": cannot add it to " + temporary;
                return false;
            }
        }
    }
    std::string made, old;
    if (!ReadFile(temporary, &made)) {
        *error = "cannot read back " + temporary;
        return false;
    }
    std::error_code failure;
    if (ReadFile(path, &old) && old == made) {
        // The old pack keeps its file time; a failed removal of the temporary is not an error.
        std::filesystem::remove(temporary, failure);
        return true;
    }
    std::filesystem::rename(temporary, path, failure);
    if (failure) {
        *error = "cannot replace " + path + ": " + failure.message();
        return false;
    }
    *changed = true;
    return true;
}

bool WriteReviewPng(const std::vector<u8>& tex, i32 cel, const std::string& path)
{
    TSprite sprite;
    if (!sprite.LoadFromData(tex.data(), tex.size()))
        return false;
    const i32 w = sprite.GetWidth(0, cel), h = sprite.GetHeight(0, cel);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(surface);
    u8* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by cairo's stride, which may be more than four bytes a pixel times the
    // width.
    const int stride = cairo_image_surface_get_stride(surface);
    for (i32 y = 0; y < h; ++y) {
        u32* row = reinterpret_cast<u32*>(data + static_cast<size_t>(y) * stride);
        for (i32 x = 0; x < w; ++x) {
            u32 colour = 0;
            u8 kind = 0;
            sprite.GetPixel(0, cel, x, y, colour, kind);
            // GetPixel's colour has red in the low byte, while cairo wants alpha on top, then red,
            // with the channels premultiplied. Red 200 at alpha 128 becomes 200 * 128 / 255 = 100.
            const u32 r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF, a = colour >> 24;
            row[x] = a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255);
        }
    }
    cairo_surface_mark_dirty(surface);
    bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}
