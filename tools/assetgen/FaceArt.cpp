// The face maker's pieces, its list of them and its controls, in the characters' style: soft
// shapes with a warm ink outline, drawn so that any choice of pieces makes a face in the box.
#include "FaceArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <cstring>
#include <sstream>

namespace {

constexpr double kPi = 3.14159265358979;
// The pieces are drawn in this one coordinate box, so cels of different features line up when laid
// over each other without offsets. The feature sign scales by the same 100 and 84.
constexpr i32 kBoxW = 100;
constexpr i32 kBoxH = 84;
// The position in this list is the feature number used by the counts, the resource numbers and the
// drawing switch. The right eye and right brow must directly follow their left partners, as the
// signs reach them with feature + 1.
const char* const kFeatures[12] = {"TORSO", "CLOTHING", "HEAD", "LEYE", "REYE", "HAIR",
                                   "NOSE", "MOUTH", "LBROW", "RBROW", "FACIALHAIR", "GLASSES"};
// How many pieces each feature offers; piece i of feature f is resource 1100000 + 10000 f + 10 i.
constexpr i32 kCounts[12] = {6, 18, 8, 8, 8, 12, 8, 8, 6, 6, 6, 6};
// Must agree with the counts: 6 torsos times 3 make the 18 clothes.
constexpr i32 kClothesPerTorso = 3;

// HAIR is feature 5, so its fourth piece (index 3) is 1100000 + 50000 + 30 = 1150030. Ranges
// cannot meet while a feature offers fewer than 1000 pieces.
i32 PieceNumber(i32 feature, i32 index) { return 1100000 + 10000 * feature + 10 * index; }

const Colour kInk = {0.24, 0.16, 0.11};
// Indexed directly by cel for heads and torsos, so cels 0 to 3 are the four skins in this order.
const Colour kSkins[4] = {{0.97, 0.84, 0.74}, {0.91, 0.73, 0.58}, {0.74, 0.53, 0.38}, {0.47, 0.31, 0.21}};
const Colour kHairColours[8] = {{0.10, 0.07, 0.06}, {0.32, 0.20, 0.11}, {0.55, 0.36, 0.18}, {0.66, 0.27, 0.12},
                                {0.92, 0.78, 0.45}, {0.72, 0.72, 0.74}, {0.45, 0.28, 0.15}, {0.95, 0.92, 0.80}};
const Colour kIris[4] = {{0.36, 0.24, 0.12}, {0.22, 0.45, 0.70}, {0.25, 0.52, 0.32}, {0.50, 0.40, 0.20}};
const Colour kCloth[9] = {{0.70, 0.16, 0.16}, {0.16, 0.32, 0.58}, {0.22, 0.50, 0.30}, {0.55, 0.35, 0.65},
                          {0.92, 0.70, 0.20}, {0.20, 0.22, 0.26}, {0.90, 0.45, 0.55}, {0.30, 0.55, 0.62},
                          {0.55, 0.38, 0.24}};

// Keeps the path, so that a Stroke can follow on the same outline. Stroke then clears it.
void Fill(cairo_t* cr, const Colour& c) { SetColour(cr, c), cairo_fill_preserve(cr); }
void Stroke(cairo_t* cr, const Colour& c, double width)
{
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
// Most pieces are drawn for the left side and mirrored for the right.
void Mirror(cairo_t* cr)
{
    // Turns x into 100 - x, so an eye centred at 40.5 lands at 59.5. The change stays on the
    // context; a caller that draws more on it has to save and restore around the piece.
    cairo_translate(cr, kBoxW, 0);
    cairo_scale(cr, -1, 1);
}

struct Piece {
    cairo_t* cr;
    i32 style;
};

// ---- heads and torsos ---------------------------------------------------------------------

struct HeadShape {
    // Half the width, the reach above and below the centre line, and how far the chin's control
    // points spread as a share of the half width. A chin of 0.45 gives a narrow jaw, 0.95 an
    // almost square one.
    double rx, top, bottom, chin;
};
const HeadShape kHeads[8] = {{20, 22, 26, 0.55}, {21, 23, 25, 0.75}, {19, 24, 27, 0.45}, {23, 21, 24, 0.85},
                             {18, 24, 28, 0.50}, {22, 22, 26, 0.95}, {20, 23, 25, 0.62}, {21, 22, 27, 0.70}};

void HeadPath(cairo_t* cr, const HeadShape& h, double grow)
{
    // Growing widens the shape on its four sides around the same centre, which is how the back
    // layer gets a rim of even width.
    const double cx = 50, cy = 35, rx = h.rx + grow, top = h.top + grow, bottom = h.bottom + grow;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, cy);
    // Placing control points at 0.56 of the radius makes the upper curves very nearly quarter
    // ellipses.
    cairo_curve_to(cr, cx - rx, cy - top * 0.56, cx - rx * 0.56, cy - top, cx, cy - top);
    cairo_curve_to(cr, cx + rx * 0.56, cy - top, cx + rx, cy - top * 0.56, cx + rx, cy);
    cairo_curve_to(cr, cx + rx, cy + bottom * 0.6, cx + rx * h.chin, cy + bottom, cx, cy + bottom);
    cairo_curve_to(cr, cx - rx * h.chin, cy + bottom, cx - rx, cy + bottom * 0.6, cx - rx, cy);
    cairo_close_path(cr);
}

void DrawHead(cairo_t* cr, i32 style, i32 cel)
{
    const HeadShape& h = kHeads[style % 8];
    // Must return before the skin lookup, which has entries for cels 0 to 3 only.
    if (cel == 4) {  // the back layer: a bold outline behind the head and its ears
        HeadPath(cr, h, 1.2);
        SetColour(cr, kInk);
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2)
            Ellipse(cr, 50 + side * (h.rx + 1), 37, 5.2, 7.2);
        SetColour(cr, kInk);
        cairo_fill(cr);
        return;
    }
    const Colour skin = kSkins[cel], shade = Darker(skin, 0.14);
    for (int side = -1; side <= 1; side += 2) {
        // The ears go first, so the head painted next covers their inner halves and outline.
        Ellipse(cr, 50 + side * (h.rx + 1), 37, 4.2, 6.2);
        Fill(cr, skin);
        Stroke(cr, kInk, 1.2);
        Ellipse(cr, 50 + side * (h.rx + 1.5), 37, 1.6, 3.2);
        SetColour(cr, shade);
        cairo_fill(cr);
    }
    HeadPath(cr, h, 0);
    Fill(cr, skin);
    Stroke(cr, kInk, 1.3);
    // Cheeks a little warmer than the skin.
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, 50 + side * h.rx * 0.58, 46, 4.5, 2.6);
        // Blended from the skin in use, so the blush suits light and dark skins alike.
        SetColour(cr, Mix(skin, {0.92, 0.45, 0.42}, 0.22));
        cairo_fill(cr);
    }
}

