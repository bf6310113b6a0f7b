// The War table's art, drawn with Cairo: a felt battlefield, tin soldiers in red (south) and blue
// (north) with their sandbag walls, bright cartoon blasts and a marching drummer.
#include "WarArt.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Splits 0xRRGGBB into Cairo's 0 to 1 channels: 0xC8302C gives red 200/255, about 0.78, green
// 48/255, about 0.19, and blue 44/255, about 0.17.
Colour Rgb(u32 hex) { return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0}; }

// Keeps the path after filling so that Paint can stroke the same shape. A caller that uses this
// directly has to start a new path before the next shape, or the next fill covers the old one
// again in the new colour.
void Fill(cairo_t* cr, u32 hex, double alpha = 1.0)
{
    SetColour(cr, Rgb(hex), alpha);
    cairo_fill_preserve(cr);
}

// Fills the path and draws its dark outline, the way toy figures are painted.
void Paint(cairo_t* cr, u32 fill, u32 outline = 0x2A1A10, double width = 1.2)
{
    Fill(cr, fill);
    SetColour(cr, Rgb(outline));
    cairo_set_line_width(cr, width);
    // The plain stroke drops the path that Fill kept. The colour and line width stay set on the
    // context, so later strokes have to choose their own.
    cairo_stroke(cr);
}

// A star burst of the given points between the two radii, turned by the angle.
void Burst(cairo_t* cr, double x, double y, double inner, double outer, int points, double turn)
{
    // Walks twice as many corners as points, half a point apart: a five-pointed star has ten
    // corners 36 degrees apart, even ones on the outer radius and odd ones on the inner. The first
    // tip lies at the turn angle itself, and since y grows downwards a turn of -kPi / 2 points it
    // up.
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + kPi * i / points;
        const double r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Reads text such as "40,90". Spaces round the comma are accepted and anything after the second
// number is ignored; an empty string or another separator returns false, and then the outputs are
// not to be used.
bool ParsePoint(const std::string& text, double* x, double* y)
{
    std::istringstream in(text);
    char comma = 0;
    return static_cast<bool>(in >> *x >> comma >> *y) && comma == ',';
}

// ---- The soldier ----

struct Army {
    // Colours are packed as 0xRRGGBB, the form that Paint and Rgb take.
    u32 coat, coatDark, trousers, plume;
    bool front;  // the north army faces the player, the south army turns its back
};
constexpr Army kSouth{0xC8302C, 0x8E1C1A, 0xF2EEE2, 0xF2EEE2, false};
constexpr Army kNorth{0x2C5AA8, 0x1A3670, 0xF2EEE2, 0xD8362E, true};

// Aim angles in radians, screen-right positive, by aim index (straight, right, far right).
constexpr double kAimAngles[3] = {0, 0.25, 0.46};

// The cel's aim angle and firing frame; cel 0 is the soldier at rest.
void CelAim(bool front, int cel, double* angle, int* frame, bool* rest)
{
    *rest = cel == 0;
    *frame = cel == 0 ? 0 : (cel - 1) % 4;
    // Cels 1 to 20 are five aims of four frames. Cel 7 gives frame 6 % 4 = 2 and group 6 / 4 = 1,
    // so the south army aims right by 0.25 and the north by -0.25. Cel 20 is the last one allowed:
    // 21 would give group 5, past the end of both tables.
    const int group = cel == 0 ? 0 : (cel - 1) / 4;  // 0 straight, 1, 2, 3, 4 as the tables order them
    // South: right, far right, left, far left; north: left, far left, right, far right.
    static constexpr int kSide[5] = {0, 1, 1, -1, -1};
    // Indexes kAimAngles, so the values have to stay within 0 to 2: 1 is the 0.25 aim and 2 the
    // 0.46 one.
    static constexpr int kReach[5] = {0, 1, 2, 1, 2};
    // The north army's order is the mirror of the south's, so one pair of tables serves both by
    // flipping the sign. Group 0 has side 0 and stays straight either way.
    const int side = front ? -kSide[group] : kSide[group];
    *angle = side * kAimAngles[kReach[group]];
}

// The crown begins 3 below top and the brim ends 21 below it, while the plume rises 4 above it.
// DrawSoldier passes y - 98, which puts the brim at y - 80 to y - 77, across the crown of a head
// that reaches up to y - 78.
void DrawShako(cairo_t* cr, double x, double top, const Army& army)
{
    // The tall black hat, a gold badge in front, the plume on top.
    cairo_move_to(cr, x - 7, top + 20);
    cairo_line_to(cr, x - 8.5, top + 3);
    cairo_line_to(cr, x + 8.5, top + 3);
    cairo_line_to(cr, x + 7, top + 20);
    cairo_close_path(cr);
    Paint(cr, 0x1E1E26);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 9, top + 18, 18, 3);
    Paint(cr, 0x101014, 0x101014, 0.6);
    cairo_new_path(cr);
    if (army.front) {
        // The badge sits on the front of the hat, so a soldier seen from behind goes without it.
        // The quarter turn back stands the star on two points with one tip up.
        Burst(cr, x, top + 11, 2, 4.5, 5, -kPi / 2);
        Paint(cr, 0xE8C14A, 0x8A6A1A, 0.6);
        cairo_new_path(cr);
    }
    // Painted after the crown so that the foot of the plume overlaps the hat's upper edge.
    Ellipse(cr, x, top + 1, 3.5, 5);
    Paint(cr, army.plume, 0x6A1410, 0.8);
    cairo_new_path(cr);
}

