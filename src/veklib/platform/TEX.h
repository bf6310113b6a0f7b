#pragma once
#include <cstddef>
#include <vector>

#include "veklib/platform/Object.h"
#include "base/Types.h"

struct TexPaletteEntry {
    u8 red = 0;
    u8 green = 0;
    u8 blue = 0;
    bool operator==(const TexPaletteEntry&) const = default;
};

// Builder modes: 4 palette image; 14, 15, 16, 32, 64 effect images (colours become indices of
// runs of that effect kind); 128 direct colour.
constexpr i32 kTexModePalette = 4;
constexpr i32 kTexModeDirect = 128;

// One encoded image of a group: a cel of the data to be written.
struct TexImage {
    i32 width = 0;
    i32 height = 0;
    i32 xOffset = 0;
    i32 yOffset = 0;
    std::vector<std::vector<u8>> rows; // encoded runs, one buffer per row
};

// Builds "TEX " data in memory from 32-bit images (bytes red, green, blue, alpha, row after row;
// direct-colour images give their bytes in frame-buffer order, blue, green, red, alpha). Images
// go into the last group; a group becomes one loop of the data.
class TEX : public Object {
public:
    TEX();
    ~TEX() override = default;

    void AddGroup();
    // Adds one image, or a sheet of images separated by marker rows, to the pending images; the
    // alpha bytes may be rewritten.
    void AddImage(u8* pixels, i32 width, i32 height, i32 mode, bool trim, bool keepOffsets);
    // Turns the pending images into the last group's images over one palette for all of them.
    void QuantizeGroup(i32 mode, bool unused = false);
    // Adds one image (or a sheet of equal strips) to the last group at once, against the current
    // palette; trimmed images keep their place through their offsets.
    void AddImageRGBA(u8* pixels, i32 width, i32 height, i32 mode, bool trim);
    void SetImageOffset(i32 x, i32 y);
    void SetPalette(const TexPaletteEntry* colours, i32 count);
    void SetDefaultPalette();

    // Leading columns, leading rows, trailing columns and trailing rows whose alpha is 0.
    static void FindOpaqueRows(const u8* pixels, i32 width, i32 height, i32& left, i32& top, i32& right, i32& bottom);
    // Median cut of a 64 x 64 x 32 histogram into palette entries 0 .. n - 1; answers n.
    static i32 MedianCut(TexPaletteEntry* palette, const u32* histogram);

    size_t GetDataSize() const;
    // Writes exactly GetDataSize() bytes and answers that count; answers 0 and writes nothing
    // when a size, offset or count cannot be held by the format.
    size_t WriteData(u8* buffer) const;

    i32 GetGroupCount() const { return static_cast<i32>(m_groups.size()); }
    const std::vector<TexImage>& GetGroup(i32 group) const { return m_groups[static_cast<size_t>(group)]; }
    i32 GetPaletteCount() const { return m_paletteCount; }
    const TexPaletteEntry* GetPalette() const { return m_palette; }
    i32 GetPendingCount() const { return static_cast<i32>(m_pending.size()); }

private:
    struct PendingImage {
        i32 xOffset = 0;
        i32 yOffset = 0;
        i32 width = 0;
        i32 height = 0;
        std::vector<u8> pixels;
    };
    struct Trimmed {
        i32 left = 0, top = 0, width = 0, height = 0;
        bool empty = true;
    };

    static Trimmed Trim(const u8* pixels, i32 width, i32 height, bool trim);
    static void PrepareAlpha(u8* pixels, i32 count, i32 mode);
    void AddEncoded(const u8* pixels, i32 stride, const Trimmed& t, i32 mode);

    TexPaletteEntry m_palette[256];
    u16 m_paletteCount = 0;
    std::vector<std::vector<TexImage>> m_groups;
    std::vector<PendingImage> m_pending;
};

// Encodes one row into runs. pixels are palette indices, or in mode 128 four bytes each whose
// first three become the run's colour bytes as they stand. alphas (or null) gives one alpha per
// pixel at the same step as the pixels.
std::vector<u8> EncodeTexRow(const u8* pixels, i32 width, const u8* alphas, i32 mode);
// Whether the ten pixels from here lie inside the row and are equal and opaque.
bool IsRepeatRun(const u8* pixels, const u8* alphas, const u8* rowEnd, i32 mode);

// Every visible pixel to the index of its own colour among the first count entries.
void MapToPaletteExact(const TexPaletteEntry* palette, i32 count, const u8* pixels, u8* indices, u8* alphas,
                       i32 width, i32 height);
// Every pixel to a palette index by error diffusion, through a lazily filled inverse colour map
// kept in cache (64 x 64 x 32 entries): all zeros for a new palette, then handed on from one
// picture of the palette to the next, so that the map is made once per palette.
void MapToPaletteDithered(const TexPaletteEntry* palette, i32 count, u32* cache, const u8* pixels, u8* indices,
                          u8* alphas, i32 width, i32 height);

// The colour histogram's cells: red / 4, green / 4, blue / 8.
constexpr i32 kHistogramCells = 64 * 64 * 32;
inline i32 HistogramCell(u8 red, u8 green, u8 blue) { return (red >> 2) * 2048 + (green >> 2) * 32 + (blue >> 3); }
