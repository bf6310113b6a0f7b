/*
 * Draws one suit symbol on a rounded plaque in four button looks, appended as four cels to the
 * caller's Rendered. The suit name is checked first, so a wrong one leaves the result untouched
 * and sets the error text. The looks differ only in colours, rim width and a one pixel shift.
 */
#include "EuchreArt.h"

#include "Canvas.h"
#include "SuitArt.h"

namespace {

// Splits 0xRRGGBB into parts from 0 to 1: 0x9a9a9a gives 154 / 255, about 0.6, three times.
Colour Hex(unsigned rgb) { return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0}; }

}  // namespace

bool SuitButtonArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string suit = spec.Option("suit");
    if (suit != "clubs" && suit != "diamonds" && suit != "hearts" && suit != "spades") {
        *error = spec.where + ": suit=" + suit + " (clubs, diamonds, hearts or spades)";
        return false;
    }
    const bool red = suit == "hearts" || suit == "diamonds";
    const double w = spec.width, h = spec.height;
    // Normal, pressed, disabled, hover.
    for (int cel = 0; cel < 4; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        // Pressing moves the left and upper edges by one pixel. The size shrinks by the same
        // amount, so the right and lower edges stay put.
        const double shift = cel == 1 ? 1 : 0;
        const Colour cream = style.Palette("cream");
        const Colour plaque = cel == 1 ? Mix(cream, style.Palette("gold"), 0.25)
                              : cel == 2 ? Mix(cream, Hex(0x9a9a9a), 0.45)
                              : cel == 3 ? Mix(cream, Hex(0xffffff), 0.4)
                                         : cream;
        RoundedRect(cr, 1 + shift, 1 + shift, w - 2 - shift, h - 2 - shift, 6);
        SetColour(cr, plaque);
        cairo_fill_preserve(cr);
        SetColour(cr, cel == 2 ? Hex(0xa8a8a8) : style.Palette(cel == 3 ? "gold_light" : "gold"));
        cairo_set_line_width(cr, cel == 3 ? 3 : 2);
        cairo_stroke(cr);
        const Colour ink = style.Palette(red ? "red" : "ink");
        // The disabled symbol is blended with its own plaque, so it fades into the greyed face and
        // keeps a trace of its suit colour.
        SetColour(cr, cel == 2 ? Mix(ink, plaque, 0.65) : ink);
        DrawSuit(cr, suit, 7 + shift, 7 + shift, w - 14, h - 14);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}