void DrawHead(cairo_t* cr, double x, double y, const Army& army)
{
    Ellipse(cr, x, y, 7.5, 8);
    // Seen from behind, the whole head is an ellipse of hair colour; the branch below adds the
    // strip of neck and returns before any face is drawn.
    Paint(cr, army.front ? 0xF2C9A0 : 0x6A4426);
    cairo_new_path(cr);
    if (!army.front) {
        // The back of the neck under the hair.
        Ellipse(cr, x, y + 6, 4.5, 2.5);
        Paint(cr, 0xF2C9A0, 0x6A4426, 0.6);
        cairo_new_path(cr);
        return;
    }
    SetColour(cr, Rgb(0x2A1A10));
    for (int side : {-1, 1}) {
        Ellipse(cr, x + side * 2.8, y - 1, 1.1, 1.4);
        cairo_fill(cr);
    }
    // Rosy cheeks and a twirled moustache: a cheerful toy.
    SetColour(cr, Rgb(0xE88A7A), 0.9);
    for (int side : {-1, 1}) {
        Ellipse(cr, x + side * 4.6, y + 2.2, 1.7, 1.2);
        cairo_fill(cr);
    }
    SetColour(cr, Rgb(0x4A2A14));
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, x - 4.5, y + 3.2);
    // Two curves mirrored about x meet at (x, y + 3.6), which gives the moustache its dip in the
    // middle and raised tips.
    cairo_curve_to(cr, x - 2, y + 5.2, x - 0.5, y + 3, x, y + 3.6);
    cairo_curve_to(cr, x + 0.5, y + 3, x + 2, y + 5.2, x + 4.5, y + 3.2);
    cairo_stroke(cr);
}

void DrawFlash(cairo_t* cr, double x, double y, int frame, double angle)
{
    // Frame 0 draws nothing here, frame 1 the full burst, frame 2 a burst at 0.62 of the size with
    // smoke over it, and frame 3 smoke alone. The outer radius thus goes from 13 to about 8 before
    // the flash disappears.
    if (frame == 1 || frame == 2) {
        const double big = frame == 1 ? 1.0 : 0.62;
        Burst(cr, x, y, 5 * big, 13 * big, 7, angle);
        Paint(cr, 0xFF9A1E, 0xC0501A, 1);
        cairo_new_path(cr);
        Burst(cr, x, y, 2.5 * big, 7 * big, 7, angle + 0.3);
        Fill(cr, 0xFFF27A);
        cairo_new_path(cr);
    }
    if (frame >= 2) {
        // By frame 3 the puffs have moved 5 up the screen, whichever way the rifle points, and a
        // little sideways with the aim. Their radii grow with the frame too, from 6 by 5.5 to 7 by
        // 6.5, and the middle puff sits 3 higher than its neighbours.
        const double drift = frame == 2 ? 0 : 5;
        for (int i = 0; i < 3; ++i) {
            Ellipse(cr, x + (i - 1) * 5 + std::sin(angle) * drift, y - 3 - drift - i % 2 * 3, 4 + frame, 3.5 + frame);
            Paint(cr, 0xE8E4DC, 0x9A968E, 0.8);
            cairo_new_path(cr);
        }
    }
}