struct TorsoShape {
    // Half the shoulder width, half the neck width, and the y at which the shoulders begin. A
    // smaller top means higher shoulders.
    double shoulder, neck, top;
};
const TorsoShape kTorsos[6] = {{34, 6, 67}, {38, 7, 66}, {42, 8, 65}, {36, 6, 68}, {40, 7, 66}, {45, 8.5, 64}};

void ShouldersPath(cairo_t* cr, const TorsoShape& t, double grow)
{
    const double w = t.shoulder + grow, top = t.top - grow;
    cairo_new_path(cr);
    // The path ends two pixels below the box, so the lower outline falls outside the canvas and
    // the body looks cut off by the frame.
    cairo_move_to(cr, 50 - w, kBoxH + 2);
    cairo_curve_to(cr, 50 - w, top + 2, 50 - w * 0.6, top - 1, 50 - t.neck - 3, top - 1);
    cairo_line_to(cr, 50 + t.neck + 3, top - 1);
    cairo_curve_to(cr, 50 + w * 0.6, top - 1, 50 + w, top + 2, 50 + w, kBoxH + 2);
    cairo_close_path(cr);
}

void DrawTorso(cairo_t* cr, i32 style, i32 cel)
{
    const TorsoShape& t = kTorsos[style % 6];
    if (cel == 4) {
        // ShouldersPath begins with a new path, so the neck rectangle has to be added after it.
        // One fill then covers both.
        ShouldersPath(cr, t, 1.3);
        cairo_rectangle(cr, 50 - t.neck - 1.3, 52, 2 * t.neck + 2.6, t.top - 50);
        SetColour(cr, kInk);
        cairo_fill(cr);
        return;
    }
    const Colour skin = kSkins[cel];
    // The neck runs down to t.top + 2, a little into the shoulders. They are painted later and
    // hide its lower outline.
    cairo_rectangle(cr, 50 - t.neck, 52, 2 * t.neck, t.top - 50);
    Fill(cr, skin);
    Stroke(cr, kInk, 1.1);
    // A darker band high on the neck, the shadow that the chin throws.
    cairo_rectangle(cr, 50 - t.neck, 56, 2 * t.neck, 4);
    SetColour(cr, Darker(skin, 0.12));
    cairo_fill(cr);
    ShouldersPath(cr, t, 0);
    Fill(cr, skin);
    Stroke(cr, kInk, 1.2);
}

// Clothing k of a torso: a crew neck, a V neck with a collar, or a jacket over a shirt.
void DrawClothing(cairo_t* cr, i32 index)
{
    // Index 7 belongs to torso 7 / 3 = 2, is kind 7 % 3 = 1 (the V neck), and takes cloth colour
    // (35 + 2) % 9 = 1.
    const TorsoShape& t = kTorsos[(index / kClothesPerTorso) % 6];
    const i32 kind = index % kClothesPerTorso;
    const Colour cloth = kCloth[(index * 5 + 2) % 9];
    // Under this rule the neck shape added to the same path cuts a hole where it overlaps the
    // garment, and the skin of the torso below shows through.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ShouldersPath(cr, t, 0.3);
    const double top = t.top - 1, n = t.neck;
    if (kind == 0) {
        Ellipse(cr, 50, top, n + 3, 5);
    } else {
        cairo_move_to(cr, 50 - n - 3, top - 2);
        cairo_line_to(cr, 50 + n + 3, top - 2);
        // The jacket is open 4 pixels deeper than the V neck, to leave room for the shirt and tie.
        cairo_line_to(cr, 50, top + (kind == 1 ? 10 : 14));
        cairo_close_path(cr);
    }
    Fill(cr, cloth);
    Stroke(cr, kInk, 1.2);
    // Back to the usual rule, so the details that follow are filled whole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (kind == 0) {  // a ribbed neckband and a pocket
        Ellipse(cr, 50, top, n + 3, 5);
        cairo_new_path(cr);
        cairo_arc(cr, 50, top, n + 3.5, 0.1 * kPi, 0.9 * kPi);
        Stroke(cr, Darker(cloth, 0.3), 2);
        cairo_rectangle(cr, 50 + t.shoulder * 0.35, top + 9, 8, 7);
        Stroke(cr, Darker(cloth, 0.3), 1);
    } else if (kind == 1) {  // a white collar
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 50 + side * (n + 3), top - 2);
            cairo_line_to(cr, 50 + side * (n + 9), top + 4);
            cairo_line_to(cr, 50 + side * 1.5, top + 8);
            cairo_close_path(cr);
            Fill(cr, {0.97, 0.96, 0.92});
            Stroke(cr, kInk, 1);
        }
    } else {  // lapels, a shirt and a tie
        // Fills most of the opening cut above, which would otherwise show bare skin. The lapels
        // come last and cover its edges.
        cairo_move_to(cr, 50 - n - 2, top - 1);
        cairo_line_to(cr, 50 + n + 2, top - 1);
        cairo_line_to(cr, 50, top + 13);
        cairo_close_path(cr);
        Fill(cr, {0.97, 0.96, 0.92});
        Stroke(cr, kInk, 0.8);
        cairo_move_to(cr, 48, top + 2);
        cairo_line_to(cr, 52, top + 2);
        cairo_line_to(cr, 53, top + 12);
        cairo_line_to(cr, 50, top + 15);
        cairo_line_to(cr, 47, top + 12);
        cairo_close_path(cr);
        // The six jackets (2, 5, 8, 11, 14, 17) wear cloths 3, 0, 6, 3, 0, 6 and ties 5, 8, 2, 5,
        // 8, 2, so a tie differs from its jacket.
        Fill(cr, kCloth[(index + 3) % 9]);
        Stroke(cr, kInk, 0.8);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 50 + side * (n + 3), top - 2);
            cairo_line_to(cr, 50 + side * (n + 10), top + 6);
            cairo_line_to(cr, 50 + side * 3, top + 17);
            Stroke(cr, Darker(cloth, 0.35), 1.4);
        }
    }
}

// ---- the features of the face -------------------------------------------------------------

