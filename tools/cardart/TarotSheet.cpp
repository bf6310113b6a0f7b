/*
 * Paints the tarot deck as a list of cels, and its card backs one at a time. DrawTarotSheet fixes
 * the order: four suits of fourteen, the trumps, then the excuse. Each card function makes its own
 * canvas, lays the stock, adds the corner marks through BothEnds and then the picture in the
 * middle, since later paint covers earlier paint. Pip positions and suit outlines are shared with
 * the ordinary card faces, but colours and sizes are set here and no FaceStyle is involved.
 */
#include "TarotSheet.h"

#include "Faces.h"
#include "Suits.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace cardart {

namespace {

constexpr double kW = kTarotCardWidth;
constexpr double kH = kTarotCardHeight;
constexpr double kRadius = 4;
// The order decides the cel numbers and is not the numeric order of the suit codes, so do not
// replace it with a loop from 1 to 4.
constexpr int kPlainSuits[] = {kSpades, kHearts, kDiamonds, kClubs};
constexpr Rgb kRed = Hex(0xB22A2A);
constexpr Rgb kBlack = Hex(0x1F1A16);
constexpr Rgb kGold = Hex(0xC8A046);
constexpr Rgb kCream = Hex(0xFFFBF0);
constexpr Rgb kOutline = Hex(0x5A4A3A);

Rgb InkOf(int suit) { return suit == kHearts || suit == kDiamonds ? kRed : kBlack; }

void Stock(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The half-unit inset lets the outline, one unit wide, fall wholly inside the card's edge.
    RoundedRect(cr, 0.5, 0.5, kW - 1, kH - 1, kRadius);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1, 1, 0.98);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.95, 0.93, 0.87);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    canvas.Colour(kOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Draws the function's picture once as it is and once turned about the card's middle.
template <class Draw>
void BothEnds(const Canvas& canvas, Draw draw)
{
    cairo_t* cr = canvas.cr();
    // The picture is drawn twice, so the callable must set its own colour and font and may not
    // depend on being run once. The second pass sends (x, y) to (kW - x, kH - y). The first pass
    // runs outside the save, so the colour it leaves is still set afterwards.
    draw();
    cairo_save(cr);
    cairo_translate(cr, kW, kH);
    cairo_rotate(cr, M_PI);
    draw();
    cairo_restore(cr);
}

void Pip(const Canvas& canvas, int suit, double cx, double cy, double height, bool turned = false)
{
    canvas.Colour(InkOf(suit));
    SuitPath(canvas.cr(), suit, SuitLook::Traditional, cx, cy, height, turned);
    cairo_fill(canvas.cr());
}

const char* PlainRankText(int rank)
{
    // Ranks run to 14 because a knight stands between jack and queen: V is 11, C 12, D 13 and R
    // 14. The queen and king are thus one higher than in the 52-card faces, and the ace shows a 1.
    static const char* kTexts[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "C", "D", "R"};
    return kTexts[rank];
}

void PlainIndex(const Canvas& canvas, int rank, int suit)
{
    BothEnds(canvas, [&] {
        canvas.Colour(InkOf(suit));
        // Ten is the one index with two figures, so it takes the condensed font to fit the narrow
        // corner.
        canvas.SetFont(rank == 10 ? Font::SansCondensedBold : Font::SansBold, 11);
        canvas.CentredText(PlainRankText(rank), 7.5, 12);
        Pip(canvas, suit, 7.5, 19, 7);
    });
}

Image DrawPips(int rank, int suit)
{
    Canvas canvas(kTarotCardWidth, kTarotCardHeight);
    Stock(canvas);
    PlainIndex(canvas, rank, suit);
    // These bounds for the pip centres are plain numbers, not derived from kW and kH, so a new
    // card size needs them changed too.
    const double left = 21, right = 39, top = 16, bottom = 79;
    const double size = rank == 1 ? 26 : 11;
    const std::vector<std::pair<double, double>> ace = {{0.5, 0.5}};
    // PipLayout gives nothing for rank 1, hence the single centred pip. The conditional yields a
    // temporary vector, which the range-for keeps alive for the loop. A nine's second row lies at
    // 16 + 63 / 3 = 37; pips below the middle are turned.
    for (const auto& [u, v] : rank == 1 ? ace : PipLayout(rank))
        Pip(canvas, suit, left + (right - left) * u, top + (bottom - top) * v, size, v > 0.5);
    return canvas.Take();
}

// The face cards: a framed panel in the suit's colours with the figure's crown and letter.
Image DrawCourt(int rank, int suit)
{
    // Expects rank 11 to 14. Only the corner index appears at both ends; the panel's picture has
    // one way up.
    Canvas canvas(kTarotCardWidth, kTarotCardHeight);
    cairo_t* cr = canvas.cr();
    Stock(canvas);
    PlainIndex(canvas, rank, suit);
    const double x = 15, y = 8, w = kW - 30, h = kH - 16;
    const Rgb robe = suit == kHearts || suit == kDiamonds ? Hex(0xC7463C) : Hex(0x2F4E7A);
    RoundedRect(cr, x, y, w, h, 3);
    // The gradient is given in card coordinates, so it must run from y to y + h to span the panel
    // exactly.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(fill, 0, Mix(robe, kCream, 0.78).r, Mix(robe, kCream, 0.78).g,
                                      Mix(robe, kCream, 0.78).b);
    cairo_pattern_add_color_stop_rgb(fill, 1, Mix(robe, kCream, 0.55).r, Mix(robe, kCream, 0.55).g,
                                      Mix(robe, kCream, 0.55).b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    canvas.Colour(kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double cx = kW / 2;
    // The crown (king, queen), the plume (knight) or the cap (jack).
    canvas.Colour(kGold);
    // Queen and king share one outline, 16 and 20 wide, with its side points at y 22, dips at 26
    // and the centre point at 18. All three kinds of headgear stand on y 30, so the letter and pip
    // below need no adjustment by rank.
    if (rank >= 13) {
        const double top = 18, base = 30, half = rank == 14 ? 10 : 8;
        cairo_move_to(cr, cx - half, base);
        cairo_line_to(cr, cx - half, top + 4);
        cairo_line_to(cr, cx - half / 2, top + 8);
        cairo_line_to(cr, cx, top);
        cairo_line_to(cr, cx + half / 2, top + 8);
        cairo_line_to(cr, cx + half, top + 4);
        cairo_line_to(cr, cx + half, base);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        canvas.Colour(Hex(0x8A6A22));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        canvas.Colour(kRed);
        cairo_arc(cr, cx, top + 12, 1.6, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (rank == 12) {
        cairo_move_to(cr, cx - 8, 30);
        cairo_curve_to(cr, cx - 8, 16, cx + 4, 14, cx + 9, 18);
        cairo_curve_to(cr, cx + 3, 20, cx + 2, 24, cx + 8, 30);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        // With y growing downward, the arc from pi to 2 pi is the upper half of the circle;
        // closing the path draws the flat brim at y 30.
        cairo_arc(cr, cx, 30, 9, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_fill(cr);
        canvas.Colour(kRed);
        cairo_arc(cr, cx + 7, 21, 2.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    canvas.Colour(Mix(robe, kBlack, 0.35));
    canvas.SetFont(Font::SerifBold, 24);
    canvas.CentredText(PlainRankText(rank), cx, 56);
    Pip(canvas, suit, cx, 70, 14);
    return canvas.Take();
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner)
{
    // Ten corners 36 degrees apart alternate between the outer and the inner radius, starting
    // straight up: with radii 7 and 3 the first lies at cy - 7. The closed path is only added; the
    // caller fills it.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
}

// The trumps: the number in a dark plate in two corners, where a fanned card still shows it, and
// a medallion of the sky in between, its colour by the trump's place among the 21.
Image DrawTrump(int rank)
{
    Canvas canvas(kTarotCardWidth, kTarotCardHeight);
    cairo_t* cr = canvas.cr();
    Stock(canvas);
    const std::string number = std::to_string(rank);
    BothEnds(canvas, [&] {
        RoundedRect(cr, 2.5, 3, 13, 26, 2);
        canvas.Colour(Hex(0x1F3354));
        cairo_fill(cr);
        canvas.Colour(kCream);
        // Numbers from 10 up have two figures and use the condensed font to stay within the plate,
        // which is 13 wide.
        canvas.SetFont(rank >= 10 ? Font::SansCondensedBold : Font::SansBold, 11);
        canvas.CentredText(number, 9, 14);
        canvas.Colour(kGold);
        Star(cr, 9, 22, 3.5, 1.5);
        cairo_fill(cr);
    });
    const double cx = kW / 2 + 2, cy = kH / 2, r = 16;
    // The mix runs from 0 for trump 1 through 0.5 for trump 11 to 1 for trump 21. The divisor must
    // stay a double, since whole-number division would give 0 for all but the last.
    const Rgb sky = Mix(Hex(0x2A5474), Hex(0x7C2A2A), (rank - 1) / 20.0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The gradient starts from a small circle up and to the left, which places the highlight
    // there, and ends on the medallion's own circle so that the last colour falls on the rim.
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx - 5, cy - 6, 2, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(fill, 0, Mix(sky, kCream, 0.5).r, Mix(sky, kCream, 0.5).g,
                                      Mix(sky, kCream, 0.5).b);
    cairo_pattern_add_color_stop_rgb(fill, 1, sky.r, sky.g, sky.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    canvas.Colour(kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Rays around the medallion, one pair for each step of ten.
    canvas.Colour(kGold);
    // Twelve separate rays, 30 degrees apart, run from radius 18 to 22. The gold rim is 2 wide and
    // ends at 17, so a gap of one unit stays between them.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * (r + 2), cy + std::sin(a) * (r + 2));
        cairo_line_to(cr, cx + std::cos(a) * (r + 6), cy + std::sin(a) * (r + 6));
    }
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    canvas.Colour(kCream);
    canvas.SetFont(Font::SerifBold, rank >= 10 ? 16 : 19);
    canvas.CentredText(number, cx, cy + 6);
    return canvas.Take();
}

Image DrawExcuse()
{
    Canvas canvas(kTarotCardWidth, kTarotCardHeight);
    cairo_t* cr = canvas.cr();
    Stock(canvas);
    BothEnds(canvas, [&] {
        canvas.Colour(Hex(0x4B3767));
        Star(cr, 8, 10, 6, 2.6);
        cairo_fill(cr);
    });
    const double cx = kW / 2, cy = kH / 2 - 4;
    // The fool's cap: three points with bells.
    const Rgb cap[] = {Hex(0x8E2424), Hex(0xC8A046), Hex(0x4B3767)};
    const double tips[3][2] = {{cx - 16, cy - 14}, {cx, cy - 22}, {cx + 16, cy - 14}};
    // The three bases adjoin without gaps: cx - 12 to cx - 4, on to cx + 4, then to cx + 12. Each
    // bell is painted after its own point so that it sits on the tip.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 12 + 8 * i, cy + 6);
        cairo_line_to(cr, tips[i][0], tips[i][1]);
        cairo_line_to(cr, cx - 4 + 8 * i, cy + 6);
        cairo_close_path(cr);
        canvas.Colour(cap[i]);
        cairo_fill(cr);
        cairo_arc(cr, tips[i][0], tips[i][1], 2.5, 0, 2 * M_PI);
        canvas.Colour(kGold);
        cairo_fill(cr);
    }
    // Painted after the points, the band covers their lower edges: it starts at cy + 5, they end
    // at cy + 6, and it is 2 wider on each side.
    RoundedRect(cr, cx - 14, cy + 5, 28, 6, 2);
    canvas.Colour(kGold);
    cairo_fill(cr);
    canvas.Colour(Hex(0x4B3767));
    canvas.SetFont(Font::SerifBold, 9);
    canvas.CentredText("EXCUSE", cx, cy + 26);
    return canvas.Take();
}

} // namespace

std::vector<Image> DrawTarotSheet()
{
    std::vector<Image> cels;
    cels.reserve(78);
    // A suit card's cel is 14 times the suit's place plus rank less one, so the queen of hearts,
    // rank 13, is 14 + 12 = 26. The suits fill cels 0 to 55, trump n is cel 55 + n, and the excuse
    // is 77.
    for (int suit : kPlainSuits)
        for (int rank = 1; rank <= 14; ++rank)
            cels.push_back(rank <= 10 ? DrawPips(rank, suit) : DrawCourt(rank, suit));
    for (int rank = 1; rank <= 21; ++rank)
        cels.push_back(DrawTrump(rank));
    cels.push_back(DrawExcuse());
    return cels;
}

Image DrawTarotBack(int index)
{
    static constexpr unsigned kColours[kTarotBackCount] = {0x1F3354, 0x7C2A2A, 0x27502F, 0x4B3767,
                                                           0x1F5F5C, 0x5C4631, 0x3F4C5E, 0x5A2E52};
    // Indexes past the last colour wrap round to the first. A negative index is not allowed,
    // because its remainder would be negative too.
    const Rgb base = Hex(kColours[index % kTarotBackCount]);
    Canvas canvas(kTarotCardWidth, kTarotCardHeight);
    cairo_t* cr = canvas.cr();
    RoundedRect(cr, 0.5, 0.5, kW - 1, kH - 1, kRadius);
    canvas.Colour(kCream);
    cairo_fill_preserve(cr);
    canvas.Colour(kOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double m = 4;
    RoundedRect(cr, m, m, kW - 2 * m, kH - 2 * m, 2);
    canvas.Colour(base);
    cairo_fill(cr);
    // A lattice of small diamonds, clipped to the panel.
    cairo_save(cr);
    // The clip leaves a plain margin of 2 inside the panel; the restore after the stroke lifts it.
    cairo_rectangle(cr, m + 2, m + 2, kW - 2 * m - 4, kH - 2 * m - 4);
    cairo_clip(cr);
    canvas.Colour(Mix(base, kGold, 0.45));
    cairo_set_line_width(cr, 1);
    // Each step adds one falling and one rising diagonal. Both shift right by kH over the card's
    // height, so starting at -kH is what fills the left side of the lattice.
    for (double d = -kH; d < kW + kH; d += 8) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kH, kH);
        cairo_move_to(cr, d, kH);
        cairo_line_to(cr, d + kH, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Comes after the lattice so that the disc hides the crossing lines beneath the star.
    cairo_arc(cr, kW / 2, kH / 2, 10, 0, 2 * M_PI);
    canvas.Colour(kGold);
    cairo_fill(cr);
    canvas.Colour(base);
    Star(cr, kW / 2, kH / 2, 7, 3);
    cairo_fill(cr);
    return canvas.Take();
}

} // namespace cardart
