/*
 * Draws the card backs, the stack under a pile's top card and the mark for an empty place, each on
 * its own Canvas and returned as an Image. DrawBack looks up a row of kBacks by view number, clips
 * and scales the inner area, and has DrawPattern run the function for the row's pattern. The
 * pattern functions work from the origin in scaled units and often draw past w and h, relying on
 * the clip to trim them. Frame and card edge are stroked after the pattern so that they lie over
 * its cut border.
 */
#include "Backs.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Faces.h"
#include "Suits.h"

namespace cardart {

namespace {

// A new value needs a drawing function and a case in DrawPattern. The switch has no default, so a
// value without a case would leave the card with its plain fill.
enum class Pattern {
    Lattice,
    Medallion,
    Gingham,
    Sunburst,
    NightSky,
    Scales,
    Honeycomb,
    Waves,
    Argyle,
    Tartan,
    Chevron,
    Fans,
    Dots,
    Suits,
    Compass,
    Herringbone,
    Rings,
    Flowers,
    Crosshatch,
    Stripes,
    Mosaic,
    Frames,
    Quatrefoil,
    Checker,
    Snowflakes,
    Leaves,
};

// One row of the table below. Base is mostly the ground colour, while ink and accent mean whatever
// the pattern function makes of them.
struct Back {
    int view;
    Pattern pattern;
    Rgb base;
    Rgb ink;
    Rgb accent;
    bool border; // a cream margin round the pattern
    // Read only by Lattice, which then adds the oval with the suits; it has nothing to do with
    // Pattern::Medallion. Rows that leave it out get none.
    bool medallion = false;
};

// BackViews lists the backs in this order. View numbers must be unique, because BackOf stops at
// the first match.
const Back kBacks[] = {
    {3100300, Pattern::Lattice, Hex(0x1E3A7B), Hex(0xDCE4F5), Hex(0xE8C15A), true, true},
    {3100301, Pattern::Medallion, Hex(0x9E1B2C), Hex(0xF4D9B0), Hex(0xE2B54A), true},
    {3100350, Pattern::Gingham, Hex(0xF7F2E4), Hex(0x1F7A4A), Hex(0x145A35), true},
    {3100351, Pattern::Sunburst, Hex(0xD9661E), Hex(0xF2B33D), Hex(0xFFF1C9), true},
    {3100352, Pattern::NightSky, Hex(0x14204A), Hex(0xF6F0D0), Hex(0x324A8C), false},
    {3100353, Pattern::Scales, Hex(0x11656B), Hex(0x7FCBC4), Hex(0xE9F5F2), true},
    {3100354, Pattern::Honeycomb, Hex(0xC98A16), Hex(0xFAD77A), Hex(0x7A4E0C), true},
    {3100355, Pattern::Waves, Hex(0x1C5D99), Hex(0xBFE0F5), Hex(0x0E3A66), true},
    {3100356, Pattern::Argyle, Hex(0x6E1A2E), Hex(0xA8A39A), Hex(0xF1E6D0), true},
    {3100357, Pattern::Tartan, Hex(0xA3162A), Hex(0x184A2C), Hex(0xF0C94A), false},
    {3100358, Pattern::Chevron, Hex(0x4B2A7B), Hex(0xB9A2E0), Hex(0xF2ECFA), true},
    {3100359, Pattern::Fans, Hex(0x15171C), Hex(0xD6AE52), Hex(0x2A2D35), false},
    {3100360, Pattern::Dots, Hex(0xC8203A), Hex(0xFFF4E6), Hex(0x8E1226), true},
    // The default back.
    {3100361, Pattern::Lattice, Hex(0xB3192B), Hex(0xF7D9D0), Hex(0xFFF3E8), true, true},
    {3100362, Pattern::Suits, Hex(0x1E6A3A), Hex(0xD6EBD9), Hex(0xF3D36A), true},
    {3100363, Pattern::Compass, Hex(0x183152), Hex(0xE3C36F), Hex(0xD7E2F0), true},
    {3100364, Pattern::Herringbone, Hex(0x6B4A2E), Hex(0xA8805A), Hex(0x3E2A19), true},
    {3100365, Pattern::Rings, Hex(0x0F6E78), Hex(0xE6F4F1), Hex(0xF2C14E), true},
    {3100366, Pattern::Flowers, Hex(0xE7A1B0), Hex(0xB8325A), Hex(0x3E8A4E), true},
    {3100367, Pattern::Crosshatch, Hex(0x2C5BA8), Hex(0xCFE0F7), Hex(0x17346B), true},
    {3100368, Pattern::Stripes, Hex(0x2E6B2F), Hex(0x8DBF6A), Hex(0x1B401C), true},
    {3100369, Pattern::Mosaic, Hex(0x2F6E8E), Hex(0xE0A23A), Hex(0xB8463A), false},
    {3100370, Pattern::Frames, Hex(0x1D1A16), Hex(0xD2A84A), Hex(0x7E1F24), false},
    {3100371, Pattern::Quatrefoil, Hex(0x5A2150), Hex(0xC28BB8), Hex(0xF0DCEA), true},
    {3100372, Pattern::Checker, Hex(0x1B1B1E), Hex(0xB5152B), Hex(0xF2E6D0), true},
    {3100373, Pattern::Snowflakes, Hex(0x5E9BD1), Hex(0xFFFFFF), Hex(0x2D6BA6), true},
    {3100374, Pattern::Leaves, Hex(0x7A3B14), Hex(0xE08A2E), Hex(0xC9461F), true},
    {3100375, Pattern::Lattice, Hex(0x1E5E3A), Hex(0xCFE6CF), Hex(0xE8C15A), true},
};

// Fills the margin of bordered backs and lightens their frame line.
const Rgb kCream = Hex(0xFBF6EA);

// A small fixed sequence, so that scattered motifs land in the same places on every build.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : m_state(seed) {}
    // Returns a value from 0 up to but not including 1: the top 24 bits of the state divided by 2
    // to the 24th. A state of 0x80000000 gives 0.5. The unsigned arithmetic wraps by definition,
    // so the sequence is the same on every platform.
    double Next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / 16777216.0;
    }

private:
    std::uint32_t m_state;
};