void DrawEye(cairo_t* cr, i32 style, i32 view, bool right)
{
    // Everything below is written for the left eye. Mirroring first also turns lashes and glint
    // round for the right one.
    if (right)
        Mirror(cr);
    const double rx[8] = {5, 6, 5.5, 6.5, 4, 5.5, 6, 7}, ry[8] = {3.6, 4, 2.8, 4.6, 3.2, 3.5, 3, 5};
    const double x = 40.5, y = 34, w = rx[style % 8], h = ry[style % 8];
    const bool lashes = style == 1 || style == 5 || style == 7, sleepy = style == 2;
    // The views are layers: 2 lies at the back, 1 in the middle and 0 in front, which is the order
    // DrawWholePiece paints them in.
    if (view == 2) {  // the white
        Ellipse(cr, x, y, w, h);
        Fill(cr, {0.99, 0.98, 0.95});
        Stroke(cr, kInk, 0.9);
    } else if (view == 1) {  // iris, pupil and glint
        // Taking the smaller half axis keeps the iris inside the white: style 0 gives min(5, 3.6)
        // * 0.78 = 2.8.
        const double r = std::min(w, h) * 0.78;
        Ellipse(cr, x + 0.5, y + 0.3, r, r);
        Fill(cr, kIris[style % 4]);
        Stroke(cr, Darker(kIris[style % 4], 0.4), 0.6);
        Ellipse(cr, x + 0.5, y + 0.3, r * 0.5, r * 0.5);
        SetColour(cr, {0.05, 0.04, 0.04});
        cairo_fill(cr);
        Ellipse(cr, x + 1.6, y - 0.9, 0.9, 0.9);
        SetColour(cr, {1, 1, 1});
        cairo_fill(cr);
    } else {  // the upper lid and lashes
        cairo_new_path(cr);
        if (sleepy) {
            cairo_move_to(cr, x - w - 0.5, y);
            cairo_curve_to(cr, x - w, y - h * 0.9, x + w, y - h * 0.9, x + w + 0.5, y);
        } else {
            // Angles from pi to 2 pi pass over the top because y grows downwards, so this is the
            // upper lid, stopped just short of both corners.
            cairo_arc(cr, x, y + h * 0.2, w + 0.6, 1.05 * kPi, 1.95 * kPi);
        }
        Stroke(cr, kInk, sleepy ? 1.8 : 1.5);
        if (lashes)
            for (int i = 0; i < 3; ++i) {
                // The lashes stand at 1.15, 1.27 and 1.39 pi, up and to the left, which is the
                // outer side of the left eye.
                const double a = (1.15 + 0.12 * i) * kPi;
                cairo_move_to(cr, x + (w + 0.5) * std::cos(a), y + (h + 0.4) * std::sin(a));
                cairo_line_to(cr, x + (w + 2.6) * std::cos(a), y + (h + 2.6) * std::sin(a));
                Stroke(cr, kInk, 1);
            }
        else {
            // Eyes without lashes get a faint crease under the lower edge instead.
            cairo_move_to(cr, x - w * 0.5, y + h + 1.6);
            cairo_line_to(cr, x + w * 0.3, y + h + 1.9);
            Stroke(cr, Mix(kInk, {1, 1, 1}, 0.55), 0.7);
        }
    }
}

void DrawBrow(cairo_t* cr, i32 style, i32 view, bool right)
{
    if (right)
        Mirror(cr);
    // A positive tilt lowers the outer end and raises the inner one by half as much: 2.5 puts them
    // at y = 30 and 25.25, a worried brow, while -2.5 gives 25 and 27.75, a frown.
    const double width[6] = {1.6, 3.4, 2.4, 4, 2, 2.8}, tilt[6] = {-1, 0, 2.5, -0.5, -2.5, 1};
    const Colour colours[6] = {kHairColours[1], kHairColours[0], kHairColours[3], kHairColours[2], kHairColours[5],
                               kHairColours[6]};
    const i32 s = style % 6;
    const double y = 25.5;
    cairo_new_path(cr);
    cairo_move_to(cr, 34, y + 2 + tilt[s]);
    cairo_curve_to(cr, 37, y - 2, 43, y - 2.5, 47, y + 1 - tilt[s] * 0.5);
    if (view == 0) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Stroke(cr, colours[s], width[s]);
    } else if (view == 1) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The same curve, 1.4 wider and darker. Lying behind view 0, it shows as a rim of 0.7 on
        // either side.
        Stroke(cr, Darker(colours[s], 0.35), width[s] + 1.4);
    } else {
        // Drops the brow curve built above, since this view draws just a short light hair at the
        // outer end.
        cairo_new_path(cr);
        cairo_move_to(cr, 35, y + 3.5 + tilt[s]);
        cairo_line_to(cr, 38, y + 2.8 + tilt[s] * 0.8);
        Stroke(cr, Mix(colours[s], {1, 1, 1}, 0.3), 0.8);
    }
}

