/*
 * Paints the wooden cribbage board, the pegs that stand in it and the marker beside a hand. The
 * board takes its hole positions from the game's own lookup functions and shifts them from table
 * to board coordinates, so the picture follows the game's layout. Pegs and markers share one
 * drawing routine and one colour choice, and differ in size and lift. The board is built from back
 * to front: wood, strips, holes, marks, then lettering.
 */
#include "CribArt.h"

#include "Canvas.h"
#include "games/cribbage/CribBoard.h"

#include <cmath>

namespace {

// Where the board stands on the table: the holes are in table coordinates.
constexpr double kBoardX = 481, kBoardY = 0;

// Only "blue" selects blue. Any other value, or none, gives the lightened palette red without an
// error.
Colour PegColour(const ResourceSpec& spec, const Style& style)
{
    return spec.Option("colour", "red") == "blue" ? Colour{0.22, 0.42, 0.78} : Lighter(style.Palette("red"), 0.15);
}

void Hole(cairo_t* cr, double x, double y, double r)
{
    Ellipse(cr, x, y, r, r);
    cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.95);
    cairo_fill(cr);
    // The lit lower rim of a drilled hole.
    cairo_arc(cr, x, y, r, 0.15 * M_PI, 0.85 * M_PI);
    // The arc from 0.15 to 0.85 pi is the lower side, since y grows downwards.
    cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// A peg: a round head over a tapering shaft, its foot at (x, foot), with a shadow below.
void Peg(cairo_t* cr, double x, double foot, double width, double height, double lift, const Colour& colour)
{
    // The shadow stays at the foot while the peg rises, slides right and fades: a lift of 5 moves
    // it 2 pixels and lowers its opacity from 0.35 to 0.20.
    Ellipse(cr, x + lift * 0.4, foot + 1, width * 0.45, 1.6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35 - lift * 0.03);
    cairo_fill(cr);
    const double bottom = foot - lift;
    // The height counts from the peg's lower end to its top, so the head lies inside it and does
    // not add to it.
    const double head = width / 2 - 0.5;
    cairo_move_to(cr, x - width * 0.22, bottom);
    // The shaft ends half a pixel inside the head, which is painted later and hides the joint.
    cairo_line_to(cr, x - width * 0.32, bottom - height + head * 2);
    cairo_line_to(cr, x + width * 0.32, bottom - height + head * 2);
    cairo_line_to(cr, x + width * 0.22, bottom);
    cairo_close_path(cr);
    SetColour(cr, Darker(colour, 0.25));
    cairo_fill(cr);
    Ellipse(cr, x, bottom - height + head + 0.5, head, head);
    SetColour(cr, colour);
    cairo_fill_preserve(cr);
    SetColour(cr, Darker(colour, 0.45));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    Ellipse(cr, x - head * 0.35, bottom - height + head * 0.6, head * 0.35, head * 0.3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

} // namespace

bool CribBoardArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    // A board with a rounded top, where the tracks turn.
    cairo_new_path(cr);
    // This arc runs over the top from the left edge to the right. The straight sides come from
    // cairo joining the arcs, so the height must exceed half the width by more than the corner
    // radius.
    cairo_arc(cr, w / 2, w / 2, w / 2 - 1, M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 1, h - 8);
    cairo_arc(cr, w - 9, h - 9, 8, 0, M_PI / 2);
    cairo_line_to(cr, 9, h - 1);
    cairo_arc(cr, 9, h - 9, 8, M_PI / 2, M_PI);
    cairo_close_path(cr);
    cairo_surface_t* wood = MakeWoodTexture(style, spec.width, spec.height, 27647, true);
    cairo_set_source_surface(cr, wood, 0, 0);
    cairo_fill_preserve(cr);
    // Given up only after the fill has used it. The context holds its own reference while the
    // surface is its source.
    cairo_surface_destroy(wood);
    SetColour(cr, style.Palette("wood_dark"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The inlaid strips the tracks run on, one a colour, and the rows of fives.
    for (i32 track = 0; track < 2; ++track) {
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (i32 hole = 1; hole <= CRIB_HOLES; ++hole) {
            const CribHole at = GetCribHole(track, hole);
            // The whole track is one path with one stroke. Stroking hole by hole would lay the
            // 0.35 opacity twice where pieces overlap and leave darker spots.
            if (hole == 1)
                cairo_move_to(cr, at.x - kBoardX, at.y - kBoardY);
            else
                cairo_line_to(cr, at.x - kBoardX, at.y - kBoardY);
        }
        SetColour(cr, track == 0 ? style.Palette("cream_dark") : style.Palette("gold_light"), 0.35);
        cairo_stroke(cr);
    }
    // Holes come after both strips, so no strip tints them.
    for (i32 track = 0; track < 2; ++track) {
        for (i32 hole = 1; hole <= CRIB_HOLES; ++hole) {
            const CribHole at = GetCribHole(track, hole);
            Hole(cr, at.x - kBoardX, at.y - kBoardY, 2.2);
        }
        for (i32 peg = 0; peg < 3; ++peg) {
            const CribHole at = GetCribStartHole(track, peg);
            Hole(cr, at.x - kBoardX, at.y - kBoardY, 2.4);
        }
        for (i32 won = 1; won <= 7; ++won) {
            const CribHole at = GetCribMatchHole(track, won);
            Hole(cr, at.x - kBoardX, at.y - kBoardY, 2.4);
        }
    }
    // Marks between the groups of five and at the games-won rows.
    SetColour(cr, style.Palette("gold"), 0.9);
    // A mark lies between hole n and n + 1, from 5 | 6 up to 115 | 116. Stopping before 120 leaves
    // the last group without a mark after it.
    for (i32 hole = 5; hole < 120; hole += 5) {
        const CribHole a = GetCribHole(0, hole), b = GetCribHole(1, hole);
        const CribHole c = GetCribHole(0, hole + 1), d = GetCribHole(1, hole + 1);
        // The midpoint of two neighbouring holes on one track, halved as a double to keep half
        // pixels. The y values need no shift because kBoardY is 0.
        const double x0 = (a.x + c.x) / 2.0 - kBoardX, y0 = (a.y + c.y) / 2.0;
        const double x1 = (b.x + d.x) / 2.0 - kBoardX, y1 = (b.y + d.y) / 2.0;
        const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
        // Guards the divisions by len below when the two midpoints nearly coincide.
        if (len < 1)
            continue;
        // Lengthens the mark by 3 pixels at both ends along its own direction, which also works
        // where the tracks curve.
        cairo_move_to(cr, x0 - dx / len * 3, y0 - dy / len * 3);
        cairo_line_to(cr, x1 + dx / len * 3, y1 + dy / len * 3);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    DrawText(cr, style, "label", 8, "GAMES", w / 2, h - 3, style.Palette("gold_light"), true);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool CribPegArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const i32 cels = static_cast<i32>(spec.Number("cels", 4));
    const Colour colour = PegColour(spec, style);
    for (i32 cel = 0; cel < cels; ++cel) {
        Canvas canvas(spec.width, spec.height);
        // Four cels lift by 0, 1.67, 3.33 and 5 pixels. A single cel stands still and avoids
        // dividing by zero.
        const double lift = cels > 1 ? 5.0 * cel / (cels - 1) : 0;
        // The peg is 8 pixels shorter than the cel, so at full lift its head still ends 1 pixel
        // below the upper edge.
        Peg(canvas.Cr(), spec.width / 2.0, spec.height - 2.5, spec.width - 1, spec.height - 8, lift, colour);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool CribMarkerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    Canvas canvas(spec.width, spec.height);
    Peg(canvas.Cr(), spec.width / 2.0, spec.height - 2.5, spec.width - 2, spec.height - 4, 0, PegColour(spec, style));
    out->cels.push_back(canvas.ToImage());
    return true;
}