// Sets the colour and leaves the path alone, for callers that fill with the path preserved and
// then stroke it.
void Set(cairo_t* cr, Rgb c, double alpha = 1.0) { SetSource(cr, c, alpha); }

// Covers the whole clipped area, whatever path is current.
void Paint(cairo_t* cr, Rgb c)
{
    SetSource(cr, c);
    cairo_paint(cr);
}

// Motifs on a grid whose every other row is shifted by half a column.
template <class Draw> void Staggered(double w, double h, double dx, double dy, int firstRow, int firstCol, Draw draw)
{
    // With dx 10, row 0 draws at 0, 10, 20 and row 1 at 5, 15, 25. Row -1 has remainder -1, which
    // still counts as odd, so starting above the area keeps the stagger. Motifs reaching in from
    // the top or left need a first row or column of -1.
    for (int row = firstRow; row * dy < h + dx; ++row)
        for (int col = firstCol; col * dx < w + dx; ++col)
            draw(col * dx + (row % 2 ? dx / 2 : 0), row * dy, row, col);
}

// From the base colour at the top to the accent at the bottom.
void PaintSky(cairo_t* cr, const Back& b, double h)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, b.base.r, b.base.g, b.base.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, b.accent.r, b.accent.g, b.accent.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to the gradient, so this one is released here.
    cairo_pattern_destroy(sky);
}

// Uses up the current path, so whatever was gathered before the call is filled once, in one
// colour, and the next motif starts empty.
void FillWith(cairo_t* cr, Rgb c, double alpha = 1.0)
{
    SetSource(cr, c, alpha);
    cairo_fill(cr);
}

// Also uses up the path. The colour and line width stay set in the context afterwards.
void StrokeWith(cairo_t* cr, Rgb c, double width, double alpha = 1.0)
{
    SetSource(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Circle(cairo_t* cr, double x, double y, double r)
{
    // Without a new sub-path the arc would be joined to the previous point by a straight line.
    // This lets callers gather many circles in one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// Places 2 * points corners at equal angles, outer and inner radius in turn. Since y grows
// downwards, the default turn of -90 degrees puts the first point at the top.
void Star(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn = -M_PI / 2)
{
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = turn + i * M_PI / points;
        if (i == 0)
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The patterns fill the area (w x h from the origin) that the caller has clipped.

void Lattice(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cell = 7.0;
    // Lines x - y and x + y at whole cells cross on the half-cell points whose coordinates add
    // up to an even number; the diamonds between them sit on the odd ones.
    for (int j = -1; j * cell / 2 < h + cell; ++j)
        for (int i = -1; i * cell / 2 < w + cell; ++i) {
            if ((i + j) % 2 == 0)
                continue;
            // The half diagonal is 3.5 - 1.3 = 2.2, which leaves a band of base colour between
            // neighbouring diamonds.
            const double x = i * cell / 2, y = j * cell / 2, r = cell / 2 - 1.3;
            cairo_move_to(cr, x, y - r);
            cairo_line_to(cr, x + r, y);
            cairo_line_to(cr, x, y + r);
            cairo_line_to(cr, x - r, y);
            cairo_close_path(cr);
        }
    FillWith(cr, Mix(b.base, Hex(0x000000), 0.2));
    // The lines lean by the full height h, so they must start well outside both sides to cover the
    // corners.
    for (double d = -2 * h; d < w + 2 * h; d += cell) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - h, h);
    }
    StrokeWith(cr, b.ink, 0.75, 0.8);
    for (int j = 0; j * cell / 2 < h + cell; ++j)
        for (int i = 0; i * cell / 2 < w + cell; ++i)
            if ((i + j) % 2 == 0)
                Circle(cr, i * cell / 2, j * cell / 2, 0.85);
    FillWith(cr, b.accent);
    if (!b.medallion)
        return;
    // An oval cartouche with the four suits.
    const double cx = w / 2, cy = h / 2;
    // A unit circle is stretched into an oval, and the scale is undone before stroking. The path
    // keeps its shape, while the outline gets an even width instead of a stretched one.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 15, 20);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    Set(cr, b.accent);
    cairo_fill_preserve(cr);
    StrokeWith(cr, b.base, 1.6);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 12.5, 17.5);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    StrokeWith(cr, b.base, 0.5);
    // Offsets from the centre for suits 1 to 4: top, right, bottom, left.
    const double place[4][2] = {{0, -8}, {6, 0}, {0, 8}, {-6, 0}};
    for (int i = 0; i < 4; ++i) {
        SuitPath(cr, i + 1, SuitLook::Traditional, cx + place[i][0], cy + place[i][1], 7.0);
        FillWith(cr, b.base);
    }
}

void Medallion(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cx = w / 2, cy = h / 2;
    // Fine radial rays behind a rosette of petals and rings.
    for (int i = 0; i < 72; ++i) {
        // Seventy-two rays lie 5 degrees apart; the clip trims what runs past the area.
        const double a = i * M_PI / 36;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 90 * std::cos(a), cy + 90 * std::sin(a));
    }
    StrokeWith(cr, b.ink, 0.6, 0.18);
    for (double r : {27.0, 23.5}) {
        Circle(cr, cx, cy, r);
        StrokeWith(cr, b.accent, r > 25 ? 1.2 : 0.6);
    }
    for (int i = 0; i < 12; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Each petal is drawn pointing up and turned by 30 degrees more than the last. Points are
        // transformed as they are added, so the petals stay in place after the restore and are
        // filled together.
        cairo_rotate(cr, i * M_PI / 6);
        cairo_move_to(cr, 0, -3);
        cairo_curve_to(cr, 5.5, -8, 4.5, -17, 0, -21);
        cairo_curve_to(cr, -4.5, -17, -5.5, -8, 0, -3);
        cairo_restore(cr);
    }
    FillWith(cr, b.ink);
    for (int i = 0; i < 12; ++i) {
        // The extra 15 degrees puts the beads between the petals. They share one fill with the
        // centre disc.
        const double a = i * M_PI / 6 + M_PI / 12;
        Circle(cr, cx + 15 * std::cos(a), cy + 15 * std::sin(a), 1.6);
    }
    Circle(cr, cx, cy, 4.0);
    FillWith(cr, b.accent);
    // Corner fans.
    for (int corner = 0; corner < 4; ++corner) {
        // Corners 0 to 3 are top left, top right, bottom left and bottom right. The clip leaves a
        // quarter of each circle, at radii 6, 10 and 14.
        const double x = corner % 2 ? w : 0, y = corner / 2 ? h : 0;
        for (double r = 6; r <= 14; r += 4) {
            Circle(cr, x, y, r);
            StrokeWith(cr, b.ink, 1.0, 0.7);
        }
    }
}