void DrawNose(cairo_t* cr, i32 style, i32 view)
{
    const i32 s = style % 8;
    const double len[8] = {6, 9, 7, 11, 5, 8, 10, 7}, wide[8] = {3.5, 3, 5, 3.5, 4, 5.5, 3, 4.5};
    // The length moves only the lower end: style 3 reaches from 38 to 49, and its nostrils follow.
    const double top = 38, bottom = top + len[s];
    if (view == 0) {  // nostrils
        for (int side = -1; side <= 1; side += 2) {
            Ellipse(cr, 50 + side * wide[s] * 0.55, bottom, 1.1, 0.8);
            SetColour(cr, kInk);
            cairo_fill(cr);
        }
    } else if (view == 1) {  // the line of the nose
        cairo_new_path(cr);
        // These two have the greatest lengths, 11 and 10, so the profile curve has room for its
        // hook.
        if (s == 3 || s == 6) {  // a long, hooked nose seen a little from the side
            cairo_move_to(cr, 48, top - 3);
            cairo_curve_to(cr, 50, top + 3, 55, bottom - 3, 53, bottom + 1);
            cairo_curve_to(cr, 51, bottom + 2, 48, bottom + 1, 47, bottom);
        } else {
            cairo_move_to(cr, 50 - wide[s], bottom - 1);
            cairo_curve_to(cr, 50 - wide[s] - 1.5, bottom + 2, 50 - 1, bottom + 2.5, 50, bottom + 1.5);
            cairo_curve_to(cr, 50 + 1, bottom + 2.5, 50 + wide[s] + 1.5, bottom + 2, 50 + wide[s], bottom - 1);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Stroke(cr, kInk, 1.2);
    } else {  // a warm touch along the bridge
        cairo_move_to(cr, 51.5, top);
        cairo_line_to(cr, 52, bottom - 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Stroke(cr, {0.80, 0.48, 0.38}, 1.1);
    }
}

void DrawMouth(cairo_t* cr, i32 style, i32 view)
{
    const i32 s = style % 8;
    // The smile pulls the middle of the line below the corners. With 5 the control points lie 3
    // lower and the curve sags 2.25, while the -1 of style 6 bends it upwards.
    const double w[8] = {8, 10, 6, 9, 7, 11, 8, 9}, smile[8] = {3, 4.5, 2, 5, 0.5, 3.5, -1, 2.5};
    const bool open = s == 1 || s == 3 || s == 5;
    const double y = 53, half = w[s];
    const Colour lips = s == 7 ? Colour{0.78, 0.12, 0.20} : Colour{0.80, 0.42, 0.40};
    // Goes from the left corner to the right one and leaves the path open. The caller either
    // strokes it or adds a lower curve back to the left corner, and dy must match there.
    auto upper = [&](double dy) {
        cairo_move_to(cr, 50 - half, y + dy);
        cairo_curve_to(cr, 50 - half * 0.4, y + smile[s] * 0.6 + dy, 50 + half * 0.4, y + smile[s] * 0.6 + dy,
                       50 + half, y + dy);
    };
    if (view == 2) {  // inside the mouth
        if (open) {
            cairo_new_path(cr);
            upper(0);
            cairo_curve_to(cr, 50 + half * 0.6, y + smile[s] + 4, 50 - half * 0.6, y + smile[s] + 4, 50 - half, y);
            Fill(cr, {0.40, 0.10, 0.12});
            cairo_new_path(cr);
            // The row of teeth, kept narrower than the opening so that its ends stay within the
            // dark shape.
            cairo_rectangle(cr, 50 - half * 0.6, y + smile[s] * 0.45, half * 1.2, 2.2);
            SetColour(cr, {0.99, 0.98, 0.94});
            cairo_fill(cr);
        } else {  // dimples
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                cairo_arc(cr, 50 + side * (half + 1.5), y - 0.5, 1.5, 0.2 * kPi, 0.8 * kPi);
                Stroke(cr, {0.70, 0.42, 0.34}, 0.8);
            }
        }
    } else if (view == 1) {  // the lips
        cairo_new_path(cr);
        upper(-1.6);
        cairo_curve_to(cr, 50 + half * 0.6, y + smile[s] + (open ? 5 : 2.5), 50 - half * 0.6,
                       y + smile[s] + (open ? 5 : 2.5), 50 - half, y - 1.6);
        // An open mouth adds a second outline inside the lips. The even-odd rule leaves it
        // unpainted, so the inside drawn by view 2 stays visible.
        if (open) {
            upper(0);
            cairo_curve_to(cr, 50 + half * 0.6, y + smile[s] + 3.6, 50 - half * 0.6, y + smile[s] + 3.6, 50 - half, y);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        }
        Fill(cr, lips);
        cairo_new_path(cr);
        // Restores the default rule, which Fill above needed changed for the open styles.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else {  // the line between the lips
        cairo_new_path(cr);
        upper(0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Stroke(cr, kInk, 1.3);
    }
}

// The hair: cel 0 lies over the head, cel 1 behind the head and the shoulders.
void DrawHair(cairo_t* cr, i32 style, i32 cel)
{
    const i32 s = style % 12;
    // Multiplying by 3 spreads neighbouring styles over the palette: style 4 takes colour 13 % 8 =
    // 5, style 5 takes 16 % 8 = 0.
    const Colour hair = kHairColours[(s * 3 + 1) % 8], dark = Darker(hair, 0.35);
    if (cel == 1) {
        cairo_new_path(cr);
        switch (s) {
        case 2: RoundedRect(cr, 27, 14, 46, 44, 14); break;                         // bob
        case 3: case 11: RoundedRect(cr, 26, 14, 48, 62, 16); break;                // long
        case 4: Ellipse(cr, 50, 27, 32, 26); break;                                 // curls
        case 5: Ellipse(cr, 50, 16, 24, 16), Ellipse(cr, 76, 30, 6, 14); break;     // pony tail
        case 6: Ellipse(cr, 50, 6, 9, 6), Ellipse(cr, 50, 20, 22, 14); break;       // bun
        case 10: Ellipse(cr, 22, 40, 7, 13), Ellipse(cr, 78, 40, 7, 13); break;     // pig tails
        default: Ellipse(cr, 50, 27, 24, 20); break;
        }
        // A little darker than the front cel, so hair behind the head seems to lie further back.
        Fill(cr, Darker(hair, 0.12));
        Stroke(cr, kInk, 1.2);
        return;
    }
    cairo_new_path(cr);
    if (s == 8) {  // bald on top: two tufts over the ears
        for (int side = -1; side <= 1; side += 2)
            Ellipse(cr, 50 + side * 21, 29, 5, 8);
    } else if (s == 4) {  // a cloud of curls
        for (int i = 0; i < 9; ++i) {
            // Nine overlapping ellipses from pi to 2 pi, 22.5 degrees apart, make an arch over the
            // crown.
            const double a = kPi * (1.0 + i / 8.0);
            Ellipse(cr, 50 + 22 * std::cos(a), 30 + 18 * std::sin(a), 8, 7);
        }
    } else {
        // A cap over the crown, ending at a fringe that differs from style to style.
        const double fringe[12] = {20, 18, 22, 23, 0, 17, 16, 19, 0, 15, 21, 24};
        // The fringe is the y where the hair ends on the forehead, so a larger value hangs lower.
        // Entries 4 and 8 are 0 because those styles took the branches above.
        const double f = fringe[s];
        cairo_move_to(cr, 27, 34);
        cairo_curve_to(cr, 24, 10, 42, 5, 50, 6);
        cairo_curve_to(cr, 62, 5, 77, 10, 73, 34);
        if (s == 7 || s == 9) {  // spikes
            cairo_line_to(cr, 70, f);
            // The points step left by 7 from x = 62.5 to 27.5 and switch between f - 1 and f + 4:
            // style 7 with f = 19 zigzags between 18 and 23.
            for (int i = 0; i < 6; ++i)
                cairo_line_to(cr, 66 - i * 7 - 3.5, f + (i % 2 ? 4 : -1));
            cairo_line_to(cr, 30, f + 2);
        } else if (s == 1 || s == 5) {  // swept to one side
            cairo_curve_to(cr, 70, f + 2, 58, f - 4, 44, f + 4);
            cairo_curve_to(cr, 36, f + 7, 30, f + 8, 29, f + 12);
        } else {
            cairo_curve_to(cr, 68, f + 3, 60, f, 50, f + 1);
            cairo_curve_to(cr, 40, f, 32, f + 3, 29, f + 9);
        }
        cairo_close_path(cr);
    }
    Fill(cr, hair);
    Stroke(cr, kInk, 1.2);
    // A few strands in a darker tone.
    if (s != 8 && s != 4)
        for (int i = 0; i < 3; ++i) {
            // The three strands start at x = 40, 49 and 58, the middle one a little higher to
            // follow the crown.
            cairo_move_to(cr, 40 + i * 9, 9 + (i == 1 ? -1 : 1));
            cairo_curve_to(cr, 38 + i * 9, 13, 41 + i * 9, 15, 39 + i * 9, 18);
            Stroke(cr, dark, 0.8);
        }
}

void DrawFacialHair(cairo_t* cr, i32 style)
{
    const i32 s = style % 6;
    const Colour hair = kHairColours[(s * 5 + 1) % 8];
    cairo_new_path(cr);
    switch (s) {
    case 0:  // a moustache
    case 3:  // a handlebar
        // One path serves both kinds. The handlebar adds a curl at both ends, so its tips lie at x
        // = 35 and 65 where the plain one stops at 39 and 61.
        cairo_move_to(cr, 50, 49);
        cairo_curve_to(cr, 46, 46.5, 40, 47, 39, 51);
        if (s == 3)
            cairo_curve_to(cr, 37, 53, 35, 51, 35, 48.5);
        cairo_curve_to(cr, 43, 51.5, 47, 51, 50, 50.5);
        cairo_curve_to(cr, 53, 51, 57, 51.5, s == 3 ? 65 : 61, s == 3 ? 48.5 : 51);
        if (s == 3)
            cairo_curve_to(cr, 65, 51, 63, 53, 61, 51);
        cairo_curve_to(cr, 60, 47, 54, 46.5, 50, 49);
        break;
    case 1:  // a full beard around the mouth
        // Makes the ellipse added below a hole around the mouth, so the beard does not cover the
        // lips.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_move_to(cr, 30, 40);
        cairo_curve_to(cr, 30, 62, 40, 68, 50, 68);
        cairo_curve_to(cr, 60, 68, 70, 62, 70, 40);
        cairo_curve_to(cr, 66, 48, 60, 47, 50, 47);
        cairo_curve_to(cr, 40, 47, 34, 48, 30, 40);
        cairo_close_path(cr);
        Ellipse(cr, 50, 54, 8.5, 4.5);
        break;
    case 2:  // a goatee
        cairo_move_to(cr, 45, 58);
        cairo_curve_to(cr, 45, 64, 48, 66, 50, 66);
        cairo_curve_to(cr, 52, 66, 55, 64, 55, 58);
        cairo_curve_to(cr, 53, 60, 47, 60, 45, 58);
        break;
    case 4:  // sideburns down to the jaw
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 50 + side * 20, 32);
            cairo_line_to(cr, 50 + side * 20.5, 48);
            cairo_curve_to(cr, 50 + side * 18, 54, 50 + side * 14, 56, 50 + side * 12, 56);
            cairo_line_to(cr, 50 + side * 15, 48);
            cairo_line_to(cr, 50 + side * 16, 32);
            cairo_close_path(cr);
        }
        break;
    default:  // a chin strap
        cairo_move_to(cr, 31, 44);
        cairo_curve_to(cr, 33, 60, 42, 64, 50, 64);
        cairo_curve_to(cr, 58, 64, 67, 60, 69, 44);
        cairo_curve_to(cr, 66, 57, 58, 61, 50, 61);
        cairo_curve_to(cr, 42, 61, 34, 57, 31, 44);
        break;
    }
    Fill(cr, hair);
    Stroke(cr, kInk, 1);
    // Needed after the full beard, harmless after the others: the rule would otherwise stay set on
    // the context.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void DrawGlasses(cairo_t* cr, i32 style, i32 cel)
{
    const i32 s = style % 6;
    const Colour frame = s == 2 ? Colour{0.70, 0.15, 0.30} : s == 4 ? Colour{0.80, 0.65, 0.25} : Colour{0.12, 0.10, 0.10};
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        // The lenses are centred at x = 40.5 and 59.5 and y = 34, exactly over the two eyes.
        const double x = 50 + side * 9.5, y = 34;
        switch (s) {
        case 0: case 5: Ellipse(cr, x, y, 7, 7); break;
        case 1: case 4: RoundedRect(cr, x - 8, y - 5.5, 16, 11, 2.5); break;
        case 2:
            cairo_move_to(cr, x - 8 * side, y - 5);
            // Multiplying the x offsets by side mirrors the winged shape, so both tips point
            // outwards.
            cairo_curve_to(cr, x, y - 5, x + 7 * side, y - 8, x + 9 * side, y - 6);
            cairo_curve_to(cr, x + 7 * side, y + 6, x - 6 * side, y + 7, x - 8 * side, y - 5);
            cairo_close_path(cr);
            break;
        default: RoundedRect(cr, x - 8, y - 6, 16, 13, 6); break;
        }
    }
    if (s == 5) {  // dark lenses, with a glint that crosses them
        SetColour(cr, {0.10, 0.12, 0.16});
        // Only the dark pair is filled. The other lenses stay clear and let the eyes show, and
        // keeping the path lets the frame be stroked next.
        cairo_fill_preserve(cr);
    }
    Stroke(cr, frame, s == 4 ? 1.2 : 1.8);
    cairo_move_to(cr, 47, 33);
    cairo_curve_to(cr, 48.5, 31.5, 51.5, 31.5, 53, 33);
    Stroke(cr, frame, 1.6);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 50 + side * 16.5, 33);
        cairo_line_to(cr, 50 + side * 20.5, 32);
        Stroke(cr, frame, 1.6);
    }
    if (s == 5) {
        // The glint starts at x = 35, 47 and 59 in cels 0 to 2, moving from left to right.
        // CelCount gives this style its three cels.
        const double gx = 35 + cel * 12;
        cairo_move_to(cr, gx, 38);
        cairo_line_to(cr, gx + 4, 30);
        Stroke(cr, {0.85, 0.90, 0.98}, 1.4);
    }
}

