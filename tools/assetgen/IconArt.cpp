/*
 * Draws one small framed picture: a felt panel with a gold rim and, inside it, the motif that the
 * manifest line names. IconArt checks the options, paints the panel and hands the remaining box to
 * a drawing function found in the Motifs table. Those functions work in fractions of the box they
 * are given, so they follow the icon's size, and they share Figure, Card and Circle. The panel has
 * to be painted first, because the motif goes on top of it.
 */
#include "IconArt.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds to the path without painting. The new sub-path keeps cairo from joining the arc to the
// previous point with a line, so several circles can share one fill.
void Circle(cairo_t* cr, double x, double y, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// A head and shoulders, centred on x with the head's centre at y.
void Figure(cairo_t* cr, const Style& style, double x, double y, double size, const Colour& coat)
{
    // The coat comes first so that the head covers its top. With size as the unit, the figure is
    // 1.9 wide and reaches from 0.55 above y to 1.65 below it.
    SetColour(cr, coat);
    cairo_move_to(cr, x - size * 0.95, y + size * 1.65);
    cairo_curve_to(cr, x - size * 0.95, y + size * 0.55, x + size * 0.95, y + size * 0.55, x + size * 0.95,
                   y + size * 1.65);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetColour(cr, style.Palette("cream"));
    Circle(cr, x, y, size * 0.55);
    cairo_fill(cr);
    SetColour(cr, style.Palette("ink"));
    Circle(cr, x - size * 0.2, y - size * 0.05, size * 0.07);
    Circle(cr, x + size * 0.2, y - size * 0.05, size * 0.07);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(1.0, size * 0.06));
    // With y pointing down, the angles from 0.2 to 0.8 pi pass through the lowest point of the
    // circle, which makes the mouth a smile.
    cairo_arc(cr, x, y + size * 0.05, size * 0.28, 0.2 * kPi, 0.8 * kPi);
    cairo_stroke(cr);
}

