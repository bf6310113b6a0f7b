/*
 * Builds the 78 pictures of the Crazy sheet as a vector indexed by cel number. DrawCrazySheet lays
 * down the 52 plain faces and a back, then adds action cards from DrawSpecial, which takes a
 * finished face and paints a badge over its middle. Cels that are still empty at the end become
 * blank pictures of the card's size.
 */
#include "CrazySheet.h"

#include "Backs.h"
#include "Faces.h"
#include "FaceStyles.h"
#include "Suits.h"

#include <cmath>
#include <string>

namespace cardart {

namespace {

constexpr int kFaceSet = 2800;
constexpr int kSheetCels = 78;
// The sheet's suit order and the first cel of each.
constexpr int kSuits[] = {kSpades, kClubs, kDiamonds, kHearts};

enum class Badge { DrawTwo, Skip, DrawFive, Reverse };

// The face under a badge in the card's middle: a red disc in a gold ring with the effect on it.
Image DrawSpecial(const FaceStyle& style, int rank, int suit, Badge badge)
{
    const Image face = DrawFace(style, rank, suit);
    Canvas canvas(kCardWidth, kCardHeight);
    cairo_t* cr = canvas.cr();
    // The face, its straight alpha made premultiplied for Cairo.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, face.width, face.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            const std::uint8_t* p = &face.rgba[static_cast<size_t>((y * face.width + x) * 4)];
            // Cairo's ARGB32 pixel is one 32-bit word with alpha in the top byte, so whole words
            // are written, and rows are stepped by the surface's own stride. Colours are scaled by
            // alpha: red 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
            std::uint32_t* out = reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
            const unsigned a = p[3];
            *out = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    // Cairo must be told that the pixels were changed behind its back before it reads them.
    cairo_surface_mark_dirty(surface);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    // The context holds its own reference to the source, so this gives up just the local one.
    cairo_surface_destroy(surface);

    const double cx = kCardWidth / 2.0, cy = kCardHeight / 2.0 + 2, r = 14;
    // The red disc of radius 14 covers all but a ring 2 units wide of this gold one.
    cairo_arc(cr, cx, cy, r + 2, 0, 2 * M_PI);
    canvas.Colour(Hex(0xC8A046));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    canvas.Colour(Hex(0x8E2424));
    cairo_fill(cr);
    canvas.Colour(Hex(0xFFF8E6));
    switch (badge) {
    case Badge::DrawTwo:
    case Badge::DrawFive:
        canvas.SetFont(Font::SansBold, 13);
        canvas.CentredText(badge == Badge::DrawTwo ? "+2" : "+5", cx, cy + 5);
        break;
    case Badge::Skip:
        cairo_set_line_width(cr, 2.5);
        cairo_arc(cr, cx, cy, 8, 0, 2 * M_PI);
        // The slash ends at 5.6 both ways, about 8 * cos 45 degrees, so it meets the circle.
        cairo_move_to(cr, cx - 5.6, cy + 5.6);
        cairo_line_to(cr, cx + 5.6, cy - 5.6);
        cairo_stroke(cr);
        break;
    case Badge::Reverse:
        cairo_set_line_width(cr, 2.2);
        for (int half = 0; half < 2; ++half) {
            // The arcs start at 198 and 18 degrees and sweep 135, leaving gaps of 45 for the
            // arrowheads.
            const double a0 = half == 0 ? M_PI * 1.1 : M_PI * 0.1;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, 8, a0, a0 + M_PI * 0.75);
            cairo_stroke(cr);
            const double a = a0 + M_PI * 0.75;
            const double hx = cx + 8 * std::cos(a), hy = cy + 8 * std::sin(a);
            // The direction of travel at the arc's end, along which the arrow's tip is set 4 units
            // ahead.
            const double tx = -std::sin(a), ty = std::cos(a);
            cairo_move_to(cr, hx + tx * 4, hy + ty * 4);
            cairo_line_to(cr, hx + std::cos(a) * 3.5, hy + std::sin(a) * 3.5);
            cairo_line_to(cr, hx - std::cos(a) * 3.5, hy - std::sin(a) * 3.5);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        break;
    }
    return canvas.Take();
}

} // namespace

std::vector<Image> DrawCrazySheet(int backCel)
{
    const FaceStyle& style = StyleOfFaceSet(kFaceSet);
    std::vector<Image> cels(kSheetCels);
    // The queen of diamonds, for example, lands in cel 2 * 13 + 12 - 1 = 37.
    for (int i = 0; i < 4; ++i)
        for (int rank = 1; rank <= 13; ++rank)
            cels[static_cast<size_t>(i * 13 + rank - 1)] = DrawFace(style, rank, kSuits[i]);
    // backCel must lie between 0 and 77. The action cards are written later and would replace a
    // back placed in their cels.
    cels[static_cast<size_t>(backCel)] = DrawBack(BackViews().front());
    for (int i = 0; i < 4; ++i) {
        const int suit = kSuits[i];
        cels[static_cast<size_t>(53 + i)] = DrawSpecial(style, 2, suit, Badge::DrawTwo);
        cels[static_cast<size_t>(69 + i)] = DrawSpecial(style, 11, suit, Badge::Skip);
        cels[static_cast<size_t>(74 + i)] = DrawSpecial(style, 13, suit, Badge::Reverse);
    }
    cels[73] = DrawSpecial(style, 12, kSpades, Badge::DrawFive);
    // The unused cels: empty pictures of the card's size.
    for (Image& cel : cels)
        if (cel.rgba.empty())
            cel = Canvas(kCardWidth, kCardHeight).Take();
    return cels;
}

} // namespace cardart
