// The underwater table of Go Fish: sunlit water over a sandy bottom, seaweed and rocks in front
// of the fish's lanes, friendly fish of seventeen kinds, a crab, bubbles, a starfish, the seats'
// message bottles, driftwood name boards, chat balloons, card backs and their highlights.
#include "UnderwaterArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Splits 0xRRGGBB into channels from 0 to 1. 0x5fc4d8 gives 95 / 255, 196 / 255 and 216 / 255,
// about 0.37, 0.77 and 0.85.
Colour Hex(unsigned rgb) { return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0}; }

// The three sea colours are the stops of the water in Room, from the surface down. The deepest one
// also hazes the far hills and weed there, so changing it shifts the whole background.
const Colour kSeaTop = Hex(0x5fc4d8);
const Colour kSeaMid = Hex(0x1f7fa6);
const Colour kSeaDeep = Hex(0x124b78);
const Colour kSand = Hex(0xe8cf96);
const Colour kSandDark = Hex(0xc9a96a);
const Colour kWeed = Hex(0x3f9a4a);
const Colour kWeedDark = Hex(0x23642f);
const Colour kRock = Hex(0x6f6a78);
const Colour kOutline = Hex(0x1d2b3a);

// Reads the optional at=X,Y. Without it the offsets stay 0,0 and the call succeeds; a malformed or
// negative pair fills the error and returns false, and the caller must then stop.
bool Placement(const ResourceSpec& spec, double* x, double* y, std::string* error)
{
    *x = *y = 0;
    if (spec.Option("at").empty())
        return true;
    // Both numbers have to be read and neither may be negative: "12,8" passes, while "12" yields
    // one value and "12,-3" goes below zero, so those two fall through to the error.
    if (std::sscanf(spec.Option("at").c_str(), "%lf,%lf", x, y) == 2 && *x >= 0 && *y >= 0)
        return true;
    *error = spec.where + ": at=X,Y places the picture";
    return false;
}

// Paints the current path and then outlines it. The fill keeps the path for the stroke, and the
// stroke uses it up, so the caller has to build a new path for each call. The line width stays set
// on the context afterwards.
void FillStroke(cairo_t* cr, const Colour& fill, const Colour& line, double width)
{
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A frond of seaweed swaying from its root.
void Seaweed(cairo_t* cr, double x, double bottom, double height, double sway, const Colour& colour)
{
    const int segments = 6;
    cairo_new_path(cr);
    // One closed outline of 14 points: up the left edge with k from 0 to 6, then down the right
    // edge with k from 6 back to 0. Walking both edges upwards would make the outline cross
    // itself.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i <= segments; ++i) {
            const int k = side ? segments - i : i;
            const double t = static_cast<double>(k) / segments;
            // The sideways offset is multiplied by t, so the root stays fixed at x and the tip
            // sways furthest, up to 9 pixels.
            const double cx = x + std::sin(t * 3.2 + sway) * 9 * t;
            // Half the width runs from 7.5 at the root to 1.5 at the tip, so the frond tapers but
            // never ends in a bare point.
            const double half = 6 * (1 - t) + 1.5;
            const double px = cx + (side ? half : -half), py = bottom - t * height;
            if (side == 0 && i == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
    cairo_close_path(cr);
    FillStroke(cr, colour, Darker(colour, 0.35), 1);
}

// The rock stands on the line bottom, reaches rx to either side of cx, and is a little over ry
// high. The two curves meet right of the middle at height ry, which makes the shape uneven, and
// the light patch goes on the left shoulder.
void Rock(cairo_t* cr, double cx, double bottom, double rx, double ry, const Colour& colour)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, bottom);
    cairo_curve_to(cr, cx - rx, bottom - ry * 1.2, cx - rx * 0.2, bottom - ry * 1.3, cx + rx * 0.2, bottom - ry);
    cairo_curve_to(cr, cx + rx * 0.7, bottom - ry * 1.1, cx + rx, bottom - ry * 0.6, cx + rx, bottom);
    cairo_close_path(cr);
    FillStroke(cr, colour, Darker(colour, 0.4), 1.2);
    Ellipse(cr, cx - rx * 0.3, bottom - ry * 0.75, rx * 0.25, ry * 0.15);
    SetColour(cr, Lighter(colour, 0.3), 0.6);
    cairo_fill(cr);
}

// A sandy bottom from the line y down, its ripples lit from above.
void Sand(cairo_t* cr, double width, double y, double height, u32 seed)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y + 8);
    // Two waves of 6 and 4 pixels are added, so the edge stays within 10 pixels of y. The seed
    // shifts the longer wave, which gives two beds with different seeds different outlines. At a
    // width of 640 the last step lands on the right edge.
    for (double x = 0; x <= width; x += 16)
        cairo_line_to(cr, x, y + 6 * std::sin(x / 53.0 + seed) + 4 * std::sin(x / 19.0));
    cairo_line_to(cr, width, y + height);
    cairo_line_to(cr, 0, y + height);
    cairo_close_path(cr);
    SetVerticalGradient(cr, y - 6, height, kSand, kSandDark);
    cairo_fill(cr);
    Noise noise(seed);
    // Grains are looked up by index, with a separate second number for x, y, size and shade. The
    // base offset of 14 is greater than the deepest trough of the edge, 10 below y.
    for (int i = 0; i < 90; ++i) {
        const double px = noise.At(i, 1) * width, py = y + 14 + noise.At(i, 2) * (height - 16);
        Ellipse(cr, px, py, 1.2 + noise.At(i, 3) * 1.5, 0.8);
        SetColour(cr, Darker(kSand, 0.25 + noise.At(i, 4) * 0.2), 0.7);
        cairo_fill(cr);
    }
}