i32 FeatureIndex(const std::string& name)
{
    for (i32 f = 0; f < 12; ++f)
        if (name == kFeatures[f])
            return f;
    // A name not in the list, an empty one included, gives -1, which FacePiece turns into an
    // error.
    return -1;
}

// How many cels each feature's view holds.
i32 CelCount(i32 feature, i32 style, i32 view)
{
    // Heads and torsos have one cel for each of the four skins and a fifth, number 4, for the
    // outline behind them.
    if ((feature == 0 || feature == 2) && view == 0)
        return 5;
    if (feature == 5)
        return 2;
    if (feature == 11 && style % 6 == 5)
        return 3;
    return 1;
}

void DrawPieceCel(cairo_t* cr, i32 feature, i32 style, i32 view, i32 cel)
{
    // Set here once for the piece functions, whose corners would otherwise end in sharp points.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (feature) {
    case 0: DrawTorso(cr, style, cel); break;
    case 1: DrawClothing(cr, style); break;
    case 2: DrawHead(cr, style, cel); break;
    // Both eyes share one function. The feature number decides whether it is mirrored, as with the
    // brows below.
    case 3: case 4: DrawEye(cr, style, view, feature == 4); break;
    case 5: DrawHair(cr, style, cel); break;
    case 6: DrawNose(cr, style, view); break;
    case 7: DrawMouth(cr, style, view); break;
    case 8: case 9: DrawBrow(cr, style, view, feature == 9); break;
    case 10: DrawFacialHair(cr, style); break;
    default: DrawGlasses(cr, style, cel); break;
    }
}

// A whole piece from back to front, both members of a pair (for the feature signs).
void DrawWholePiece(cairo_t* cr, i32 feature, i32 style)
{
    // Saving around each cel keeps the mirroring, fill rule and line caps of one piece from
    // reaching the next.
    auto cel = [&](i32 f, i32 view, i32 c) {
        cairo_save(cr);
        DrawPieceCel(cr, f, style, view, c);
        cairo_restore(cr);
    };
    switch (feature) {
    // The bold back outline first, then the head or torso in the second skin colour.
    case 0: case 2: cel(feature, 0, 4), cel(feature, 0, 1); break;
    case 5: cel(feature, 0, 1), cel(feature, 0, 0); break;
    case 3: case 6: case 7: case 8:
        for (i32 view = 2; view >= 0; --view) {
            cel(feature, view, 0);
            // Adds the right partner of an eye or brow layer by layer. Callers pass the left one
            // of a pair, since features 4 and 9 have no case of their own here.
            if (feature == 3 || feature == 8)
                cel(feature + 1, view, 0);
        }
        break;
    default: cel(feature, 0, 0); break;
    }
}

