/*
 * Paints a translucent grey card shape, a round sign in the palette's red and a white bar into one
 * cel, in that order, and always reports success.
 */
#include "TarotArt.h"

#include "Canvas.h"

bool TarotVeilArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)error;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const double w = spec.width, h = spec.height;
    RoundedRect(cr, 0, 0, w, h, 4);
    cairo_set_source_rgba(cr, 0.18, 0.18, 0.2, 0.42);
    cairo_fill(cr);
    // A no-entry sign in the middle of the card.
    const Colour red = style.Palette("red");
    cairo_arc(cr, w / 2, h / 2, 11, 0, 6.2832);
    cairo_set_source_rgba(cr, red.r, red.g, red.b, 0.85);
    cairo_fill(cr);
    // Half of the 14 by 4 bar is taken off the middle to centre it.
    cairo_rectangle(cr, w / 2 - 7, h / 2 - 2, 14, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}
