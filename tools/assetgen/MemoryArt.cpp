/*
 * Draws the cels of a memory card game with cairo: card faces, card backs and the panels and
 * overlays around them. An exported function reads its numbers and words from the ResourceSpec,
 * draws each cel on a fresh Canvas, and appends the image to out->cels, so the order of its loops
 * is the numbering of the cels. The helpers work in two steps: one lays a path, then Fill or a
 * plain cairo fill paints it and clears it for the next shape. MemoryFaces and MemoryChoice can
 * fail, and they check their input before the first cel is added.
 */
#include "MemoryArt.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979;
// Sizes the colour table and bounds the picture loop of MemoryFaces. A change also needs a case in
// Sunny, whose default stands for index 17, and a new split of shapes and colours in set 1, which
// counts on 6 x 3 = 18.
constexpr int kPictures = 18;

// Splits 0xRRGGBB into cairo's 0 to 1 channels: 0xf0a020 gives 240/255, 160/255 and 32/255, about
// 0.94, 0.63 and 0.13.
Colour Hex(unsigned rgb) { return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0}; }

// Bright, easily told apart.
constexpr unsigned kColours[kPictures] = {0xe23b3b, 0x2f7fd8, 0x2fa84f, 0xf0a020, 0x8a4fd0, 0x1fb3b3,
                                          0xe0559a, 0x6b8e23, 0xd2691e, 0x3b4fd8, 0xc0392b, 0x16a085,
                                          0xb8860b, 0x7d3c98, 0x2e86c1, 0xd35400, 0x27ae60, 0x884ea0};

// Lays one shape around (cx, cy) as the current path and paints nothing; the caller fills or
// strokes it. Start with an empty path, since cairo_arc draws a line from an existing current
// point to its own start. Numbers outside 0 to 4 give the heart.
void Path(cairo_t* cr, int shape, double cx, double cy, double r)
{
    switch (shape) {
    case 0:
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        break;
    case 1:
        cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7);
        break;
    case 2:
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.95, cy + r * 0.75);
        cairo_line_to(cr, cx - r * 0.95, cy + r * 0.75);
        cairo_close_path(cr);
        break;
    case 3:
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.75, cy);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r * 0.75, cy);
        cairo_close_path(cr);
        break;
    case 4:
        // Ten corners 36 degrees apart, starting straight up because y grows downwards. Even
        // corners lie at r and odd ones at 0.45 r, so i = 1 sits at -54 degrees on the inner ring
        // and the outline zigzags into five points.
        for (int i = 0; i < 10; ++i) {
            const double a = -kPi / 2 + i * kPi / 5;
            const double rr = i % 2 ? r * 0.45 : r;
            if (i == 0)
                cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            else
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        break;
    default:  // a heart
        // Starts at the bottom tip, runs up the left side to the notch at cy - 0.4 r and comes
        // back down the right side mirrored.
        cairo_move_to(cr, cx, cy + r * 0.9);
        cairo_curve_to(cr, cx - r * 1.3, cy, cx - r * 0.7, cy - r * 1.1, cx, cy - r * 0.4);
        cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.1, cx + r * 1.3, cy, cx, cy + r * 0.9);
        cairo_close_path(cr);
        break;
    }
}