// Lays 6-unit stripes every 12 units, first upright, then level. The two directions are filled
// separately so that the ink builds up where they cross: two layers at 0.45 cover 1 - 0.55 * 0.55,
// about 0.70. In a single path the crossings would be no darker than the stripes.
void Gingham(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cell = 6.0;
    for (double x = 0; x < w; x += cell * 2)
        cairo_rectangle(cr, x, 0, cell, h);
    FillWith(cr, b.ink, 0.45);
    for (double y = 0; y < h; y += cell * 2)
        cairo_rectangle(cr, 0, y, w, cell);
    FillWith(cr, b.ink, 0.45);
    for (double x = 0; x < w; x += cell * 2)
        for (double y = 0; y < h; y += cell * 2)
            cairo_rectangle(cr, x, y, cell, cell);
    FillWith(cr, b.accent, 0.55);
}

void Sunburst(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cx = w / 2, cy = h / 2;
    // Steps by two, so 16 wedges of 11.25 degrees alternate with equally wide gaps of base colour.
    for (int i = 0; i < 32; i += 2) {
        const double a0 = i * M_PI / 16, a1 = (i + 1) * M_PI / 16;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 90 * std::cos(a0), cy + 90 * std::sin(a0));
        cairo_line_to(cr, cx + 90 * std::cos(a1), cy + 90 * std::sin(a1));
        cairo_close_path(cr);
    }
    FillWith(cr, b.ink);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 22);
    cairo_pattern_add_color_stop_rgba(glow, 0, b.accent.r, b.accent.g, b.accent.b, 1);
    // The outer stop keeps the accent's colour and only drops its alpha to 0. Beyond radius 22 the
    // gradient stays transparent, so painting the whole area changes nothing there.
    cairo_pattern_add_color_stop_rgba(glow, 1, b.accent.r, b.accent.g, b.accent.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    Star(cr, cx, cy, 11, 5, 8);
    Set(cr, b.accent);
    cairo_fill_preserve(cr);
    StrokeWith(cr, b.base, 0.8);
}

void NightSky(cairo_t* cr, const Back& b, double w, double h)
{
    PaintSky(cr, b, h);
    Scatter scatter(7);
    for (int i = 0; i < 46; ++i) {
        // Every star takes its numbers in the order x, y, radius and then opacity. An extra draw
        // anywhere would move all the stars that follow.
        const double x = scatter.Next() * w, y = scatter.Next() * h, r = 0.35 + scatter.Next() * 0.6;
        Circle(cr, x, y, r);
        FillWith(cr, b.ink, 0.5 + scatter.Next() * 0.5);
    }
    for (const auto& s : {std::pair{12.0, 20.0}, std::pair{50.0, 14.0}, std::pair{18.0, 70.0}, std::pair{52.0, 78.0}}) {
        Star(cr, s.first, s.second, 3.2, 1.1, 4);
        FillWith(cr, b.ink);
    }
    // A crescent moon: a disc less an offset disc.
    cairo_save(cr);
    // The disc becomes the clip, which uses up the path, so it is drawn a second time to be
    // filled. The clip keeps the offset disc below from painting over stars outside the moon.
    Circle(cr, w / 2 + 2, h / 2, 13);
    cairo_clip(cr);
    Circle(cr, w / 2 + 2, h / 2, 13);
    FillWith(cr, b.ink);
    Circle(cr, w / 2 + 8, h / 2 - 4, 11.5);
    // The sky is a gradient, and halfway between its two colours matches it closely at mid height,
    // where the moon stands.
    FillWith(cr, Mix(b.base, b.accent, 0.5));
    cairo_restore(cr);
}

