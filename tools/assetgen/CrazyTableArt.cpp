/*
 * Draws suit buttons, a growing suit badge and a turn sign or arrow with cairo, and appends the
 * finished pictures to the caller's Rendered. The three public functions share the suit colouring
 * and the table palette but hold no state between calls. Their cels cover the whole box, so a
 * picture keeps its offset inside the cel, and placedByMargins tells the caller to use it. Bad
 * options are reported through the error string before anything is drawn, except a bad shape,
 * which is found later but still before a cel is added.
 */
#include "CrazyTableArt.h"

#include "SuitArt.h"

#include <cmath>
#include <cstdio>

namespace {

// The order fixes both place and cel number: entry n stands in column n % 2 and row n / 2, so
// diamonds (2) is lower left, and its cels start at 8.
const char* const kButtonSuits[] = {"spades", "clubs", "diamonds", "hearts"};

bool IsRed(const std::string& suit) { return suit == "hearts" || suit == "diamonds"; }

// The suit in its own colour: red or ink, greyed for a disabled look.
void SuitColour(cairo_t* cr, const Style& style, const std::string& suit, bool grey)
{
    // Grey is tested first, so a disabled suit loses its red or ink altogether.
    if (grey)
        SetColour(cr, style.Palette("cream_dark"));
    else
        SetColour(cr, style.Palette(IsRed(suit) ? "red" : "ink"));
}

// One button in the look of cel 0 normal, 1 hover, 2 disabled, 3 pressed.
void DrawSuitButton(cairo_t* cr, const Style& style, const std::string& suit, double x, double y, double w, double h,
                    int look)
{
    // A pressed button moves one pixel right and down. Its rim then ends at x + 2 + w - 2 = x + w,
    // still inside its own quarter.
    const double press = look == 3 ? 1 : 0;
    RoundedRect(cr, x + 1 + press, y + 1 + press, w - 2, h - 2, 5);
    SetColour(cr, style.Palette("wood_dark"));
    cairo_fill(cr);
    // Drawn one pixel inside the dark shape, so what stays visible of that shape is the rim.
    RoundedRect(cr, x + 2 + press, y + 2 + press, w - 4, h - 4, 4);
    const char* face = look == 1 ? "gold_light" : look == 2 ? "cream_dark" : look == 3 ? "gold" : "cream";
    SetColour(cr, style.Palette(face));
    cairo_fill(cr);
    // The symbol is square and measured from the shorter side: a 60 by 40 button gets 40 * 0.62 =
    // 24.8, centred both ways.
    const double s = std::min(w, h) * 0.62;
    SuitColour(cr, style, suit, look == 2);
    DrawSuit(cr, suit, x + (w - s) / 2 + press, y + (h - s) / 2 + press, s, s);
}

bool ReadAt(const ResourceSpec& spec, double* ox, double* oy, std::string* error)
{
    // A missing option reads as "0,0" and passes. Two numbers must be read and neither may be
    // negative, because the offset is added to the canvas size.
    if (std::sscanf(spec.Option("at", "0,0").c_str(), "%lf,%lf", ox, oy) != 2 || *ox < 0 || *oy < 0) {
        *error = spec.where + ": at=X,Y places the picture";
        return false;
    }
    return true;
}

} // namespace

bool SuitButtonsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)error;
    const double w = spec.width / 2.0, h = spec.height / 2.0;
    for (int button = 0; button < 4; ++button)
        for (int look = 0; look < 4; ++look) {
            // A fresh canvas of the full box for each look keeps the other three quarters
            // transparent.
            Canvas canvas(spec.width, spec.height);
            DrawSuitButton(canvas.Cr(), style, kButtonSuits[button], (button % 2) * w, (button / 2) * h, w, h, look);
            out->cels.push_back(canvas.ToImage());
        }
    out->placedByMargins = true;
    return true;
}