// A crescent: the disc with a second disc taken out of it.
void Crescent(cairo_t* cr, double cx, double cy, double r, double dx, double dy, const Colour& colour)
{
    // The group keeps the erasing below to the disc alone; drawn straight on the canvas, DEST_OUT
    // would also cut a hole in whatever lies behind. Popping the group brings back the earlier
    // operator as well.
    cairo_push_group(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    // The cut disc is smaller than the first and shifted by (dx, dy), so what remains lies on the
    // opposite side. With r = 34 and a shift of (16, -8) the cut has radius 28.9 and the crescent
    // opens to the upper right.
    cairo_arc(cr, cx + dx, cy + dy, r * 0.85, 0, 2 * kPi);
    // DEST_OUT looks at the alpha of the source and not its colour, so full alpha removes the disc
    // entirely.
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Paints the current path, then its outline. The fill has to preserve the path for the stroke, and
// the stroke uses it up, which leaves the next shape an empty path. The line is centred on the
// edge, so half its width covers the fill.
void Fill(cairo_t* cr, const Colour& fill, const Colour& line, double width)
{
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The crisp card every face is drawn on: a white field in a thin rule.
void CardFace(cairo_t* cr, const Style& style, double w, double h, const Colour& field)
{
    // An inset of 1 leaves room for the rule: 1.5 wide and centred on the edge, it spans 0.25 to
    // 1.75 and is not cut off by the canvas border.
    RoundedRect(cr, 1, 1, w - 2, h - 2, 6);
    SetColour(cr, Hex(0xfffdf6));
    cairo_fill_preserve(cr);
    SetColour(cr, style.Palette("cream_dark"));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, 4, 4, w - 8, h - 8, 4);
    // The inner field takes its tint from the picture's own colour, so the cards differ in
    // background as well as in picture.
    SetColour(cr, Mix(field, Hex(0xffffff), 0.82));
    cairo_fill(cr);
}

// The sunny pictures: a sun, a moon, a cloud, a tree, a flower, a house, a boat, a fish, an
// apple, a balloon, a kite, a cup, a bell, a key, a drop, a leaf, a mushroom and a snowman.
void Sunny(cairo_t* cr, int picture, double cx, double cy, double r, const Colour& c)
{
    const Colour ink = Hex(0x2b2117);
    const Colour dark = Darker(c, 0.35);
    // The pictures use fixed colours of their own and are sized by r alone, so they scale with the
    // card. Later shapes cover earlier ones, which makes the order of drawing inside a case part
    // of the picture.
    switch (picture) {
    case 0:
        // Twelve separate strokes, 30 degrees apart, collected in one path and stroked together.
        // They start at 0.62 r while the disc ends at 0.5 r, which leaves a ring of background
        // between.
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            cairo_move_to(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a));
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        SetColour(cr, Hex(0xf0a020));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * kPi);
        Fill(cr, Hex(0xffd23f), Hex(0xe09010), 1.2);
        break;
    case 1:
        Crescent(cr, cx, cy, r * 0.8, r * 0.45, -r * 0.2, Hex(0xf0c83a));
        break;
    case 2:
        // Three arcs in one path: cairo links them with straight lines, and since they turn the
        // same way, the default winding rule keeps the overlaps filled.
        cairo_arc(cr, cx - r * 0.4, cy + r * 0.1, r * 0.38, 0, 2 * kPi);
        cairo_arc(cr, cx + r * 0.1, cy - r * 0.15, r * 0.5, 0, 2 * kPi);
        cairo_arc(cr, cx + r * 0.55, cy + r * 0.15, r * 0.35, 0, 2 * kPi);
        SetColour(cr, Hex(0xffffff));
        cairo_fill(cr);
        cairo_rectangle(cr, cx - r * 0.75, cy + r * 0.1, r * 1.6, r * 0.38);
        cairo_fill(cr);
        // The outline is a separate rounded box around the puffs, as stroking the three arcs would
        // show their overlaps and linking lines.
        RoundedRect(cr, cx - r * 0.8, cy - r * 0.65, r * 1.7, r * 1.15, r * 0.5);
        SetColour(cr, Hex(0x5d8fc8));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    case 3:
        cairo_rectangle(cr, cx - r * 0.12, cy + r * 0.2, r * 0.24, r * 0.75);
        Fill(cr, Hex(0x8b5a2b), Hex(0x5a3a1a), 1);
        cairo_arc(cr, cx, cy - r * 0.15, r * 0.62, 0, 2 * kPi);
        Fill(cr, Hex(0x3fae4f), Hex(0x23733a), 1.2);
        break;
    case 4:
        // Petals stand 72 degrees apart with the first one up. They reach in to 0.45 - 0.36 = 0.09
        // r, so the centre disc of 0.26 r must come after them to hide their inner ends.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5 - kPi / 2;
            cairo_arc(cr, cx + r * 0.45 * std::cos(a), cy + r * 0.45 * std::sin(a), r * 0.36, 0, 2 * kPi);
            Fill(cr, Hex(0xf06ea9), Hex(0xb83a76), 1);
        }
        cairo_arc(cr, cx, cy, r * 0.26, 0, 2 * kPi);
        Fill(cr, Hex(0xffd23f), Hex(0xc09020), 1);
        break;
    case 5:
        cairo_rectangle(cr, cx - r * 0.6, cy - r * 0.05, r * 1.2, r * 0.9);
        Fill(cr, Hex(0xf2d08a), Hex(0x8b5a2b), 1.2);
        // The roof follows the walls because its base at cy covers their upper edge at cy - 0.05
        // r. The door comes last and ends at 0.35 + 0.5 = 0.85 r, level with the foot of the
        // walls.
        cairo_move_to(cr, cx - r * 0.8, cy);
        cairo_line_to(cr, cx, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.8, cy);
        cairo_close_path(cr);
        Fill(cr, Hex(0xc0392b), Hex(0x7d2418), 1.2);
        cairo_rectangle(cr, cx - r * 0.15, cy + r * 0.35, r * 0.3, r * 0.5);
        Fill(cr, Hex(0x7a4a28), Hex(0x4b2a15), 1);
        break;
    case 6:
        cairo_move_to(cr, cx - r * 0.85, cy + r * 0.3);
        cairo_line_to(cr, cx + r * 0.85, cy + r * 0.3);
        cairo_line_to(cr, cx + r * 0.55, cy + r * 0.75);
        cairo_line_to(cr, cx - r * 0.55, cy + r * 0.75);
        cairo_close_path(cr);
        Fill(cr, Hex(0x8e2424), Hex(0x4b1212), 1.2);
        cairo_move_to(cr, cx + r * 0.05, cy - r * 0.85);
        cairo_line_to(cr, cx + r * 0.7, cy + r * 0.15);
        cairo_line_to(cr, cx + r * 0.05, cy + r * 0.15);
        cairo_close_path(cr);
        Fill(cr, Hex(0xffffff), Hex(0x7a7a7a), 1);
        break;
    case 7:
        // An ellipse is a unit circle laid under a scale. The path keeps its shape after
        // cairo_restore, and restoring before Fill keeps the outline evenly 1.2 wide instead of
        // stretched with the scale.
        cairo_save(cr);
        cairo_translate(cr, cx - r * 0.1, cy);
        cairo_scale(cr, r * 0.65, r * 0.4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Fill(cr, Hex(0xf08a24), Hex(0xa8520c), 1.2);
        cairo_move_to(cr, cx + r * 0.5, cy);
        cairo_line_to(cr, cx + r * 0.9, cy - r * 0.35);
        cairo_line_to(cr, cx + r * 0.9, cy + r * 0.35);
        cairo_close_path(cr);
        Fill(cr, Hex(0xf08a24), Hex(0xa8520c), 1.2);
        cairo_arc(cr, cx - r * 0.4, cy - r * 0.08, r * 0.08, 0, 2 * kPi);
        SetColour(cr, ink);
        cairo_fill(cr);
        break;
    case 8:
        cairo_arc(cr, cx, cy + r * 0.1, r * 0.65, 0, 2 * kPi);
        Fill(cr, Hex(0xd7263d), Hex(0x8a1020), 1.2);
        // The stalk begins at cy - 0.45 r, a little inside the fruit whose top is at cy - 0.55 r,
        // so no gap shows between them.
        cairo_move_to(cr, cx, cy - r * 0.45);
        cairo_line_to(cr, cx + r * 0.1, cy - r * 0.85);
        SetColour(cr, Hex(0x5a3a1a));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + r * 0.3, cy - r * 0.7);
        cairo_scale(cr, r * 0.25, r * 0.12);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Fill(cr, Hex(0x3fae4f), Hex(0x23733a), 0.8);
        break;
    case 9:
        // The string goes first: it starts at cy + 0.35 r, and the balloon, which reaches down to
        // cy + 0.4 r, then hides its upper end.
        cairo_move_to(cr, cx, cy + r * 0.35);
        cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.6, cx + r * 0.1, cy + r * 0.7, cx, cy + r * 0.95);
        SetColour(cr, ink);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy - r * 0.2);
        cairo_scale(cr, r * 0.5, r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Fill(cr, Hex(0x2f7fd8), Hex(0x1a4a8a), 1.2);
        break;
    case 10:
        cairo_move_to(cr, cx, cy - r * 0.9);
        cairo_line_to(cr, cx + r * 0.6, cy - r * 0.1);
        cairo_line_to(cr, cx, cy + r * 0.5);
        cairo_line_to(cr, cx - r * 0.6, cy - r * 0.1);
        cairo_close_path(cr);
        Fill(cr, Hex(0x8a4fd0), Hex(0x4a2a80), 1.2);
        cairo_move_to(cr, cx, cy + r * 0.5);
        cairo_curve_to(cr, cx + r * 0.3, cy + r * 0.7, cx - r * 0.3, cy + r * 0.8, cx + r * 0.1, cy + r * 0.98);
        SetColour(cr, Hex(0xe23b3b));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        break;
    case 11:
        RoundedRect(cr, cx - r * 0.55, cy - r * 0.4, r * 0.9, r * 0.95, r * 0.15);
        Fill(cr, Hex(0xffffff), Hex(0x2f7fd8), 1.6);
        // From -90 to 90 degrees the arc runs through the right-hand side, giving a handle that is
        // open towards the cup.
        cairo_arc(cr, cx + r * 0.4, cy + r * 0.05, r * 0.22, -kPi / 2, kPi / 2);
        SetColour(cr, Hex(0x2f7fd8));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // The two wisps of steam are the same curve shifted by 0.3 r. Each begins with its own
        // move, so the single stroke below does not join them.
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, cx - r * 0.25 + i * r * 0.3, cy - r * 0.55);
            cairo_curve_to(cr, cx - r * 0.1 + i * r * 0.3, cy - r * 0.7, cx - r * 0.35 + i * r * 0.3, cy - r * 0.8,
                           cx - r * 0.2 + i * r * 0.3, cy - r * 0.95);
        }
        SetColour(cr, Hex(0x9a9a9a));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    case 12:
        cairo_move_to(cr, cx - r * 0.7, cy + r * 0.5);
        cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.3, cx - r * 0.6, cy - r * 0.75, cx, cy - r * 0.75);
        cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.75, cx + r * 0.5, cy + r * 0.3, cx + r * 0.7, cy + r * 0.5);
        cairo_close_path(cr);
        Fill(cr, Hex(0xf0c020), Hex(0xa07810), 1.2);
        cairo_arc(cr, cx, cy + r * 0.62, r * 0.15, 0, 2 * kPi);
        Fill(cr, Hex(0xa07810), Hex(0x705008), 0.8);
        break;
    case 13:
        cairo_arc(cr, cx - r * 0.45, cy, r * 0.32, 0, 2 * kPi);
        cairo_rectangle(cr, cx - r * 0.15, cy - r * 0.09, r * 1.05, r * 0.18);
        cairo_rectangle(cr, cx + r * 0.55, cy, r * 0.12, r * 0.3);
        cairo_rectangle(cr, cx + r * 0.3, cy, r * 0.12, r * 0.22);
        Fill(cr, Hex(0xd4a82a), Hex(0x8a6a10), 1);
        // The hole in the key is painted over in a light colour, not cut out, so it has to follow
        // the Fill of the body.
        cairo_arc(cr, cx - r * 0.45, cy, r * 0.12, 0, 2 * kPi);
        SetColour(cr, Hex(0xfffdf6));
        cairo_fill(cr);
        break;
    case 14:
        cairo_move_to(cr, cx, cy - r * 0.9);
        cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.3, cx + r * 0.65, cy, cx + r * 0.65, cy + r * 0.3);
        // The first curve ends at (cx + 0.65 r, cy + 0.3 r), just where this arc starts, and the
        // arc ends where the last curve begins. Changing the radius or the centre here alone would
        // put corners in the drop.
        cairo_arc(cr, cx, cy + r * 0.3, r * 0.65, 0, kPi);
        cairo_curve_to(cr, cx - r * 0.65, cy, cx - r * 0.3, cy - r * 0.3, cx, cy - r * 0.9);
        Fill(cr, Hex(0x4aa8e8), Hex(0x1a5a9a), 1.2);
        break;
    case 15:
        cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
        cairo_curve_to(cr, cx - r * 0.8, cy - r * 0.4, cx + r * 0.2, cy - r * 0.9, cx + r * 0.8, cy - r * 0.8);
        cairo_curve_to(cr, cx + r * 0.8, cy - r * 0.1, cx + r * 0.3, cy + r * 0.8, cx - r * 0.7, cy + r * 0.7);
        Fill(cr, Hex(0x6b8e23), Hex(0x3a5a10), 1.2);
        cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.5);
        SetColour(cr, Hex(0x3a5a10));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    case 16:
        cairo_rectangle(cr, cx - r * 0.18, cy, r * 0.36, r * 0.8);
        Fill(cr, Hex(0xfff0d8), Hex(0xa08060), 1);
        // With y downwards, the arc from 180 to 360 degrees is the upper half of the circle;
        // closing it adds the flat underside. The cap comes after the stem to cover its top.
        cairo_arc(cr, cx, cy, r * 0.75, kPi, 2 * kPi);
        cairo_close_path(cr);
        Fill(cr, Hex(0xd7263d), Hex(0x8a1020), 1.2);
        for (int i = -1; i <= 1; ++i) {
            // The outer two spots sit 0.12 r lower than the middle one, at cy - 0.23 r against cy
            // - 0.35 r, to follow the curve of the cap.
            cairo_arc(cr, cx + i * r * 0.38, cy - r * 0.35 + std::abs(i) * r * 0.12, r * 0.1, 0, 2 * kPi);
            SetColour(cr, Hex(0xffffff));
            cairo_fill(cr);
        }
        break;
    // Picture 17, the last index that MemoryFaces passes. The head is drawn over the body and the
    // hat over the head, whose top it overlaps by 0.05 r.
    default:
        cairo_arc(cr, cx, cy + r * 0.4, r * 0.5, 0, 2 * kPi);
        Fill(cr, Hex(0xffffff), Hex(0x8aa0b8), 1.2);
        cairo_arc(cr, cx, cy - r * 0.4, r * 0.35, 0, 2 * kPi);
        Fill(cr, Hex(0xffffff), Hex(0x8aa0b8), 1.2);
        cairo_move_to(cr, cx, cy - r * 0.38);
        cairo_line_to(cr, cx + r * 0.35, cy - r * 0.3);
        cairo_line_to(cr, cx, cy - r * 0.26);
        SetColour(cr, Hex(0xf08a24));
        cairo_fill(cr);
        cairo_rectangle(cr, cx - r * 0.35, cy - r * 0.95, r * 0.7, r * 0.25);
        SetColour(cr, ink);
        cairo_fill(cr);
        break;
    }
    (void)dark;
}