// The standing soldier with his feet at (x, y), aiming by the angle (0 straight at the other
// army), in firing frame 0 to 3.
void DrawSoldier(cairo_t* cr, double x, double y, const Army& army, double angle, int frame, bool rest,
                 bool shadow = true)
{
    // DrawFallenSoldier turns this off, because it rotates the whole figure and lays its own flat
    // shadow first.
    if (shadow) {
        Ellipse(cr, x, y - 1, 17, 4);
        Fill(cr, 0x0A2A14, 0.35);
        cairo_new_path(cr);
    }
    // Boots and trousers.
    for (int side : {-1, 1}) {
        // The body is built from the feet up, each part hiding the end of the one before. Trousers
        // run from y - 32 to y - 8, boots cover them from y - 10, and the coat reaches down to y -
        // 28 over the waist.
        cairo_rectangle(cr, x + side * 6.5 - 4.5, y - 32, 9, 24);
        Paint(cr, army.trousers);
        cairo_new_path(cr);
        RoundedRect(cr, x + side * 6.5 - 5, y - 10, 10, 9, 2.5);
        Paint(cr, 0x1A1A1E);
        cairo_new_path(cr);
    }
    // The coat with its tails, the cross belts and the gold buttons.
    RoundedRect(cr, x - 15, y - 62, 30, 34, 7);
    Paint(cr, army.coat);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 15, y - 34, 30, 4);
    Paint(cr, 0x2A1A10, 0x2A1A10, 0.5);
    cairo_new_path(cr);
    SetColour(cr, Rgb(0xF8F4EA));
    cairo_set_line_width(cr, 3.2);
    // Both belts go into one path and are stroked together; they cross at (x, y - 47) and stop at
    // y - 35, just above the waist belt.
    cairo_move_to(cr, x - 12, y - 59);
    cairo_line_to(cr, x + 12, y - 35);
    cairo_move_to(cr, x + 12, y - 59);
    cairo_line_to(cr, x - 12, y - 35);
    cairo_stroke(cr);
    // The buttons come after the cross belts so that they lie on top of them, and are left out on
    // a soldier who shows his back.
    if (army.front) {
        SetColour(cr, Rgb(0xE8C14A));
        for (int i = 0; i < 3; ++i) {
            Ellipse(cr, x, y - 56 + i * 8, 1.4, 1.4);
            cairo_fill(cr);
        }
    }
    // Epaulettes.
    for (int side : {-1, 1}) {
        Ellipse(cr, x + side * 14, y - 60, 5, 3);
        Paint(cr, 0xE8C14A, 0x8A6A1A, 0.7);
        cairo_new_path(cr);
    }
    // The head spans y - 78 to y - 62 and so rests on the coat's upper edge. The hat has to follow
    // it, since its brim covers the top of the head.
    DrawHead(cr, x, y - 70, army);
    DrawShako(cr, x, y - 98, army);

    // The rifle: from the right shoulder up the table for the south, from the hip down it for
    // the north, towards the other army; with a little kick as it fires.
    const double dir = army.front ? 1 : -1;
    // On the first flash the whole rifle slides 2.5 back along its own line. Hands and flash are
    // placed from the moved points, so they recoil with it.
    const double kick = frame == 1 ? 2.5 : 0;
    // Both armies hold the rifle on their own right side: that is screen right for the south, seen
    // from behind, and screen left for the north, seen from the front.
    const double sx = x + (army.front ? -12 : 12), sy = army.front ? y - 50 : y - 56;
    const double a = rest ? 0 : angle;
    // A unit vector along the barrel. At angle 0 it is straight up for the south and straight down
    // for the north, and a positive angle leans to screen right for both: the south at 0.25 gets
    // about (0.25, -0.97).
    const double dx = std::sin(a), dy = dir * std::cos(a);
    const double length = rest ? 40 : army.front ? 46 : 64;
    const double bx = sx - dx * kick, by = sy - dy * kick;
    const double tx = bx + dx * length, ty = by + dy * length;
    if (rest) {
        // Shouldered: upright beside the soldier.
        cairo_move_to(cr, sx + 5 * -dir, y - 14);
        // The upright rifle stands 17 from the soldier's middle, at x + 17 for the south and x -
        // 17 for the north, clear of a coat that is 15 wide on either side.
        cairo_line_to(cr, sx + 5 * -dir, y - 64);
    } else {
        // Starts 10 behind the shoulder so that the stock shows past the grip.
        cairo_move_to(cr, bx - dx * 10, by - dy * 10);
        cairo_line_to(cr, tx, ty);
    }
    SetColour(cr, Rgb(0x2A1A10));
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One path is stroked three times, each thinner than the last: dark at 5.5, wood at 3.5, metal
    // at 1.6. That leaves a dark rim of 1 on either side, and the path has to be preserved until
    // the last stroke.
    cairo_stroke_preserve(cr);
    SetColour(cr, Rgb(0x8A5A2E));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    SetColour(cr, Rgb(0x5A5E66));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The cap style stays on the context, so it goes back to the default before anything else is
    // stroked.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The hands on the rifle.
    for (double along : {2.0, 14.0}) {
        // At rest the hands sit on the upright rifle at y - 42 and y - 54; when aiming they lie 2
        // and 14 along the barrel line.
        const double hx = rest ? sx + 5 * -dir : bx + dx * along;
        const double hy = rest ? y - 40 - along : by + dy * along;
        Ellipse(cr, hx, hy, 3, 3);
        Paint(cr, 0xF2C9A0, 0x6A4426, 0.7);
        cairo_new_path(cr);
    }
    if (!rest)
        DrawFlash(cr, tx + dx * 6, ty + dy * 6, frame, a);
}