void Scales(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double r = 5.0;
    // With y growing downwards, the arc from 0 to pi is the lower half of the disc. Rows are 4.5
    // apart and the radius is 5, so each row overlaps the one before.
    Staggered(w, h, 2 * r, r * 0.9, 0, -1, [&](double x, double y, int row, int col) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, M_PI);
        // The three shades take 0.25, 0.40 or 0.55 of the ink. Row 0, column -1 has remainder -1
        // and would get 0.10, but that scale lies wholly left of the area.
        Set(cr, Mix(b.base, b.ink, 0.25 + 0.15 * ((row + col) % 3)));
        cairo_fill_preserve(cr);
        StrokeWith(cr, b.accent, 0.7, 0.9);
    });
}

void Honeycomb(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    // Hexagons of side s standing on a corner are s * sqrt(3) wide, and their rows are 1.5 * s
    // apart. With 4.6 that is about 7.97 by 6.9.
    const double s = 4.6, dx = s * std::sqrt(3.0), dy = s * 1.5;
    Staggered(w, h, dx, dy, -1, -1, [&](double x, double y, int, int) {
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts a corner at the top and bottom of each cell, as the
            // spacing requires. Taking 0.6 off the radius leaves the walls between the cells.
            const double a = M_PI / 6 + i * M_PI / 3;
            const double px = x + (s - 0.6) * std::cos(a), py = y + (s - 0.6) * std::sin(a);
            i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
        }
        cairo_close_path(cr);
    });
    Set(cr, b.ink);
    cairo_fill_preserve(cr);
    StrokeWith(cr, b.accent, 0.6, 0.6);
}

void Waves(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    for (double y = -4; y < h + 6; y += 4.5) {
        // Recovers the row number from y: -4 gives 0 and 0.5 gives 1. It shifts the phase by 0.9 a
        // row and makes every third wave the bold one.
        const int row = static_cast<int>((y + 4) / 4.5);
        for (double x = 0; x <= w + 1; x += 1) {
            const double py = y + 1.8 * std::sin(x * 0.42 + row * 0.9);
            x == 0 ? cairo_move_to(cr, x, py) : cairo_line_to(cr, x, py);
        }
        StrokeWith(cr, row % 3 == 0 ? b.ink : Mix(b.base, b.ink, 0.45), row % 3 == 0 ? 1.3 : 0.8, row % 3 == 0 ? 1.0 : 0.8);
    }
}

void Argyle(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cw = 16.0, ch = 22.0;
    for (int row = -1; row * ch / 2 < h + ch; ++row)
        for (int col = -1; col * cw < w + cw; ++col) {
            // Only even rows carry diamonds, one full height apart. Row 0 stands at x 0, 16, 32
            // and y 0; row 2 is shifted to x 8, 24, 40 at y 22.
            if (row % 2)
                continue;
            const double x = col * cw + (row % 4 ? cw / 2 : 0), y = row * ch / 2;
            cairo_move_to(cr, x, y - ch / 2);
            cairo_line_to(cr, x + cw / 2, y);
            cairo_line_to(cr, x, y + ch / 2);
            cairo_line_to(cr, x - cw / 2, y);
            cairo_close_path(cr);
        }
    FillWith(cr, b.ink);
    const double dash[] = {2.0, 1.6};
    cairo_set_dash(cr, dash, 2, 0);
    for (double d = -2 * h; d < w + 2 * h; d += cw) {
        cairo_move_to(cr, d, 0);
        // Over the full height the line moves h * 16 / 22 sideways, the same slope as the
        // diamonds' edges, so the dashed lines run parallel to them.
        cairo_line_to(cr, d + h * cw / ch, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h * cw / ch, 0);
    }
    StrokeWith(cr, b.accent, 0.7);
    // The dash setting lasts in the context, so it is cleared before anything else is stroked.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Tartan(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    struct Band {
        double at, width;
        Rgb colour;
        double alpha;
    };
    const Band bands[] = {{0, 9, b.ink, 0.7}, {12, 2, Hex(0x101820), 0.7}, {16, 1, b.accent, 0.9},
                          {19, 2, Hex(0x101820), 0.7}, {22, 5, b.ink, 0.45}};
    const double repeat = 30;
    // The bound is a fixed 100 and not taken from w or h. The last set starts at 90 and ends at
    // 117; a larger area would show bare base colour beyond that.
    for (double offset = -repeat; offset < 100; offset += repeat)
        for (const Band& band : bands) {
            cairo_rectangle(cr, offset + band.at, 0, band.width, h);
            // Every band is filled on its own so that crossings deepen, as in woven cloth. The
            // widest has alpha 0.7 * 0.75 = 0.525, and two of them cover about 0.77 where they
            // cross.
            FillWith(cr, band.colour, band.alpha * 0.75);
            cairo_rectangle(cr, 0, offset + band.at, w, band.width);
            FillWith(cr, band.colour, band.alpha * 0.75);
        }
    // The twill shows as fine diagonal hatching.
    for (double d = -h; d < w + h; d += 2.0) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
    }
    StrokeWith(cr, Hex(0x000000), 0.6, 0.07);
}

