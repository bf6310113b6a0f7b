/*
 * Paints one playing card per call: DrawFace and DrawJoker each create a canvas, lay the stock and
 * its border first, then the corner lettering, then the middle, and hand the finished image over
 * with Take. The stock has to come first because its fill covers the whole card. Aces and number
 * cards are finished here from PipLayout and DrawPip, while courts and the joker's figure come
 * from the court drawings, which share DrawStock and DrawPip. Looks come from the FaceStyle passed
 * in, and no state is kept between cards.
 */
#include "Faces.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Courts.h"

namespace cardart {

// Rank 1 has no standard layout: each face set draws its own ace.
std::vector<std::pair<double, double>> PipLayout(int rank)
{
    // Outer columns of nine and ten stand at thirds; the ten's two centre pips at 1/6 and 5/6 fall
    // halfway between the first two and the last two rows.
    const double t = 1.0 / 3, s = 1.0 / 6;
    switch (rank) {
    case 2: return {{0.5, 0}, {0.5, 1}};
    case 3: return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4: return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    case 5: return {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}};
    case 6: return {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 7: return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 8: return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}};
    case 9: return {{0, 0}, {1, 0}, {0, t}, {1, t}, {0.5, 0.5}, {0, 2 * t}, {1, 2 * t}, {0, 1}, {1, 1}};
    case 10:
        return {{0, 0}, {1, 0}, {0.5, s}, {0, t}, {1, t}, {0, 2 * t}, {1, 2 * t}, {0.5, 5 * s}, {0, 1}, {1, 1}};
    default: return {};
    }
}