// The soldier knocked flat: lying on the felt beside his hat, a few stars round his head.
void DrawFallenSoldier(cairo_t* cr, double x, double y, const Army& army)
{
    Ellipse(cr, x, y - 4, 36, 6);
    Fill(cr, 0x0A2A14, 0.35);
    cairo_new_path(cr);
    // The saved state keeps the turn and the scale to the figure alone; the stars below are placed
    // in plain cel coordinates again.
    cairo_save(cr);
    cairo_translate(cr, x - 38, y - 12);
    // A quarter turn takes the figure's up to screen right. The hat, 98 above the feet, lands 98 *
    // 0.78, about 76, to the right of x - 38, so the body ends up roughly centred on x.
    cairo_rotate(cr, kPi / 2);
    cairo_scale(cr, 0.78, 0.78);
    // Drawn upright with his feet at the origin, then laid down, his head to the right.
    const Army lying{army.coat, army.coatDark, army.trousers, army.plume, true};
    // The copied Army has front set, so both sides lie face up, and the rest pose keeps the rifle
    // along the body with no flash.
    DrawSoldier(cr, 0, 0, lying, 0, 0, true, false);
    cairo_restore(cr);
    SetColour(cr, Rgb(0xFFD84A));
    for (int i = 0; i < 3; ++i) {
        Burst(cr, x + 14 + i * 9, y - 30 - (i % 2) * 5, 1.5, 4, 5, i);
        cairo_fill(cr);
    }
}

// ---- The blasts ----