void Chevron(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double step = 9.0, peak = 5.0;
    int row = 0;
    // Rows lie half a step, 4.5 units, apart and alternate between a thin accent line and a bold
    // ink line. Each zigzag rises 4 units over 5.
    for (double y = -step; y < h + step; y += step / 2, ++row) {
        for (double x = -peak; x <= w + peak; x += 2 * peak) {
            x == -peak ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + peak, y - peak * 0.8);
        }
        StrokeWith(cr, row % 2 ? b.ink : b.accent, row % 2 ? 2.2 : 0.9, row % 2 ? 1.0 : 0.8);
    }
}

void Fans(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double r = 8.0;
    Staggered(w, h, 2 * r, r * 0.75, 0, -1, [&](double x, double y, int, int) {
        cairo_move_to(cr, x, y);
        // Going from 0 to pi in the negative direction passes through the top, so this is the
        // upper half of the disc.
        cairo_arc_negative(cr, x, y, r, 0, M_PI);
        cairo_close_path(cr);
        // Each fan is filled before its lines are drawn, so that it covers the part of the
        // previous row behind it; rows are 6 apart and the radius is 8.
        Set(cr, b.accent);
        cairo_fill_preserve(cr);
        StrokeWith(cr, b.ink, 0.8);
        // Gives inner arcs at radii 2.8, 5.2 and 7.6.
        for (double rr = r * 0.35; rr < r; rr += r * 0.3) {
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, x, y, rr, 0, M_PI);
        }
        for (int i = 1; i < 6; ++i) {
            const double a = -i * M_PI / 6;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        }
        StrokeWith(cr, b.ink, 0.5, 0.8);
    });
}

void Dots(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cell = 8.0;
    Staggered(w, h, cell, cell / 2, 0, 0, [&](double x, double y, int, int) {
        // The shadow goes down first, slightly to the right and below, and the dot then covers
        // most of it.
        Circle(cr, x + 0.4, y + 0.5, 2.3);
        FillWith(cr, b.accent, 0.6);
        Circle(cr, x, y, 2.3);
        FillWith(cr, b.ink);
    });
}

void SuitsPattern(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cell = 10.0;
    Staggered(w, h, cell, cell * 0.8, 0, 0, [&](double x, double y, int row, int col) {
        // Row and column start at 0, which keeps the suit between 1 and 4: row 1, column 3 gives 1
        // + 5 % 4 = 2. A column of -1 in row 0 would give suit 0.
        SuitPath(cr, 1 + (row * 2 + col) % 4, SuitLook::Traditional, x, y, 5.2, row % 2 == 1);
        FillWith(cr, (row + col) % 2 ? b.ink : b.accent);
    });
}

void Compass(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cx = w / 2, cy = h / 2;
    for (double r = 4; r < 80; r += 6) {
        Circle(cr, cx, cy, r);
        StrokeWith(cr, b.accent, 0.7, 0.12);
    }
    Circle(cr, cx, cy, 25);
    StrokeWith(cr, b.ink, 1.0);
    for (int i = 0; i < 32; ++i) {
        const double a = i * M_PI / 16;
        cairo_move_to(cr, cx + 23 * std::cos(a), cy + 23 * std::sin(a));
        // Every fourth tick reaches past the ring to 27; the others end on it at 25.
        cairo_line_to(cr, cx + (i % 4 ? 25 : 27) * std::cos(a), cy + (i % 4 ? 25 : 27) * std::sin(a));
    }
    // Uses the ink colour and width 1.0 still set from the ring's stroke, so a drawing call with
    // other settings placed in between would change the ticks.
    cairo_stroke(cr);
    // The eight-pointed star is turned by 22.5 degrees and drawn first, so that its points show
    // between those of the larger star above it.
    Star(cr, cx, cy, 20, 4.5, 8, -M_PI / 2 + M_PI / 8);
    FillWith(cr, b.accent);
    Star(cr, cx, cy, 24, 4.5, 4);
    FillWith(cr, b.ink);
    // The light half of each point.
    for (int i = 0; i < 4; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 2;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 24 * std::cos(a), cy + 24 * std::sin(a));
        // The triangle's corners are the centre, a tip and the notch 45 degrees further on. Radii
        // 24 and 4.5 must stay equal to those of the four-pointed star, or the light halves no
        // longer fit it.
        cairo_line_to(cr, cx + 4.5 * std::cos(a + M_PI / 4), cy + 4.5 * std::sin(a + M_PI / 4));
        cairo_close_path(cr);
    }
    FillWith(cr, Mix(b.ink, Hex(0xFFFFFF), 0.5));
    Circle(cr, cx, cy, 2.2);
    FillWith(cr, b.base);
}

void Herringbone(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double col = 6.0, step = 2.4;
    for (int c = 0; c * col < w + col; ++c)
        for (double y = -col; y < h + col; y += step) {
            const double x = c * col;
            const int n = static_cast<int>((y + col) / step);
            cairo_move_to(cr, x, y);
            // Odd columns slant down to the right and even ones up, which makes the zigzag.
            cairo_line_to(cr, x + col, y + (c % 2 ? col : -col) * 0.8);
            StrokeWith(cr, n % 2 ? b.ink : b.accent, 1.1, 0.85);
        }
}

void Rings(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double r = 6.0;
    for (int row = -1; row * r < h + 2 * r; ++row)
        for (int col = -1; col * r < w + 2 * r; ++col) {
            // Centres are one radius apart, so every ring passes through the centres of its four
            // nearest neighbours. All go into one stroke, which keeps the crossings as light as
            // the rest of the line.
            Circle(cr, col * r, row * r, r);
        }
    StrokeWith(cr, b.ink, 0.9, 0.85);
    for (int row = 0; row * r < h + r; ++row)
        for (int col = 0; col * r < w + r; ++col)
            if ((row + col) % 2 == 0)
                Circle(cr, col * r, row * r, 1.1);
    FillWith(cr, b.accent);
}