// Paints the background from back to front: water, beams, surface ripples, hills, far weed and
// sand. Each layer covers part of the one before, so the order of the blocks is the depth of the
// scene.
bool Room(const ResourceSpec& spec, Rendered* out)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const double w = spec.width, h = spec.height;
    cairo_pattern_t* water = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(water, 0, kSeaTop.r, kSeaTop.g, kSeaTop.b);
    cairo_pattern_add_color_stop_rgb(water, 0.45, kSeaMid.r, kSeaMid.g, kSeaMid.b);
    cairo_pattern_add_color_stop_rgb(water, 1, kSeaDeep.r, kSeaDeep.g, kSeaDeep.b);
    cairo_set_source(cr, water);
    cairo_paint(cr);
    // The context holds its own reference to a pattern set as its source, so giving up ours here
    // is right and keeps it from leaking. The other gradients in these functions follow the same
    // rule.
    cairo_pattern_destroy(water);
    // Sunbeams slanting down from the surface.
    for (int i = 0; i < 6; ++i) {
        // Beams start at 40, 155 and so on up to 615, and each leans right on its way down. The
        // last reaches x = 765 at its foot, so a 640 wide picture crops it.
        const double x = 40 + i * 115;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 45, 0);
        cairo_line_to(cr, x + 150, h * 0.85);
        cairo_line_to(cr, x + 70, h * 0.85);
        cairo_close_path(cr);
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, 0, 0, h * 0.85);
        cairo_pattern_add_color_stop_rgba(beam, 0, 1, 1, 0.9, 0.16);
        // The beam fades to nothing at exactly the height where its shape ends, so no hard lower
        // edge shows.
        cairo_pattern_add_color_stop_rgba(beam, 1, 1, 1, 0.9, 0);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }
    // The surface's ripples.
    for (int i = 0; i < 40; ++i) {
        // The multiplications scatter the ripples without random numbers: i = 18 gives 666 % 640 =
        // 26, so x wraps back to the left. y stays between 4 and 25. The 640 is fixed and does not
        // follow the width of the picture.
        const double x = (i * 37) % 640, y = 4 + (i * 13) % 22;
        Ellipse(cr, x, y, 14, 2);
        SetColour(cr, Hex(0xdff7ff), 0.35);
        cairo_fill(cr);
    }
    // Far hills of the sea floor, hazy.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h * 0.78);
    for (double x = 0; x <= w; x += 20)
        cairo_line_to(cr, x, h * 0.74 - 18 * std::sin(x / 90.0) - 10 * std::sin(x / 37.0));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    SetColour(cr, Mix(kSeaDeep, kSandDark, 0.35), 0.8);
    cairo_fill(cr);
    // Nine fronds from x = 30 to 606, with heights cycling through 50, 68 and 86. Their roots, at
    // 0.8 of the height, lie above the sand line at 0.84, so they stand on the hills; mixing in
    // the deep sea colour makes them look far off.
    for (int i = 0; i < 9; ++i)
        Seaweed(cr, 30 + i * 72, h * 0.8, 50 + (i % 3) * 18, i * 0.9, Mix(kWeedDark, kSeaDeep, 0.45));
    // The two extra pixels carry the sand past the lower edge of the picture, so no strip of hill
    // can show under it.
    Sand(cr, w, h * 0.84, h * 0.16 + 2, 3);
    out->cels.push_back(canvas.ToImage());
    return true;
}

