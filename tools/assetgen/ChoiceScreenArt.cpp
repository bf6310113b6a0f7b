/*
 * Draws the pictures of a choice screen: two large buttons, a check box with its label, and a card
 * that turns over. The three public functions share one pattern: they read the placement from the
 * spec first, so a bad option returns false with a message before any cel is added. They then draw
 * every state on a fresh canvas of the full resource size and append it to out->cels. The order of
 * the loops is therefore the order of the cels. The helpers work on cairo's current path and
 * source, so a shape is laid down first, then coloured, then filled or stroked.
 */
#include "ChoiceScreenArt.h"

#include <cmath>
#include <cstdio>

namespace {

// Wants four numbers with a width and height above zero, while X and Y may be negative.
// "10,20,300" yields only three and fails. On failure r may be partly written, so callers must not
// use it.
bool ReadRect(const ResourceSpec& spec, const std::string& key, double r[4], std::string* error)
{
    if (std::sscanf(spec.Option(key).c_str(), "%lf,%lf,%lf,%lf", &r[0], &r[1], &r[2], &r[3]) == 4 && r[2] > 0 &&
        r[3] > 0)
        return true;
    *error = spec.where + ": " + key + "=X,Y,W,H places the picture";
    return false;
}

// Unlike ReadRect, this refuses negative coordinates; zero is allowed.
bool ReadPoint(const ResourceSpec& spec, double p[2], std::string* error)
{
    if (std::sscanf(spec.Option("at").c_str(), "%lf,%lf", &p[0], &p[1]) == 2 && p[0] >= 0 && p[1] >= 0)
        return true;
    *error = spec.where + ": at=X,Y places the picture";
    return false;
}

// Despite its name this only sets the gradient as the source: the caller must have a path ready
// and call cairo_fill itself. The gradient runs from y to y + h in the coordinates current at the
// call.
void Fill(cairo_t* cr, double y, double h, const Colour& top, const Colour& bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so ours is dropped here to avoid a leak.
    cairo_pattern_destroy(p);
}

// A small playing card, its corner at (x, y); faceUp shows an ace of the suit's colour.
void Card(cairo_t* cr, const Style& style, double x, double y, double w, double h, bool faceUp, bool red)
{
    RoundedRect(cr, x, y, w, h, w * 0.1);
    SetColour(cr, style.Palette("ink"));
    cairo_fill(cr);
    // This path stays pending until one of the two branches below fills it; the inset of 1 leaves
    // the ink showing as an outline.
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, w * 0.09);
    if (faceUp) {
        SetColour(cr, Lighter(style.Palette("cream"), 0.6));
        cairo_fill(cr);
        SetColour(cr, red ? style.Palette("red") : style.Palette("ink"));
        const double cx = x + w / 2, cy = y + h / 2, s = w * 0.22;
        if (red) {  // a heart
            // Both halves run between the bottom point and the notch at cy - s * 0.5, mirrored
            // about cx.
            cairo_move_to(cr, cx, cy + s * 1.2);
            cairo_curve_to(cr, cx - s * 2, cy - s * 0.2, cx - s * 0.8, cy - s * 1.6, cx, cy - s * 0.5);
            cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.6, cx + s * 2, cy - s * 0.2, cx, cy + s * 1.2);
        } else {  // a spade
            cairo_move_to(cr, cx, cy - s * 1.3);
            cairo_curve_to(cr, cx + s * 2, cy + s * 0.1, cx + s * 0.8, cy + s * 1.4, cx, cy + s * 0.5);
            cairo_curve_to(cr, cx - s * 0.8, cy + s * 1.4, cx - s * 2, cy + s * 0.1, cx, cy - s * 1.3);
            // The stem is a second subpath that overlaps the blade. Both run the same way round,
            // so cairo's default winding rule keeps the overlap filled; reversing one would cut a
            // hole there.
            cairo_move_to(cr, cx, cy + s * 0.4);
            cairo_line_to(cr, cx + s * 0.5, cy + s * 1.5);
            cairo_line_to(cr, cx - s * 0.5, cy + s * 1.5);
        }
        cairo_fill(cr);
    } else {
        Fill(cr, y, h, style.Palette("red"), Darker(style.Palette("red"), 0.3));
        cairo_fill(cr);
        SetColour(cr, style.Palette("gold"), 0.8);
        cairo_set_line_width(cr, 1);
        RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, w * 0.06);
        cairo_stroke(cr);
    }
}

