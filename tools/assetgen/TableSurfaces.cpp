// The table backgrounds a player chooses from. Every one is drawn at the table's full size and,
// for a preview, scaled down as a whole, so that the preview shows the very same table.
//   surface=felt|wood|planks|marble|leather|tiles|check|weave|sky|random  colour= colour2=
//   rail=none|wood|brass|rope  deco=none|stars|leaves|snow|vines|damask|nails|diamond|lace
//   of=NUMBER (a preview: the background of that number)
#include "TableSurfaces.h"

#include <algorithm>
#include <cmath>

namespace {

// All tables are drawn in these coordinates. The moon's place and the quarters in DrawRandom are
// written as plain numbers that rely on 640x480.
constexpr i32 kTableWidth = 640;
constexpr i32 kTableHeight = 480;

Colour Scale(const Colour& c, double f) { return {c.r * f, c.g * f, c.b * f}; }

// What the drawing steps share: the two surface colours and the noise. The style is held by
// reference and must outlive the table. Members are initialised in order, so seed has to stay
// declared before noise, which is built from it.
struct Table {
    const Style& style;
    Colour a, b;
    u32 seed;
    Noise noise{seed};
};

// Grain along x, bent by slow noise; board is the plank's own shade offset.
Colour WoodAt(const Table& t, double x, double y, double board)
{
    // The warp is added to y before the sine, which turns straight bands into wavy grain.
    const double warp = t.noise.Smooth(x, y, 80) * 10 + t.noise.Smooth(x * 0.3, y * 3, 25) * 2;
    // One light and dark cycle takes about 11.4 pixels of y (2 pi / 0.55). The board value shifts
    // the phase, so planks do not share the same lines.
    const double ring = 0.5 + 0.5 * std::sin((y + warp + board * 37) * 0.55);
    // Shrinking x and stretching y draws the noise out into long thin streaks along the grain.
    const double streak = (t.noise.Smooth(x * 0.06, y * 2.5, 1.0) - 0.5) * 0.16;
    Colour c = Mix(t.a, t.b, ring * 0.8);
    return Scale(c, 1 + streak + (board - 0.5) * 0.12);
}

// Gives the colour of one pixel from its position and the table's noise alone, so pixels can be
// computed in any order and the same seed gives the same picture. A kind with no branch of its own
// ends up as felt.
Colour SurfaceAt(const Table& t, const std::string& kind, i32 x, i32 y)
{
    const Noise& n = t.noise;
    if (kind == "wood")  // one wide board
        return WoodAt(t, x, y, 0.5);
    if (kind == "planks") {  // boards 60 high, their ends staggered, dark seams
        const i32 row = y / 60;
        // Rows start at offsets 0, 173, 106, 39 and so on, which staggers the joints. Pixel (100,
        // 70) is in row 1 with offset 173, so its column is 273 / 240 = 1. The nails in Decorate
        // repeat this formula and must change with it.
        const i32 offset = (row * 173) % 240;
        const i32 col = (x + offset) / 240;
        const double board = n.At(row, col + 7);
        // Shifting x by 311 for each column keeps the grain from running on unbroken from one
        // board into the next.
        Colour c = WoodAt(t, x + col * 311, y, board);
        if (y % 60 < 2 || (x + offset) % 240 < 2)
            c = Scale(c, 0.45);
        return c;
    }
    if (kind == "marble") {  // soft clouds crossed by a few bold veins and finer ones
        const double turb = n.Smooth(x, y, 140) * 2.2 + n.Smooth(x, y, 45) * 0.8 + n.Smooth(x, y, 12) * 0.25;
        // One minus the absolute sine peaks where the sine crosses zero, and the power narrows
        // that peak into a vein. A value of 0.9 falls to about 0.23 at power 14 and about 0.04 at
        // power 30, so the second set is thinner.
        const double bold = std::pow(1 - std::abs(std::sin((x * 0.0035 + y * 0.005 + turb) * M_PI)), 14);
        const double fine = std::pow(1 - std::abs(std::sin((x * 0.011 - y * 0.004 + turb * 1.7) * M_PI)), 30);
        const double cloud = 0.94 + (n.Smooth(x, y, 80) - 0.5) * 0.12;
        // Where both kinds of vein cross, the sum can reach 1.3, so it is capped at a full mix.
        return Mix(Scale(t.a, cloud), t.b, std::min(1.0, bold * 0.85 + fine * 0.45));
    }
    if (kind == "leather") {  // pebbled grain
        const double pebble = n.Smooth(x, y, 3) * 0.5 + n.Smooth(x, y, 9) * 0.5;
        const double patch = (n.Smooth(x, y, 90) - 0.5) * 0.2;
        return Scale(t.a, 0.85 + pebble * 0.25 + patch);
    }
    if (kind == "tiles") {  // square flags with grout, each its own shade
        const i32 size = 80;
        const i32 tx = x / size, ty = y / size;
        // Grout takes the first 3 pixels of each 80 both ways, leaving a face of 77 by 77.
        if (x % size < 3 || y % size < 3)
            return t.b;
        // The tone depends on the tile's indices, not the pixel's, so it is constant over a tile.
        const double tone = n.At(tx + 11, ty + 5);
        const double grain = (n.Smooth(x, y, 6) - 0.5) * 0.12 + (n.Smooth(x, y, 30) - 0.5) * 0.1;
        return Scale(t.a, 0.86 + tone * 0.22 + grain);
    }
    if (kind == "check") {  // gingham or plaid: bands across and down blend where they cross
        const i32 band = 32;
        const bool across = (y / band) % 2 == 0, down = (x / band) % 2 == 0;
        const double weave = ((x + y) % 2 ? 0.03 : -0.03) + (n.At(x, y) - 0.5) * 0.05;
        // Pixel (10, 40) lies in a "down" band but not an "across" one, so it gets an even mix of
        // the two colours.
        Colour c = across && down ? t.a : (across || down ? Mix(t.a, t.b, 0.5) : t.b);
        return Scale(c, 1 + weave);
    }
    if (kind == "weave") {  // a basket weave of flat strands
        const i32 cell = 16;
        const i32 cx = x / cell, cy = y / cell;
        const bool horizontal = (cx + cy) % 2 == 0;
        // Position across the strand's width: y for a horizontal strand, x for a vertical one. The
        // sine below then shades it from 0.75 at the edge to 1 in the middle, which makes it look
        // rounded.
        const double along = horizontal ? (y % cell) / double(cell) : (x % cell) / double(cell);
        const double round = 0.75 + 0.25 * std::sin(along * M_PI);
        return Scale(Mix(t.a, t.b, n.At(cx, cy) * 0.3), round + (n.At(x, y) - 0.5) * 0.06);
    }
    if (kind == "sky") {  // deep at the top, lighter toward the horizon
        const double f = y / double(kTableHeight);
        // Squaring f holds the upper colour longer: halfway down, the mix is only a quarter of the
        // way to the second colour.
        return Scale(Mix(t.a, t.b, f * f), 1 + (n.Smooth(x, y, 60) - 0.5) * 0.08);
    }
    // Felt: soft nap and a fine weave.
    const double nap = (n.Smooth(x, y, 56) - 0.5) * 0.1 + (n.Smooth(x, y, 14) - 0.5) * 0.05;
    // Every third diagonal gets a lift of 0.5 over the per-pixel noise; the result is scaled to a
    // few percent so the weave stays subtle.
    const double weave = ((x + y) % 3 == 0 ? 0.5 : 0) + n.At(x, y) - 0.75;
    return Scale(t.a, 1 + nap + weave * 0.05);
}

void Vignette(cairo_t* cr, double strength)
{
    // Clear within 120 pixels of the centre, then darkening to full strength at 420. The corners
    // are 400 away and so get about 93% of the strength.
    cairo_pattern_t* glow = cairo_pattern_create_radial(kTableWidth / 2.0, kTableHeight / 2.0, 120,
                                                        kTableWidth / 2.0, kTableHeight / 2.0, 420);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0, 0, 0, strength);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this drops only the one made here.
    cairo_pattern_destroy(glow);
}

