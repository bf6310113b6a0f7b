#include "SolitaireArt.h"

#include <cstdio>

bool SolScoreArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(spec.Option("panel", "").c_str(), "%lf,%lf,%lf,%lf", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0 ||
        x + w > spec.width || y + h > spec.height) {
        *error = spec.where + ": panel=X,Y,W,H inside the picture places the panel";
        return false;
    }
    const bool titled = spec.Number("title", 0) != 0;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, x, y, w, h, 6);
    SetColour(cr, style.Palette("gold"));
    cairo_fill(cr);
    RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, 5);
    SetVerticalGradient(cr, y + 2, h - 4, Lighter(style.Palette("cream"), 0.3), style.Palette("cream"));
    cairo_fill(cr);
    if (titled) {
        // The band under the title, the width of the title's box.
        const double bx = x + w / 2 - 62, by = y + 9;
        RoundedRect(cr, bx, by, 124, 15, 4);
        SetColour(cr, style.Palette("cream_dark"));
        cairo_fill(cr);
    }
    out->cels.push_back(canvas.ToImage());
    out->placedByMargins = true;
    return true;
}
