/*
 * Wraps a cairo image surface for drawing shapes and text, and hands back the pixels as
 * straight-alpha RGBA bytes. LoadFonts fills a face table shared by the whole file, and SetFont
 * reads it, so loading must succeed before text is drawn. Colours set through Colour or SetSource
 * are first snapped to a coarse grid. Take copies the finished pixels, and UnloadFonts comes last,
 * once no Canvas is alive.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <algorithm>
#include <map>
#include <vector>

namespace cardart {

namespace {

struct FaceFile {
    Font font;
    const char* file;
};
constexpr FaceFile kFaceFiles[] = {
    {Font::SerifBold, "DejaVuSerif-Bold.ttf"},
    {Font::SerifCondensedBold, "DejaVuSerifCondensed-Bold.ttf"},
    {Font::SerifItalic, "DejaVuSerif-Italic.ttf"},
    {Font::SansBold, "DejaVuSans-Bold.ttf"},
    {Font::SansCondensedBold, "DejaVuSansCondensed-Bold.ttf"},
    {Font::Sans, "DejaVuSans.ttf"},
    {Font::SansCondensed, "DejaVuSansCondensed.ttf"},
};
constexpr const char* kFontFolders[] = {
    "/usr/share/fonts/truetype/dejavu/",
    "/usr/share/fonts/dejavu/",
    "/usr/local/share/fonts/dejavu/",
};

FT_Library g_library = nullptr;
std::map<Font, cairo_font_face_t*> g_faces;
// Kept beside g_faces because a cairo face made from an FT_Face does not own it; UnloadFonts has
// to release both.
std::vector<FT_Face> g_ftFaces;

} // namespace

// Linear blend: t = 0 gives a and t = 1 gives b. t is not clamped, so values outside 0 to 1
// extrapolate.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Snapped(Rgb c)
{
    // Cells are 4 levels wide in red and green and 8 in blue.
    auto centre = [](double v, int cell) {
        // Out-of-range input is clamped first. Full white in red gives 255 / 4 * 4 + 2 = 254, in
        // blue 255 / 8 * 8 + 4 = 252; zero becomes 2 or 4, so pure black and white never come out.
        const int level = std::clamp(static_cast<int>(std::lround(v * 255)), 0, 255);
        return (level / cell * cell + cell / 2) / 255.0;
    };
    return {centre(c.r, 4), centre(c.g, 4), centre(c.b, 8)};
}

void SetSource(cairo_t* cr, Rgb c, double alpha)
{
    const Rgb s = Snapped(c);
    cairo_set_source_rgba(cr, s.r, s.g, s.b, alpha);
}

bool LoadFonts(std::string* error)
{
    if (!g_faces.empty())
        return true;
    if (FT_Init_FreeType(&g_library) != 0) {
        *error = "FreeType could not start";
        return false;
    }
    for (const FaceFile& f : kFaceFiles) {
        FT_Face face = nullptr;
        for (const char* folder : kFontFolders) {
            const std::string path = std::string(folder) + f.file;
            if (FT_New_Face(g_library, path.c_str(), 0, &face) == 0)
                break;
            // Keeps the null test after the loop valid when no folder has the file.
            face = nullptr;
        }
        if (!face) {
            *error = std::string("font not found: ") + f.file + " (install fonts-dejavu-core and fonts-dejavu-extra)";
            return false;
        }
        g_ftFaces.push_back(face);
        g_faces[f.font] = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
    return true;
}

void UnloadFonts()
{
    for (auto& [font, face] : g_faces)
        cairo_font_face_destroy(face);
    g_faces.clear();
    // Cairo's caches can still hold scaled fonts that use the FreeType faces, so they are emptied
    // before FT_Done_Face. The reset expects all cairo objects to be destroyed already.
    cairo_debug_reset_static_data();
    for (FT_Face face : g_ftFaces)
        FT_Done_Face(face);
    g_ftFaces.clear();
    if (g_library)
        FT_Done_FreeType(g_library);
    g_library = nullptr;
}

// Members initialise in declaration order, so the class must declare m_surface before m_cr.
Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface))
{
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
    cairo_font_options_t* options = cairo_font_options_create();
    // Grey rather than subpixel smoothing keeps coloured fringes out of the text.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(m_cr, options);
    cairo_font_options_destroy(options);
}

Canvas::~Canvas()
{
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

Image Canvas::Take() const
{
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(m_surface);
    Image image;
    image.width = m_width;
    image.height = m_height;
    image.rgba.resize(static_cast<size_t>(m_width) * m_height * 4);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < m_width; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* out = &image.rgba[(static_cast<size_t>(y) * m_width + x) * 4];
            // Cairo stores colour multiplied by alpha; this divides it out with rounding. With a =
            // 128 and c = 64, (16320 + 64) / 128 = 128. Zero alpha yields 0 and avoids dividing by
            // zero.
            auto straight = [a](unsigned c) { return a ? static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)) : 0; };
            out[0] = straight((p >> 16) & 0xFF);
            out[1] = straight((p >> 8) & 0xFF);
            out[2] = straight(p & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

void Canvas::Colour(Rgb c, double alpha) const { SetSource(m_cr, c, alpha); }

void Canvas::SetFont(Font font, double size) const
{
    // at() throws std::out_of_range if the font was not loaded.
    cairo_set_font_face(m_cr, g_faces.at(font));
    cairo_set_font_size(m_cr, size);
}

double Canvas::TextWidth(const std::string& text) const
{
    cairo_text_extents_t e;
    cairo_text_extents(m_cr, text.c_str(), &e);
    // The advance includes side bearings and trailing spaces, unlike the ink width CentredText
    // uses.
    return e.x_advance;
}

double Canvas::InkTop(const std::string& text) const
{
    cairo_text_extents_t e;
    cairo_text_extents(m_cr, text.c_str(), &e);
    // y_bearing is negative for ink above the baseline, so the result is the height above it.
    return -e.y_bearing;
}

// Centres the ink, not the advance: with x = 50, x_bearing = 1 and width = 10 the pen starts at 44
// and the ink spans 45 to 55.
void Canvas::CentredText(const std::string& text, double x, double baseline) const
{
    cairo_text_extents_t e;
    cairo_text_extents(m_cr, text.c_str(), &e);
    // The ink starts on a whole pixel, so that small indices stay sharp.
    cairo_move_to(m_cr, std::round(x - e.x_bearing - e.width / 2), baseline);
    cairo_show_text(m_cr, text.c_str());
}

// Only adds a path; the caller fills or strokes it. cairo_arc draws the straight edges by joining
// each arc to the last. r should not exceed half the shorter side.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Without this, a line would run from any current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

} // namespace cardart