void Globe(cairo_t* cr, const Style& style, double cx, double cy, double r)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, Colour{0.2, 0.42, 0.7});
    cairo_fill(cr);
    // Land masses, then the lines of latitude and longitude.
    SetColour(cr, style.Palette("felt"));
    // Each row is an x offset, a y offset and a radius, as fractions of the globe's radius.
    const double blobs[3][3] = {{-0.35, -0.3, 0.38}, {0.3, 0.25, 0.42}, {0.1, -0.55, 0.22}};
    for (const double* blob : blobs) {
        cairo_save(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        // Clipping trims land at the rim. The present blobs stay inside (the first reaches about
        // 0.46 + 0.38 = 0.84), but a larger one could cross it. The clip lasts until
        // cairo_restore, hence the save and restore for each blob.
        cairo_clip(cr);
        cairo_arc(cr, cx + blob[0] * r, cy + blob[1] * r, blob[2] * r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, style.Palette("cream"), 0.8);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    // Squeezing a circle sideways gives the curved meridians. The path survives cairo_restore, so
    // stroking after it keeps the line width even instead of squeezing that too.
    for (double k : {0.35, 0.75}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, k, 1);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    for (double dy : {-0.5, 0.0, 0.5}) {
        // Half the chord at that height, so the line ends on the rim: about 0.87 r for dy = 0.5
        // and the full r at the middle.
        const double half = r * std::sqrt(1 - dy * dy);
        cairo_move_to(cr, cx - half, cy + dy * r);
        cairo_line_to(cr, cx + half, cy + dy * r);
    }
    cairo_stroke(cr);
}

// One big button: a wood-rimmed cream panel with its picture and its label; the hover look
// glows gold.
void ChoicePanel(cairo_t* cr, const Style& style, const double r[4], const std::string& label, bool hover,
                 bool internet)
{
    const double x = r[0], y = r[1], w = r[2], h = r[3];
    RoundedRect(cr, x, y, w, h, 14);
    SetColour(cr, hover ? style.Palette("gold") : style.Palette("wood_dark"));
    cairo_fill(cr);
    RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, 11);
    Fill(cr, y, h, Lighter(style.Palette("cream"), hover ? 0.7 : 0.45), style.Palette("cream_dark"));
    cairo_fill(cr);
    cairo_set_line_width(cr, hover ? 2.5 : 1.2);
    SetColour(cr, style.Palette("gold"), 0.9);
    RoundedRect(cr, x + 8, y + 8, w - 16, h - 16, 8);
    cairo_stroke(cr);
    // The picture's centre sits above the middle to leave room for the label at the bottom.
    const double cx = x + w / 2, cy = y + h * 0.42;
    if (internet) {
        Globe(cr, style, cx, cy, h * 0.24);
    } else {
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // The pivot lies at 0.64 h, below the cards, which reach from 0.5 h to 0.1 h above it.
            // Turning them about this point by -0.32, 0 and 0.32 radians spreads them like a hand.
            cairo_translate(cr, cx, cy + h * 0.22);
            cairo_rotate(cr, (i - 1) * 0.32);
            // The last card lies on top and is the only one face up, showing a heart; the red flag
            // has no effect on the other two.
            Card(cr, style, -h * 0.14, -h * 0.5, h * 0.28, h * 0.4, i == 2, i != 1);
            cairo_restore(cr);
        }
    }
    DrawText(cr, style, "title", 19, label, cx, y + h - 20, hover ? style.Palette("red") : style.Palette("ink"), false);
}

}  // namespace