// ---- the dialogs' controls ----------------------------------------------------------------


// The size at which a button's label keeps clear of the button's rim: the size asked for, or a
// smaller one for a label too long for it.
double FittedLabelSize(const Style& style, const std::string& role, double size, const std::string& label,
                       double width)
{
    constexpr double kMargin = 4;
    cairo_font_face_t* face = StyleFontFace(style, role);
    // With no font or no text there is nothing to measure, so the asked size stands.
    if (!face || label.empty())
        return size;
    // A one pixel surface is enough, because the context is needed only to measure the text.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, label.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // Text width grows in step with its size, so one division is enough: a label 80 wide at size
    // 11 on a button 60 wide has 52 to fill and shrinks to 11 * 52 / 80 = 7.15.
    const double room = width - 2 * kMargin;
    return extents.x_advance > room ? size * room / extents.x_advance : size;
}

// Holds references and pointers only, so the spec, style and result it is built from must outlive
// it.
struct Ui {
    const ResourceSpec& spec;
    const Style& style;
    Rendered* out;
    std::string* error;

    // The house generator's cels of another kind for the same size.
    bool Base(const char* generator, std::vector<Image>* cels, std::map<std::string, std::string> options = {}) const
    {
        // Works on a copy, so the size and options carry over while the caller's spec keeps its
        // own generator. Entries in options replace those of the same name.
        ResourceSpec base = spec;
        base.generator = generator;
        for (auto& [key, value] : options)
            base.options[key] = value;
        // The plain cels go to a result of their own. They are raw material and must not end up in
        // the output as they are.
        Rendered rendered;
        if (!FindGenerator(generator)(base, style, &rendered, error))
            return false;
        *cels = rendered.cels;
        return true;
    }
    // Position option "at=X,Y": the cels are drawn there on a canvas of the given size and
    // trimmed, so the sprite carries its own place in the dialog.
    bool Placed(double* x, double* y) const
    {
        // Reports false for a missing or unreadable position. Callers set x and y to 0 first, so a
        // missing option leaves the picture in the corner.
        const std::string at = spec.Option("at");
        return !at.empty() && std::sscanf(at.c_str(), "%lf,%lf", x, y) == 2;
    }
    void Emit(const std::vector<Image>& cels, const std::string& label, double askedSize, const Colour& colour)
    {
        // Measured once for the row, so the text keeps its size when the button changes its look.
        const double labelSize = FittedLabelSize(style, "label_bold", askedSize, label, spec.width);
        double x = 0, y = 0;
        const bool placed = Placed(&x, &y);
        const i32 w = placed ? static_cast<i32>(spec.Number("canvas_w", 640)) : spec.width;
        const i32 h = placed ? static_cast<i32>(spec.Number("canvas_h", 480)) : spec.height;
        // The looks are read from i % 4: 1 is pressed and moves the label one pixel right and
        // down, 2 is disabled and greys it. The cels must therefore arrive in groups of four, in
        // the order normal, pressed, disabled, hover.
        for (size_t i = 0; i < cels.size(); ++i) {
            Canvas canvas(w, h);
            PaintImage(canvas.Cr(), cels[i], x, y);
            if (!label.empty())
                DrawText(canvas.Cr(), style, "label_bold", labelSize, label, x + spec.width / 2.0 + (i % 4 == 1),
                         y + spec.height / 2.0 + labelSize * 0.36 + (i % 4 == 1), i % 4 == 2 ? Colour{0.55, 0.5, 0.44} : colour,
                         false);
            out->cels.push_back(canvas.ToImage());
        }
        // Only a cel drawn on the large canvas carries its place. One without at= is just the size
        // of the button.
        out->placedByMargins = placed;
    }
};

// A button plaque with a painted label; "cels=8" repeats the four looks for an arrow pair.
bool UiButton(Ui& ui)
{
    std::vector<Image> cels;
    if (!ui.Base("button", &cels))
        return false;
    const std::string arrow = ui.spec.Option("arrow");
    // The arrow is painted into the plain cels before Emit, so it is copied along with the plaque
    // when that places them.
    if (!arrow.empty())
        for (Image& cel : cels) {
            Canvas canvas(cel.width, cel.height);
            cairo_t* cr = canvas.Cr();
            PaintImage(cr, cel, 0, 0);
            const double cx = cel.width / 2.0, cy = cel.height / 2.0, r = std::min(cel.width, cel.height) * 0.28;
            // Up is minus half pi because y grows downwards. Any other word than up, down or left
            // points right.
            const double angle = arrow == "up" ? -kPi / 2 : arrow == "down" ? kPi / 2 : arrow == "left" ? kPi : 0;
            cairo_move_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
            // The two back corners stand 2.4 radians, about 137 degrees, to either side of the
            // tip, which gives a slim triangle.
            cairo_line_to(cr, cx + r * std::cos(angle + 2.4), cy + r * std::sin(angle + 2.4));
            cairo_line_to(cr, cx + r * std::cos(angle - 2.4), cy + r * std::sin(angle - 2.4));
            cairo_close_path(cr);
            SetColour(cr, ui.style.Palette("wood_dark"));
            cairo_fill(cr);
            cel = canvas.ToImage();
        }
    ui.Emit(cels, ui.spec.Option("text"), ui.spec.Number("size", 11), ui.style.Palette("ink"));
    return true;
}

// The two page arrows in one sprite: cels 0-3 at at=, cels 4-7 at at2=.
bool UiPageArrows(Ui& ui)
{
    for (const char* dir : {"left", "right"}) {
        // Each arrow is an ordinary button made from a changed copy of the spec, so the looks and
        // placing of UiButton apply unchanged.
        ResourceSpec one = ui.spec;
        one.options["arrow"] = dir;
        one.options["at"] = std::string(dir) == "left" ? ui.spec.Option("at") : ui.spec.Option("at2");
        Rendered rendered;
        // Collects in its own result but shares the error text, so a failure inside reaches the
        // caller.
        Ui sub{one, ui.style, &rendered, ui.error};
        if (!UiButton(sub))
            return false;
        for (Image& cel : rendered.cels)
            ui.out->cels.push_back(cel);
    }
    ui.out->placedByMargins = true;
    return true;
}