void DrawBoom(cairo_t* cr, double w, double h, double t)
{
    const double cx = w / 2, cy = h / 2, size = std::min(w, h) / 2;
    // Smoke rises and fades after the flash.
    if (t > 0.25) {
        // Stretches the remaining three quarters of the time to 0 to 1 for the smoke. With 12 cels
        // t is cel / 11, so smoke first shows on cel 3 and the burst last on cel 8.
        const double s = (t - 0.25) / 0.75;
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + 0.4;
            const double r = size * (0.25 + 0.45 * s);
            // The six puffs move outwards and swell while the whole ring climbs by up to 8. They
            // are drawn before the burst, so it covers them while both are visible.
            Ellipse(cr, cx + r * std::cos(a), cy + r * std::sin(a) - s * 8, size * (0.22 + 0.14 * s), size * (0.2 + 0.12 * s));
            SetColour(cr, Rgb(0xB8B2A6), 1.0 - s * 0.7);
            cairo_fill(cr);
        }
    }
    if (t < 0.75) {
        const double s = t / 0.75;
        // The added 0.2 lets the burst start at about a fifth of its size instead of at nothing.
        // It peaks near s = 0.87 and is then dropped at t = 0.75, leaving the smoke.
        const double grow = std::sin(s * kPi * 0.5 + 0.2);
        Burst(cr, cx, cy, size * 0.45 * grow, size * 0.95 * grow, 9, s);
        Paint(cr, 0xE8501E, 0x9A2A10, 1.5);
        cairo_new_path(cr);
        // Nine tips stand about 0.70 radians apart, so a further turn of 0.35 sets the orange tips
        // between the red ones.
        Burst(cr, cx, cy, size * 0.3 * grow, size * 0.68 * grow, 9, s + 0.35);
        Fill(cr, 0xFFA020);
        cairo_new_path(cr);
        Ellipse(cr, cx, cy, size * 0.3 * grow, size * 0.3 * grow);
        Fill(cr, 0xFFF27A);
        cairo_new_path(cr);
    }
    // Bits of felt and confetti-like sparks fly out.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + 0.2;
        // The sparks travel from 0.3 to 0.95 of the half size while they fade to 0.4 opacity, so
        // they are still visible in the last cel.
        const double r = size * (0.3 + 0.65 * t);
        Burst(cr, cx + r * std::cos(a), cy + r * std::sin(a), 1.5, 3.5, 4, a);
        SetColour(cr, Rgb(i % 2 ? 0xFFE04A : 0xFF7A2A), 1.0 - t * 0.6);
        cairo_fill(cr);
    }
}

void DrawDust(cairo_t* cr, double w, double h, double t)
{
    // The ground line lies at three quarters of the height, which leaves most of the cel for the
    // dust to rise into.
    const double cx = w / 2, base = h * 0.75, size = std::min(w, h) / 2;
    for (int i = 0; i < 5; ++i) {
        const double spread = (i - 2) * size * 0.22 * (0.4 + t);
        // The middle puff rises fully, its neighbours 0.8 and the outer two 0.6 of that, which
        // makes the cloud a dome. Spread and radii grow with t as well.
        const double rise = size * (0.2 + 0.6 * t) * (1 - std::abs(i - 2) * 0.2);
        Ellipse(cr, cx + spread, base - rise, size * (0.16 + 0.12 * t), size * (0.14 + 0.1 * t));
        SetColour(cr, Rgb(0xA8845A), 1.0 - t * 0.65);
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) {
        // Fans six crumbs from 0.15 to 0.85 of a half turn; the minus sign sends them upwards. 0.7
        // * i is worked out first, so the division by 5 keeps its fraction.
        const double a = -kPi * (0.15 + 0.7 * i / 5);
        const double r = size * (0.2 + 0.7 * t);
        // The term in t squared pulls the crumbs down more and more, bending straight flights into
        // arcs.
        Ellipse(cr, cx + r * std::cos(a), base + r * std::sin(a) + t * t * size * 0.5, 2, 2);
        SetColour(cr, Rgb(0x5A3E22), 1.0 - t * 0.5);
        cairo_fill(cr);
    }
}