// A plank of dark driftwood, whole so that nothing behind it shows through.
void Plank(cairo_t* cr, double x, double y, double w, double h)
{
    RoundedRect(cr, x, y, w, h, 7);
    SetVerticalGradient(cr, y, h, Hex(0x7a5432), Hex(0x4a2f1a));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x2e1c0e));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The three grain lines sit at the quarters of the height, at 10, 20 and 30 for a plank 40
    // high. They are collected in one path and stroked once, all in the same faint colour.
    for (int i = 1; i < 4; ++i) {
        const double gy = y + i * h / 4;
        cairo_move_to(cr, x + 8, gy);
        cairo_curve_to(cr, x + w * 0.3, gy - 2, x + w * 0.7, gy + 2, x + w - 8, gy);
    }
    SetColour(cr, Hex(0x3a2412), 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // A knot toward one end, and the top edge lit from above.
    Ellipse(cr, x + w * 0.85, y + h * 0.62, 5, 2.5);
    SetColour(cr, Hex(0x3a2412), 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, x + 7, y + 1.5);
    cairo_line_to(cr, x + w - 7, y + 1.5);
    SetColour(cr, Hex(0xa47a50), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// In front of the fish: seaweed, rocks and coral at the sides, the sand's near edge at the
// bottom; the lanes in between stay clear but for the plank (sign=X,Y,W,H) that the table's
// words are written on, which the fish swim behind.
bool Foreground(const ResourceSpec& spec, Rendered* out, std::string* error)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const double w = spec.width, h = spec.height;
    if (!spec.Option("sign").empty()) {
        double x = 0, y = 0, sw = 0, sh = 0;
        // All four numbers are needed, and the plank must lie wholly inside the picture:
        // 500,20,160,40 fails in a width of 640 because it ends at 660. The grain lines are inset
        // by 8 at both ends, so at the least width of 16 they shrink to nothing.
        if (std::sscanf(spec.Option("sign").c_str(), "%lf,%lf,%lf,%lf", &x, &y, &sw, &sh) != 4 || x < 0 || y < 0 ||
            sw < 16 || sh < 16 || x + sw > w || y + sh > h) {
            *error = spec.where + ": sign=X,Y,W,H places the plank inside the picture";
            return false;
        }
        // The plank goes down first, so the sand, weed and rocks that follow are drawn over it
        // wherever they meet.
        Plank(cr, x, y, sw, sh);
    }
    Sand(cr, w, h - 62, 62, 11);
    // Four fronds a side, stepping inwards from the edge and growing taller: 170 to 248 on the
    // left, 160 to 250 on the right. The two greens alternate, in opposite order on the two sides,
    // so neighbours stay distinct.
    for (int i = 0; i < 4; ++i) {
        Seaweed(cr, 8 + i * 11, h - 50, 170 + i * 26, i * 1.3, i % 2 ? kWeed : kWeedDark);
        Seaweed(cr, w - 10 - i * 12, h - 48, 160 + i * 30, i * 1.1 + 2, i % 2 ? kWeedDark : kWeed);
    }
    // The rocks come after the weed because they cover its roots. Moving them earlier would leave
    // the blunt lower ends of the fronds in view.
    Rock(cr, 40, h - 40, 48, 34, kRock);
    Rock(cr, w - 45, h - 38, 52, 30, Mix(kRock, kSandDark, 0.3));
    // Coral fans of warm pink beside the rocks.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? w - 96 : 96, base = h - 44;
        for (int b = 0; b < 7; ++b) {
            // y grows downwards, so -kPi / 2 points straight up. The seven branches spread 0.28
            // radians apart, from -0.84 to 0.84 around that, and the middle one, b = 3, is
            // upright.
            const double a = -kPi / 2 + (b - 3) * 0.28;
            cairo_new_path(cr);
            cairo_move_to(cr, x, base);
            cairo_curve_to(cr, x + std::cos(a) * 14, base + std::sin(a) * 14, x + std::cos(a) * 26,
                           base + std::sin(a) * 30, x + std::cos(a) * 34, base + std::sin(a) * 44);
            SetColour(cr, Hex(0xf07f93));
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    // Shells and pebbles on the sand.
    for (int i = 0; i < 7; ++i) {
        // Shells lie from x = 150 to 498 in steps of 58, at 14, 23 or 32 pixels above the lower
        // edge. These places are fixed, whatever the width.
        const double x = 150 + i * 58, y = h - 14 - (i % 3) * 9;
        Ellipse(cr, x, y, 5 + i % 3, 3.5);
        FillStroke(cr, i % 2 ? Hex(0xfbe3d0) : Hex(0xb9b2c2), kOutline, 0.6);
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}

// A fish's colours and build, by kind.
struct FishLook {
    // Colours as 0xRRGGBB, turned into Colour by Hex only when the fish is drawn.
    unsigned body, belly, fin;
    // Size in pixels, halved by DrawFish. The length is nominal: the body spans 0.92 of the half
    // length each way and the tail reaches 1.18 behind, so a fish of length 58 runs from about 34
    // behind its middle to 27 ahead.
    double length, height;
    int pattern;  // 0 plain, 1 stripes, 2 spots, 3 a band
};

// The index is the kind option of the resource, so reordering the rows changes which fish each
// resource gets. Adding a row means raising both the array size and the limit in Fish.
const FishLook kFish[17] = {
    {0xf6a623, 0xfde3a2, 0xe0701c, 58, 30, 1}, {0x5ab0f0, 0xd5ecff, 0x2f74c8, 56, 28, 0},
    {0xf47aa8, 0xffd9e6, 0xd8487c, 56, 30, 2}, {0xffd23c, 0xfff4b8, 0xe0a000, 40, 20, 0},
    {0x7fd47a, 0xe0f8d8, 0x3fa04a, 40, 20, 3}, {0xff8c5a, 0xffe0cc, 0xe0502a, 42, 21, 1},
    {0x9a7fe0, 0xe6ddff, 0x6a4ec0, 72, 38, 2}, {0x3cc8b4, 0xcff7f0, 0x1f8f80, 74, 38, 1},
    {0xf05a5a, 0xffd6cc, 0xc03030, 72, 40, 3}, {0xffb03c, 0xfff0d0, 0xe07010, 80, 34, 1},
    {0x6fa8dc, 0xe8f2fc, 0x3c6fb0, 70, 40, 0}, {0xe8e06a, 0xfbf8d4, 0xb8a830, 72, 38, 2},
    {0xc77fd8, 0xf4e0fa, 0x9448b0, 70, 40, 3}, {0x4fd0f0, 0xe0f9ff, 0x1c98c8, 38, 18, 1},
    {0xff9ec4, 0xffe6f0, 0xe05f98, 38, 18, 0}, {0xa8e050, 0xeefad8, 0x6fa820, 42, 20, 2},
    {0xffc870, 0xfff1d8, 0xe8902c, 56, 30, 3},
};

// One picture of a fish facing right, the tail at its stroke phase; squeeze narrows it as it
// turns toward the viewer (1 side on, near 0 head on).
void DrawFish(cairo_t* cr, const FishLook& look, double cx, double cy, double phase, double squeeze, bool left)
{
    cairo_save(cr);
    // From here on the middle of the fish is the origin, so the scale below mirrors and narrows it
    // in place instead of moving it across the picture.
    cairo_translate(cr, cx, cy);
    // The drawing faces right, and a negative x scale turns it left. Squeeze is held at 0.22 or
    // more, since a scale of zero cannot be inverted and would put the cairo context into an error
    // state.
    cairo_scale(cr, (left ? -1 : 1) * std::max(squeeze, 0.22), 1);
    const double L = look.length / 2, H = look.height / 2;
    const Colour body = Hex(look.body), belly = Hex(look.belly), fin = Hex(look.fin);
    // The tail, swinging with the stroke.
    const double swing = std::sin(phase * 2 * kPi) * H * 0.45;
    cairo_new_path(cr);
    // The tail begins inside the body, at 0.78 of the half length against the body's 0.92. Drawing
    // it before the body hides the joint, and the base of the dorsal fin is hidden in the same
    // way.
    cairo_move_to(cr, -L * 0.78, 0);
    cairo_line_to(cr, -L * 1.18, -H * 0.85 + swing);
    cairo_curve_to(cr, -L * 1.05, swing * 0.5, -L * 1.05, swing * 0.5, -L * 1.18, H * 0.85 + swing);
    cairo_close_path(cr);
    FillStroke(cr, fin, kOutline, 1.2);
    // The dorsal fin.
    cairo_new_path(cr);
    cairo_move_to(cr, -L * 0.35, -H * 0.8);
    cairo_curve_to(cr, -L * 0.1, -H * 1.45, L * 0.2, -H * 1.3, L * 0.3, -H * 0.85);
    cairo_close_path(cr);
    FillStroke(cr, fin, kOutline, 1.1);
    // The body, lit from above.
    Ellipse(cr, 0, 0, L * 0.92, H);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, -H, 0, H);
    cairo_pattern_add_color_stop_rgb(shade, 0, Lighter(body, 0.15).r, Lighter(body, 0.15).g, Lighter(body, 0.15).b);
    cairo_pattern_add_color_stop_rgb(shade, 0.6, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, belly.r, belly.g, belly.b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    if (look.pattern == 1) {
        for (int i = -1; i <= 1; ++i) {
            cairo_rectangle(cr, i * L * 0.42 - L * 0.07, -H, L * 0.14, 2 * H);
            SetColour(cr, Hex(0xffffff), 0.75);
            cairo_fill(cr);
        }
    } else if (look.pattern == 2) {
        for (int i = 0; i < 6; ++i) {
            Ellipse(cr, -L * 0.55 + i * L * 0.2, -H * 0.35 + (i % 2) * H * 0.35, H * 0.12, H * 0.12);
            SetColour(cr, Darker(body, 0.3), 0.8);
            cairo_fill(cr);
        }
    } else if (look.pattern == 3) {
        cairo_rectangle(cr, -L * 0.15, -H, L * 0.25, 2 * H);
        SetColour(cr, Darker(fin, 0.15), 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // A side fin, a big friendly eye and a smile.
    cairo_new_path(cr);
    cairo_move_to(cr, L * 0.05, H * 0.2);
    cairo_curve_to(cr, -L * 0.15, H * 0.55, -L * 0.3, H * 0.45, -L * 0.25, H * 0.15);
    cairo_close_path(cr);
    FillStroke(cr, Mix(fin, belly, 0.3), kOutline, 0.9);
    // The eye scales with the fish but never drops below a radius of 3.5. A fish 18 high would get
    // 2.7 and so takes 3.5, while one 40 high gets 6.
    const double ex = L * 0.52, ey = -H * 0.22, er = std::max(H * 0.3, 3.5);
    Ellipse(cr, ex, ey, er, er);
    FillStroke(cr, Hex(0xffffff), kOutline, 1);
    // The pupil is shifted forward and slightly down, yet with 0.55 of the eye's radius it still
    // fits inside the white.
    Ellipse(cr, ex + er * 0.25, ey + er * 0.1, er * 0.55, er * 0.55);
    SetColour(cr, kOutline);
    cairo_fill(cr);
    Ellipse(cr, ex + er * 0.4, ey - er * 0.2, er * 0.2, er * 0.2);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y growing downwards, angles from 0.2 to 0.85 of pi pass through the lowest point of the
    // circle, so the arc curves up at both ends as a smile.
    cairo_arc(cr, L * 0.72, H * 0.18, H * 0.18, 0.2 * kPi, 0.85 * kPi);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Cels: strokes swimming left, two turning, strokes swimming right, one turning back; kind 9
// swims with five strokes a side.
bool Fish(const ResourceSpec& spec, Rendered* out, std::string* error)
{
    // A missing kind becomes -1 and is refused below, so the option is required. The check must
    // come before kFish is indexed.
    const int kind = static_cast<int>(spec.Number("kind", -1));
    if (kind < 0 || kind >= 17) {
        *error = spec.where + ": kind=0..16 names the fish";
        return false;
    }
    const FishLook& look = kFish[kind];
    // The stroke count sets the layout: 2 * 4 + 3 = 11 cels, or 2 * 5 + 3 = 13 for kind 9. Code
    // that plays the cels must use the same count to find the turns.
    const int strokes = kind == 9 ? 5 : 4;
    // Each cel gets a canvas of its own, with the fish 2 pixels below the middle, which leaves
    // more room above for the dorsal fin.
    auto cel = [&](double phase, double squeeze, bool left) {
        Canvas canvas(spec.width, spec.height);
        DrawFish(canvas.Cr(), look, spec.width / 2.0, spec.height / 2.0 + 2, phase, squeeze, left);
        out->cels.push_back(canvas.ToImage());
    };
    // The phases are 0, 0.25, 0.5 and 0.75 for four strokes. Phase 1 is left out because it equals
    // phase 0 and would hold the tail still for a cel when the strokes repeat.
    for (int i = 0; i < strokes; ++i)
        cel(static_cast<double>(i) / strokes, 1, true);
    cel(0, 0.55, true);
    // The direction flips on the narrowest cel, where the change from left to right shows least.
    cel(0, 0.25, false);
    for (int i = 0; i < strokes; ++i)
        cel(static_cast<double>(i) / strokes, 1, false);
    cel(0, 0.4, false);
    return true;
}

// Everything is measured up from bottom and outwards from cx, with side = -1 or 1 mirroring the
// limbs. legPhase is a fraction of one full step, clawLift runs from 0 to 1, and snap is 0 or 1 as
// Crab passes it.
void DrawCrab(cairo_t* cr, double cx, double bottom, double legPhase, double clawLift, double snap)
{
    const Colour shell = Hex(0xe8573c), dark = Hex(0xb8341f);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Legs, three a side, stepping in turn.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            // An offset of 2.1 radians is about a third of a turn, so the three legs of a side
            // reach their furthest point one after another. The step moves a foot by up to 3
            // pixels.
            const double step = std::sin(legPhase * 2 * kPi + i * 2.1) * 3;
            const double x0 = cx + side * (8 + i * 5), y0 = bottom - 12;
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + side * 9, y0 - 3 + step * 0.3);
            // The foot moves only sideways, and its height is fixed at bottom - 1, so the crab
            // stays on the ground while it walks.
            cairo_line_to(cr, x0 + side * (13 + step), bottom - 1);
            SetColour(cr, dark);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
        }
    // Arms and claws, raised by clawLift (0 down, 1 high over the head).
    for (int side = -1; side <= 1; side += 2) {
        const double sx = cx + side * 14, sy = bottom - 18;
        // Lifting moves the claw from 24 to 68 above bottom and draws it in from 24 to 18 beside
        // the middle. With its radius of 8 a raised claw reaches 76 above bottom, which the height
        // of the picture has to allow for.
        const double ex = cx + side * (24 - clawLift * 6), ey = bottom - 24 - clawLift * 44;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, ex, ey + 6);
        SetColour(cr, dark);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        const double open = 0.25 + snap * 0.35;
        cairo_new_path(cr);
        cairo_move_to(cr, ex, ey);
        // The arc leaves out a wedge of 0.6 radians. Snap turns that wedge around the claw by 0.35
        // radians; its width stays the same.
        cairo_arc(cr, ex, ey, 8, -kPi / 2 - open, -kPi / 2 + 2 * kPi - open - 0.6);
        cairo_close_path(cr);
        FillStroke(cr, shell, kOutline, 1.1);
    }
    // The shell, eyes on stalks and a grin.
    Ellipse(cr, cx, bottom - 18, 20, 12);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, bottom - 30, 0, bottom - 6);
    cairo_pattern_add_color_stop_rgb(shade, 0, Lighter(shell, 0.2).r, Lighter(shell, 0.2).g, Lighter(shell, 0.2).b);
    cairo_pattern_add_color_stop_rgb(shade, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * 7, ey = bottom - 36;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 5, bottom - 27);
        cairo_line_to(cr, ex, ey);
        SetColour(cr, dark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Ellipse(cr, ex, ey, 4, 4);
        FillStroke(cr, Hex(0xffffff), kOutline, 1);
        Ellipse(cr, ex + 0.8, ey + 0.5, 1.8, 1.8);
        SetColour(cr, kOutline);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, bottom - 19, 6, 0.15 * kPi, 0.85 * kPi);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// Walking: eight cels of a sideways step. Raised: twelve cels lifting the claws, then a loop
// from cel 12 of claws snapping overhead.
bool Crab(const ResourceSpec& spec, Rendered* out)
{
    // Any other pose, or none, gives the walking crab.
    const bool raised = spec.Option("pose") == "raised";
    const int cels = raised ? 16 : 8;
    for (int i = 0; i < cels; ++i) {
        Canvas canvas(spec.width, spec.height);
        // Cels 0 to 12 raise the claws in twelfths, so cel 6 is at 0.5, and the cap holds cels 12
        // to 15 at full height.
        const double lift = raised ? std::min(i, 12) / 12.0 : 0;
        // Snap runs 0, 1, 0, 1 over cels 12 to 15, so going from cel 15 back to 12 continues the
        // same beat.
        const double snap = raised && i >= 12 ? (i - 12) % 2 : 0;
        DrawCrab(canvas.Cr(), spec.width / 2.0, spec.height - 1, raised ? 0 : i / 8.0, lift, snap);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

// A faint disc under a stronger rim, with a small glint up and to the left; all of it scales with
// r except the width of the rim.
void Bubble(cairo_t* cr, double x, double y, double r)
{
    Ellipse(cr, x, y, r, r);
    SetColour(cr, Hex(0xe8fbff), 0.35);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xffffff), 0.9);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    Ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.25);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
}

// Three bubbles rising and swelling through the cels; the second set wobbles to the other side.
bool Bubbles(const ResourceSpec& spec, Rendered* out)
{
    const int cels = static_cast<int>(spec.Number("cels", 6));
    const double sideways = spec.Number("variant", 0) ? -1 : 1;
    for (int i = 0; i < cels; ++i) {
        Canvas canvas(spec.width, spec.height);
        // With the default of 6 cels, t runs 0, 0.2, 0.4, 0.6, 0.8 and 1, so the last cel shows
        // the end of the rise.
        const double t = static_cast<double>(i) / (cels - 1);
        for (int b = 0; b < 3; ++b) {
            const double rise = t * (spec.height - 14) + b * 9;
            // The cap stops every bubble 6 pixels below the top edge. In a height of 60 at t = 1,
            // the first rises 46 and stands at y = 8, while the third would rise 64, is held at 48
            // and stands at y = 6.
            const double y = spec.height - 6 - std::min(rise, spec.height - 12.0);
            const double x = spec.width / 2.0 + sideways * std::sin(t * 6 + b * 2) * 4;
            Bubble(canvas.Cr(), x, y, 2.5 + b * 1.2 + t * 1.5);
        }
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool Starfish(const ResourceSpec& spec, Rendered* out)
{
    for (int i = 0; i < 4; ++i) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        const double cx = spec.width / 2.0, cy = spec.height / 2.0, r = spec.width / 2.0 - 2;
        cairo_new_path(cr);
        for (int k = 0; k < 10; ++k) {
            // Ten corners 36 degrees apart alternate between the full radius and 0.45 of it, which
            // makes five arms. Each cel turns the whole star by a further 0.08 radians, 0.24 by
            // the last one.
            const double a = -kPi / 2 + k * kPi / 5 + i * 0.08, rr = k % 2 ? r * 0.45 : r;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        FillStroke(cr, Hex(0xf4a04a), Hex(0xa85a1c), 1.3);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

// The cork and scroll values run from 0, in place, to 1, fully out, and lift their parts by 14 and
// 34 pixels. Tilt is in radians, and glow sets both the halo and the brightness of the glass.
void DrawBottle(cairo_t* cr, double cx, double bottom, double tilt, double cork, double scroll, double glow)
{
    if (glow > 0) {
        cairo_pattern_t* halo = cairo_pattern_create_radial(cx, bottom - 24, 4, cx, bottom - 24, 26);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.6, 0.85 * glow);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.6, 0);
        cairo_set_source(cr, halo);
        // Painting the whole canvas is harmless here: past the outer circle the gradient keeps its
        // last stop, which is fully transparent. The halo comes before the rotation, so it stays
        // upright behind a tilted bottle.
        cairo_paint(cr);
        cairo_pattern_destroy(halo);
    }
    cairo_save(cr);
    // The origin moves to the foot of the bottle, so tilt rocks it on its base. The glass then
    // reaches up to y = -44.
    cairo_translate(cr, cx, bottom - 4);
    cairo_rotate(cr, tilt);
    // The glass: a round body and a neck, green and bright.
    cairo_new_path(cr);
    cairo_move_to(cr, -4, -44);
    cairo_line_to(cr, -4, -34);
    cairo_curve_to(cr, -13, -30, -13, -24, -13, -18);
    cairo_line_to(cr, -13, -3);
    cairo_curve_to(cr, -13, 1, 13, 1, 13, -3);
    cairo_line_to(cr, 13, -18);
    cairo_curve_to(cr, 13, -24, 13, -30, 4, -34);
    cairo_line_to(cr, 4, -44);
    cairo_close_path(cr);
    SetColour(cr, Mix(Hex(0x5fd39a), Hex(0xffffe0), glow * 0.4), 0.9);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x1f5f3a));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_rectangle(cr, -9, -22, 3, 16);
    SetColour(cr, Hex(0xffffff), 0.6);
    cairo_fill(cr);
    // The rolled message inside, or coming out.
    cairo_rectangle(cr, -5, -20 - scroll * 34, 10, 16);
    FillStroke(cr, Hex(0xf6ecd0), Hex(0x8a6a3a), 0.9);
    // The cork.
    cairo_rectangle(cr, -4.5, -49 - cork * 14, 9, 7);
    FillStroke(cr, Hex(0xc08a52), Hex(0x6a4520), 1);
    cairo_restore(cr);
}

// Cels: the go-fish animation (cel 0 the message out), the bottle at rest, then lit.
bool Bottle(const ResourceSpec& spec, Rendered* out, std::string* error)
{
    double ox, oy;
    // Placement sets both offsets before anything else, so they are never read unset.
    if (!Placement(spec, &ox, &oy, error))
        return false;
    struct Pose {
        double tilt, cork, scroll, glow;
    };
    // The cork stays fully out until the scroll has gone in, then settles over the next poses. The
    // last two differ only in glow, so the bottle does not move when it lights up.
    const Pose poses[] = {{0.25, 1, 1, 0}, {0.2, 1, 0.5, 0}, {0.1, 0.8, 0, 0}, {0.05, 0.3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}};
    for (const Pose& p : poses) {
        // The canvas grows by the offset and the bottle is drawn in its lower right part. A 40 by
        // 60 picture at 100,50 becomes 140 by 110, with the bottle's middle at x = 120.
        Canvas canvas(static_cast<i32>(ox + spec.width), static_cast<i32>(oy + spec.height));
        DrawBottle(canvas.Cr(), ox + spec.width / 2.0, oy + spec.height - 2, p.tilt, p.cork, p.scroll, p.glow);
        out->cels.push_back(canvas.ToImage());
    }
    // An offset of 0,0 counts as no placement, the same as leaving the option out.
    out->placedByMargins = ox > 0 || oy > 0;
    return true;
}

// A driftwood name board hanging from a rope, a shell of the seat's colour on top; cels 0..3.
void Board(cairo_t* cr, double x, double y, double w, double h, const Colour& shell, bool marker)
{
    // The marker is only two rings around the same rectangle, without wood or shell. It returns
    // early, so it can lie over a board without hiding it.
    if (marker) {
        RoundedRect(cr, x - 3, y - 3, w + 6, h + 6, 9);
        SetColour(cr, Hex(0xfff2a0), 0.95);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        RoundedRect(cr, x - 6, y - 6, w + 12, h + 12, 11);
        SetColour(cr, Hex(0xffd23c), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    RoundedRect(cr, x, y, w, h, 7);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.86, 0.72, 0.52);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.66, 0.5, 0.32);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    SetColour(cr, Hex(0x5a3c20));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, x + 6, y + i * h / 4);
        cairo_curve_to(cr, x + w * 0.3, y + i * h / 4 - 2, x + w * 0.7, y + i * h / 4 + 2, x + w - 6, y + i * h / 4);
    }
    SetColour(cr, Hex(0x8a6a44), 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The shell on top.
    const double sx = x + w / 2, sy = y - 2;
    cairo_new_path(cr);
    cairo_move_to(cr, sx - 11, sy + 4);
    cairo_curve_to(cr, sx - 12, sy - 12, sx + 12, sy - 12, sx + 11, sy + 4);
    cairo_close_path(cr);
    FillStroke(cr, shell, Darker(shell, 0.45), 1.1);
    // Five ribs fan out from one point near the foot of the shell. The middle one meets the crown
    // at sy - 8, and the outer ones end 3 pixels lower and 9 to the side.
    for (int r = -2; r <= 2; ++r) {
        cairo_move_to(cr, sx, sy + 3);
        cairo_line_to(cr, sx + r * 4.5, sy - 8 + std::abs(r) * 1.5);
    }
    SetColour(cr, Darker(shell, 0.35), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// Indexed by cel in Plaque, so the cel number picks the seat's colour.
const unsigned kSeatShells[4] = {0xf28fb0, 0x8fd0f2, 0xf2d08f, 0xa8e6a0};

// Boards and markers go through the same placement, so a marker fits its board when both have the
// same size. Board ignores the shell colour for a marker, which makes its four cels alike.
bool Plaque(const ResourceSpec& spec, Rendered* out, bool marker)
{
    for (int cel = 0; cel < 4; ++cel) {
        Canvas canvas(spec.width, spec.height);
        // The board lies under the name and the books, which start 16 pixels in.
        Board(canvas.Cr(), 20, 24, spec.width - 24, spec.height - 28, Hex(kSeatShells[cel]), marker);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

// The chat balloon: a rounded cloud round the text's place for each cel, its tail toward the
// speaker.
bool Balloon(const ResourceSpec& spec, Rendered* out)
{
    // Both tables are indexed by cel, in pixels of the picture: where the text starts, and where
    // the tip of the tail points. A row in one belongs to the same row in the other.
    static const double kText[7][2] = {{54, 60}, {42, 54}, {55, 48}, {67, 47}, {76, 53}, {67, 60}, {54, 47}};
    static const double kTail[7][2] = {{30, 150}, {20, 140}, {208, 140}, {24, 142}, {18, 78}, {214, 60}, {116, 4}};
    for (int cel = 0; cel < 7; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        // The box leaves 9 pixels either side of an area 124 wide, and 8 above and below one 73
        // high that starts 5 above the text's y. Cel 0, with its text at 54,60, gets a box from
        // 45,47 to 187,136.
        const double x = kText[cel][0] - 9, y = kText[cel][1] - 5 - 8, w = 124 + 18, h = 73 + 16;
        const double tx = kTail[cel][0], ty = kTail[cel][1];
        const double bx = x + w / 2, by = y + h / 2;
        const double ax = (tx - bx), ay = (ty - by), len = std::sqrt(ax * ax + ay * ay);
        // A vector of 12 pixels at right angles to the tail, added to and taken from the middle of
        // the box, makes the root 24 wide whatever way the tail points. The division holds because
        // no tip in kTail falls on the middle of its box.
        const double nx = -ay / len * 12, ny = ax / len * 12;
        cairo_new_path(cr);
        cairo_move_to(cr, bx + nx, by + ny);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, bx - nx, by - ny);
        cairo_close_path(cr);
        RoundedRect(cr, x, y, w, h, 26);
        SetColour(cr, Hex(0xfffdf2));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, bx + nx, by + ny);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, bx - nx, by - ny);
        RoundedRect(cr, x, y, w, h, 26);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The outline's crossing of the tail is covered again.
        RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 24);
        SetColour(cr, Hex(0xfffdf2));
        cairo_fill(cr);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

// A card back of the sea: blue waves on a cream-edged card with a fish in the middle.
bool Back(const ResourceSpec& spec, Rendered* out)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    // The corner radius and the margin below follow the width but never drop under 2 pixels, so
    // small cards keep a visible edge.
    const double w = spec.width, h = spec.height, r = std::max(2.0, w / 14);
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, r);
    FillStroke(cr, Hex(0xfbf6e8), Hex(0x7a7060), 1);
    const double m = std::max(2.0, w / 13);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r * 0.7);
    cairo_save(cr);
    // The clip holds the waves inside the blue panel, and keeping the path lets the gradient fill
    // that same shape. The loop below relies on this, as its lines run over the full width and
    // past the panel's lower end.
    cairo_clip_preserve(cr);
    SetVerticalGradient(cr, m, h - 2 * m, Hex(0x2f8fc0), Hex(0x175a8c));
    cairo_fill(cr);
    // Waves are h / 11 apart but at least 4 pixels, so they do not run together on a small card.
    for (double y = m + 4; y < h; y += std::max(4.0, h / 11)) {
        cairo_new_path(cr);
        for (double x = 0; x <= w; x += 2)
            cairo_line_to(cr, x, y + std::sin(x / (w / 6)) * 1.6);
        SetColour(cr, Hex(0x9fdcf2), 0.6);
        cairo_set_line_width(cr, std::max(0.7, w / 50));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The fish takes its size from the card, 0.55 of the width and 0.2 of the height, and uses the
    // same colours and pattern as kind 9.
    const FishLook look = {0xffb03c, 0xfff0d0, 0xe07010, w * 0.55, h * 0.2, 1};
    DrawFish(cr, look, w / 2, h / 2, 0.2, 1, false);
    out->cels.push_back(canvas.ToImage());
    return true;
}

// The glow round a card of the asked player.
bool Highlight(const ResourceSpec& spec, Rendered* out)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const double w = spec.width, h = spec.height, r = std::max(2.0, w / 12);
    // The inset is half the 3 pixel line, so the glow's outer edge lands on the edge of the
    // picture and is not cut off. The thin line below uses 0.5 for its width of 1 in the same way.
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, r);
    SetColour(cr, Hex(0xffd23c));
    cairo_set_line_width(cr, w > 30 ? 3 : 2);
    cairo_stroke(cr);
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, r + 1);
    SetColour(cr, Hex(0xfff4b0), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}