// The ten feature buttons in one sprite: cels 2k and 2k + 1 (normal, hover) for each, in a row.
bool UiFeatureButtons(Ui& ui)
{
    // The names follow the order of the cels, not of the screen. Hair is pair 3 but stands in
    // column 4, at x = 10 + 44 * 4 = 186, in its cels 6 and 7.
    const char* names[10] = {"Body", "Clothes", "Head", "Hair", "Brows", "Eyes", "Nose", "Mouth", "Glasses", "Beard"};
    // Cel pairs in the order the sprite holds them, and the column each button stands in.
    const i32 columns[10] = {0, 1, 2, 4, 7, 3, 5, 6, 9, 8};
    std::vector<Image> base;
    if (!ui.Base("button", &base))
        return false;
    // One size for the row, the one at which the longest name keeps clear of its rim.
    double size = 9.5;
    // The smallest fitting size wins, so one long name shrinks the whole row and the labels stay
    // alike.
    for (const char* name : names)
        size = std::min(size, FittedLabelSize(ui.style, "small", 9.5, name, ui.spec.width));
    // Looks 0 and 3 of the plain button are normal and hover, the two that these sprites hold.
    for (i32 pair = 0; pair < 10; ++pair)
        for (i32 look : {0, 3}) {
            Canvas canvas(640, 262);
            const double x = 10 + 44 * columns[pair], y = 216;
            PaintImage(canvas.Cr(), base[static_cast<size_t>(look)], x, y);
            DrawText(canvas.Cr(), ui.style, "small", size, names[pair], x + ui.spec.width / 2.0,
                     y + ui.spec.height / 2.0 + 3.5, ui.style.Palette("ink"), false);
            ui.out->cels.push_back(canvas.ToImage());
        }
    ui.out->placedByMargins = true;
    return true;
}

// A piece tile: four looks whole, then the left and the right half of each, which side by side
// make the whole tile again (a pair page shows a pair on one tile).
bool UiPieceTile(Ui& ui)
{
    const Colour looks[4] = {ui.style.Palette("cream"), ui.style.Palette("gold_light"), {0.82, 0.80, 0.76},
                             Lighter(ui.style.Palette("cream"), 0.5)};
    // The cel number is part * 4 + look, with part 0 the whole tile, 1 the left half and 2 the
    // right: the right half of look 1 is cel 9.
    for (i32 part = 0; part < 3; ++part)
        for (const Colour& look : looks) {
            Canvas canvas(ui.spec.width, ui.spec.height);
            cairo_t* cr = canvas.Cr();
            const double x = part == 2 ? ui.spec.width / 2.0 : 0, w = part == 0 ? ui.spec.width : ui.spec.width / 2.0;
            cairo_rectangle(cr, x, 0, w, ui.spec.height);
            // Clipping a fully drawn tile leaves the inner edge without an outline or round
            // corners, so two halves join without a seam.
            cairo_clip(cr);
            RoundedRect(cr, 0.5, 0.5, ui.spec.width - 1, ui.spec.height - 1, 5);
            Fill(cr, look);
            cairo_save(cr);
            // Keeps the faint head within the rounded tile. The restore below lifts this clip and
            // the shift again, but not the clip to the half.
            cairo_clip_preserve(cr);
            // A faint head where the pieces go, so that a nose or the hair shows where it sits.
            cairo_translate(cr, 1, 1);
            HeadPath(cr, kHeads[0], 0);
            SetColour(cr, Mix(look, ui.style.Palette("cream_dark"), 0.55));
            cairo_fill(cr);
            cairo_restore(cr);
            // Built a second time because HeadPath has replaced the path. Stroked last, the rim
            // lies over the head.
            RoundedRect(cr, 0.5, 0.5, ui.spec.width - 1, ui.spec.height - 1, 5);
            Stroke(cr, ui.style.Palette("wood_light"), 1);
            ui.out->cels.push_back(canvas.ToImage());
        }
    ui.out->placedByMargins = true;
    return true;
}

// The pair frame: a ring around the tile in skin colour k (cels 0-3), gold when chosen (4-7),
// light when the mouse is over it (8-11).
bool UiPairFrame(Ui& ui)
{
    // The number is look * 4 + k. The chosen frame looks the same for the four skins, yet is
    // repeated so that this sum holds for it too.
    for (i32 look = 0; look < 3; ++look)
        for (i32 k = 0; k < 4; ++k) {
            Canvas canvas(ui.spec.width, ui.spec.height);
            cairo_t* cr = canvas.Cr();
            RoundedRect(cr, 2, 2, ui.spec.width - 4, ui.spec.height - 4, 6);
            Stroke(cr, look == 1 ? ui.style.Palette("gold") : look == 2 ? Lighter(kSkins[k], 0.4) : kSkins[k], 4);
            RoundedRect(cr, 0.5, 0.5, ui.spec.width - 1, ui.spec.height - 1, 7);
            Stroke(cr, kInk, 1);
            ui.out->cels.push_back(canvas.ToImage());
        }
    ui.out->placedByMargins = true;
    return true;
}

// A skin swatch: 0-2 normal, pressed, hover; 3-5 the same when it is the chosen colour.
bool UiSkinSwatch(Ui& ui)
{
    const i32 k = static_cast<i32>(ui.spec.Number("skin", 0));
    double x = 0, y = 0;
    // The result is not needed: without a position x and y stay 0.
    ui.Placed(&x, &y);
    for (i32 chosen = 0; chosen < 2; ++chosen)
        for (i32 look = 0; look < 3; ++look) {
            Canvas canvas(640, 262);
            cairo_t* cr = canvas.Cr();
            RoundedRect(cr, x + 1, y + 1, ui.spec.width - 2, ui.spec.height - 2, 5);
            Fill(cr, look == 2 ? Lighter(kSkins[k % 4], 0.2) : kSkins[k % 4]);
            Stroke(cr, chosen ? ui.style.Palette("gold") : kInk, chosen ? 3 : 1);
            if (look == 1) {
                // The pressed look has an inner line, 4 pixels in, so it clears the 3 wide gold
                // rim of a chosen swatch.
                RoundedRect(cr, x + 4, y + 4, ui.spec.width - 8, ui.spec.height - 8, 3);
                Stroke(cr, Darker(kSkins[k % 4], 0.3), 1);
            }
            ui.out->cels.push_back(canvas.ToImage());
        }
    ui.out->placedByMargins = true;
    return true;
}