// Adds four cels: first button normal, first button hover, then the same pair for the second. Each
// cel holds one button only, at its own place on the full canvas, and the second button gets the
// globe.
bool ChoiceButtons(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double first[4], second[4];
    if (!ReadRect(spec, "first", first, error) || !ReadRect(spec, "second", second, error))
        return false;
    for (int button = 0; button < 2; ++button)
        for (bool hover : {false, true}) {
            Canvas canvas(spec.width, spec.height);
            ChoicePanel(canvas.Cr(), style, button == 0 ? first : second,
                        spec.Option(button == 0 ? "label1" : "label2"), hover, button == 1);
            out->cels.push_back(canvas.ToImage());
        }
    out->placedByMargins = true;
    return true;
}

// Adds eight cels, the four unticked looks before the four ticked ones, so a cel's index is look +
// 4 when ticked: ticked and hover is 7.
bool ChoiceCheckBox(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double at[2];
    if (!ReadPoint(spec, at, error))
        return false;
    const std::string label = spec.Option("label");
    for (bool ticked : {false, true})
        for (int look = 0; look < 4; ++look) {  // normal, pressed, disabled, hover
            Canvas canvas(spec.width, spec.height);
            cairo_t* cr = canvas.Cr();
            const double x = at[0], y = at[1], s = 20;
            RoundedRect(cr, x, y, s, s, 4);
            SetColour(cr, look == 3 ? style.Palette("gold") : style.Palette("wood_dark"));
            cairo_fill(cr);
            RoundedRect(cr, x + 2, y + 2, s - 4, s - 4, 3);
            // Disabled is mixed halfway to grey, and pressed loses the lightening that normal and
            // hover get.
            const Colour face = look == 2 ? Mix(style.Palette("cream"), {0.6, 0.6, 0.6}, 0.5)
                                          : Lighter(style.Palette("cream"), look == 1 ? 0.0 : 0.5);
            SetColour(cr, face);
            cairo_fill(cr);
            if (ticked) {
                SetColour(cr, style.Palette("red"));
                cairo_set_line_width(cr, 2.6);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_move_to(cr, x + 5, y + 10.5);
                cairo_line_to(cr, x + 9, y + 15);
                cairo_line_to(cr, x + 16, y + 5);
                cairo_stroke(cr);
            }
            // The label, left-aligned after the box: DrawText centres, so measure first.
            cairo_text_extents_t extents;
            // The face and size must match those given to DrawText below, or the measured width is
            // wrong and the label shifts sideways.
            cairo_set_font_face(cr, StyleFontFace(style, "label"));
            cairo_set_font_size(cr, 14);
            cairo_text_extents(cr, label.c_str(), &extents);
            // With the box at x = 10 and a label 60 wide, the text starts at 38 and its centre is
            // passed as 68.
            DrawText(cr, style, "label", 14, label, x + s + 8 + extents.x_advance / 2, y + 15,
                     look == 3 ? style.Palette("gold_light") : style.Palette("cream"), true);
            out->cels.push_back(canvas.ToImage());
        }
    out->placedByMargins = true;
    return true;
}

bool TurningCard(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double at[2];
    if (!ReadPoint(spec, at, error))
        return false;
    const int cels = static_cast<int>(spec.Number("cels", 12));
    const double w = spec.Number("card_width", 44), h = spec.Number("card_height", 62);
    for (int i = 0; i < cels; ++i) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        // The cosine gives the visible width: cel 2 of 12 is at 60 degrees, so a card 44 wide
        // shows as 22. The floor of 0.06 keeps a sliver when the card is edge-on, since a scale of
        // zero would put the cairo context into an error state. The last cel stops one step short
        // of the full turn, so the first pose is not repeated.
        const double turn = 2 * M_PI * i / cels, squeeze = std::max(0.06, std::abs(std::cos(turn)));
        cairo_save(cr);
        // The origin moves to the middle of the card's top edge, so the squeeze closes in evenly
        // from both sides; at full width the card's left edge is at at[0].
        cairo_translate(cr, at[0] + w / 2, at[1]);
        cairo_scale(cr, squeeze, 1);
        Card(cr, style, -w / 2, 0, w, h, std::cos(turn) > 0, (i / (cels / 2)) % 2 == 0);
        cairo_restore(cr);
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = true;
    return true;
}
