/*
 * Wraps Cairo for the picture generators: a surface that hands over its pixels as plain RGBA,
 * repeatable noise, path and gradient helpers, felt and wood textures, and text in the style's
 * fonts. A generator makes a Canvas, draws through its context and calls ToImage when the cel is
 * done. The textures work out each pixel from Noise and come back as surfaces to use as a source.
 * Loaded fonts are shared state, kept by file name and looked up under a lock. ReleaseFonts has to
 * come after the last text, since it frees the faces and FreeType with them.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

// m_surface must stay declared before m_cr in the class: members are set up in that order, and the
// context is made from the surface. Cairo clears a new ARGB32 surface, so a canvas starts
// transparent.
Canvas::Canvas(i32 width, i32 height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)), m_width(width), m_height(height)
{
}

Canvas::~Canvas()
{
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

// Reads the surface's memory directly, so pending drawing is flushed first. Rows are found by
// Cairo's stride, which may be longer than four bytes a pixel, while the result is packed without
// gaps.
Image Canvas::ToImage() const
{
    cairo_surface_flush(m_surface);
    Image image;
    image.width = m_width;
    image.height = m_height;
    image.rgba.resize(static_cast<size_t>(m_width) * m_height * 4);
    const u8* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (i32 y = 0; y < m_height; ++y) {
        const u32* row = reinterpret_cast<const u32*>(data + static_cast<size_t>(y) * stride);
        u8* out = image.rgba.data() + static_cast<size_t>(y) * m_width * 4;
        for (i32 x = 0; x < m_width; ++x, out += 4) {
            // Cairo keeps premultiplied colour; the builder wants it straight.
            u32 p = row[x];
            u32 a = p >> 24;
            // Undoes the premultiplying with rounding: a channel of 64 under alpha 128 gives (64 *
            // 255 + 64) / 128 = 128. Alpha 0 gives 0 instead of a division by zero, and the min
            // keeps the result within a byte.
            auto channel = [a](u32 c) { return a ? static_cast<u8>(std::min<u32>(255, (c * 255 + a / 2) / a)) : 0; };
            out[0] = channel((p >> 16) & 0xFF);
            out[1] = channel((p >> 8) & 0xFF);
            out[2] = channel(p & 0xFF);
            out[3] = static_cast<u8>(a);
        }
    }
    return image;
}

// Hashes the point with the seed and keeps no state, so points may be asked for in any order. The
// cast to u32 keeps a negative y from spilling its sign bits into the half that holds x. The top
// 53 bits divided by 2^53 stay below 1.
double Noise::At(i32 x, i32 y) const
{
    u64 z = (static_cast<u64>(static_cast<u32>(x)) << 32 | static_cast<u32>(y)) ^ (static_cast<u64>(m_seed) * 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

// Blends the four lattice values around the point, with eased weights so that the cells join
// without creases. At x = 60 and cell 48 the point lies 0.25 into cell 1 and the weight is 0.156.
// floor, unlike a plain cast, also finds the right cell for negative coordinates. cell must not be
// 0.
double Noise::Smooth(double x, double y, double cell) const
{
    double fx = x / cell, fy = y / cell;
    i32 x0 = static_cast<i32>(std::floor(fx)), y0 = static_cast<i32>(std::floor(fy));
    double tx = fx - x0, ty = fy - y0;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double top = At(x0, y0) + (At(x0 + 1, y0) - At(x0, y0)) * tx;
    double bottom = At(x0, y0 + 1) + (At(x0 + 1, y0 + 1) - At(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

void SetColour(cairo_t* cr, const Colour& colour, double alpha)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

// The scale is dropped before the caller strokes, so the line keeps an even width all round.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
    cairo_restore(cr);
}

// The radius is cut to half the shorter side, so 8 on a 20x6 box becomes 3, and a negative one
// becomes 0. The new sub-path keeps Cairo from drawing a line from the current point to the first
// arc.
void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    radius = std::max(0.0, std::min(radius, std::min(width, height) / 2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

// Clamps first, so that a shade above 1 turns to full light instead of running into the next
// channel. The alpha is full, so premultiplied and straight colour are the same here.
u32 Pack(double r, double g, double b)
{
    auto c = [](double v) { return static_cast<u32>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

// Fills an opaque surface pixel by pixel.
template <typename Shade>
cairo_surface_t* Paint(i32 width, i32 height, Shade shade)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    u8* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (i32 y = 0; y < height; ++y) {
        u32* row = reinterpret_cast<u32*>(data + static_cast<size_t>(y) * stride);
        for (i32 x = 0; x < width; ++x) {
            Colour c = shade(x, y);
            row[x] = Pack(c.r, c.g, c.b);
        }
    }
    // Cairo has to be told that the pixels were written behind its back before the surface serves
    // as a source.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

cairo_surface_t* ShadeSurface(i32 width, i32 height, const std::function<Colour(i32, i32)>& shade)
{
    return Paint(width, height, shade);
}

cairo_surface_t* MakeFeltTexture(const Style& style, i32 width, i32 height, const Colour& base, u32 seed)
{
    const double grain = style.Number("felt", "grain", 0.05);
    const double cloud = style.Number("felt", "cloud", 0.06);
    const double vignette = style.Number("felt", "vignette", 0.35);
    const double cell = style.Number("felt", "cloud_size", 48);
    const Noise noise(seed);
    const double cx = width / 2.0, cy = height / 2.0;
    return Paint(width, height, [&](i32 x, i32 y) {
        // Soft clouds of nap, a fine weave, and a light falling off toward the edges.
        double n = (noise.Smooth(x, y, cell) - 0.5) * 2 * cloud + (noise.Smooth(x, y, cell / 4) - 0.5) * cloud;
        // With the default settings the clouds change the shade by at most 0.09 either way. This
        // adds the weave: every third diagonal is lighter by 0.5 before grain scales it down. The
        // light below falls from 1 in the middle to 0.65 in the corners.
        double weave = ((x + y) % 3 == 0 ? 0.5 : 0) + noise.At(x, y) - 0.75;
        double dx = (x - cx) / cx, dy = (y - cy) / cy;
        double fall = 1 - vignette * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2), 1.2);
        double f = (1 + n + weave * grain) * fall;
        return Colour{base.r * f, base.g * f, base.b * f};
    });
}

cairo_surface_t* MakeWoodTexture(const Style& style, i32 width, i32 height, u32 seed, bool vertical)
{
    const Colour dark = style.Palette("wood_dark"), mid = style.Palette("wood"), light = style.Palette("wood_light");
    const double stripes = style.Number("wood", "stripes", 0.11);
    const double grain = style.Number("wood", "grain", 0.08);
    const Noise noise(seed);
    return Paint(width, height, [&](i32 px, i32 py) {
        // Swapping the coordinates lets the sums below treat the grain as running along x for both
        // directions.
        const i32 x = vertical ? py : px, y = vertical ? px : py;
        // Long rings along the grain, bent by slow noise, with fine streaks.
        double warp = noise.Smooth(x, y, 90) * 9 + noise.Smooth(x, y * 4, 30) * 2;
        // With stripes at 0.11 a ring comes round every 2.3 / 0.11, about 21, pixels. The
        // brightest part goes 0.5 * 1.4 = 0.7 of the way to the light colour.
        double ring = 0.5 + 0.5 * std::sin((y + warp) * stripes * 2 * M_PI / 2.3);
        double streak = (noise.Smooth(x * 0.08, y * 3, 1.0) - 0.5) * 2 * grain;
        Colour c = ring < 0.5 ? Mix(dark, mid, ring * 2) : Mix(mid, light, (ring - 0.5) * 1.4);
        double f = 1 + streak;
        return Colour{c.r * f, c.g * f, c.b * f};
    });
}

void FillWoodFrame(cairo_t* cr, const Style& style, i32 width, i32 height, double frame, u32 seed)
{
    const double w = width, h = height;
    cairo_save(cr);
    // The caller's path becomes the clip, which also clears it for the trapezoids. The first pass
    // fills those at the top and bottom with level grain, the second those at the left and right
    // with upright grain.
    cairo_clip(cr);
    for (int side = 0; side < 2; ++side) {
        cairo_surface_t* wood = MakeWoodTexture(style, width, height, seed + side, side == 1);
        cairo_save(cr);
        auto quad = [cr](double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_line_to(cr, x2, y2);
            cairo_line_to(cr, x3, y3);
            cairo_close_path(cr);
        };
        if (side == 0) {
            quad(0, 0, w, 0, w - frame, frame, frame, frame);
            quad(0, h, w, h, w - frame, h - frame, frame, h - frame);
        } else {
            quad(0, 0, frame, frame, frame, h - frame, 0, h);
            quad(w, 0, w - frame, frame, w - frame, h - frame, w, h);
        }
        cairo_set_source_surface(cr, wood, 0, 0);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_surface_destroy(wood);
    }
    // Where the two grains meet, a darker seam.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, 1);
    for (double cx : {0.0, w})
        for (double cy : {0.0, h}) {
            // A seam runs inward from its corner by the frame's width both ways; a coordinate of 0
            // is the left or top side, so the step there is positive.
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + (cx ? -frame : frame), cy + (cy ? -frame : frame));
        }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

namespace {

struct LoadedFont {
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

FT_Library& Library()
{
    static FT_Library library = nullptr;
    return library;
}

std::map<std::string, LoadedFont>& Fonts()
{
    static std::map<std::string, LoadedFont> fonts;
    return fonts;
}

std::mutex& FontLock()
{
    static std::mutex lock;
    return lock;
}

// Loads a font at its first use and hands out the same face after that. The map owns the
// reference, so callers must not destroy it. A file that fails leaves an entry without a face, and
// the next call tries it again.
cairo_font_face_t* FontFace(const std::string& file)
{
    std::lock_guard<std::mutex> hold(FontLock());
    LoadedFont& font = Fonts()[file];
    if (font.cairoFace)
        return font.cairoFace;
    if (!Library() && FT_Init_FreeType(&Library()) != 0)
        return nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &font.face) != 0)
        return nullptr;
    font.cairoFace = cairo_ft_font_face_create_for_ft_face(font.face, 0);
    // Cairo may keep the face in its caches after we let go of it: it frees the FreeType face
    // itself when it is done.
    static cairo_user_data_key_t key;
    cairo_font_face_set_user_data(font.cairoFace, &key, font.face,
                                  [](void* face) { FT_Done_Face(static_cast<FT_Face>(face)); });
    return font.cairoFace;
}

}  // namespace

cairo_font_face_t* StyleFontFace(const Style& style, const std::string& role) { return FontFace(style.FontFile(role)); }

// Centres by the advance width, not by the inked shape. An unreadable font or an empty text draws
// nothing and answers 0, with no error raised.
double DrawText(cairo_t* cr, const Style& style, const std::string& role, double size, const std::string& text,
                double x, double y, const Colour& colour, bool shadow)
{
    cairo_font_face_t* face = FontFace(style.FontFile(role));
    if (!face || text.empty())
        return 0;
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    double left = x - extents.x_advance / 2;
    if (shadow) {
        SetColour(cr, style.Palette("shadow"), 0.55);
        cairo_move_to(cr, left + 1.5, y + 2);
        cairo_show_text(cr, text.c_str());
    }
    SetColour(cr, colour);
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
    return extents.x_advance;
}

// The order matters. First the map's references go, then Cairo drops its caches, which lets the
// hook set in FontFace release the faces, and FreeType closes last because a face must not outlive
// its library. No lock is taken, so no other thread may still be drawing text.
void ReleaseFonts()
{
    for (auto& [file, font] : Fonts())
        if (font.cairoFace)
            cairo_font_face_destroy(font.cairoFace);
    Fonts().clear();
    cairo_debug_reset_static_data();
    if (Library())
        FT_Done_FreeType(Library());
    Library() = nullptr;
}

void SetVerticalGradient(cairo_t* cr, double y, double height, const Colour& top, const Colour& bottom)
{
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + height);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    // The context holds its own reference to the pattern, so this one can go at once.
    cairo_pattern_destroy(fill);
}

// An image drawn into a Cairo context at (x, y).
void PaintImage(cairo_t* cr, const Image& image, double x, double y)
{
    // Builds a surface of premultiplied pixels, the reverse of ToImage, and paints with it.
    // Multiplying by alpha is needed because Cairo would otherwise show half-clear pixels too
    // bright.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    u8* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (i32 row = 0; row < image.height; ++row)
        for (i32 col = 0; col < image.width; ++col) {
            const u8* p = &image.rgba[(static_cast<size_t>(row) * image.width + col) * 4];
            const u32 a = p[3];
            u32* out = reinterpret_cast<u32*>(data + static_cast<size_t>(row) * stride) + col;
            *out = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
        }
    cairo_surface_mark_dirty(surface);
    cairo_set_source_surface(cr, surface, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(surface);
}