void Leaf(cairo_t* cr, double x, double y, double size, double angle)
{
    // Draws a leaf of length 2 * size centred on (x, y) in the current source. The save and
    // restore keep the shift and rotation from reaching later drawing.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -size);
    cairo_curve_to(cr, size * 0.8, -size * 0.4, size * 0.6, size * 0.6, 0, size);
    cairo_curve_to(cr, -size * 0.6, size * 0.6, -size * 0.8, -size * 0.4, 0, -size);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Star(cairo_t* cr, double x, double y, double r)
{
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5 - M_PI / 2, d = i % 2 ? r * 0.4 : r;
        if (i == 0)
            cairo_move_to(cr, x + d * std::cos(a), y + d * std::sin(a));
        else
            cairo_line_to(cr, x + d * std::cos(a), y + d * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Snowflake(cairo_t* cr, double x, double y, double r)
{
    cairo_set_line_width(cr, std::max(1.0, r / 6));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Six arms 60 degrees apart, each with two twigs set at 60% of its length. They are stroked
    // together at the end, so a translucent source does not build up where they meet.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3, ca = std::cos(a), sa = std::sin(a);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + r * ca, y + r * sa);
        const double bx = x + r * 0.6 * ca, by = y + r * 0.6 * sa;
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + r * 0.3 * std::cos(a + s * 0.8), by + r * 0.3 * std::sin(a + s * 0.8));
        }
    }
    cairo_stroke(cr);
}