void Flowers(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cell = 14.0;
    Staggered(w, h, cell, cell * 0.85, 0, 0, [&](double x, double y, int, int) {
        for (int i = 0; i < 2; ++i) {
            // The two leaves point in opposite directions, at 0.6 radians and half a turn further.
            const double a = i * M_PI + 0.6;
            cairo_save(cr);
            cairo_translate(cr, x + 5 * std::cos(a), y + 5 * std::sin(a));
            cairo_rotate(cr, a);
            cairo_scale(cr, 2.6, 1.2);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
        }
        FillWith(cr, b.accent);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            // Petals of radius 2.0 sit only 2.4 from the centre and overlap. Filled as one path
            // they form a single solid shape.
            Circle(cr, x + 2.4 * std::cos(a), y + 2.4 * std::sin(a), 2.0);
        }
        FillWith(cr, b.ink);
        Circle(cr, x, y, 1.2);
        FillWith(cr, Hex(0xF6D56A));
    });
}

void Crosshatch(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    for (double d = -h; d < w + h; d += 2.6) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    StrokeWith(cr, b.ink, 0.55, 0.45);
    // The fixed inset of 6 on each side needs an area larger than 12 units both ways.
    RoundedRect(cr, 6, 6, w - 12, h - 12, 3);
    StrokeWith(cr, b.ink, 1.0);
    SuitPath(cr, kClubs, SuitLook::Traditional, w / 2, h / 2, 14);
    Set(cr, b.accent);
    cairo_fill_preserve(cr);
    StrokeWith(cr, b.ink, 0.8);
}

void Stripes(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    for (double d = -h; d < w + h; d += 8) {
        // A band 3.5 wide that shifts right by 0.6 of the height on its way down. Starting at -h
        // fills the lower left corner.
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 3.5, 0);
        cairo_line_to(cr, d + 3.5 + h * 0.6, h);
        cairo_line_to(cr, d + h * 0.6, h);
        cairo_close_path(cr);
    }
    FillWith(cr, b.ink, 0.9);
    for (double d = -h; d < w + h; d += 8) {
        // Bands repeat every 8 units and are 3.5 wide, so 5.8 runs nearly down the middle of the
        // gap between them.
        cairo_move_to(cr, d + 5.8, 0);
        cairo_line_to(cr, d + 5.8 + h * 0.6, h);
    }
    StrokeWith(cr, b.accent, 0.8, 0.9);
}

void Mosaic(cairo_t* cr, const Back& b, double w, double h)
{
    const Rgb tiles[] = {b.base, b.ink, b.accent, Mix(b.base, Hex(0xFFFFFF), 0.35), Mix(b.ink, Hex(0xFFFFFF), 0.4)};
    Paint(cr, Hex(0xF1E8D6));
    const double cell = 5.0;
    Scatter scatter(19);
    for (double y = 0; y < h; y += cell)
        for (double x = 0; x < w; x += cell) {
            // Diamonds of colour about the centre, scattered tiles elsewhere.
            const double d = std::fabs(x + cell / 2 - w / 2) / w + std::fabs(y + cell / 2 - h / 2) / h;
            const int ring = static_cast<int>(d * 9);
            // Rings 0 to 3 cycle through base, ink and accent: a distance of 0.3 gives ring 2, the
            // accent. Only tiles further out draw a number, so moving the limit of 4 reshuffles
            // all of them. Next stays below 1, so the index is at most 4.
            const int pick = ring < 4 ? ring % 3 : static_cast<int>(scatter.Next() * 5);
            cairo_rectangle(cr, x + 0.5, y + 0.5, cell - 1, cell - 1);
            FillWith(cr, tiles[pick]);
        }
}

void Frames(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    for (int i = 0; i < 9; ++i) {
        // The insets run from 3 to 31, so the innermost frame is w - 62 by h - 62 and the area
        // must be larger than that.
        const double inset = 3 + i * 3.5;
        RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 4);
        StrokeWith(cr, i % 3 == 1 ? b.accent : b.ink, i % 3 == 0 ? 1.4 : 0.7, i % 3 == 2 ? 0.55 : 1.0);
    }
    cairo_move_to(cr, w / 2, h / 2 - 12);
    cairo_line_to(cr, w / 2 + 7, h / 2);
    cairo_line_to(cr, w / 2, h / 2 + 12);
    cairo_line_to(cr, w / 2 - 7, h / 2);
    cairo_close_path(cr);
    FillWith(cr, b.ink);
}

void Quatrefoil(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cell = 12.0;
    Staggered(w, h, cell, cell, 0, 0, [&](double x, double y, int, int) {
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            Circle(cr, x + 2.5 * std::cos(a), y + 2.5 * std::sin(a), 2.6);
        }
        FillWith(cr, b.ink, 0.9);
        Circle(cr, x, y, 1.2);
        FillWith(cr, b.accent);
        // A small diamond fills the space halfway to the next motif in the row.
        cairo_move_to(cr, x + cell / 2, y - 2);
        cairo_line_to(cr, x + cell / 2 + 1.2, y);
        cairo_line_to(cr, x + cell / 2, y + 2);
        cairo_line_to(cr, x + cell / 2 - 1.2, y);
        cairo_close_path(cr);
        FillWith(cr, b.accent, 0.7);
    });
}