// Draws a wild card as a rainbow card with a paler panel 4 units further in, which leaves the
// rainbow as a rim. Kind 0 carries a star and the other kind a disc with a question mark.
void Wild(cairo_t* cr, const Style& style, int which, double w, double h)
{
    RoundedRect(cr, 1, 1, w - 2, h - 2, 6);
    cairo_pattern_t* rainbow = cairo_pattern_create_linear(0, 0, w, h);
    const unsigned stops[6] = {0xe23b3b, 0xf0a020, 0xf7e04a, 0x2fa84f, 0x2f7fd8, 0x8a4fd0};
    // Six stops spread evenly from 0 to 1 need a divisor of 5: 0, 0.2, 0.4 and so on up to 1.
    for (int i = 0; i < 6; ++i) {
        const Colour c = Hex(stops[i]);
        cairo_pattern_add_color_stop_rgb(rainbow, i / 5.0, c.r, c.g, c.b);
    }
    cairo_set_source(cr, rainbow);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this gives up just the local one; leaving it
    // out would leak the pattern.
    cairo_pattern_destroy(rainbow);
    RoundedRect(cr, 5, 5, w - 10, h - 10, 4);
    // At 0.85 alpha a faint rainbow still shows through the panel.
    SetColour(cr, Hex(0xfffdf6), 0.85);
    cairo_fill(cr);
    // The shorter side sets the size, so the emblem fits both tall and wide cards. It is drawn 2
    // units above the middle to leave space for the word below.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.34;
    if (which == 0) {
        Path(cr, 4, cx, cy - 2, r);
        Fill(cr, style.Palette("gold_light"), style.Palette("red"), 1.6);
    } else {
        cairo_arc(cr, cx, cy - 2, r * 0.8, 0, 2 * kPi);
        Fill(cr, style.Palette("gold_light"), style.Palette("red"), 1.6);
        DrawText(cr, style, "title", r * 1.2, "?", cx, cy + r * 0.38, style.Palette("red"), false);
    }
    DrawText(cr, style, "label_bold", h * 0.13, "WILD", cx, h - 7, style.Palette("red"), false);
}

}  // namespace