// Scattered or bordering ornaments, faint enough that cards stay the eye's first stop.
void Decorate(cairo_t* cr, const Table& t, const std::string& deco)
{
    // Each property of an ornament reads the noise with its own second index, so place, size and
    // alpha vary independently yet repeat for the same seed. A deco name with no branch draws
    // nothing.
    const Noise& n = t.noise;
    const double w = kTableWidth, h = kTableHeight;
    if (deco == "stars") {
        for (int i = 0; i < 160; ++i) {
            const double x = n.At(i, 1) * w, y = n.At(i, 2) * h, r = 0.6 + n.At(i, 3) * 1.6;
            cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.35 + n.At(i, 4) * 0.6);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        for (int i = 0; i < 9; ++i) {
            cairo_set_source_rgba(cr, 1, 0.93, 0.7, 0.8);
            Star(cr, 30 + n.At(i, 9) * (w - 60), 30 + n.At(i, 10) * (h - 60), 4 + n.At(i, 11) * 4);
        }
        // A crescent moon high on the right.
        cairo_set_source_rgba(cr, 1, 0.96, 0.8, 0.9);
        cairo_arc(cr, 560, 70, 26, 0, 2 * M_PI);
        cairo_fill(cr);
        // A smaller disc in the sky's colour, 12 pixels right and 8 up of the moon, covers most of
        // it and leaves the crescent.
        SetColour(cr, SurfaceAt(t, "sky", 572, 62));
        cairo_arc(cr, 572, 62, 24, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (deco == "leaves") {
        const Colour tones[] = {{0.78, 0.35, 0.12}, {0.85, 0.6, 0.15}, {0.6, 0.2, 0.1}, {0.7, 0.45, 0.15}};
        for (int i = 0; i < 70; ++i) {
            // Gathered near the edges, as if blown against the rail.
            double x = n.At(i, 21) * w, y = n.At(i, 22) * h;
            // One noise value picks the edge by quarters: below 0.25 top, below 0.5 bottom, below
            // 0.75 left, otherwise right. Another sets how far in the leaf lies, within 60 pixels.
            if (n.At(i, 23) < 0.7) {
                if (n.At(i, 24) < 0.5)
                    y = n.At(i, 24) < 0.25 ? n.At(i, 25) * 60 : h - n.At(i, 25) * 60;
                else
                    x = n.At(i, 24) < 0.75 ? n.At(i, 25) * 60 : w - n.At(i, 25) * 60;
            }
            SetColour(cr, tones[i % 4], 0.75);
            Leaf(cr, x, y, 7 + n.At(i, 26) * 7, n.At(i, 27) * 2 * M_PI);
        }
    } else if (deco == "snow") {
        for (int i = 0; i < 60; ++i) {
            cairo_set_source_rgba(cr, 1, 1, 1, 0.25 + n.At(i, 31) * 0.35);
            Snowflake(cr, n.At(i, 32) * w, n.At(i, 33) * h, 5 + n.At(i, 34) * 9);
        }
    } else if (deco == "vines") {
        // A vine with leaves and grapes along the top and bottom.
        for (double base : {34.0, h - 34.0}) {
            cairo_set_line_width(cr, 3);
            cairo_set_source_rgba(cr, 0.35, 0.25, 0.1, 0.8);
            cairo_move_to(cr, 0, base);
            for (double x = 0; x <= w; x += 10)
                cairo_line_to(cr, x, base + std::sin(x / 40) * 8);
            cairo_stroke(cr);
            for (double x = 20; x < w; x += 80) {
                // Repeats the curve of the stem drawn above, so the leaves and grapes follow it;
                // change both together.
                const double y = base + std::sin(x / 40) * 8;
                cairo_set_source_rgba(cr, 0.3, 0.5, 0.18, 0.85);
                Leaf(cr, x, y - 10, 11, 0.5);
                Leaf(cr, x + 30, y + 10, 9, 2.5);
                cairo_set_source_rgba(cr, 0.35, 0.12, 0.35, 0.9);
                for (int g = 0; g < 6; ++g) {
                    // Two rows of three: grapes 0 to 2 sit at x + 50, 56 and 62, and grapes 3 to 5
                    // at x + 47, 53 and 59, one step lower. The term g / 5 drops the last grape
                    // another 5 pixels.
                    cairo_arc(cr, x + 50 + (g % 3) * 6 - (g / 3) * 3, y + 8 + (g / 3) * 6 + (g / 5) * 5, 3.5, 0,
                              2 * M_PI);
                    cairo_fill(cr);
                }
            }
        }
    } else if (deco == "damask") {
        cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.09);
        // Odd rows start half a spacing in, at 50. The loops run past the right and bottom edges
        // so that motifs cut by the border are still drawn.
        for (double y = 0; y < h + 60; y += 80)
            for (double x = (static_cast<int>(y / 80) % 2) * 50; x < w + 60; x += 100) {
                for (int k = 0; k < 4; ++k)
                    Leaf(cr, x, y, 16, k * M_PI / 2);
                cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
                cairo_fill(cr);
            }
    } else if (deco == "diamond") {
        cairo_set_line_width(cr, 1);
        SetColour(cr, Darker(t.a, 0.5), 0.16);
        // Starting at -h brings in the diagonals that enter through the left side. All lines share
        // one path and one stroke, so the crossings are no darker than the rest.
        for (double d = -h; d < w + h; d += 32) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + h, h);
            cairo_move_to(cr, d + h, 0);
            cairo_line_to(cr, d, h);
        }
        cairo_stroke(cr);
    } else if (deco == "nails") {
        // Two nails at each end of every board, where the planks' seams fall.
        for (i32 row = 0; row * 60 < kTableHeight; ++row) {
            const i32 offset = (row * 173) % 240;
            // The first joint falls where x + offset reaches 240: row 1 has offset 173, so its
            // joints are at 67, 307 and 547, matching the planks surface.
            for (i32 end = 240 - offset; end < kTableWidth + 240; end += 240)
                for (double dx : {-9.0, 9.0})
                    for (double dy : {15.0, 45.0}) {
                        const double nx = end + dx, ny = row * 60 + dy;
                        cairo_set_source_rgba(cr, 0.1, 0.08, 0.06, 0.95);
                        cairo_arc(cr, nx, ny, 3, 0, 2 * M_PI);
                        cairo_fill(cr);
                        cairo_set_source_rgba(cr, 0.75, 0.7, 0.6, 0.6);
                        // A small light dot shifted up and left reads as a glint on the dark nail
                        // head.
                        cairo_arc(cr, nx - 0.8, ny - 0.8, 1.2, 0, 2 * M_PI);
                        cairo_fill(cr);
                    }
        }
    } else if (deco == "lace") {
        // A scalloped lace border round a linen cloth.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 2);
        for (double x = 0; x < w; x += 20)
            for (double y : {22.0, h - 22.0}) {
                cairo_arc(cr, x + 10, y, 9, 0, 2 * M_PI);
                cairo_stroke(cr);
                cairo_arc(cr, x + 10, y, 3, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        // The side columns begin at 40, below the top row, whose rings end at y = 31.
        for (double y = 40; y < h - 30; y += 20)
            for (double x : {22.0, w - 22.0}) {
                cairo_arc(cr, x, y + 10, 9, 0, 2 * M_PI);
                cairo_stroke(cr);
                cairo_arc(cr, x, y + 10, 3, 0, 2 * M_PI);
                cairo_fill(cr);
            }
    }
}

// Paints the rim over the finished table. Wood and brass go on to the shadow and gold line at the
// end; rope returns before them, and any other name, "none" included, draws nothing.
void Rail(cairo_t* cr, const Table& t, const std::string& rail)
{
    const double w = kTableWidth, h = kTableHeight;
    // The tables' rail is a narrow rim: the card games lay piles and counts to within a few
    // pixels of the picture's edge, and none of them may lie on the rail.
    const double width = t.style.Number("wood", "table_rail", 3), r = t.style.Number("radii", "rail", 28);
    if (rail == "wood") {
        // With the even-odd rule the outer rectangle and the inner rounded one leave only the
        // frame between them filled. The winding rule is set back afterwards so later fills are
        // not affected.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, w, h);
        RoundedRect(cr, width, width, w - 2 * width, h - 2 * width, r);
        FillWoodFrame(cr, t.style, kTableWidth, kTableHeight, width + r / 2, t.seed + 1);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else if (rail == "brass") {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, w, h);
        RoundedRect(cr, width, width, w - 2 * width, h - 2 * width, r);
        cairo_pattern_t* metal = cairo_pattern_create_linear(0, 0, 0, h);
        // Thirteen stops alternate bright and dull, 40 pixels apart down the table's height, for
        // the look of polished metal.
        for (int i = 0; i <= 12; ++i) {
            const double v = i % 2 ? 0.55 : 0.85;
            cairo_pattern_add_color_stop_rgb(metal, i / 12.0, 0.8 * v + 0.1, 0.62 * v + 0.05, 0.25 * v);
        }
        cairo_set_source(cr, metal);
        cairo_fill(cr);
        cairo_pattern_destroy(metal);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else if (rail == "rope") {
        // A twisted rope laid round the edge.
        const double inset = width / 2;
        // The line is as wide as the rail and centred half that width inside the edge, so it
        // covers the rim exactly.
        cairo_set_line_width(cr, width);
        cairo_set_source_rgb(cr, 0.55, 0.43, 0.27);
        RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 18);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgba(cr, 0.3, 0.22, 0.12, 0.8);
        const double perimeter = 2 * (w + h - 4 * inset);
        // Walks clockwise from the top left, one strand mark per step. With width 3 the inset is
        // 1.5 and the top side is 637 long, so s = 640 is on the right side at y = 4.5. The
        // minimum step of 3 keeps the loop moving even for a width of 0.
        for (double s = 0; s < perimeter; s += std::max(3.0, width * 0.65)) {
            double x, y;
            if (s < w - 2 * inset) {
                x = inset + s;
                y = inset;
            } else if (s < w + h - 4 * inset) {
                x = w - inset;
                y = inset + s - (w - 2 * inset);
            } else if (s < 2 * w + h - 6 * inset) {
                x = w - inset - (s - (w + h - 4 * inset));
                y = h - inset;
            } else {
                x = inset;
                y = h - inset - (s - (2 * w + h - 6 * inset));
            }
            cairo_move_to(cr, x - inset, y - inset);
            cairo_line_to(cr, x + inset, y + inset);
        }
        cairo_stroke(cr);
        return;
    } else {
        return;
    }
    // Polish, the rail's shadow on the table and a gold line along its inner edge.
    cairo_set_line_width(cr, 6);
    SetColour(cr, t.style.Palette("shadow"), 0.28);
    // A 6 wide stroke centred 3 pixels inside the rail's inner edge, so the shadow falls on the
    // table and not on the rail.
    RoundedRect(cr, width + 3, width + 3, w - 2 * width - 6, h - 2 * width - 6, r - 3);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, t.style.Palette("gold"), 0.85);
    RoundedRect(cr, width - 2, width - 2, w - 2 * width + 4, h - 2 * width + 4, r + 2);
    cairo_stroke(cr);
}