// The sign of the feature being edited: a small piece in a plaque, glowing back and forth.
bool UiFeatureSign(Ui& ui)
{
    const i32 feature = FeatureIndex(ui.spec.Option("feature"));
    const std::string name = ui.spec.Option("text");
    double x = 0, y = 0;
    ui.Placed(&x, &y);
    for (i32 cel = 0; cel < 3; ++cel) {
        Canvas canvas(640, 262);
        cairo_t* cr = canvas.Cr();
        RoundedRect(cr, x + 1, y + 1, ui.spec.width - 2, ui.spec.height - 2, 6);
        // The share of gold is 0, 0.5 and 1 over the three cels, and the rim widens with it from
        // 1.5 to 2.5.
        Fill(cr, Mix(ui.style.Palette("cream"), ui.style.Palette("gold_light"), cel / 2.0));
        Stroke(cr, Mix(ui.style.Palette("wood"), ui.style.Palette("gold"), cel / 2.0), 1.5 + cel * 0.5);
        cairo_save(cr);
        cairo_translate(cr, x + 2, y + 2);
        // Fits the face box into the plaque and keeps 16 pixels of height for the name. The axes
        // scale separately: a 64 by 58 sign gives 0.6 across and 0.5 down.
        cairo_scale(cr, (ui.spec.width - 4) / 100.0, (ui.spec.height - 16) / 84.0);
        // A right eye or brow is shown through its left partner, because DrawWholePiece draws both
        // from that number.
        DrawWholePiece(cr, feature == 4 ? 3 : feature == 9 ? 8 : feature, 0);
        cairo_restore(cr);
        DrawText(cr, ui.style, "small", 9, name, x + ui.spec.width / 2.0, y + ui.spec.height - 4,
                 ui.style.Palette("ink"), false);
        ui.out->cels.push_back(canvas.ToImage());
    }
    ui.out->placedByMargins = true;
    return true;
}

// A dialog background with its headings ("texts=X,Y,size,text;...") and sunken boxes
// ("boxes=X,Y,W,H;...").
bool UiPanel(Ui& ui)
{
    std::vector<Image> cels;
    if (!ui.Base("dialog", &cels))
        return false;
    Canvas canvas(ui.spec.width, ui.spec.height);
    cairo_t* cr = canvas.Cr();
    PaintImage(cr, cels[0], 0, 0);
    std::istringstream boxes(ui.spec.Option("boxes"));
    std::string item;
    while (std::getline(boxes, item, ';')) {
        double x, y, w, h;
        // An entry without four numbers is passed over and the rest are still drawn. An empty
        // option yields no entries at all.
        if (std::sscanf(item.c_str(), "%lf,%lf,%lf,%lf", &x, &y, &w, &h) != 4)
            continue;
        RoundedRect(cr, x, y, w, h, 4);
        Fill(cr, ui.style.Palette("cream_dark"));
        Stroke(cr, ui.style.Palette("wood_light"), 1);
    }
    // Headings come after the boxes, so one placed over a box stays readable.
    std::istringstream texts(ui.spec.Option("texts"));
    while (std::getline(texts, item, ';')) {
        double x, y, size;
        int used = 0;
        // The %n stores how many characters were read and is not counted in the result, hence 3.
        // For "320,24,14,Hair" it stores 10, where the text begins, so the text may hold commas
        // but no semicolon.
        if (std::sscanf(item.c_str(), "%lf,%lf,%lf,%n", &x, &y, &size, &used) != 3)
            continue;
        DrawText(cr, ui.style, "label_bold", size, item.substr(static_cast<size_t>(used)), x, y, ui.style.Palette("ink"),
                 false);
    }
    ui.out->cels.push_back(canvas.ToImage());
    return true;
}

// Behind a torso's thumbnail: a plain head over it (cel 0) and a soft shadow under it (cel 1).
bool UiTorsoExtras(Ui& ui)
{
    for (i32 cel = 0; cel < 2; ++cel) {
        Canvas canvas(kBoxW, kBoxH + 1);
        cairo_t* cr = canvas.Cr();
        if (cel == 0) {
            // Head shape 0 drawn 2 smaller all round, in neutral greys that match none of the
            // skins.
            HeadPath(cr, kHeads[0], -2);
            Fill(cr, {0.86, 0.84, 0.80});
            Stroke(cr, {0.62, 0.58, 0.52}, 1);
        } else {
            Ellipse(cr, 50, 80, 40, 4);
            SetColour(cr, ui.style.Palette("cream_dark"));
            cairo_fill(cr);
        }
        ui.out->cels.push_back(canvas.ToImage());
    }
    ui.out->placedByMargins = true;
    return true;
}

}  // namespace

bool FacePiece(const ResourceSpec& spec, const Style&, Rendered* out, std::string* error)
{
    const i32 feature = FeatureIndex(spec.Option("feature"));
    // A missing style becomes -1 and is refused below. There is no upper limit because the piece
    // functions wrap large numbers onto the shapes they have.
    const i32 style = static_cast<i32>(spec.Number("style", -1));
    const i32 view = static_cast<i32>(spec.Number("view", 0));
    if (feature < 0 || style < 0 || view < 0 || view > 2) {
        *error = spec.where + ": facepiece needs feature=TORSO..GLASSES, style=N and view=0..2";
        return false;
    }
    // The count depends on the view too: view 0 of a head has five cels, its other views one.
    for (i32 cel = 0; cel < CelCount(feature, style, view); ++cel) {
        Canvas canvas(kBoxW, kBoxH);
        DrawPieceCel(canvas.Cr(), feature, style, view, cel);
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = true;
    return true;
}

bool FaceIni(const ResourceSpec&, const Style&, Rendered* out, std::string*)
{
    std::ostringstream text;
    text << "; The face maker's pieces: each feature's sprites in offer order, and the clothes of each\r\n"
            "; torso as keys of the CLOTHING section (single keys or ranges).\r\n";
    for (i32 f = 0; f < 12; ++f) {
        text << "[" << kFeatures[f] << "]\r\n";
        for (i32 i = 0; i < kCounts[f]; ++i) {
            // Keys count from 1 while pieces count from 0, so the first line of a section names
            // the piece with index 0.
            text << i + 1 << "=" << PieceNumber(f, i);
            if (f == 0) {
                // Torso i owns three clothes keys in a row: i = 1 gives 4 to 6, matching the
                // division by three in DrawClothing.
                const i32 first = i * kClothesPerTorso + 1, last = first + kClothesPerTorso - 1;
                // Even torsos are written as a range and odd ones key by key, so the text shows
                // both forms: "1=1100000 1-3", then "2=1100010 4 5 6".
                if (i % 2 == 0)
                    text << " " << first << "-" << last;
                else
                    for (i32 k = first; k <= last; ++k)
                        text << " " << k;
            }
            text << "\r\n";
        }
    }
    const std::string bytes = text.str();
    // The result is text, so it goes out as bytes and no cels are added.
    out->bytes.assign(bytes.begin(), bytes.end());
    return true;
}

bool FaceUi(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    // The bundle points at the caller's result and error text, so the part chosen below writes
    // straight into them.
    Ui ui{spec, style, out, error};
    const std::string part = spec.Option("part");
    if (part == "button")
        return UiButton(ui);
    if (part == "pagearrows")
        return UiPageArrows(ui);
    if (part == "features")
        return UiFeatureButtons(ui);
    if (part == "tile")
        return UiPieceTile(ui);
    if (part == "frame")
        return UiPairFrame(ui);
    if (part == "skin")
        return UiSkinSwatch(ui);
    if (part == "sign")
        return UiFeatureSign(ui);
    if (part == "panel")
        return UiPanel(ui);
    if (part == "torsoextras")
        return UiTorsoExtras(ui);
    *error = spec.where + ": faceui part=" + part + " is not known";
    return false;
}