// Twinkling stars over a card of a book: they swell, shine and fade through the cels.
bool Sparkle(const ResourceSpec& spec, Rendered* out)
{
    const int cels = static_cast<int>(spec.Number("cels", 8));
    Noise noise(7);
    for (int i = 0; i < cels; ++i) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        const double t = static_cast<double>(i) / (cels - 1);
        for (int s = 0; s < 10; ++s) {
            // Position and size are looked up by star and not by cel, so a star stays in its place
            // while it swells and fades.
            const double x = 8 + noise.At(s, 1) * (spec.width - 16), y = 8 + noise.At(s, 2) * (spec.height - 16);
            // Half a sine wave over time, with later stars further along: star 0 starts at 0.45 of
            // its size, star 9 almost at its peak. The cap at 1 ends the wave at zero instead of
            // letting it go negative, so by the last cel every star is gone.
            const double size = (5 + noise.At(s, 3) * 7) * std::sin(std::min(1.0, 0.15 + t * 1.1 + s * 0.04) * kPi);
            if (size <= 0.5)
                continue;
            cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, size * 1.6);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.55, 0.7);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.55, 0);
            cairo_set_source(cr, glow);
            cairo_arc(cr, x, y, size * 1.6, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
            cairo_new_path(cr);
            for (int k = 0; k < 8; ++k) {
                // Eight corners 45 degrees apart alternate between the full size and 0.28 of it,
                // which makes a slim star with four points.
                const double a = k * kPi / 4, rr = k % 2 ? size * 0.28 : size;
                cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
            }
            cairo_close_path(cr);
            FillStroke(cr, s % 2 ? Hex(0xffd23c) : Hex(0xfff4a0), Hex(0xc07a10), 0.8);
        }
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

} // namespace

// Picks the painter by the exact name in part. The painters append their cels to out and clear
// nothing, and an unknown name adds no cel, fills the error and returns false. The style is not
// used, as the colours are fixed above.
bool UnderwaterArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)style;
    const std::string part = spec.Option("part");
    if (part == "room")
        return Room(spec, out);
    if (part == "foreground")
        return Foreground(spec, out, error);
    if (part == "fish")
        return Fish(spec, out, error);
    if (part == "crab")
        return Crab(spec, out);
    if (part == "bubbles")
        return Bubbles(spec, out);
    if (part == "starfish")
        return Starfish(spec, out);
    if (part == "bottle")
        return Bottle(spec, out, error);
    if (part == "plaque" || part == "marker")
        return Plaque(spec, out, part == "marker");
    if (part == "balloon")
        return Balloon(spec, out);
    if (part == "back")
        return Back(spec, out);
    if (part == "highlight")
        return Highlight(spec, out);
    if (part == "sparkle")
        return Sparkle(spec, out);
    *error = spec.where + ": part=" + part + " is no part of the underwater table";
    return false;
}