void DrawSpark(cairo_t* cr, double w, double h, double t)
{
    const double cx = w / 2, cy = h / 2, size = std::min(w, h) / 2;
    const double fade = 1.0 - t * 0.8;
    // The sine swells the star from 0.3 of the half size to 0.55 at mid time and back, while it
    // turns by 2 radians.
    Burst(cr, cx, cy, size * 0.12, size * (0.3 + 0.25 * std::sin(t * kPi)), 4, t * 2);
    SetColour(cr, Rgb(0xFFF6B0), fade);
    cairo_fill(cr);
    SetColour(cr, Rgb(0xFFC03A), fade);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.5;
        // Each streak keeps its length of 0.2 and slides outwards, from 0.25 to 0.45 at the start
        // to 0.75 to 0.95 at the end.
        const double r0 = size * (0.25 + 0.5 * t), r1 = r0 + size * 0.2;
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    }
    cairo_stroke(cr);
}

// ---- The drummer ----

void DrawMarcher(cairo_t* cr, double w, double h, double t)
{
    // The hat's top can reach 114 above the feet point and that point is 8 above the bottom edge,
    // so a cel lower than about 122 cuts the hat off.
    const double x = w * 0.5, feet = h - 8;
    const double swing = std::sin(t * 2 * kPi);
    // The body is highest when the legs pass each other, at swing 0, and lowest when they are
    // furthest apart. It therefore bobs twice in a loop, once for each step.
    const double bob = std::abs(std::cos(t * 2 * kPi)) * 2;
    Ellipse(cr, x, feet, 22, 4);
    Fill(cr, 0x0A2A14, 0.3);
    cairo_new_path(cr);
    // Legs stepping to the left.
    for (int leg : {1, -1}) {
        const double s = swing * leg;
        cairo_save(cr);
        // Moves the origin to the hip so that the leg swings from there, by up to 0.45 radians;
        // the opposite sign of the other leg makes them scissor.
        cairo_translate(cr, x, feet - 34 - bob);
        cairo_rotate(cr, s * 0.45);
        cairo_rectangle(cr, -4.5, 0, 9, 28);
        Paint(cr, 0xF2EEE2);
        cairo_new_path(cr);
        // The boot reaches 7 to the left but 5 to the right of the leg's middle, so the toe points
        // the way he walks.
        RoundedRect(cr, -7, 25, 12, 8, 2.5);
        Paint(cr, 0x1A1A1E);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    // Coat, head, hat, drum and sticks are all placed from this hip height, so they bob together
    // with the legs.
    const double top = feet - 34 - bob;
    // Green coat with gold braid, facing left.
    RoundedRect(cr, x - 13, top - 34, 26, 38, 7);
    Paint(cr, 0x2E7A44);
    cairo_new_path(cr);
    SetColour(cr, Rgb(0xE8C14A));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x - 11, top - 26 + i * 8);
        cairo_line_to(cr, x + 2, top - 26 + i * 8);
    }
    cairo_stroke(cr);
    // Head in profile and the tall bearskin.
    Ellipse(cr, x - 2, top - 42, 8, 8.5);
    Paint(cr, 0xF2C9A0);
    cairo_new_path(cr);
    SetColour(cr, Rgb(0x2A1A10));
    Ellipse(cr, x - 6, top - 43, 1.2, 1.4);
    cairo_fill(cr);
    SetColour(cr, Rgb(0xE88A7A));
    Ellipse(cr, x - 5.5, top - 39, 1.8, 1.2);
    cairo_fill(cr);
    Ellipse(cr, x - 1, top - 62, 11, 16);
    Paint(cr, 0x1E1E26);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 9, top - 49);
    cairo_line_to(cr, x + 8, top - 49);
    SetColour(cr, Rgb(0xE8C14A));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The drum at his hip, the sticks taking turns.
    Ellipse(cr, x - 10, top - 4, 14, 5);
    cairo_rectangle(cr, x - 24, top - 4, 28, 18);
    Ellipse(cr, x - 10, top + 14, 14, 5);
    Paint(cr, 0xD8362E);
    cairo_new_path(cr);
    SetColour(cr, Rgb(0xF8F4EA));
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x - 24 + i * 9.3, top);
        cairo_line_to(cr, x - 24 + (i + 1) * 9.3, top + 14);
        cairo_move_to(cr, x - 24 + (i + 1) * 9.3, top);
        cairo_line_to(cr, x - 24 + i * 9.3, top + 14);
    }
    cairo_stroke(cr);
    // The drumhead is drawn again in a light colour, over the red body and the rope ends that
    // touch it.
    Ellipse(cr, x - 10, top - 4, 14, 5);
    Paint(cr, 0xF4EEDC, 0x8A6A1A, 1.2);
    cairo_new_path(cr);
    SetColour(cr, Rgb(0x5A3A1E));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int stick : {1, -1}) {
        // One stick lifts its tip by 10 while swing is positive, the other while it is negative,
        // in time with the steps. At t = 0 both are down.
        const double lift = (stick * swing > 0 ? 10 : 0);
        cairo_move_to(cr, x - 2 + stick * 4, top - 20);
        cairo_line_to(cr, x - 12 + stick * 5, top - 6 - lift);
    }
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Gives each cel a canvas of its own. The drawing runs before this returns, which is why callers
// may pass lambdas that capture loop variables by reference.
Image CelImage(const ResourceSpec& spec, const std::function<void(cairo_t*)>& draw)
{
    Canvas canvas(spec.width, spec.height);
    draw(canvas.Cr());
    return canvas.ToImage();
}