namespace {

constexpr double kCx = kCardWidth / 2.0;
constexpr double kCy = kCardHeight / 2.0;

// Indexed directly by rank, with an empty entry for 0, so rank must lie in 0 to 13.
const char* RankText(int rank)
{
    static const char* kTexts[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return kTexts[rank];
}

// Bounds for pip centres, not pip edges: half a pip reaches beyond them on each side.
struct PipArea {
    double left, right, top, bottom;
};

PipArea AreaOf(const FaceStyle& style)
{
    // Between the index columns: 1 to 12 (1 to 17 for large print) and their mirror.
    if (style.largeIndex)
        return {22.5, 31.5, 11.0, 66.0};
    // Both areas are centred on the card, (18.5 + 35.5) / 2 = 27 and (13.5 + 63.5) / 2 = 38.5, so
    // the layout matches the half-turned indices.
    return {18.5, 35.5, 13.5, 63.5};
}

// Where the corner indices lie: the frame rules stop short of them.
void ClipOutIndices(cairo_t* cr, const FaceStyle& style)
{
    const double w = style.largeIndex ? 18.0 : 13.0, h = style.largeIndex ? 30.0 : 22.0;
    cairo_rectangle(cr, 0, 0, kCardWidth, kCardHeight);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, kCardWidth - w, kCardHeight - h, w, h);
    // Under the even-odd rule a corner lies in two rectangles and drops out, while the rest lies
    // in one and stays. The clip lasts until the caller's cairo_restore; the winding rule is put
    // back for the fills that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void DrawBorder(const Canvas& canvas, const FaceStyle& style)
{
    cairo_t* cr = canvas.cr();
    if (style.border == Border::None)
        return;
    // A clip can only shrink, so this save and the restore on both ways out are what free the
    // corners again for the indices.
    cairo_save(cr);
    ClipOutIndices(cr, style);
    canvas.Colour(style.borderColour);
    if (style.border == Border::Rule) {
        RoundedRect(cr, 2.5, 2.5, kCardWidth - 5, kCardHeight - 5, 2.5);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    // Two rules with small diamonds at the middle of each side.
    RoundedRect(cr, 2.5, 2.5, kCardWidth - 5, kCardHeight - 5, 2.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    RoundedRect(cr, 4.5, 4.5, kCardWidth - 9, kCardHeight - 9, 1.5);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    const std::pair<double, double> marks[] = {{kCx, 3.0}, {kCx, kCardHeight - 3.0}, {3.0, kCy}, {kCardWidth - 3.0, kCy}};
    // The four diamonds gather in one path and are filled together. Each reaches 1.8 from its
    // centre, so the top one spans y 1.2 to 4.8 and covers both rules.
    for (auto [x, y] : marks) {
        cairo_move_to(cr, x, y - 1.8);
        cairo_line_to(cr, x + 1.8, y);
        cairo_line_to(cr, x, y + 1.8);
        cairo_line_to(cr, x - 1.8, y);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// The corner index at the top left, rank above suit, inside the 12 x 22 pixels (17 x 29 for
// large print) that a fanned hand leaves visible; the caller turns the canvas for the other corner.
void DrawIndex(const Canvas& canvas, const FaceStyle& style, const std::string& text, int suit, Rgb ink)
{
    const bool ten = text.size() > 1;
    const double x = style.largeIndex ? 9.0 : 6.5;
    const double column = style.largeIndex ? 16.0 : 11.0;
    canvas.SetFont(ten ? style.tenFont : style.rankFont, style.rankSize);
    // K is measured whatever the text is, so ranks in the same font share one baseline, rounded to
    // a whole unit.
    const double baseline = std::round((style.largeIndex ? 3.0 : 2.0) + canvas.InkTop("K"));
    canvas.Colour(ink);
    // The ten is narrowed to 0.9 at least, and further if needed: a text 14 wide in a column of 11
    // is scaled by 11 / 14, about 0.79. Scaling after the translate keeps it centred on x.
    if (ten) {
        // Two figures pressed together so that the index stays in its column.
        const double squeeze = std::min(0.9, column / canvas.TextWidth(text));
        cairo_save(canvas.cr());
        cairo_translate(canvas.cr(), x, baseline);
        cairo_scale(canvas.cr(), squeeze, 1.0);
        canvas.CentredText(text, 0, 0);
        cairo_restore(canvas.cr());
    } else {
        canvas.CentredText(text, x, baseline);
    }
    // Suit 0 gives the rank alone. With a baseline of 11 and a pip of 8, the top at 12.5 snaps to
    // 13 and the pip ends at 21.
    if (suit) {
        const double top = baseline + (style.largeIndex ? 2.0 : 1.5);
        DrawPip(canvas, style, suit, x, SnapCentre(top + style.indexPip / 2, style.indexPip), style.indexPip, false);
    }
}

void DrawBothIndices(const Canvas& canvas, const FaceStyle& style, const std::string& text, int suit, Rgb ink)
{
    cairo_t* cr = canvas.cr();
    DrawIndex(canvas, style, text, suit, ink);
    cairo_save(cr);
    // The half turn about the card's middle sends (x, y) to (54 - x, 77 - y), so an index centred
    // at 6.5 lands at 47.5.
    cairo_translate(cr, kCardWidth, kCardHeight);
    cairo_rotate(cr, M_PI);
    DrawIndex(canvas, style, text, suit, ink);
    cairo_restore(cr);
}

void DrawAce(const Canvas& canvas, const FaceStyle& style, int suit)
{
    cairo_t* cr = canvas.cr();
    double size = style.acePip;
    if (suit == kSpades && !style.largeIndex) {
        // The ace of spades carries the deck's ornament: a ring of dots about a larger pip.
        size *= 1.12;
        canvas.Colour(style.ink[suit], 0.9);
        const double r = size * 0.74;
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            // Without a new subpath cairo would join each dot to the last one, and the fill would
            // flood the ring.
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCx + r * std::cos(a), kCy + r * std::sin(a) * 1.12, i % 2 ? 0.5 : 0.85, 0, 2 * M_PI);
        }
        cairo_fill(cr);
    }
    DrawPip(canvas, style, suit, kCx, SnapCentre(kCy, size), size, false);
}

} // namespace

void DrawStock(const Canvas& canvas, const FaceStyle& style)
{
    cairo_t* cr = canvas.cr();
    RoundedRect(cr, 0.5, 0.5, kCardWidth - 1, kCardHeight - 1, kCardRadius);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, kCardHeight);
    const Rgb top = Snapped(style.stockTop), bottom = Snapped(style.stockBottom);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    // The path is kept so that the outline follows the same edge; stroking after the fill keeps
    // the line's inner half visible. The context holds its own reference to the pattern, so ours
    // can be released here.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    canvas.Colour(style.outline);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    DrawBorder(canvas, style);
}

// Moves the centre by half a unit at most: 30.17 with size 9 has its top at 25.67, which rounds to
// 26 and gives 30.5.
double SnapCentre(double centre, double size) { return std::round(centre - size / 2) + size / 2; }

void DrawPip(const Canvas& canvas, const FaceStyle& style, int suit, double cx, double cy, double height, bool turned)
{
    SuitPath(canvas.cr(), suit, style.pips, cx, cy, height, turned);
    canvas.Colour(style.ink[suit]);
    cairo_fill(canvas.cr());
}

Image DrawFace(const FaceStyle& style, int rank, int suit)
{
    Canvas canvas(kCardWidth, kCardHeight);
    DrawStock(canvas, style);
    DrawBothIndices(canvas, style, RankText(rank), suit, style.ink[suit]);
    if (rank == 1) {
        DrawAce(canvas, style, suit);
    } else if (rank <= 10) {
        const PipArea area = AreaOf(style);
        // The test on v is strict, so pips in the middle row stay upright. Only y is snapped; x
        // keeps the exact column.
        for (auto [u, v] : PipLayout(rank)) {
            const double x = area.left + u * (area.right - area.left);
            const double y = area.top + v * (area.bottom - area.top);
            DrawPip(canvas, style, suit, x, SnapCentre(y, style.pipSize), style.pipSize, v > 0.5);
        }
    } else {
        DrawCourt(canvas, style, rank, suit);
    }
    return canvas.Take();
}

Image DrawJoker(const FaceStyle& style, bool red)
{
    Canvas canvas(kCardWidth, kCardHeight);
    DrawStock(canvas, style);
    // Red means the hearts ink, not the diamonds one, which differs in a style with four suit
    // colours.
    const Rgb ink = red ? style.ink[kHearts] : style.ink[kSpades];
    // The word runs down the corner, one letter under the other.
    cairo_t* cr = canvas.cr();
    for (int corner = 0; corner < 2; ++corner) {
        cairo_save(cr);
        if (corner) {
            cairo_translate(cr, kCardWidth, kCardHeight);
            cairo_rotate(cr, M_PI);
        }
        canvas.SetFont(style.tenFont, 7.5);
        canvas.Colour(ink);
        const char* word = "JOKER";
        for (int i = 0; word[i]; ++i)
            canvas.CentredText(std::string(1, word[i]), 6.5, 8.0 + i * 7.0);
        cairo_restore(cr);
    }
    DrawJester(canvas, style, red);
    return canvas.Take();
}

} // namespace cardart