// Cels 0 to 17 are the pictures in order and 18 and 19 the two wild cards, which look the same in
// the four sets.
bool MemoryFaces(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    // The cast drops any fraction before the range check, so 2.9 counts as set 2.
    const int set = static_cast<int>(spec.Number("set", 0));
    if (set < 0 || set > 3) {
        *error = "set is 0 to 3";
        return false;
    }
    const double w = spec.width, h = spec.height;
    // The same radius serves the sunny pictures at 1.15 times and the shapes at 1.05 times its
    // length; letters and numbers are sized from the card height instead.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.33;
    for (int picture = 0; picture < kPictures; ++picture) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        const Colour colour = Hex(kColours[picture]);
        CardFace(cr, style, w, h, colour);
        switch (set) {
        case 0:
            Sunny(cr, picture, cx, cy, r * 1.15, colour);
            break;
        case 1: {
            // Six shapes in three colours: a shape and its colour together tell the picture.
            static constexpr unsigned kShapeColours[3] = {0xe23b3b, 0x2f7fd8, 0x2fa84f};
            // The quotient picks the colour and the remainder the shape, so no pair repeats within
            // 18 pictures. Picture 13 gives colour 2 and shape 1, a square in 0x2fa84f.
            const Colour c = Hex(kShapeColours[picture / 6]);
            Path(cr, picture % 6, cx, cy + 1, r * 1.05);
            Fill(cr, c, Darker(c, 0.4), 1.6);
            break;
        }
        case 2: {
            // The letters run from A for picture 0 to R for picture 17.
            const std::string letter(1, static_cast<char>('A' + picture));
            DrawText(cr, style, "title", h * 0.6, letter, cx, cy + h * 0.21, colour, true);
            break;
        }
        default:
            // Pictures count from 0 but the cards from 1. Two digits need more width, so from 10
            // on the text is smaller and its offset shrinks with it: on a card 100 high, 9 is
            // drawn at size 60 and 10 at size 48.
            DrawText(cr, style, "label_bold", h * (picture + 1 < 10 ? 0.6 : 0.48), std::to_string(picture + 1), cx,
                     cy + h * (picture + 1 < 10 ? 0.21 : 0.17), colour, true);
            break;
        }
        out->cels.push_back(canvas.ToImage());
    }
    // This loop must follow the pictures, since the wild cards take their cel numbers from their
    // place at the end.
    for (int which = 0; which < 2; ++which) {
        Canvas canvas(spec.width, spec.height);
        Wild(canvas.Cr(), style, which, w, h);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

namespace {

// Draws one card back into the box x, y, w, h, which need not fill the canvas: MemoryBanner uses
// it for a small, turned card. The value of back indexes kBase directly, so it has to be 0 to 3.
void BackPattern(cairo_t* cr, int back, double x, double y, double w, double h)
{
    static constexpr unsigned kBase[4] = {0x24508a, 0x9a2a2a, 0x2f6e3f, 0x5a3a8a};
    const Colour base = Hex(kBase[back]);
    // A quarter of the width caps the corner radius, so a narrow half-turned card stays well
    // formed: a strip 18 wide gets 4.5 instead of 6.
    RoundedRect(cr, x, y, w, h, std::min(6.0, w / 4));
    SetVerticalGradient(cr, y, h, Lighter(base, 0.15), Darker(base, 0.15));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xfffdf6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The motifs run past the edges of the box and rely on this clip to be trimmed. The matching
    // restore at the end lifts it again, so callers can go on drawing outside the box.
    cairo_save(cr);
    RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, 3);
    cairo_clip(cr);
    const Colour light = Lighter(base, 0.45);
    // Set once for the whole grid, as none of the motifs chooses a colour of its own.
    SetColour(cr, light);
    // Motifs stand 12 apart both ways, and odd rows shift by 6 for a brick-like layout. The rows
    // begin 4, 16 and 28 below y, which divide down to 0, 1 and 2.
    for (double py = y + 4; py < y + h; py += 12)
        for (double px = x + 4 + (static_cast<int>((py - y) / 12) % 2) * 6; px < x + w; px += 12) {
            switch (back) {
            case 0:
                Path(cr, 4, px + 3, py + 3, 3.5);
                cairo_fill(cr);
                break;
            case 1:
                cairo_rectangle(cr, px, py, 6, 6);
                cairo_fill(cr);
                break;
            case 2:
                // A leaf: a circle stretched to 4 by 2 and turned by 0.7 radians, about 40
                // degrees. The transform is undone before the next motif, or the turns would add
                // up across the grid.
                cairo_save(cr);
                cairo_translate(cr, px + 3, py + 3);
                cairo_rotate(cr, 0.7);
                cairo_scale(cr, 4, 2);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                cairo_fill(cr);
                break;
            default:
                // The wave is 9 wide on a pitch of 12, so the waves of a row stay separate.
                cairo_move_to(cr, px - 3, py + 3);
                cairo_curve_to(cr, px, py - 1, px + 3, py + 7, px + 6, py + 3);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                break;
            }
        }
    cairo_restore(cr);
}

}  // namespace