// Writes the count even when it is out of range, so callers have to check the result. The lower
// bound of 1 also protects the division by the count in WarMarcherArt.
bool Cels(const ResourceSpec& spec, i32 fallback, i32* cels, std::string* error)
{
    *cels = static_cast<i32>(spec.Number("cels", fallback));
    if (*cels >= 1 && *cels <= 60)
        return true;
    *error = spec.where + ": cels=" + spec.Option("cels") + " (1 to 60)";
    return false;
}

} // namespace

bool WarTableArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)error;
    const double w = spec.width, h = spec.height, mid = h * 0.458;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    cairo_surface_t* felt = MakeFeltTexture(style, spec.width, spec.height, style.Palette("felt"), spec.number);
    cairo_set_source_surface(cr, felt, 0, 0);
    cairo_paint(cr);
    // The texture belongs to this function. Cairo's context holds its own reference while it is
    // the source, so it can be released here.
    cairo_surface_destroy(felt);
    // Each army's half a touch of its colour, fading towards the middle.
    for (int half = 0; half < 2; ++half) {
        // Runs from the army's own edge to the middle line: half 0 is the red tint rising from the
        // bottom, half 1 the blue one coming down from the top. The rectangle below keeps each to
        // its half.
        cairo_pattern_t* tint = cairo_pattern_create_linear(0, half ? 0 : h, 0, mid);
        const Colour c = Rgb(half ? 0x2C5AA8 : 0xC8302C);
        cairo_pattern_add_color_stop_rgba(tint, 0, c.r, c.g, c.b, 0.16);
        cairo_pattern_add_color_stop_rgba(tint, 1, c.r, c.g, c.b, 0.0);
        cairo_set_source(cr, tint);
        cairo_rectangle(cr, 0, half ? 0 : mid, w, half ? mid : h - mid);
        cairo_fill(cr);
        cairo_pattern_destroy(tint);
    }
    // The chalk line of no man's land between the two rows of cards.
    SetColour(cr, Rgb(0xF4EEDC), 0.55);
    cairo_set_line_width(cr, 2);
    const double dashes[] = {10, 8};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, 14, mid);
    cairo_line_to(cr, w - 14, mid);
    cairo_stroke(cr);
    // The dash pattern stays on the context; left on, it would break up the gold line round the
    // frame.
    cairo_set_dash(cr, nullptr, 0, 0);
    // A soft vignette and a thin wood frame.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.62);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    // With this rule the two rectangles enclose just the 8 wide border. Both run the same way
    // round, so the default winding rule would take the middle as inside too and cover the table
    // with wood.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, 8, 8, w - 16, h - 16);
    FillWoodFrame(cr, style, spec.width, spec.height, 8, spec.number + 1);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, style.Palette("gold"), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, 8.5, 8.5, w - 17, h - 17);
    cairo_stroke(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool WarSoldierArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)style;
    const std::string army = spec.Option("army");
    double x = 0, y = 0;
    // Both options are required: a missing feet point fails to parse and ends here, before any cel
    // is added.
    if ((army != "south" && army != "north") || !ParsePoint(spec.Option("feet"), &x, &y)) {
        *error = spec.where + ": army=south|north and feet=X,Y";
        return false;
    }
    const Army& look = army == "south" ? kSouth : kNorth;
    if (spec.Number("hit", 0) != 0) {
        out->cels.push_back(CelImage(spec, [&](cairo_t* cr) { DrawFallenSoldier(cr, x, y, look); }));
    } else {
        // One cel at rest plus five aims of four frames makes 21, the range that CelAim's tables
        // cover.
        for (int cel = 0; cel < 21; ++cel) {
            double angle = 0;
            int frame = 0;
            bool rest = false;
            CelAim(look.front, cel, &angle, &frame, &rest);
            // The same feet point goes into every cel, so the figure stays put while the animation
            // runs.
            out->cels.push_back(CelImage(spec, [&](cairo_t* cr) { DrawSoldier(cr, x, y, look, angle, frame, rest); }));
        }
    }
    out->placedByMargins = true;
    return true;
}

