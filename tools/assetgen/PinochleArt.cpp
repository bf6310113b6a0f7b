/*
 * Draws sixteen small tiles on transparent canvases, one cel each, in a fixed order that the cel
 * number alone decides. One loop picks the drawing by range of cel: suit mark, rank letter, named
 * plaque or multiplier. An optional offset shifts the drawing inside a larger canvas, and the cels
 * are flagged so that their margins carry the placement.
 */
#include "PinochleArt.h"

#include "Canvas.h"
#include "SuitArt.h"

#include <cstdio>

namespace {

const char* const kSuits[4] = {"clubs", "diamonds", "hearts", "spades"};
const char* const kRanks[4] = {"A", "K", "Q", "J"};
const char* const kKinds[5] = {"Run", "Marriage", "Around", "Pinochle", "Dix"};

// By the suit's place in kSuits: diamonds and hearts red.
Colour SuitColour(const Style& style, int index) { return index == 1 || index == 2 ? style.Palette("red") : style.Palette("ink"); }

// A cream plaque with a gold rim and the kind's name along its foot.
void KindTile(cairo_t* cr, const Style& style, double w, double h, int kind)
{
    RoundedRect(cr, 1, 1, w - 2, h - 2, 4);
    SetVerticalGradient(cr, 1, h - 2, Lighter(style.Palette("cream"), 0.5), style.Palette("cream_dark"));
    cairo_fill_preserve(cr);
    SetColour(cr, style.Palette("gold"));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    DrawText(cr, style, "small", 8.5, kKinds[kind], w / 2, h - 4, style.Palette("wood_dark"), false);
    // Kind 3 is "Pinochle" in kKinds, which is cel 11.
    if (kind == 3) {
        // The pinochle's own pair, the jack of diamonds and the queen of spades, in the corner.
        SetColour(cr, style.Palette("red"));
        DrawSuit(cr, "diamonds", 5, 3, 9, 11);
        SetColour(cr, style.Palette("ink"));
        DrawSuit(cr, "spades", 14, 3, 9, 11);
    }
}

}  // namespace

bool PinochleMeldTiles(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    int dx = 0, dy = 0;
    if (!spec.Option("at").empty() && std::sscanf(spec.Option("at").c_str(), "%d,%d", &dx, &dy) != 2) {
        *error = "at is X,Y";
        return false;
    }
    const double w = spec.width, h = spec.height;
    for (int cel = 0; cel < 16; ++cel) {
        // The canvas grows by the offset and the origin moves with it: a 40x30 tile at=10,4 gets a
        // 50x34 canvas and starts at (10, 4).
        Canvas canvas(spec.width + dx, spec.height + dy);
        cairo_t* cr = canvas.Cr();
        cairo_translate(cr, dx, dy);
        if (cel < 4) {
            SetColour(cr, SuitColour(style, cel));
            DrawSuit(cr, kSuits[cel], 6, 3, 13, 13);
        } else if (cel < 8) {
            DrawText(cr, style, "label_bold", 12, kRanks[cel - 4], 12, 15, style.Palette("ink"), false);
        } else if (cel < 13) {
            KindTile(cr, style, w, h, cel - 8);
        } else {
            // The bytes are the UTF-8 multiplication sign; cel 13 gives 13 - 11 = 2, and 15 gives
            // 4.
            const std::string times = "\xC3\x97" + std::to_string(cel - 11);
            DrawText(cr, style, "label_bold", 10, times, w - 11, 14, style.Palette("red"), false);
        }
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = true;
    return true;
}