void DrawTable(cairo_t* cr, const Table& t, const std::string& surface, const std::string& rail,
               const std::string& deco, double vignette)
{
    // Computes the surface pixel by pixel through SurfaceAt. The order after that matters: the
    // vignette darkens the ornaments too, while the rail comes last and keeps its full brightness.
    cairo_surface_t* texture =
        ShadeSurface(kTableWidth, kTableHeight, [&](i32 x, i32 y) { return SurfaceAt(t, surface, x, y); });
    cairo_set_source_surface(cr, texture, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(texture);
    Decorate(cr, t, deco);
    Vignette(cr, vignette);
    Rail(cr, t, rail);
}

// The random choice: four small tables side by side and a question mark over them.
void DrawRandom(cairo_t* cr, const Style& style, u32 seed)
{
    const struct {
        const char* surface;
        const char* a;
        const char* b;
    } quarters[] = {{"felt", "felt", "felt"}, {"wood", "wood_light", "wood_dark"},
                    {"marble", "#eeebe4", "#8c8a86"}, {"check", "#b8282c", "#f4efe6"}};
    for (int q = 0; q < 4; ++q) {
        Colour a, b;
        style.ParseColour(quarters[q].a, &a);
        style.ParseColour(quarters[q].b, &b);
        // Each quarter gets its own seed, so the four do not share one noise pattern.
        const Table t{style, a, b, seed + static_cast<u32>(q)};
        cairo_save(cr);
        // Quarter q = 2 starts at (0, 240). DrawTable still paints a full-size table and the clip
        // shows only this part of it. Without the restore, the next clip would be intersected with
        // this one and leave nothing to draw.
        cairo_rectangle(cr, (q % 2) * 320, (q / 2) * 240, 320, 240);
        cairo_clip(cr);
        DrawTable(cr, t, quarters[q].surface, "none", "none", 0.2);
        cairo_restore(cr);
    }
    // Dims the four tables so that the question mark stands out.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_paint(cr);
    DrawText(cr, style, "title", 300, "?", 320, 350, style.Palette("gold_light"), true);
}

}  // namespace

