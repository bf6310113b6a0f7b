/*
 * Paints the Skat table's panels and banner with cairo, taking sizes and options from the
 * ResourceSpec and colours from the Style. A generator draws on a fresh Canvas from back to front,
 * appends the finished image to the Rendered it is given and returns true. The key and the banner
 * first read at= through ReadPlace and draw that far in from the canvas's corner, so the picture
 * grows by the offset. The score panel starts at the corner and takes no offset.
 */
#include "SkatArt.h"

#include <cmath>
#include <cstdio>

namespace {

// A missing at= counts as 0,0 and succeeds. Negative offsets are refused because the callers size
// their canvas as offset plus picture, and the drawing would start outside it.
bool ReadPlace(const ResourceSpec& spec, double* x, double* y, std::string* error)
{
    if (std::sscanf(spec.Option("at", "0,0").c_str(), "%lf,%lf", x, y) == 2 && *x >= 0 && *y >= 0)
        return true;
    *error = spec.where + ": at=X,Y places the picture";
    return false;
}

// A cream panel with a thin dark edge and the gold rule just inside it.
void CreamPanel(cairo_t* cr, const Style& style, double x, double y, double w, double h, double radius)
{
    // The outline is stroked over the fill from the same path, so the fill has to preserve it.
    // Half of the 1.5 line falls outside x, y, w, h, and callers must leave 0.75 free around the
    // panel.
    RoundedRect(cr, x, y, w, h, radius);
    SetVerticalGradient(cr, y, h, Lighter(style.Palette("cream"), 0.3), style.Palette("cream"));
    cairo_fill_preserve(cr);
    SetColour(cr, style.Palette("wood_dark"));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The inner corner is tighter than the outer one by 2, held at zero so that a small radius
    // can't turn negative.
    RoundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, std::max(0.0, radius - 2));
    SetColour(cr, style.Palette("gold"));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A line of width 1 fills one clean pixel row only when y ends in .5: 19.5 covers row 19, while 19
// would smear over rows 18 and 19.
void Rule(cairo_t* cr, const Colour& colour, double x1, double x2, double y, double width = 1)
{
    cairo_move_to(cr, x1, y);
    cairo_line_to(cr, x2, y);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

bool SkatScoreArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)error;
    const double w = spec.width, h = spec.height;
    const Colour creamDark = style.Palette("cream_dark"), gold = style.Palette("gold");
    // Both cels go through the same steps with the same spec.number for the wood, so they differ
    // only in how the three rows are set apart.
    for (int cel = 0; cel < 2; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        RoundedRect(cr, 0, 0, w, h, 8);
        FillWoodFrame(cr, style, spec.width, spec.height, 3, spec.number);
        // The wood stops short at the bottom: the hand line sits on the panel's last rows, just
        // above the review button.
        RoundedRect(cr, 3, 3, w - 6, h - 4, 6);
        // The cream runs from row 3 to h - 1, which leaves one row of wood at the bottom against
        // three at the other sides.
        SetVerticalGradient(cr, 3, h - 4, Lighter(style.Palette("cream"), 0.3), style.Palette("cream"));
        cairo_fill(cr);
        // The heading band and the hand line's band.
        cairo_rectangle(cr, 3, 3, w - 6, 16);
        SetColour(cr, creamDark, 0.7);
        cairo_fill(cr);
        Rule(cr, gold, 5, w - 5, 19.5);
        // The hand line's band starts at the fixed row 77 and ends at h - 3, so the panel has to
        // be taller than 80 for it to show.
        cairo_rectangle(cr, 3, 77, w - 6, h - 80);
        SetColour(cr, creamDark, 0.45);
        cairo_fill(cr);
        Rule(cr, gold, 5, w - 5, 77.5);
        if (cel == 0) {
            // The declarer's row on a light gold ground, a red rule between the two sides.
            cairo_rectangle(cr, 4, 21, w - 8, 16);
            SetColour(cr, style.Palette("gold_light"), 0.55);
            cairo_fill(cr);
            Rule(cr, style.Palette("red"), 6, w - 6, 39.5, 1.5);
        } else {
            // The even rules at 39.5 and 59.5 part the space between the heading and the hand line
            // into three rows of about 20 pixels.
            Rule(cr, creamDark, 8, w - 8, 39.5);
            Rule(cr, creamDark, 8, w - 8, 59.5);
        }
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool SkatKeyArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double px = 0, py = 0;
    if (!ReadPlace(spec, &px, &py, error))
        return false;
    const std::string part = spec.Option("part", "frame");
    const double w = spec.width, h = spec.height;
    // Without tab= these defaults describe a tab no deeper than the backing, and the test on tabH
    // below then skips it.
    double tabX = w, tabH = h;
    if (!spec.Option("tab").empty() &&
        (std::sscanf(spec.Option("tab").c_str(), "%lf,%lf", &tabX, &tabH) != 2 || tabX <= 0 || tabX >= w || tabH <= h)) {
        *error = spec.where + ": tab=X,H reaches below the backing from x X";
        return false;
    }
    // The canvas must reach down to the deeper of backing and tab. With h=60 and tab=100,90 it is
    // py + 90 high.
    Canvas canvas(static_cast<i32>(px + w), static_cast<i32>(py + std::max(h, tabH)));
    cairo_t* cr = canvas.Cr();
    if (part == "board") {
        RoundedRect(cr, px, py, w, h, 8);
        if (tabH > h)
            RoundedRect(cr, px + tabX, py, w - tabX, tabH, 8);
        // Backing and tab overlap. Under the winding rule the shared area stays filled; even-odd
        // would cut it out as a hole.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_surface_t* wood = MakeWoodTexture(style, canvas.Width(), canvas.Height(), spec.number, false);
        cairo_set_source_surface(cr, wood, 0, 0);
        cairo_fill_preserve(cr);
        // Cairo holds its own reference to a source surface, so ours can be dropped here while the
        // context still has the wood set.
        cairo_surface_destroy(wood);
        SetColour(cr, style.Palette("wood_dark"));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (part == "frame") {
        // The inset of 0.75 is half the panel's outline, which keeps the whole stroke inside the
        // picture.
        CreamPanel(cr, style, px + 0.75, py + 0.75, w - 1.5, h - 1.5, 6);
    } else {
        *error = spec.where + ": part=" + part + " (board or frame)";
        return false;
    }
    out->cels.push_back(canvas.ToImage());
    // The transparent columns and rows before the drawing carry the offset. At 0,0 there are none,
    // and the flag is false.
    out->placedByMargins = px > 0 || py > 0;
    return true;
}

bool SkatBannerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double px = 0, py = 0;
    if (!ReadPlace(spec, &px, &py, error))
        return false;
    // The other measures of the ribbon follow from the fold. At h=40 it is 12: the band is 28 high
    // and the ends hang 12 below it.
    const double w = spec.width, h = spec.height, fold = h * 0.3;
    Canvas canvas(static_cast<i32>(px + w), static_cast<i32>(py + h));
    cairo_t* cr = canvas.Cr();
    const Colour red = style.Palette("red"), gold = style.Palette("gold");
    // The folded ends behind the ribbon, a shade darker.
    for (int side = 0; side < 2; ++side) {
        // The left end is drawn rightwards from the left edge and the right end mirrored from the
        // right edge, by the sign of dir.
        const double x0 = side ? px + w : px, dir = side ? -1 : 1;
        cairo_move_to(cr, x0, py + fold);
        cairo_line_to(cr, x0 + dir * fold * 1.6, py + fold);
        cairo_line_to(cr, x0 + dir * fold * 1.6, py + h);
        cairo_line_to(cr, x0, py + h);
        // This point cuts the swallowtail notch, halfway down the end and 0.7 of a fold inwards.
        cairo_line_to(cr, x0 + dir * fold * 0.7, py + fold + (h - fold) / 2);
        cairo_close_path(cr);
        SetColour(cr, Darker(red, 0.35));
        cairo_fill(cr);
    }
    // The band starts 1.2 folds in, but the ends reach 1.6 folds, so it covers their inner 0.4 and
    // no gap shows. It must be painted after them.
    const double bx = px + fold * 1.2, bw = w - fold * 2.4, bh = h - fold;
    RoundedRect(cr, bx, py, bw, bh, 4);
    SetVerticalGradient(cr, py, bh, Lighter(red, 0.25), Darker(red, 0.15));
    cairo_fill_preserve(cr);
    SetColour(cr, gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRect(cr, bx + 4.5, py + 4.5, bw - 9, bh - 9, 2);
    SetColour(cr, style.Palette("gold_light"), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double size = bh * 0.5;
    // The y given is the baseline: 0.36 of the size below the middle puts capitals about centred
    // in the band.
    DrawText(cr, style, "title", size, spec.Option("text", "Ramsch!"), bx + bw / 2, py + bh / 2 + size * 0.36,
             style.Palette("gold_light"), true);
    out->cels.push_back(canvas.ToImage());
    out->placedByMargins = px > 0 || py > 0;
    return true;
}