bool MemoryBacks(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    (void)style;
    const double w = spec.width, h = spec.height;
    // The cel number is back * 2, plus 1 for the half-turned view: back 2 gives cels 4 and 5.
    for (int back = 0; back < 4; ++back)
        for (bool half : {false, true}) {
            Canvas canvas(spec.width, spec.height);
            // Half turned: the card seen edge-on, a narrow strip in the middle.
            const double width = half ? w * 0.3 : w - 2;
            // Centres the card for both widths. On a canvas 80 wide the full back is 78 wide from
            // x = 1 and the strip 24 wide from x = 28.
            BackPattern(canvas.Cr(), back, (w - width) / 2, 1, width, h - 2);
            out->cels.push_back(canvas.ToImage());
        }
    return true;
}

bool MemoryPeek(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    // The point (x, y) is the centre of the plaque, and every other position derives from it. With
    // the defaults the plaque covers 210 to 430 across and 145 to 285 down.
    const double cx = spec.Number("x", 320), cy = spec.Number("y", 215);
    RoundedRect(cr, cx - 110, cy - 70, 220, 140, 18);
    SetColour(cr, style.Palette("cream"));
    cairo_fill_preserve(cr);
    SetColour(cr, style.Palette("gold"));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_save(cr);
    // The white of the eye is a unit circle scaled to 80 by 42. Without the restore before Fill,
    // the outline of 3 would be scaled as well, to 240 by 126.
    cairo_translate(cr, cx, cy - 8);
    cairo_scale(cr, 80, 42);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Fill(cr, Hex(0xffffff), style.Palette("ink"), 3);
    cairo_arc(cr, cx, cy - 8, 28, 0, 2 * kPi);
    Fill(cr, Hex(0x2f7fd8), Hex(0x1a4a8a), 2);
    cairo_arc(cr, cx, cy - 8, 13, 0, 2 * kPi);
    SetColour(cr, style.Palette("ink"));
    cairo_fill(cr);
    // The glint sits up and to the right of the pupil's centre and comes last so that it lies over
    // the pupil's edge.
    cairo_arc(cr, cx + 9, cy - 18, 6, 0, 2 * kPi);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
    DrawText(cr, style, "title", 24, "Peek!", cx, cy + 58, style.Palette("red"), false);
    out->cels.push_back(canvas.ToImage());
    // The drawing stands at its own spot in a larger canvas, and this flag marks that its margins
    // matter. MemoryFaces and MemoryBacks fill their canvases and leave it alone.
    out->placedByMargins = true;
    return true;
}

