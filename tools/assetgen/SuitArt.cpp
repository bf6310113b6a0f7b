/*
 * Draws card suit symbols and small table markers with cairo. SuitArt and MarkerArt each check
 * their options, paint one picture into a fresh Canvas and append it to out->cels; on a bad option
 * they set *error and return false with out untouched. DrawSuit adds only the shape and fills it
 * with whatever source is current, so SuitArt sets the colour just before calling it.
 */
#include "SuitArt.h"

#include <cmath>
#include <cstdio>

void DrawSuit(cairo_t* cr, const std::string& suit, double x, double y, double w, double h)
{
    // The symbol keeps its proportions in a centred square of side s. A box 40 wide and 60 high at
    // the origin gives s = 40 and top = 10.
    const double cx = x + w / 2, s = std::min(w, h);
    const double top = y + (h - s) / 2;
    if (suit == "diamonds") {
        cairo_move_to(cr, cx, top);
        cairo_line_to(cr, cx + s * 0.38, top + s / 2);
        cairo_line_to(cr, cx, top + s);
        cairo_line_to(cr, cx - s * 0.38, top + s / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        return;
    }
    if (suit == "hearts") {
        const double r = s * 0.25;
        // Angles grow clockwise because y points down. The left lobe ends and the right lobe
        // begins at (cx, top + r * 1.2), so the arcs join without a visible line before running to
        // the tip.
        cairo_arc(cr, cx - r, top + r * 1.2, r, M_PI * 0.75, M_PI * 2);
        cairo_arc(cr, cx + r, top + r * 1.2, r, M_PI, M_PI * 2.25);
        cairo_line_to(cr, cx, top + s * 0.95);
        cairo_close_path(cr);
        cairo_fill(cr);
        return;
    }
    if (suit == "clubs") {
        const double r = s * 0.2;
        // Each lobe is filled on its own. cairo_arc draws a line from the current point, so three
        // arcs in one path would be joined by stray edges.
        cairo_arc(cr, cx, top + r * 1.1, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, cx - r * 1.15, top + s * 0.5, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, cx + r * 1.15, top + s * 0.5, r, 0, 2 * M_PI);
        cairo_fill(cr);
    } else {
        // Spades: an upturned heart.
        const double r = s * 0.24;
        cairo_move_to(cr, cx, top + s * 0.03);
        cairo_curve_to(cr, cx + s * 0.1, top + s * 0.2, cx + r * 2.1, top + s * 0.35, cx + r * 1.9, top + s * 0.55);
        cairo_curve_to(cr, cx + r * 1.7, top + s * 0.75, cx + r * 0.3, top + s * 0.72, cx, top + s * 0.6);
        cairo_curve_to(cr, cx - r * 0.3, top + s * 0.72, cx - r * 1.7, top + s * 0.75, cx - r * 1.9, top + s * 0.55);
        cairo_curve_to(cr, cx - r * 2.1, top + s * 0.35, cx - s * 0.1, top + s * 0.2, cx, top + s * 0.03);
        cairo_fill(cr);
    }
    // The stem of clubs and spades.
    cairo_move_to(cr, cx, top + s * 0.5);
    // The stem's apex at 0.5 s lies above the spade's lower notch at 0.6 s, so the two overlap
    // without a gap.
    cairo_line_to(cr, cx + s * 0.14, top + s);
    cairo_line_to(cr, cx - s * 0.14, top + s);
    cairo_close_path(cr);
    cairo_fill(cr);
}

bool SuitArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string suit = spec.Option("suit");
    // DrawSuit draws a spade for any name it does not know, so wrong names have to be stopped
    // here.
    if (suit != "clubs" && suit != "diamonds" && suit != "hearts" && suit != "spades") {
        *error = spec.where + ": suit=" + suit + " (clubs, diamonds, hearts or spades)";
        return false;
    }
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    double pad = 2;
    if (spec.Option("plaque", "1") != "0") {
        // The path is inset by 1 and the stroke is 2 wide, so the rim covers pixels 0 to 2 and is
        // not cut by the canvas edge.
        RoundedRect(cr, 1, 1, w - 2, h - 2, 6);
        SetColour(cr, style.Palette("cream"));
        cairo_fill_preserve(cr);
        SetColour(cr, style.Palette("gold"));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        pad = 7;
    }
    SetColour(cr, style.Palette(suit == "hearts" || suit == "diamonds" ? "red" : "ink"));
    DrawSuit(cr, suit, pad, pad, w - 2 * pad, h - 2 * pad);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool MarkerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string shape = spec.Option("shape", "dot");
    double ox = 0, oy = 0;
    // Both numbers must be read: "12" converts only one and is refused, as is a negative offset.
    if (std::sscanf(spec.Option("at", "0,0").c_str(), "%lf,%lf", &ox, &oy) != 2 || ox < 0 || oy < 0) {
        *error = spec.where + ": at=X,Y places the picture";
        return false;
    }
    const double w = spec.width, h = spec.height;
    // The canvas grows by the offset and the shape sits in its far corner: 20x20 with at=10,5
    // makes a 30x25 canvas.
    Canvas canvas(static_cast<i32>(ox + w), static_cast<i32>(oy + h));
    cairo_t* cr = canvas.Cr();
    const double cx = ox + w / 2, cy = oy + h / 2, r = std::min(w, h) / 2 - 1;
    if (shape == "dot") {
        cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * M_PI);
        SetColour(cr, style.Palette("gold_light"));
        cairo_fill_preserve(cr);
        SetColour(cr, style.Palette("wood_dark"));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (shape == "star") {
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up, alternate between the full radius
            // and 0.45 of it.
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
            if (i == 0)
                cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            else
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        SetColour(cr, style.Palette("gold_light"));
        cairo_fill_preserve(cr);
        SetColour(cr, style.Palette("wood_dark"));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (shape == "ring") {
        RoundedRect(cr, ox + 1.5, oy + 1.5, w - 3, h - 3, 6);
        SetColour(cr, style.Palette("gold"));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else {
        *error = spec.where + ": shape=" + shape + " (dot, star or ring)";
        return false;
    }
    out->cels.push_back(canvas.ToImage());
    out->placedByMargins = ox > 0 || oy > 0;
    return true;
}