void Checker(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    const double cell = 5.25;
    for (int row = 0; row * cell < h; ++row)
        for (int col = 0; col * cell < w; ++col)
            if ((row + col) % 2)
                cairo_rectangle(cr, col * cell, row * cell, cell, cell);
    FillWith(cr, b.ink);
    // A corner radius of half the side turns the 26-unit square into a disc.
    RoundedRect(cr, w / 2 - 13, h / 2 - 13, 26, 26, 13);
    Set(cr, b.accent);
    cairo_fill_preserve(cr);
    StrokeWith(cr, b.base, 1.2);
    for (int i = 0; i < 4; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 2;
        // Suits 1 to 4 go clockwise from the top.
        SuitPath(cr, 1 + i, SuitLook::Traditional, w / 2 + 6.2 * std::cos(a), h / 2 + 6.2 * std::sin(a), 7.0);
        FillWith(cr, i % 2 ? b.ink : b.base);
    }
}

// Only adds lines to the current path; the caller strokes all the flakes at once, so they share
// one width, colour and cap.
void Snowflake(cairo_t* cr, double x, double y, double r)
{
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        const double ex = x + r * std::cos(a), ey = y + r * std::sin(a);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, ex, ey);
        // The side branches leave each arm at 0.55 of its length. With r 5.5 they start 3.0 out,
        // are 1.9 long and turn off by 0.8 radians, about 46 degrees.
        for (double t : {0.55}) {
            const double bx = x + r * t * std::cos(a), by = y + r * t * std::sin(a);
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + r * 0.35 * std::cos(a + side * 0.8), by + r * 0.35 * std::sin(a + side * 0.8));
            }
        }
    }
}

void Snowflakes(cairo_t* cr, const Back& b, double w, double h)
{
    PaintSky(cr, b, h);
    const double cell = 15.0;
    Staggered(w, h, cell, cell * 0.9, 0, 0, [&](double x, double y, int row, int col) {
        Snowflake(cr, x, y, (row + col) % 3 ? 4.2 : 5.5);
    });
    Set(cr, b.ink, 0.9);
    cairo_set_line_width(cr, 0.8);
    // Rounds the tips of the arms. The cap setting lasts in the context, so it is put back after
    // the stroke.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void Leaves(cairo_t* cr, const Back& b, double w, double h)
{
    Paint(cr, b.base);
    Scatter scatter(31);
    const Rgb shades[] = {b.ink, b.accent, Hex(0xD9B23A), Mix(b.ink, b.base, 0.3)};
    for (int i = 0; i < 34; ++i) {
        // Positions run from 5 units outside one edge to 5 outside the other, so that some leaves
        // are cut by the border and the pattern seems to go on.
        const double x = scatter.Next() * (w + 10) - 5, y = scatter.Next() * (h + 10) - 5;
        const double a = scatter.Next() * 2 * M_PI, s = 4.5 + scatter.Next() * 2.5;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, -s);
        cairo_curve_to(cr, s * 0.8, -s * 0.4, s * 0.7, s * 0.5, 0, s);
        cairo_curve_to(cr, -s * 0.7, s * 0.5, -s * 0.8, -s * 0.4, 0, -s);
        // The shade follows the leaf's index and not the random sequence, which spreads the four
        // shades evenly over the 34 leaves.
        FillWith(cr, shades[i % 4]);
        cairo_move_to(cr, 0, -s * 0.8);
        // The midrib runs on past the leaf's end at s to 1.25 * s and forms the stalk.
        cairo_line_to(cr, 0, s * 1.25);
        StrokeWith(cr, b.base, 0.6, 0.7);
        cairo_restore(cr);
    }
}

void DrawPattern(cairo_t* cr, const Back& b, double w, double h)
{
    switch (b.pattern) {
    case Pattern::Lattice: Lattice(cr, b, w, h); break;
    case Pattern::Medallion: Medallion(cr, b, w, h); break;
    case Pattern::Gingham: Gingham(cr, b, w, h); break;
    case Pattern::Sunburst: Sunburst(cr, b, w, h); break;
    case Pattern::NightSky: NightSky(cr, b, w, h); break;
    case Pattern::Scales: Scales(cr, b, w, h); break;
    case Pattern::Honeycomb: Honeycomb(cr, b, w, h); break;
    case Pattern::Waves: Waves(cr, b, w, h); break;
    case Pattern::Argyle: Argyle(cr, b, w, h); break;
    case Pattern::Tartan: Tartan(cr, b, w, h); break;
    case Pattern::Chevron: Chevron(cr, b, w, h); break;
    case Pattern::Fans: Fans(cr, b, w, h); break;
    case Pattern::Dots: Dots(cr, b, w, h); break;
    case Pattern::Suits: SuitsPattern(cr, b, w, h); break;
    case Pattern::Compass: Compass(cr, b, w, h); break;
    case Pattern::Herringbone: Herringbone(cr, b, w, h); break;
    case Pattern::Rings: Rings(cr, b, w, h); break;
    case Pattern::Flowers: Flowers(cr, b, w, h); break;
    case Pattern::Crosshatch: Crosshatch(cr, b, w, h); break;
    case Pattern::Stripes: Stripes(cr, b, w, h); break;
    case Pattern::Mosaic: Mosaic(cr, b, w, h); break;
    case Pattern::Frames: Frames(cr, b, w, h); break;
    case Pattern::Quatrefoil: Quatrefoil(cr, b, w, h); break;
    case Pattern::Checker: Checker(cr, b, w, h); break;
    case Pattern::Snowflakes: Snowflakes(cr, b, w, h); break;
    case Pattern::Leaves: Leaves(cr, b, w, h); break;
    }
}