bool MemoryBlackout(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    // At least one cel is drawn, even for zero or a negative count. A single cel shows the
    // finished night, as t is then set to 1 instead of dividing by cels - 1 = 0.
    const int cels = std::max(1, static_cast<int>(spec.Number("cels", 8)));
    const double x = spec.Number("left", 100), y = spec.Number("top", 0);
    const double w = spec.Number("w", 440), h = spec.Number("h", 480);
    Noise noise(31);
    for (int cel = 0; cel < cels; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        RoundedRect(cr, x, y, w, h, 16);
        SetVerticalGradient(cr, y, h, Hex(0x0b1030), Hex(0x1b2450));
        cairo_fill(cr);
        // The moon rises and the stars come out as the cels go by.
        const double t = cels == 1 ? 1.0 : cel / static_cast<double>(cels - 1);
        // The moon climbs from 45 to 20 percent of the height: with the default box, from y = 216
        // in the first cel to y = 96 in the last.
        const double mx = x + w * 0.75, my = y + h * (0.45 - 0.25 * t);
        Crescent(cr, mx, my, 34, 16, -8, style.Palette("gold_light"));
        // Grows from 6 stars to 46. With 8 cels the second has t = 1/7 and 11 stars, the fraction
        // being dropped.
        const int stars = static_cast<int>(6 + 40 * t);
        for (int i = 0; i < stars; ++i) {
            // The noise is asked by star and not by cel, so star i has the same inputs in each cel
            // and later cels add stars with higher numbers. For values from 0 to 1, the centres
            // keep 10 away from the edges.
            const double sx = x + 10 + noise.At(i, 1) * (w - 20), sy = y + 10 + noise.At(i, 2) * (h - 20);
            Path(cr, 4, sx, sy, 2 + 3 * noise.At(i, 3));
            SetColour(cr, Hex(0xfff6c0), 0.6 + 0.4 * noise.At(i, 4));
            cairo_fill(cr);
        }
        DrawText(cr, style, "title", 30, "Lights out!", x + w / 2, y + h * 0.78, style.Palette("gold_light"), true);
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = true;
    return true;
}

bool MemoryBanner(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    // Without the option the plaque is drawn; any word other than "plaque" selects the cards.
    if (spec.Option("part", "plaque") == "plaque") {
        // Around the name line at (225, 318), 186 x 89, as the backdrop is placed 8 up.
        const double x = 205, y = 314, w = 226, h = 113;
        RoundedRect(cr, x, y, w, h, 14);
        SetColour(cr, style.Palette("wood"));
        cairo_fill(cr);
        RoundedRect(cr, x + 6, y + 6, w - 12, h - 12, 10);
        SetColour(cr, style.Palette("cream"));
        cairo_fill_preserve(cr);
        SetColour(cr, style.Palette("gold"));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else {
        // Two cards over the plaque, one face down and one face up.
        const double x = 270, y = 262;
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            // Moving the origin to the centre of the card makes it turn about its own middle. The
            // centres are (290, 292) and (346, 292), and the cards lean apart by 0.18 radians,
            // about 10 degrees.
            cairo_translate(cr, x + 20 + i * 56, y + 30);
            cairo_rotate(cr, i ? 0.18 : -0.18);
            if (i == 0) {
                BackPattern(cr, 0, -22, -28, 44, 56);
            } else {
                RoundedRect(cr, -22, -28, 44, 56, 5);
                Fill(cr, Hex(0xfffdf6), style.Palette("cream_dark"), 1.5);
                // Shape 5 falls to the default of Path, the heart.
                Path(cr, 5, 0, 0, 13);
                Fill(cr, Hex(0xe23b3b), Hex(0x8a1020), 1.2);
            }
            cairo_restore(cr);
        }
    }
    out->cels.push_back(canvas.ToImage());
    out->placedByMargins = true;
    return true;
}

bool MemoryTitle(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const double cx = spec.width / 2.0;
    // Both lines are centred on the canvas width but stand at fixed heights, so a taller canvas
    // adds space below them. The manifest can replace either text.
    DrawText(cr, style, "title", 24, spec.Option("text", "Memory Match"), cx, 52, style.Palette("ink"), false);
    DrawText(cr, style, "label", 14, spec.Option("line", "How many players?"), cx, 78, style.Palette("ink"), false);
    out->cels.push_back(canvas.ToImage());
    out->placedByMargins = true;
    return true;
}

namespace {

// Reads four comma-separated numbers into box. sscanf stores them as it goes, so after a failure
// box may be partly filled and must not be used: "10,20,30" sets three values and returns false.
bool ReadBox(const ResourceSpec& spec, const char* key, double box[4], std::string* error)
{
    const std::string text = spec.Option(key);
    if (std::sscanf(text.c_str(), "%lf,%lf,%lf,%lf", &box[0], &box[1], &box[2], &box[3]) != 4) {
        *error = std::string(key) + " is x,y,w,h";
        return false;
    }
    return true;
}

// A cream panel in a wood rim with its label under one card (one player) or two (two players).
void ChoicePanel(cairo_t* cr, const Style& style, const double box[4], const std::string& label, int cards,
                 bool pressed)
{
    const double x = box[0], y = box[1], w = box[2], h = box[3];
    RoundedRect(cr, x, y, w, h, 10);
    // The pressed look changes colours alone, the rim and the gradient inside it, so nothing moves
    // between the two cels of a button.
    SetColour(cr, pressed ? style.Palette("gold") : style.Palette("wood"));
    cairo_fill(cr);
    RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, 7);
    SetVerticalGradient(cr, y + 4, h - 8, Lighter(style.Palette("cream"), pressed ? 0.0 : 0.4),
                        pressed ? style.Palette("cream_dark") : style.Palette("cream"));
    cairo_fill(cr);
    const double cx = x + w / 2, cy = y + h * 0.4;
    // A fan of the cards, closer together when there are more than two.
    const double spacing = cards <= 2 ? 28 : 18, turn = cards <= 2 ? 0.4 : 0.2;
    for (int i = 0; i < cards; ++i) {
        // Numbers the cards from the middle of the fan, so it stays centred for any count. Two
        // cards get -0.5 and 0.5, which is 14 to each side and a turn of 0.2 radians; a single
        // card gets 0 and stands upright.
        const double t = i - (cards - 1) / 2.0;
        cairo_save(cr);
        cairo_translate(cr, cx + t * spacing, cy);
        cairo_rotate(cr, t * turn);
        RoundedRect(cr, -12, -16, 24, 32, 3);
        Fill(cr, Hex(0xfffdf6), style.Palette("cream_dark"), 1.2);
        Path(cr, 5, 0, 0, 8);
        // Hearts alternate between two colours, and the outline is derived from the same choice,
        // so both conditions must stay alike.
        Fill(cr, Hex(i % 2 ? 0x2f7fd8 : 0xe23b3b), Darker(Hex(i % 2 ? 0x2f7fd8 : 0xe23b3b), 0.4), 1);
        cairo_restore(cr);
    }
    DrawText(cr, style, "label_bold", 15, label, cx, y + h - 12, style.Palette("ink"), false);
}

}  // namespace

bool MemoryChoice(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double first[4], second[4];
    // Stops at the first bad box, so the message names that key and no cel has been added yet.
    if (!ReadBox(spec, "first", first, error) || !ReadBox(spec, "second", second, error))
        return false;
    // The order is first normal, first pressed, second normal, second pressed, so the cel number
    // is button * 2 plus 1 when pressed.
    for (int button = 0; button < 2; ++button)
        for (bool pressed : {false, true}) {
            Canvas canvas(spec.width, spec.height);
            // The card count falls back to button + 1, one card on the first button and two on the
            // second.
            ChoicePanel(canvas.Cr(), style, button == 0 ? first : second,
                        spec.Option(button == 0 ? "label1" : "label2"),
                        static_cast<int>(spec.Number(button == 0 ? "cards1" : "cards2", button + 1)), pressed);
            out->cels.push_back(canvas.ToImage());
        }
    out->placedByMargins = true;
    return true;
}
