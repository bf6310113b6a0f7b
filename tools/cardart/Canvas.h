#pragma once
// A Cairo drawing surface for one picture, the DejaVu faces the art uses, and the picture as
// straight (not premultiplied) red, green, blue, alpha bytes for the TEX builder.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cardart {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // row after row, 4 bytes a pixel
};

struct Rgb {
    double r, g, b;
};
// 0xRRGGBB.
constexpr Rgb Hex(unsigned value)
{
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
// Flat colours are moved onto the centres of the quantiser's histogram cells, where its palette
// entries lie, so that large areas of one colour map exactly instead of being dithered.
void SetSource(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb Snapped(Rgb c);

enum class Font {
    SerifBold,
    SerifCondensedBold,
    SerifItalic,
    SansBold,
    SansCondensedBold,
    Sans,
    SansCondensed,
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Image Take() const;

    void Colour(Rgb c, double alpha = 1.0) const;
    void SetFont(Font font, double size) const;
    // Text centred on (x, baseline y).
    void CentredText(const std::string& text, double x, double baseline) const;
    // Width of the text in the current font.
    double TextWidth(const std::string& text) const;
    // Ink extents: height above the baseline of the text's glyphs.
    double InkTop(const std::string& text) const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

// Paths (the caller fills or strokes).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// False, with a message, when a face cannot be loaded; the art cannot be drawn without them.
bool LoadFonts(std::string* error);
void UnloadFonts();

} // namespace cardart
