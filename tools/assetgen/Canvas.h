#pragma once
#include "Style.h"
#include "base/Types.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// A picture as the TEX builder takes it: bytes red, green, blue, alpha (not premultiplied), row
// after row.
struct Image {
    i32 width = 0;
    i32 height = 0;
    std::vector<u8> rgba;
};

// A Cairo drawing surface, transparent when made.
class Canvas {
public:
    Canvas(i32 width, i32 height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return m_cr; }
    cairo_surface_t* Surface() const { return m_surface; }
    i32 Width() const { return m_width; }
    i32 Height() const { return m_height; }
    Image ToImage() const;

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    i32 m_width, m_height;
};

// Deterministic noise: the same seed gives the same picture on every machine.
class Noise {
public:
    explicit Noise(u32 seed) : m_seed(seed) {}
    // A value in [0, 1) for an integer lattice point.
    double At(i32 x, i32 y) const;
    // Smooth value noise at a point, lattice cells of the given size.
    double Smooth(double x, double y, double cell) const;

private:
    u32 m_seed;
};

void SetColour(cairo_t* cr, const Colour& colour, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
// An ellipse around (x, y) as a new sub-path of the current path.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry);
// A source that runs from top to bottom over the rows y to y + height.
void SetVerticalGradient(cairo_t* cr, double y, double height, const Colour& top, const Colour& bottom);

// An opaque surface filled pixel by pixel with the colour given for each (x, y). The caller
// destroys it.
cairo_surface_t* ShadeSurface(i32 width, i32 height, const std::function<Colour(i32, i32)>& shade);

// Textures as surfaces of the given size, used as a source for any shape. The caller destroys
// them.
cairo_surface_t* MakeFeltTexture(const Style& style, i32 width, i32 height, const Colour& base, u32 seed);
cairo_surface_t* MakeWoodTexture(const Style& style, i32 width, i32 height, u32 seed, bool vertical);
// Fills the current path with wood whose grain runs along each side of a frame: across the top
// and bottom, down the left and right, meeting in mitres. The path is cleared.
void FillWoodFrame(cairo_t* cr, const Style& style, i32 width, i32 height, double frame, u32 seed);

// Text in one of the style's font roles, centred on x at the baseline y, with a soft shadow
// when shadow is set. Answers the text's width.
double DrawText(cairo_t* cr, const Style& style, const std::string& role, double size, const std::string& text,
                double x, double y, const Colour& colour, bool shadow);
// The Cairo face of a font role, kept until ReleaseFonts; null when the font cannot be read.
cairo_font_face_t* StyleFontFace(const Style& style, const std::string& role);
// An image drawn into a Cairo context at (x, y).
void PaintImage(cairo_t* cr, const Image& image, double x, double y);
// Frees the fonts and Cairo's caches at the end of the run.
void ReleaseFonts();