// Throws for an unknown view instead of choosing a substitute. The reference points into the
// constant table and stays valid.
const Back& BackOf(int view)
{
    for (const Back& b : kBacks)
        if (b.view == view)
            return b;
    throw std::invalid_argument("no such card back: " + std::to_string(view));
}

void CardEdgePath(cairo_t* cr, double x, double y) { RoundedRect(cr, x + 0.5, y + 0.5, kCardWidth - 1, kCardHeight - 1, kCardRadius); }

} // namespace

// Every number returned here is accepted by DrawBack.
std::vector<int> BackViews()
{
    std::vector<int> views;
    for (const Back& b : kBacks)
        views.push_back(b.view);
    return views;
}

Image DrawBack(int view)
{
    // Looked up before the canvas is made, so an unknown view throws before any drawing begins.
    const Back& b = BackOf(view);
    Canvas canvas(kCardWidth, kCardHeight);
    cairo_t* cr = canvas.cr();
    CardEdgePath(cr, 0, 0);
    canvas.Colour(b.border ? kCream : b.base);
    cairo_fill(cr);
    // Backs without a margin still leave 2 pixels of base colour around the pattern.
    const double inset = b.border ? 3.0 : 2.0;
    cairo_save(cr);
    RoundedRect(cr, inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset, b.border ? 2.5 : 3.5);
    cairo_clip(cr);
    // The shift comes before the scale, so the inset is measured in card pixels and the pattern's
    // origin falls on the clipped corner.
    cairo_translate(cr, inset, inset);
    // At four fifths the centre motifs fit the card and the repeats stay fine.
    constexpr double kPatternScale = 0.8;
    cairo_scale(cr, kPatternScale, kPatternScale);
    // The pattern gets its size in scaled units: an inner width of 60 pixels is passed as 75.
    DrawPattern(cr, b, (kCardWidth - 2 * inset) / kPatternScale, (kCardHeight - 2 * inset) / kPatternScale);
    // Removes the clip and the scale together, along with any line settings the pattern left
    // behind. The frame and the edge below are in card pixels again.
    cairo_restore(cr);
    // The same outline as the clip, so this line must change along with it to keep covering the
    // pattern's cut edge.
    RoundedRect(cr, inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset, b.border ? 2.5 : 3.5);
    canvas.Colour(b.border ? Mix(b.base, kCream, 0.2) : b.ink, b.border ? 1.0 : 0.8);
    cairo_set_line_width(cr, b.border ? 0.8 : 0.6);
    cairo_stroke(cr);
    CardEdgePath(cr, 0, 0);
    canvas.Colour(Hex(0x3A342C));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    return canvas.Take();
}

// Draws only the shadow and the lower cards; the top card is not painted here. With no layers just
// the shadow remains.
Image DrawPile(int layers, bool alternate)
{
    // The pile's picture holds the top card's place at +(5 + layers, 6 - layers); the layers
    // lie one pixel apart down to the left of it.
    Canvas canvas(kCardWidth + 11, kCardHeight + 6);
    cairo_t* cr = canvas.cr();
    // Four rounded shapes, each slightly larger than the last, give the shadow a soft edge. Where
    // all four overlap the black adds up to about 0.25.
    for (int i = 0; i < 4; ++i) {
        RoundedRect(cr, 3.0 - i * 0.5, 7.5 + i * 0.5 - 1.5, kCardWidth + i, kCardHeight - 0.5, kCardRadius + 0.5 + i);
        canvas.Colour(Hex(0x000000), 0.07);
        cairo_fill(cr);
    }
    const Rgb edge = alternate ? Hex(0xEFE3BE) : Hex(0xF2EDE0);
    const Rgb line = alternate ? Hex(0x8A6E34) : Hex(0x5E574B);
    for (int k = 0; k < layers; ++k) {
        CardEdgePath(cr, 5 + k, 6 - k);
        // The lowest card takes most of the line colour and each one above it less. With three
        // layers the shares are 0.12, 0.08 and 0.04.
        canvas.Colour(Mix(edge, line, 0.12 * (layers - k) / layers));
        cairo_fill_preserve(cr);
        canvas.Colour(line);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    return canvas.Take();
}

Image DrawGap()
{
    Canvas canvas(kCardWidth, kCardHeight);
    cairo_t* cr = canvas.cr();
    CardEdgePath(cr, 0, 0);
    // Only partly opaque, so whatever lies under the empty place shows through.
    canvas.Colour(Hex(0x0B2414), 0.35);
    cairo_fill(cr);
    RoundedRect(cr, 2.5, 2.5, kCardWidth - 5, kCardHeight - 5, 2.5);
    const double dash[] = {3.0, 2.0};
    cairo_set_dash(cr, dash, 2, 0);
    canvas.Colour(Hex(0xF4EBD0), 0.75);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int suit = 1; suit <= 4; ++suit) {
        const double a = -M_PI / 2 + (suit - 1) * M_PI / 2;
        // The four suits are gathered in one path, clockwise from the top, and filled together
        // below in a single faint tone.
        SuitPath(cr, suit, SuitLook::Traditional, kCardWidth / 2.0 + 7 * std::cos(a), kCardHeight / 2.0 + 7 * std::sin(a), 7);
    }
    canvas.Colour(Hex(0xF4EBD0), 0.35);
    cairo_fill(cr);
    return canvas.Take();
}

} // namespace cardart