bool SuitMarkerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string suit = spec.Option("suit");
    const int cels = static_cast<int>(spec.Number("cels", 15));
    if (suit != "clubs" && suit != "diamonds" && suit != "hearts" && suit != "spades") {
        *error = spec.where + ": suit=" + suit + " (clubs, diamonds, hearts or spades)";
        return false;
    }
    // The badge sits over the upcard's lower right corner, leaving its index readable.
    const double r = 17, cx = spec.width - r - 1, cy = spec.height - r - 1;
    for (int cel = 0; cel < cels; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        // Counting from cel + 1 makes the first cel a small badge instead of an empty one, and the
        // last reaches exactly 1.
        const double t = cels > 1 ? static_cast<double>(cel + 1) / cels : 1.0;
        // The scale climbs to 1.12 at t = 0.8 and falls back to 1 at the end: t = 0.4 gives 0.56,
        // t = 0.9 gives 1.06.
        const double k = t < 0.8 ? t / 0.8 * 1.12 : 1.12 - (t - 0.8) / 0.2 * 0.12;  // a little overshoot
        cairo_arc(cr, cx, cy, r * k, 0, 2 * M_PI);
        SetColour(cr, style.Palette("gold"));
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, (r - 2.5) * k, 0, 2 * M_PI);
        SetColour(cr, style.Palette("cream"));
        cairo_fill(cr);
        const double s = r * 1.15 * k;
        SuitColour(cr, style, suit, false);
        DrawSuit(cr, suit, cx - s / 2, cy - s / 2, s, s);
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = true;
    return true;
}

bool DirectionArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double ox = 0, oy = 0;
    if (!ReadAt(spec, &ox, &oy, error))
        return false;
    const std::string shape = spec.Option("shape", "sign");
    const double w = spec.width, h = spec.height;
    // The canvas grows by the offset: at=10,20 with a 60 by 60 picture makes 70 by 80, with the
    // centre at (40, 50).
    Canvas canvas(static_cast<i32>(ox + w), static_cast<i32>(oy + h));
    cairo_t* cr = canvas.Cr();
    const double cx = ox + w / 2, cy = oy + h / 2, r = std::min(w, h) / 2;
    if (shape == "sign") {
        cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
        SetColour(cr, style.Palette("wood_dark"));
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
        SetVerticalGradient(cr, cy - r, 2 * r, style.Palette("wood_light"), style.Palette("wood"));
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, r - 9, 0, 2 * M_PI);
        SetColour(cr, style.Palette("cream"));
        cairo_fill(cr);
    } else if (shape == "clockwise" || shape == "anticlockwise") {
        const bool clockwise = shape == "clockwise";
        // The arrow fits the sign's cream disc of radius r - 9: its heads reach out 6 from r - 16,
        // to r - 10.
        const double rr = r - 16;
        SetColour(cr, style.Palette("red"));
        cairo_set_line_width(cr, 4);
        for (int half = 0; half < 2; ++half) {
            // Two arcs of just under half a turn, with a gap of 0.7 radians between them for the
            // heads.
            const double a0 = half * M_PI + 0.35, a1 = a0 + M_PI - 0.7;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, rr, a0, a1);
            cairo_stroke(cr);
            // The head at the end the turn runs to.
            const double a = clockwise ? a1 : a0, dir = clockwise ? 1 : -1;
            // With y pointing down, growing angles run clockwise on the screen, which is why the
            // clockwise head sits at a1. The tangent (-sin, cos) is turned round for the other
            // direction.
            const double hx = cx + rr * std::cos(a), hy = cy + rr * std::sin(a);
            const double tx = -std::sin(a) * dir, ty = std::cos(a) * dir;
            cairo_move_to(cr, hx + tx * 8, hy + ty * 8);
            cairo_line_to(cr, hx + std::cos(a) * 6, hy + std::sin(a) * 6);
            cairo_line_to(cr, hx - std::cos(a) * 6, hy - std::sin(a) * 6);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    } else {
        *error = spec.where + ": shape=" + shape + " (sign, clockwise or anticlockwise)";
        return false;
    }
    out->cels.push_back(canvas.ToImage());
    out->placedByMargins = ox > 0 || oy > 0;
    return true;
}