// A playing card turned by the angle about its centre, with a pip of the colour.
void Card(cairo_t* cr, const Style& style, double cx, double cy, double w, double h, double angle, const Colour& pip)
{
    // Moves the origin to the card's centre, so outline and pip are laid out around 0,0 and turn
    // together; the restore undoes this for the next card.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    RoundedRect(cr, -w / 2, -h / 2, w, h, w * 0.12);
    SetColour(cr, style.Palette("shadow"), 0.35);
    cairo_set_line_width(cr, 2);
    // Keeps the outline for the fill, which then covers the inner half of the stroke and leaves a
    // soft edge 1 pixel wide.
    cairo_stroke_preserve(cr);
    SetColour(cr, Lighter(style.Palette("cream"), 0.5));
    cairo_fill(cr);
    SetColour(cr, pip);
    // Half the pip's height; its half width is 0.8 of that. A card 50 wide gets a diamond reaching
    // 11 up and down and 8.8 to each side.
    const double s = w * 0.22;
    cairo_move_to(cr, 0, -s);
    cairo_line_to(cr, s * 0.8, 0);
    cairo_line_to(cr, 0, s);
    cairo_line_to(cr, -s * 0.8, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

using Motif = std::function<void(cairo_t*, const Style&, double, double, double, double)>;

// Built on the first call and never changed after, so an iterator into the map stays valid. Each
// function receives the box as x, y, width and height. A new motif also belongs in the error text
// of IconArt.
const std::map<std::string, Motif>& Motifs()
{
    static const std::map<std::string, Motif> motifs = {
        {"players",
         [](cairo_t* cr, const Style& style, double x, double y, double w, double h) {
             // The smaller limit wins, so the figures fit a wide or a tall box. At 84 by 50 both
             // give 20, and the lower figure's coat ends at 17 + 33 = 50, the bottom of the box.
             const double size = std::min(w / 4.2, h / 2.5);
             Figure(cr, style, x + w * 0.33, y + h * 0.30, size, style.Palette("red"));
             Figure(cr, style, x + w * 0.67, y + h * 0.34, size, style.Palette("wood_light"));
         }},
        {"options",
         [](cairo_t* cr, const Style& style, double x, double y, double w, double h) {
             const double ch = h * 0.62, cw = ch * 0.7;
             const Colour ink = style.Palette("ink"), red = style.Palette("red");
             // Painted from left to right, each card overlapping the one before; the angles are
             // radians, about 20 degrees to either side.
             Card(cr, style, x + w * 0.38, y + h * 0.52, cw, ch, -0.35, ink);
             Card(cr, style, x + w * 0.50, y + h * 0.48, cw, ch, 0.0, red);
             Card(cr, style, x + w * 0.62, y + h * 0.52, cw, ch, 0.35, ink);
         }},
        {"help",
         [](cairo_t* cr, const Style& style, double x, double y, double w, double h) {
             const double r = std::min(w, h) * 0.34;
             SetColour(cr, style.Palette("cream"));
             Circle(cr, x + w / 2, y + h / 2, r);
             cairo_fill(cr);
             SetColour(cr, style.Palette("gold"));
             cairo_set_line_width(cr, 2);
             Circle(cr, x + w / 2, y + h / 2, r);
             cairo_stroke(cr);
             DrawText(cr, style, "title", r * 1.5, "?", x + w / 2, y + h / 2 + r * 0.52, style.Palette("red"), false);
         }},
        {"speech",
         [](cairo_t* cr, const Style& style, double x, double y, double w, double h) {
             const double size = std::min(w / 4.5, h / 3.2);
             Figure(cr, style, x + w * 0.28, y + h * 0.50, size, style.Palette("red"));
             const double bx = x + w * 0.44, by = y + h * 0.14, bw = w * 0.48, bh = h * 0.34;
             RoundedRect(cr, bx, by, bw, bh, bh * 0.4);
             // The tail joins the balloon's path, so one fill paints both; its tip points back
             // towards the figure. The fill closes the open side.
             cairo_move_to(cr, bx + bw * 0.15, by + bh * 0.9);
             cairo_line_to(cr, bx - bw * 0.1, by + bh * 1.35);
             cairo_line_to(cr, bx + bw * 0.38, by + bh * 0.95);
             SetColour(cr, style.Palette("cream"));
             cairo_fill(cr);
             SetColour(cr, style.Palette("ink"));
             for (int i = 0; i < 3; ++i)
                 Circle(cr, bx + bw * (0.3 + 0.2 * i), by + bh * 0.5, std::max(1.5, bh * 0.08));
             cairo_fill(cr);
         }},
        {"looks",
         [](cairo_t* cr, const Style& style, double x, double y, double w, double h) {
             const double ch = h * 0.5, cw = ch * 0.7;
             SetColour(cr, style.Palette("gold_light"), 0.8);
             cairo_set_line_width(cr, 2);
             for (int i = 0; i < 3; ++i) {
                 cairo_move_to(cr, x + w * 0.08, y + h * (0.42 + 0.1 * i));
                 cairo_line_to(cr, x + w * 0.28, y + h * (0.42 + 0.1 * i));
             }
             cairo_stroke(cr);
             Card(cr, style, x + w * 0.42, y + h * 0.55, cw, ch, 0.2, style.Palette("red"));
             // A pair of quavers.
             const double nx = x + w * 0.66, ny = y + h * 0.66, r = h * 0.07;
             SetColour(cr, style.Palette("gold_light"));
             Circle(cr, nx, ny, r);
             Circle(cr, nx + w * 0.18, ny - h * 0.04, r);
             cairo_fill(cr);
             cairo_set_line_width(cr, std::max(1.5, r * 0.4));
             // One open line draws the first stem upwards, the beam across and the second stem
             // down to its note head.
             cairo_move_to(cr, nx + r * 0.9, ny);
             cairo_line_to(cr, nx + r * 0.9, y + h * 0.22);
             cairo_line_to(cr, nx + w * 0.18 + r * 0.9, y + h * 0.18);
             cairo_line_to(cr, nx + w * 0.18 + r * 0.9, ny - h * 0.04);
             cairo_stroke(cr);
         }},
        {"done",
         [](cairo_t* cr, const Style& style, double x, double y, double w, double h) {
             const double r = std::min(w, h) * 0.34, cx = x + w / 2, cy = y + h / 2;
             SetColour(cr, style.Palette("gold"));
             Circle(cr, cx, cy, r);
             cairo_fill(cr);
             SetColour(cr, style.Palette("cream"));
             cairo_set_line_width(cr, r * 0.22);
             // The round cap stays set in the context, which does no harm as this stroke is the
             // last one of the picture.
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_move_to(cr, cx - r * 0.5, cy);
             cairo_line_to(cr, cx - r * 0.12, cy + r * 0.4);
             cairo_line_to(cr, cx + r * 0.55, cy - r * 0.4);
             cairo_stroke(cr);
         }},
    };
    return motifs;
}

}  // namespace

bool IconArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double ox = 0, oy = 0;
    // Both numbers must be present and not negative, since they widen the canvas to the left and
    // above.
    if (std::sscanf(spec.Option("at", "0,0").c_str(), "%lf,%lf", &ox, &oy) != 2 || ox < 0 || oy < 0) {
        *error = spec.where + ": at=X,Y places the picture";
        return false;
    }
    const auto motif = Motifs().find(spec.Option("motif"));
    if (motif == Motifs().end()) {
        *error = spec.where + ": motif=" + spec.Option("motif") + " (players, options, help, speech, looks or done)";
        return false;
    }
    const double w = spec.width, h = spec.height;
    // The picture keeps its size and the offset is added: 64 by 48 with at=10,5 needs a canvas of
    // 74 by 53.
    Canvas canvas(static_cast<i32>(ox + w), static_cast<i32>(oy + h));
    cairo_t* cr = canvas.Cr();
    cairo_surface_t* felt = MakeFeltTexture(style, static_cast<i32>(w), static_cast<i32>(h), style.Palette("felt"),
                                            spec.number * 31u + 7u);
    // Inset by 1 so that the rim, 2 wide, ends at the picture's border. The same path is filled
    // with felt and then stroked.
    RoundedRect(cr, ox + 1, oy + 1, w - 2, h - 2, 8);
    cairo_set_source_surface(cr, felt, ox, oy);
    cairo_fill_preserve(cr);
    cairo_surface_destroy(felt);
    SetColour(cr, style.Palette("gold"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Leaves 4 pixels on each side, clear of the rim: 64 by 48 gives the motif 56 by 40.
    motif->second(cr, style, ox + 4, oy + 4, w - 8, h - 8);
    out->cels.push_back(canvas.ToImage());
    // The empty margin carries the offset, so it is marked as such only when there is one.
    out->placedByMargins = ox > 0 || oy > 0;
    return true;
}