bool WarSandbagsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)style;
    (void)error;
    const double w = spec.width, h = spec.height;
    out->cels.push_back(CelImage(spec, [&](cairo_t* cr) {
        // Two rows of bags, the upper one set between the lower ones.
        const double bagW = w / 4, bagH = h / 2;
        for (int row = 0; row < 2; ++row) {
            // With a width of 80 a bag takes 20: the four lower ones start at 1, 21, 41 and 61,
            // the three upper ones at 11, 31 and 51, over the joints. The lower row is drawn
            // second and overlaps the upper by 2.
            const int bags = row == 0 ? 3 : 4;
            const double left = row == 0 ? bagW / 2 : 0;
            for (int i = 0; i < bags; ++i) {
                const double bx = left + i * bagW + 1, by = row == 0 ? 1 : h - bagH - 1;
                RoundedRect(cr, bx, by, bagW - 2, bagH, bagH / 2.2);
                Paint(cr, 0xC9A872, 0x6A5030, 1);
                cairo_new_path(cr);
                SetColour(cr, Rgb(0xA88A58));
                cairo_set_line_width(cr, 1);
                cairo_move_to(cr, bx + bagW / 2 - 1, by + 2);
                cairo_line_to(cr, bx + bagW / 2 - 1, by + bagH - 2);
                cairo_stroke(cr);
            }
        }
    }));
    return true;
}

bool WarBlastArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)style;
    const std::string kind = spec.Option("kind");
    // Settles the kind before drawing, so the last branch in the lambda can take whatever is left
    // as a spark.
    if (kind != "boom" && kind != "dust" && kind != "spark") {
        *error = spec.where + ": kind=boom|dust|spark";
        return false;
    }
    i32 cels = 0;
    if (!Cels(spec, 12, &cels, error))
        return false;
    for (i32 cel = 0; cel < cels; ++cel) {
        // Runs from 0 to exactly 1, so the last cel shows the end of the effect. A single cel gets
        // t = 0, which avoids dividing by zero.
        const double t = cels > 1 ? static_cast<double>(cel) / (cels - 1) : 0;
        out->cels.push_back(CelImage(spec, [&](cairo_t* cr) {
            if (kind == "boom")
                DrawBoom(cr, spec.width, spec.height, t);
            else if (kind == "dust")
                DrawDust(cr, spec.width, spec.height, t);
            else
                DrawSpark(cr, spec.width, spec.height, t);
        }));
    }
    return true;
}

bool WarMarcherArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)style;
    i32 cels = 0;
    if (!Cels(spec, 8, &cels, error))
        return false;
    for (i32 cel = 0; cel < cels; ++cel) {
        // Divides by the count, not by one less, because this is a loop: 8 cels stop at 0.875, and
        // the next step is cel 0 again. Reaching 1 would show the same pose twice in a row.
        const double t = static_cast<double>(cel) / cels;
        out->cels.push_back(CelImage(spec, [&](cairo_t* cr) { DrawMarcher(cr, spec.width, spec.height, t); }));
    }
    out->placedByMargins = true;
    return true;
}