// Checks the options, draws the table at full size and, when another size is asked for, scales the
// finished picture. Nothing is added to out on failure.
bool TableSurface(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string surface = spec.Option("surface", "felt");
    const std::string rail = spec.Option("rail", "none"), deco = spec.Option("deco", "none");
    const char* surfaces[] = {"felt", "wood", "planks", "marble", "leather", "tiles", "check", "weave", "sky", "random"};
    // SurfaceAt would quietly draw felt for an unknown name, so a new surface has to be added both
    // here and there. Rail and deco names are not checked; unknown ones draw nothing.
    if (std::find_if(std::begin(surfaces), std::end(surfaces), [&](const char* s) { return surface == s; }) ==
        std::end(surfaces)) {
        *error = spec.where + ": surface=" + surface + " is no table surface";
        return false;
    }
    // Without colour2 the second colour equals the first, so mixes of the two give a single tone.
    Colour a, b;
    if (!style.ParseColour(spec.Option("colour", "felt"), &a) ||
        !style.ParseColour(spec.Option("colour2", spec.Option("colour", "felt")), &b)) {
        *error = spec.where + ": colour and colour2 must be colours of the style sheet";
        return false;
    }
    // A preview takes the seed of the table it shows.
    const u32 number = static_cast<u32>(spec.Number("of", spec.number));
    // With a style seed of 1, number 12 gives 7931, and a preview with of=12 arrives at the same
    // seed and so the same grain and ornaments.
    const u32 seed = static_cast<u32>(style.Number("felt", "seed", 1)) * 7919u + number;

    // The random picture uses only the style and the seed; colours, rail, deco and vignette apply
    // to the other surfaces.
    Canvas table(kTableWidth, kTableHeight);
    if (surface == "random")
        DrawRandom(table.Cr(), style, seed);
    else
        DrawTable(table.Cr(), Table{style, a, b, seed}, surface, rail, deco, spec.Number("vignette", 0.35));
    if (spec.width == kTableWidth && spec.height == kTableHeight) {
        out->cels.push_back(table.ToImage());
        return true;
    }
    Canvas scaled(spec.width, spec.height);
    cairo_t* cr = scaled.Cr();
    // Width and height scale separately: 160x120 gives 0.25 both ways, while other proportions
    // stretch the picture.
    cairo_scale(cr, spec.width / double(kTableWidth), spec.height / double(kTableHeight));
    cairo_set_source_surface(cr, table.Surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source; setting a
    // new source would lose it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    out->cels.push_back(scaled.ToImage());
    return true;
}
