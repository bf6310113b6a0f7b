/*
 * Draws the jack, queen and king, and the jokers' jester, as Cairo paths with fixed coordinates.
 * DrawCourt picks a layout from the face set's style: two mirrored halves, an oval portrait or a
 * shield. LookOf first reduces the style and suit to a Look, which the drawing helpers share. The
 * mirrored and portrait layouts set the same bust, drawn by DrawBust in its own box, into the card
 * with a clip and a scale; the shield borrows just the headwear. Shapes are painted back to front,
 * so the order of calls decides what covers what.
 */
#include "Courts.h"

#include <cmath>

#include "Faces.h"

namespace cardart {

namespace {

// The panel lies between the index columns; its frame falls on whole pixels.
constexpr double kPanelLeft = 13.5;
constexpr double kPanelTop = 3.5;
// A stroke one unit wide centred on 13.5 covers 13 to 14. Whole-number sizes carry that half to
// the far edges, 40.5 and 73.5, so keep them whole.
constexpr double kPanelWidth = 27.0;
constexpr double kPanelHeight = 70.0;
// The bust is drawn in a box of this size, its cut edge at the bottom, and set into the panel at
// kBustScale: the shoulders run past the panel's sides and are cut by it.
constexpr double kBustWidth = 43.0;
constexpr double kBustHeight = 39.0;
constexpr double kCx = kBustWidth / 2;
// At this scale the box is 43 * 0.74 = 31.8 wide against the panel's 27, so about 2.4 is cut from
// either side. Its height comes to 28.9 of the 35 in half a panel, which leaves room for parts
// drawn at negative y.
constexpr double kBustScale = 0.74;
// Outlines of about half a pixel on the card.
constexpr double kBustLine = 0.75;
constexpr double kCornerPip = 5.0;

constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;

// Paints what the current path holds and empties it, so several shapes added beforehand share one
// colour and the next shape starts afresh.
void Fill(cairo_t* cr, Rgb c, double alpha = 1.0)
{
    SetSource(cr, c, alpha);
    cairo_fill(cr);
}

// The preserving fill keeps the path for the stroke that follows. The line is centred on the edge,
// so half its width lies over the fill.
void FillAndOutline(cairo_t* cr, Rgb fill, Rgb line, double width)
{
    SetSource(cr, fill);
    cairo_fill_preserve(cr);
    SetSource(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Stroke(cairo_t* cr, Rgb c, double width)
{
    SetSource(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds an ellipse to the path without painting it. The unit circle is bent by the scale while the
// path is built; restoring the matrix keeps the path but lets a later stroke have an even width.
// The new sub-path stops Cairo from joining the ellipse to the previous point. Both radii must be
// other than zero, or the matrix cannot be inverted.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The colours and line settings one figure is drawn with. It refers to the style's colours instead
// of copying them, so it must not outlive the style.
struct Look {
    const CourtColours& c;
    Rgb robe;
    Rgb lining;
    bool flat;
    double line; // outline width
};

Look LookOf(const FaceStyle& style, int suit)
{
    // Suits count from 1 here: suit 1 wears robes[0] lined with robes[1], and suit 4 wears
    // robes[3] lined with robes[0]. The ink table, by contrast, is indexed by the suit itself.
    const CourtColours& c = style.colours;
    return {c, c.robes[suit - 1], c.robes[suit % 4], style.court == CourtLook::Flat,
            style.court == CourtLook::Flat ? 0.0 : kBustLine};
}

// Paints and empties the current path. Flat looks get the fill alone, which is why their line
// width of 0 is not used here.
void Outline(cairo_t* cr, const Look& k, Rgb fill)
{
    if (k.flat)
        Fill(cr, fill);
    else
        FillAndOutline(cr, fill, k.c.line, k.line);
}

// What the court holds in its right hand (on the viewer's right).
void DrawHeldItem(cairo_t* cr, const Look& k, int rank, int suit)
{
    const Rgb wood = Hex(0x7A4E2A);
    // The king of clubs fails this test and gets the sceptre below.
    if (rank == kKing && suit != kClubs) {
        // A sword; the king of hearts holds his behind his head.
        cairo_save(cr);
        // Turns the sword about the grip, close to where DrawRightHand puts the hand. The negative
        // angle leans it to the left: the tip moves from (35.5, -1) to about (16.9, 5), behind the
        // head.
        if (suit == kHearts) {
            cairo_translate(cr, 35.5, 31.0);
            cairo_rotate(cr, -0.62);
            cairo_translate(cr, -35.5, -31.0);
        }
        cairo_move_to(cr, 35.5, -1.0);
        cairo_line_to(cr, 37.1, 2.0);
        cairo_line_to(cr, 37.1, 26.5);
        cairo_line_to(cr, 33.9, 26.5);
        cairo_line_to(cr, 33.9, 2.0);
        cairo_close_path(cr);
        Outline(cr, k, k.c.steel);
        cairo_move_to(cr, 35.5, 1.5);
        cairo_line_to(cr, 35.5, 25.5);
        Stroke(cr, Mix(k.c.steel, k.c.line, 0.35), 0.4);
        cairo_rectangle(cr, 30.5, 26.2, 10.0, 2.2);
        Outline(cr, k, k.c.trim);
        cairo_rectangle(cr, 34.6, 28.4, 1.8, 6.0);
        Outline(cr, k, wood);
        // Ends the tilt of the king of hearts' sword, so that what is drawn next stands upright
        // again.
        cairo_restore(cr);
        return;
    }
    if (rank == kKing) {
        // A sceptre topped by an orb and cross.
        cairo_rectangle(cr, 34.7, 7.0, 1.8, 30.0);
        Outline(cr, k, k.c.trim);
        Ellipse(cr, 35.6, 4.6, 3.0, 3.0);
        Outline(cr, k, k.c.trim);
        cairo_move_to(cr, 32.6, 4.6);
        cairo_line_to(cr, 38.6, 4.6);
        Stroke(cr, k.c.jewel, 0.8);
        cairo_rectangle(cr, 35.0, -0.8, 1.2, 2.6);
        Outline(cr, k, k.c.trim);
        return;
    }
    if (rank == kQueen) {
        // A flower on a curving stem.
        const Rgb leaf = Hex(0x3D7B3C);
        cairo_move_to(cr, 35.0, 33.0);
        cairo_curve_to(cr, 37.5, 24.0, 33.5, 15.0, 36.0, 8.5);
        Stroke(cr, leaf, 1.3);
        cairo_move_to(cr, 35.8, 21.0);
        cairo_curve_to(cr, 40.0, 19.5, 41.5, 16.5, 41.0, 14.5);
        cairo_curve_to(cr, 38.5, 15.0, 36.2, 17.5, 35.8, 21.0);
        Fill(cr, leaf);
        // The black suits get a pale flower, the red suits one in the jewel colour.
        const Rgb bloom = suit == kSpades || suit == kClubs ? Hex(0xECE6F6) : k.c.jewel;
        // Six petals, 60 degrees apart, gathered in one path. They overlap but run the same way
        // round, so the winding fill paints them as one bloom; the trim-coloured centre then
        // covers the inner lines.
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            Ellipse(cr, 36.0 + 2.7 * std::cos(a), 6.5 + 2.7 * std::sin(a), 2.0, 2.0);
        }
        Outline(cr, k, bloom);
        Ellipse(cr, 36.0, 6.5, 1.5, 1.5);
        Fill(cr, k.c.trim);
        return;
    }
    // The jack's halberd or, in the red suits, a torch.
    cairo_rectangle(cr, 35.0, 5.0, 1.7, 34.0);
    Outline(cr, k, wood);
    if (suit == kHearts || suit == kDiamonds) {
        cairo_move_to(cr, 33.6, 6.0);
        cairo_line_to(cr, 38.1, 6.0);
        cairo_line_to(cr, 37.4, 3.2);
        cairo_line_to(cr, 34.3, 3.2);
        cairo_close_path(cr);
        Outline(cr, k, k.c.trim);
        cairo_move_to(cr, 35.85, -3.0);
        cairo_curve_to(cr, 39.5, 0.0, 38.5, 3.0, 35.85, 3.4);
        cairo_curve_to(cr, 33.2, 3.0, 32.2, 0.0, 35.85, -3.0);
        Outline(cr, k, Hex(0xF08A24));
        // The inner flame is filled without an outline, on top of the orange one.
        cairo_move_to(cr, 35.85, -0.8);
        cairo_curve_to(cr, 37.2, 0.8, 36.8, 2.2, 35.85, 2.6);
        cairo_curve_to(cr, 34.9, 2.2, 34.5, 0.8, 35.85, -0.8);
        Fill(cr, Hex(0xFFD54A));
    } else {
        cairo_move_to(cr, 35.85, -1.5);
        cairo_line_to(cr, 37.2, 3.0);
        cairo_line_to(cr, 41.5, 4.5);
        cairo_line_to(cr, 41.0, 10.0);
        cairo_line_to(cr, 36.7, 8.4);
        cairo_line_to(cr, 35.0, 8.4);
        cairo_line_to(cr, 34.5, 3.0);
        cairo_close_path(cr);
        Outline(cr, k, k.c.steel);
    }
}

// Builds the body's outline, without painting it, for DrawRobe to fill, clip to and stroke. The
// ten units below the cut serve the flat courts' slant: 7 units on the card are 7 / 0.74 = 9.5 in
// the bust box, so a smaller margin could leave a gap at the panel's left edge.
void ShoulderPath(cairo_t* cr)
{
    // Sloping shoulders that reach past the cut, so that a slanted split finds no gap.
    cairo_move_to(cr, 0.5, kBustHeight + 10);
    cairo_line_to(cr, 0.5, 32.0);
    cairo_curve_to(cr, 0.5, 28.5, 6.0, 26.0, 15.0, 24.0);
    cairo_line_to(cr, 28.0, 24.0);
    cairo_curve_to(cr, 37.0, 26.0, 42.5, 28.5, 42.5, 32.0);
    cairo_line_to(cr, 42.5, kBustHeight + 10);
    cairo_close_path(cr);
}

// The two halves of the mantle, each outside one edge of the tunic's V.
void MantlePath(cairo_t* cr, bool right)
{
    // The outer parts run well past the shoulders and rely on the clip in DrawRobe. The inner
    // edge, from (14, 24.5) to (20.9, 40) on the left, must agree with the V that DrawRobe
    // strokes.
    const double side = right ? kBustWidth : 0.0;
    const double top = right ? 29.0 : 14.0;
    cairo_move_to(cr, side, -1.0);
    cairo_line_to(cr, top, -1.0);
    cairo_line_to(cr, top, 24.5);
    cairo_line_to(cr, right ? kCx + 0.6 : kCx - 0.6, kBustHeight + 1.0);
    cairo_line_to(cr, right ? kCx + 0.6 : kCx - 0.6, kBustHeight + 10);
    cairo_line_to(cr, side, kBustHeight + 10);
    cairo_close_path(cr);
}

void DrawRobe(cairo_t* cr, const Look& k, int rank)
{
    ShoulderPath(cr);
    Outline(cr, k, k.robe);
    // The clip holds the mantle, the V and the buttons inside the shoulders. The path is built
    // again because painting the robe used it up.
    cairo_save(cr);
    ShoulderPath(cr);
    cairo_clip(cr);
    for (bool right : {false, true}) {
        MantlePath(cr, right);
        Fill(cr, k.lining);
    }
    // Gold edges of the V, ermine on the king's.
    for (bool right : {false, true}) {
        // Both edges go into one path, so a single stroke below paints the pair.
        cairo_move_to(cr, right ? 29.0 : 14.0, 24.5);
        cairo_line_to(cr, right ? kCx + 0.6 : kCx - 0.6, kBustHeight + 1.0);
    }
    if (rank == kKing) {
        // Ermine: a white band with two black tails a side.
        Stroke(cr, Hex(0xF8F4EA), 3.4);
        for (int i = 0; i < 2; ++i)
            for (bool right : {false, true}) {
                // The tails sit at 0.3 and 0.7 of the way down the edge. On the left, 0.3 gives x
                // = 14 + 6.9 * 0.3 = 16.07 and y = 24.5 + 15.5 * 0.3 = 29.15, a point on the
                // stroked line.
                const double t = 0.3 + i * 0.4;
                const double x = (right ? 29.0 : 14.0) + ((right ? kCx + 0.6 : kCx - 0.6) - (right ? 29.0 : 14.0)) * t;
                Ellipse(cr, x, 24.5 + (kBustHeight - 23.5) * t, 0.8, 1.2);
                Fill(cr, k.c.line);
            }
    } else {
        Stroke(cr, k.c.trim, 1.4);
    }
    // Buttons down the tunic.
    for (double y = 27.0; y < kBustHeight - 2; y += 3.8) {
        Ellipse(cr, kCx, y, 0.95, 0.95);
        Fill(cr, k.c.jewel);
    }
    cairo_restore(cr);
    // The mantle has covered the inner half of the body's outline, so it is stroked again once the
    // clip is gone.
    if (!k.flat) {
        ShoulderPath(cr);
        Stroke(cr, k.c.line, k.line);
    }
    // Collar.
    if (rank == kQueen) {
        // Eight overlapping ellipses from x = 14.5 to 28.5 form the ruff, and the sine shifts them
        // up and down by at most 0.8 so that it looks ruffled.
        for (int i = 0; i < 8; ++i)
            Ellipse(cr, 14.5 + i * 2.0, 24.4 + 0.8 * std::sin(i * 1.1), 1.7, 1.5);
        Outline(cr, k, Hex(0xFBF8F0));
    } else if (rank == kJack) {
        cairo_move_to(cr, 15.5, 24.2);
        cairo_line_to(cr, 21.5, 28.5);
        cairo_line_to(cr, 27.5, 24.2);
        cairo_close_path(cr);
        Outline(cr, k, Hex(0xFBF8F0));
    } else {
        cairo_move_to(cr, 16.0, 24.2);
        cairo_curve_to(cr, 18.0, 26.5, 25.0, 26.5, 27.0, 24.2);
        Stroke(cr, k.c.trim, 1.6);
    }
}

// The right hand, over the shaft of what it holds.
void DrawRightHand(cairo_t* cr, const Look& k)
{
    // Placed on the shafts near x = 35.8, so moving the held items means moving the hand too.
    Ellipse(cr, 35.8, 31.2, 2.4, 2.1);
    Outline(cr, k, k.c.skin);
}

// Builds the head from back to front: the queen's long hair, neck, head, front hair, beard, then
// the features. The headwear is drawn afterwards and covers the top of the hair.
void DrawFace(cairo_t* cr, const Look& k, int rank)
{
    const double hx = kCx, hy = 14.2;
    // The king's hair takes the beard's colour, so both match.
    const Rgb hair = rank == kKing ? k.c.beard : k.c.hair;
    // Hair behind the head.
    if (rank == kQueen) {
        cairo_move_to(cr, hx - 7.0, 8.5);
        cairo_curve_to(cr, hx - 11.0, 14.0, hx - 10.0, 22.0, hx - 9.0, 26.0);
        cairo_line_to(cr, hx + 9.0, 26.0);
        cairo_curve_to(cr, hx + 10.0, 22.0, hx + 11.0, 14.0, hx + 7.0, 8.5);
        cairo_close_path(cr);
        Outline(cr, k, hair);
    }
    // Neck and head.
    cairo_rectangle(cr, hx - 2.5, 19.5, 5.0, 6.0);
    Outline(cr, k, k.c.skin);
    Ellipse(cr, hx, hy, 6.8, 7.8);
    Outline(cr, k, k.c.skin);
    // Hair framing the face.
    if (rank == kJack) {
        cairo_move_to(cr, hx - 6.6, 16.5);
        cairo_curve_to(cr, hx - 7.6, 10.0, hx - 3.0, 7.5, hx, 8.0);
        cairo_curve_to(cr, hx + 3.0, 7.5, hx + 7.6, 10.0, hx + 6.6, 16.5);
        cairo_curve_to(cr, hx + 5.5, 13.0, hx + 3.0, 11.5, hx, 11.6);
        cairo_curve_to(cr, hx - 3.0, 11.5, hx - 5.5, 13.0, hx - 6.6, 16.5);
        cairo_close_path(cr);
        Outline(cr, k, hair);
    } else if (rank == kQueen) {
        cairo_move_to(cr, hx - 6.4, 13.5);
        cairo_curve_to(cr, hx - 5.6, 8.0, hx + 5.6, 8.0, hx + 6.4, 13.5);
        cairo_curve_to(cr, hx + 3.0, 10.4, hx - 3.0, 10.4, hx - 6.4, 13.5);
        Outline(cr, k, hair);
    } else {
        Ellipse(cr, hx - 6.0, 12.5, 1.6, 3.0);
        Ellipse(cr, hx + 6.0, 12.5, 1.6, 3.0);
        Outline(cr, k, hair);
    }
    // Beard and moustache.
    if (rank == kKing) {
        // The beard's upper edge dips to y = 18 in the middle, so the king's mouth, at 19.2, lies
        // on the beard and has to be painted after it.
        cairo_move_to(cr, hx - 6.2, 15.0);
        cairo_curve_to(cr, hx - 6.4, 22.5, hx - 3.0, 26.4, hx, 26.8);
        cairo_curve_to(cr, hx + 3.0, 26.4, hx + 6.4, 22.5, hx + 6.2, 15.0);
        cairo_curve_to(cr, hx + 4.5, 19.0, hx - 4.5, 19.0, hx - 6.2, 15.0);
        cairo_close_path(cr);
        Outline(cr, k, hair);
        cairo_move_to(cr, hx, 17.4);
        cairo_curve_to(cr, hx - 1.7, 16.7, hx - 3.5, 17.3, hx - 4.2, 18.6);
        cairo_move_to(cr, hx, 17.4);
        cairo_curve_to(cr, hx + 1.7, 16.7, hx + 3.5, 17.3, hx + 4.2, 18.6);
        Stroke(cr, Mix(hair, k.c.line, 0.3), 1.1);
    }
    // Eyes, brows, nose and mouth.
    const Rgb ink = k.c.line;
    for (double side : {-1.0, 1.0}) {
        // Flat faces have plain dark eyes, without the whites.
        if (!k.flat) {
            Ellipse(cr, hx + side * 2.5, 13.6, 1.25, 0.8);
            Fill(cr, Hex(0xFFFFFF));
        }
        Ellipse(cr, hx + side * 2.5, 13.7, 0.7, 0.75);
        Fill(cr, ink);
        cairo_move_to(cr, hx + side * 3.8, 11.9);
        cairo_line_to(cr, hx + side * 1.3, 11.5);
    }
    Stroke(cr, Mix(hair, ink, 0.4), 0.6);
    if (!k.flat) {
        cairo_move_to(cr, hx + 0.1, 14.3);
        cairo_line_to(cr, hx - 0.8, 16.6);
        cairo_line_to(cr, hx + 0.6, 16.8);
        Stroke(cr, Mix(k.c.skin, ink, 0.45), 0.5);
    }
    // The king's mouth sits lower than the others', to clear the moustache, which ends at 18.6.
    const double mouthY = rank == kKing ? 19.2 : 18.6;
    cairo_move_to(cr, hx - 1.7, mouthY);
    cairo_curve_to(cr, hx - 0.6, mouthY + 0.9, hx + 0.6, mouthY + 0.9, hx + 1.7, mouthY);
    Stroke(cr, Mix(k.c.jewel, k.c.skin, 0.2), 0.8);
    // A faint blush; the king goes without it, as do flat faces.
    if (rank != kKing && !k.flat) {
        Ellipse(cr, hx - 3.8, 16.6, 1.1, 0.65);
        Ellipse(cr, hx + 3.8, 16.6, 1.1, 0.65);
        Fill(cr, k.c.jewel, 0.22);
    }
}

// Draws in bust coordinates, and DrawEmblem also calls it without a head beneath. The lower edges
// must therefore stay near y = 9, the height both callers are laid out for.
void DrawHeadwear(cairo_t* cr, const Look& k, int rank)
{
    const double hx = kCx;
    if (rank == kKing) {
        cairo_move_to(cr, hx - 7.0, 9.0);
        cairo_line_to(cr, hx - 7.6, 1.4);
        cairo_line_to(cr, hx - 3.8, 5.0);
        cairo_line_to(cr, hx, -0.6);
        cairo_line_to(cr, hx + 3.8, 5.0);
        cairo_line_to(cr, hx + 7.6, 1.4);
        cairo_line_to(cr, hx + 7.0, 9.0);
        cairo_close_path(cr);
        Outline(cr, k, k.c.trim);
        for (double x : {hx - 7.6, hx, hx + 7.6}) {
            // The exact comparison works because the middle entry of the list is hx itself, not a
            // computed value. It puts that ball on the taller point.
            Ellipse(cr, x, x == hx ? -0.6 : 1.4, 1.0, 1.0);
            Outline(cr, k, k.c.trim);
        }
        // The band is painted after the points and covers the crown's lower edge.
        cairo_rectangle(cr, hx - 7.2, 6.6, 14.4, 2.6);
        Outline(cr, k, Mix(k.c.trim, k.c.line, 0.15));
        Ellipse(cr, hx, 7.9, 1.3, 1.0);
        Fill(cr, k.c.jewel);
        Ellipse(cr, hx - 4.4, 7.9, 0.9, 0.8);
        Ellipse(cr, hx + 4.4, 7.9, 0.9, 0.8);
        Fill(cr, k.robe);
        return;
    }
    if (rank == kQueen) {
        // A tiara of pearls over a jewelled band.
        cairo_move_to(cr, hx - 6.2, 8.6);
        cairo_curve_to(cr, hx - 5.0, 3.0, hx + 5.0, 3.0, hx + 6.2, 8.6);
        cairo_curve_to(cr, hx + 3.0, 7.2, hx - 3.0, 7.2, hx - 6.2, 8.6);
        cairo_close_path(cr);
        Outline(cr, k, k.c.trim);
        for (int i = 0; i < 5; ++i) {
            // The angles are 210, 240, 270, 300 and 330 degrees. With y growing downwards these
            // lie above the centre, so the middle pearl is at the top, at y = 7.6 - 4.8 = 2.8.
            const double a = M_PI + (i + 1) * M_PI / 6;
            Ellipse(cr, hx + 6.6 * std::cos(a), 7.6 + 4.8 * std::sin(a), 0.95, 0.95);
        }
        Outline(cr, k, Hex(0xFBF8F0));
        Ellipse(cr, hx, 5.9, 1.4, 1.6);
        Fill(cr, k.c.jewel);
        return;
    }
    // The jack's beret with a feather.
    cairo_move_to(cr, hx + 3.0, 4.8);
    cairo_curve_to(cr, hx + 8.0, 0.5, hx + 12.5, -1.5, hx + 15.5, -2.0);
    cairo_curve_to(cr, hx + 13.0, 2.0, hx + 9.0, 5.5, hx + 4.5, 6.8);
    cairo_close_path(cr);
    Outline(cr, k, k.c.trim);
    cairo_save(cr);
    cairo_translate(cr, hx - 0.5, 6.2);
    cairo_rotate(cr, -0.12);
    Ellipse(cr, 0, 0, 9.0, 3.9);
    // The tilted ellipse stays in the path after the restore, so it can be outlined in the
    // ordinary coordinates.
    cairo_restore(cr);
    Outline(cr, k, k.lining);
    cairo_move_to(cr, hx - 7.0, 8.8);
    cairo_curve_to(cr, hx - 3.0, 7.6, hx + 3.0, 7.4, hx + 7.0, 8.2);
    Stroke(cr, k.c.trim, 1.6);
    Ellipse(cr, hx + 4.2, 6.9, 1.0, 1.0);
    Fill(cr, k.c.jewel);
}

// One court figure in the bust box.
void DrawBust(cairo_t* cr, const Look& k, int rank, int suit)
{
    if (rank == kKing && suit == kHearts)
        DrawHeldItem(cr, k, rank, suit);
    DrawRobe(cr, k, rank);
    DrawFace(cr, k, rank);
    DrawHeadwear(cr, k, rank);
    if (!(rank == kKing && suit == kHearts))
        DrawHeldItem(cr, k, rank, suit);
    DrawRightHand(cr, k);
}

void PanelPath(cairo_t* cr) { cairo_rectangle(cr, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight); }

// The offsets are measured inwards from the upper left corner and, for the second pip, from the
// lower right one. With 3.5 and 4 the pips stand at x = 17 and 37, and y = 7.5 and 69.5 before
// snapping.
void DrawCornerPips(const Canvas& canvas, const FaceStyle& style, int suit, double dx, double dy)
{
    DrawPip(canvas, style, suit, kPanelLeft + dx, SnapCentre(kPanelTop + dy, kCornerPip), kCornerPip, false);
    DrawPip(canvas, style, suit, kPanelLeft + kPanelWidth - dx, SnapCentre(kPanelTop + kPanelHeight - dy, kCornerPip),
            kCornerPip, true);
}

void DrawMirrored(const Canvas& canvas, const FaceStyle& style, int rank, int suit)
{
    cairo_t* cr = canvas.cr();
    const Look k = LookOf(style, suit);
    PanelPath(cr);
    Fill(cr, style.colours.panel);
    const double mid = kPanelTop + kPanelHeight / 2;
    // Flat courts split on a slant; the others across the middle.
    const double tilt = k.flat ? 7.0 : 0.0;
    // The second pass turns the same drawing by 180 degrees about the panel's centre, so nothing
    // in the loop needs a lower version.
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half) {
            cairo_translate(cr, kPanelLeft + kPanelWidth / 2, mid);
            cairo_rotate(cr, M_PI);
            cairo_translate(cr, -(kPanelLeft + kPanelWidth / 2), -mid);
        }
        // The clip for one half. With a tilt of 7 its lower edge runs from 45.5 on the left to
        // 31.5 on the right; turned about the centre at 38.5 it falls on itself, so the halves
        // meet without overlapping.
        cairo_move_to(cr, kPanelLeft, kPanelTop);
        cairo_line_to(cr, kPanelLeft + kPanelWidth, kPanelTop);
        cairo_line_to(cr, kPanelLeft + kPanelWidth, mid - tilt);
        cairo_line_to(cr, kPanelLeft, mid + tilt);
        cairo_close_path(cr);
        cairo_clip(cr);
        // Moves the middle of the bust's cut edge onto the panel's centre. The clip above is set
        // before this, so it is measured on the card and not in bust units.
        cairo_translate(cr, kPanelLeft + kPanelWidth / 2 - kCx * kBustScale, mid - kBustHeight * kBustScale);
        cairo_scale(cr, kBustScale, kBustScale);
        DrawBust(cr, k, rank, suit);
        cairo_restore(cr);
    }
    // The dividing line and the frame are painted after the halves, to cover the seam and the
    // edges the clip has cut.
    cairo_move_to(cr, kPanelLeft, mid + tilt);
    cairo_line_to(cr, kPanelLeft + kPanelWidth, mid - tilt);
    Stroke(cr, k.flat ? style.colours.trim : style.colours.line, k.flat ? 1.0 : 0.6);
    PanelPath(cr);
    Stroke(cr, k.flat ? style.outline : style.ink[suit], 1.0);
    DrawCornerPips(canvas, style, suit, 3.5, 4.0);
}

void DrawPortrait(const Canvas& canvas, const FaceStyle& style, int rank, int suit)
{
    cairo_t* cr = canvas.cr();
    const Look k = LookOf(style, suit);
    const double cx = kPanelLeft + kPanelWidth / 2, cy = kPanelTop + kPanelHeight / 2;
    const double rx = 13.0, ry = 27.0;
    Ellipse(cr, cx, cy, rx, ry);
    Fill(cr, style.colours.panel);
    cairo_save(cr);
    // The fill has used up the oval, so it is built again for the clip.
    Ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    const double scale = 0.98;
    // Stands the bust on the bottom of the oval, at y = 65.5. It is 42.1 wide against the oval's
    // 26, so the clip trims both shoulders.
    cairo_translate(cr, cx - kCx * scale, cy + ry - kBustHeight * scale);
    cairo_scale(cr, scale, scale);
    DrawBust(cr, k, rank, suit);
    cairo_restore(cr);
    // The rings are stroked after the clip is lifted; inside it the outer half of the first and
    // the whole second ring would be lost.
    Ellipse(cr, cx, cy, rx, ry);
    Stroke(cr, style.borderColour, 1.2);
    Ellipse(cr, cx, cy, rx + 1.6, ry + 1.6);
    Stroke(cr, style.borderColour, 0.5);
    DrawCornerPips(canvas, style, suit, 2.5, 3.0);
}

// A shield bearing the suit under the court's crown, diadem or cap, kept clear of the large
// corner indices.
void DrawEmblem(const Canvas& canvas, const FaceStyle& style, int rank, int suit)
{
    cairo_t* cr = canvas.cr();
    const Look k = LookOf(style, suit);
    const double cx = kCardWidth / 2.0, top = 30.0, w = 18.0, h = 26.0;
    // Adds the shield's outline to the path and leaves the painting to the caller. It is called
    // anew for the fill, the clip and the stroke, since each of them empties the path.
    auto shield = [&] {
        cairo_move_to(cr, cx - w / 2, top);
        cairo_line_to(cr, cx + w / 2, top);
        cairo_line_to(cr, cx + w / 2, top + h * 0.45);
        cairo_curve_to(cr, cx + w / 2, top + h * 0.8, cx + 4, top + h * 0.92, cx, top + h);
        cairo_curve_to(cr, cx - 4, top + h * 0.92, cx - w / 2, top + h * 0.8, cx - w / 2, top + h * 0.45);
        cairo_close_path(cr);
    };
    shield();
    Fill(cr, style.colours.panel);
    cairo_save(cr);
    shield();
    cairo_clip(cr);
    // Quarters in the court's colours behind the suit.
    cairo_rectangle(cr, cx, top, w, h / 2);
    cairo_rectangle(cr, cx - w, top + h / 2, w, h);
    Fill(cr, Mix(k.robe, style.colours.panel, 0.82));
    cairo_restore(cr);
    shield();
    Stroke(cr, style.ink[suit], 1.0);
    DrawPip(canvas, style, suit, cx, SnapCentre(top + h * 0.44, 13.0), 13.0, false);
    cairo_save(cr);
    const double scale = 1.15;
    // Maps the bust point (kCx, 11) to the middle of the shield's top edge. The crown's band ends
    // at 9.2, so it stops (11 - 9.2) * 1.15 = 2.1 above the shield.
    cairo_translate(cr, cx - kCx * scale, top - 11.0 * scale);
    cairo_scale(cr, scale, scale);
    if (rank == kJack) {
        // The cap sits on a tuft of hair, as it does on the jack.
        cairo_move_to(cr, kCx - 7.0, 11.0);
        cairo_curve_to(cr, kCx - 4.0, 7.5, kCx + 4.0, 7.5, kCx + 7.0, 11.0);
        cairo_close_path(cr);
        Outline(cr, k, k.c.hair);
    }
    DrawHeadwear(cr, k, rank);
    cairo_restore(cr);
}

// Flat and mirrored courts share the layout; the jester's body is a harlequin check.
void DrawHarlequin(cairo_t* cr, Rgb a, Rgb b, double x, double y, double w, double h, double cell)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetSource(cr, a);
    cairo_paint(cr);
    const double ch = cell * 1.4;
    // Diamonds centred on the points of a half-cell grid whose coordinates add up to an even
    // number tile the plane; those of odd columns take the second colour.
    for (int j = 0; j * ch / 2 < h + ch; ++j)
        for (int i = 0; i * cell / 2 < w + cell; ++i) {
            // Keeps the points where i and j are both odd. With a cell of 7 the half-cells are 3.5
            // by 4.9, so the first diamond is centred at (3.5, 4.9) from the corner and the next
            // at (10.5, 4.9).
            if ((i + j) % 2 || i % 2 == 0)
                continue;
            const double px = x + i * cell / 2, py = y + j * ch / 2;
            cairo_move_to(cr, px, py - ch / 2);
            cairo_line_to(cr, px + cell / 2, py);
            cairo_line_to(cr, px, py + ch / 2);
            cairo_line_to(cr, px - cell / 2, py);
            cairo_close_path(cr);
        }
    SetSource(cr, b);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

void DrawCourt(const Canvas& canvas, const FaceStyle& style, int rank, int suit)
{
    switch (style.court) {
    case CourtLook::Portrait: DrawPortrait(canvas, style, rank, suit); break;
    case CourtLook::Emblem: DrawEmblem(canvas, style, rank, suit); break;
    // Flat courts come here as well; their slant and missing outlines follow from the Look.
    default: DrawMirrored(canvas, style, rank, suit); break;
    }
}

void DrawJester(const Canvas& canvas, const FaceStyle& style, bool red)
{
    cairo_t* cr = canvas.cr();
    const CourtColours& c = style.colours;
    const Rgb first = red ? style.ink[kHearts] : style.ink[kSpades];
    const Rgb second = red ? c.trim : Mix(style.ink[kSpades], style.stockTop, 0.55);
    // Built by hand because a joker has no suit for LookOf to index the robes with.
    const Look k{c, first, second, style.court == CourtLook::Flat, style.court == CourtLook::Flat ? 0.0 : kBustLine};
    cairo_save(cr);
    // Puts the jester's middle, x = 22.5, at 9.5 + 22.5 * 0.78 = 27.05 on the card, the centre
    // line of the court panel.
    cairo_translate(cr, 9.5, 11.0);
    cairo_scale(cr, 0.78, 0.78);
    const double w = 45.0;
    // Body in a harlequin check with a ruff.
    cairo_move_to(cr, 3.0, 72.0);
    cairo_curve_to(cr, 3.0, 52.0, 10.0, 42.0, 22.5, 41.0);
    cairo_curve_to(cr, 35.0, 42.0, 42.0, 52.0, 42.0, 72.0);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    DrawHarlequin(cr, first, second, 0, 40, w, 34, 7.0);
    cairo_restore(cr);
    if (!k.flat)
        Stroke(cr, c.line, 0.6);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i)
        Ellipse(cr, 10.5 + i * 3.0, 41.5 + 1.2 * std::sin(i * 1.3), 2.3, 1.9);
    Outline(cr, k, Hex(0xFBF8F0));
    // Head.
    Ellipse(cr, 22.5, 31.0, 7.5, 8.5);
    Outline(cr, k, c.skin);
    Ellipse(cr, 19.6, 30.0, 0.8, 1.0);
    Ellipse(cr, 25.4, 30.0, 0.8, 1.0);
    Fill(cr, c.line);
    cairo_move_to(cr, 18.2, 34.0);
    cairo_curve_to(cr, 20.0, 37.5, 25.0, 37.5, 26.8, 34.0);
    Stroke(cr, Mix(c.jewel, c.line, 0.2), 0.9);
    Ellipse(cr, 17.8, 33.5, 1.4, 0.9);
    Ellipse(cr, 27.2, 33.5, 1.4, 0.9);
    Fill(cr, c.jewel, 0.3);
    // Three-pointed hat with bells.
    const double tips[3][2] = {{4.0, 16.0}, {22.5, 3.0}, {41.0, 16.0}};
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 15.0 + i * 3.0, 26.0);
        // The second control point lies 6 units inwards of an outer tip, at x = 10 for the left
        // one and 35 for the right, so those points bend outwards. The middle one gets no shift.
        cairo_curve_to(cr, 14.0 + i * 4.0, 18.0, tips[i][0] + (i == 1 ? 0 : (i ? -6 : 6)), tips[i][1] + 2,
                       tips[i][0], tips[i][1]);
        cairo_curve_to(cr, 20.0 + i * 2.5, 17.0, 24.0 + i * 3.0, 20.0, 28.0 + i * 1.0, 26.0);
        cairo_close_path(cr);
        Outline(cr, k, i == 1 ? second : first);
    }
    // The band spans y = 24.5 to 27.5 and hides the feet of the three points, which end at 26.
    cairo_rectangle(cr, 14.0, 24.5, 17.0, 3.0);
    Outline(cr, k, c.trim);
    for (const auto& tip : tips) {
        Ellipse(cr, tip[0], tip[1], 1.8, 1.8);
        Outline(cr, k, c.trim);
    }
    cairo_restore(cr);
}

} // namespace cardart
