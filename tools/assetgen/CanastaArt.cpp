// The Canasta table's meld buttons, digits, racks, badge and the empty pile's outline.
#include "CanastaArt.h"

#include <cstdio>
#include <sstream>

namespace {

// Looks up the option named by key, or the fallback, and lets the style sheet turn the text into a
// colour. On failure the error names the spec's place, the key and the text, and the callers
// return false before they have added a cel.
bool ColourOf(const ResourceSpec& spec, const Style& style, const std::string& key, const std::string& fallback,
              Colour* colour, std::string* error)
{
    const std::string text = spec.Option(key, fallback);
    if (style.ParseColour(text, colour))
        return true;
    *error = spec.where + ": " + key + "=" + text + " is no colour of the style sheet";
    return false;
}

}  // namespace

bool CanastaMeldArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Colour face, ink;
    if (!ColourOf(spec, style, "face", "cream", &face, error) || !ColourOf(spec, style, "ink", "ink", &ink, error))
        return false;
    const std::string label = spec.Option("label");
    const double size = spec.Number("size", 13);
    const double w = spec.width, h = spec.height;
    // The ground of the disabled cel: the face mixed toward grey, so that it still hints at the
    // button's own colour.
    const Colour grey = Mix(face, {0.6, 0.6, 0.6}, 0.6);
    // Normal, pressed, disabled, lit: the face, its rim and how far the picture sinks.
    const struct {
        Colour top, bottom, rim;
        double rimWidth, shift;
    } cels[4] = {
        {Lighter(face, 0.3), face, style.Palette("wood_dark"), 1.5, 0},
        {face, Lighter(face, 0.2), Darker(style.Palette("wood_dark"), 0.3), 1.5, 1},
        {Lighter(grey, 0.2), grey, Mix(style.Palette("wood_dark"), {0.6, 0.6, 0.6}, 0.6), 1.0, 0},
        {Lighter(face, 0.5), Lighter(face, 0.15), style.Palette("gold_light"), 3.0, 0},
    };
    // Draws a cel on a fresh canvas for each row of the table. The pressed row swaps the lighter
    // and the plain end of the gradient and moves the label one pixel right and down: at size 13
    // the baseline is row 17, and row 18 when pressed.
    for (const auto& cel : cels) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        RoundedRect(cr, 1, 1, w - 2, h - 2, 4);
        SetVerticalGradient(cr, 1, h - 2, cel.top, cel.bottom);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, cel.rimWidth);
        SetColour(cr, cel.rim);
        cairo_stroke(cr);
        // The digits sit at row 26, in a lighter well.
        if (h > 30) {
            // The well is h - 27 high and so ends three rows above the bottom: on a 60-high button
            // it runs from 24 to 57. A button of 30 rows or less has no room for it.
            RoundedRect(cr, 3, 24, w - 6, h - 27, 3);
            SetColour(cr, style.Palette("cream"), 0.75);
            cairo_fill(cr);
        }
        if (!label.empty())
            DrawText(cr, style, "label_bold", size, label, w / 2 + cel.shift, size + 4 + cel.shift, ink, false);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool CanastaCelsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Colour ink;
    if (!ColourOf(spec, style, "ink", "ink", &ink, error))
        return false;
    // An outline keeps a light letter readable over light and dark ground alike.
    Colour outline;
    // An absent or empty outline option means no outline, so ColourOf is asked just when there is
    // a colour to read.
    const bool outlined = !spec.Option("outline").empty();
    if (outlined && !ColourOf(spec, style, "outline", "", &outline, error))
        return false;
    const double size = spec.Number("size", spec.height * 0.8);
    // The texts are split at the bars. A||B gives three cels with a clear one in the middle, since
    // DrawText draws nothing for an empty text, while a bar at the very end adds no cel. An empty
    // list adds none at all and ends in the error below.
    std::stringstream texts(spec.Option("texts"));
    std::string text;
    while (std::getline(texts, text, '|')) {
        Canvas canvas(spec.width, spec.height);
        // Without a baseline option the text stands 0.36 of its size below the middle, so that the
        // letters straddle it. At height 40 the size is 32 and the baseline 20 + 11.52 = 31.52.
        const double x = spec.width / 2.0, y = spec.Number("baseline", spec.height / 2.0 + size * 0.36);
        // The eight neighbouring places are drawn first and the text itself last, so that the ink
        // covers the middle and leaves a rim.
        if (outlined)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy)
                        DrawText(canvas.Cr(), style, "label_bold", size, text, x + dx, y + dy, outline, false);
        DrawText(canvas.Cr(), style, "label_bold", size, text, x, y, ink, false);
        out->cels.push_back(canvas.ToImage());
    }
    if (out->cels.empty()) {
        *error = spec.where + ": texts=A|B|... names the cels";
        return false;
    }
    return true;
}

bool CanastaRackArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)error;
    const double w = spec.width, h = spec.height;
    const double barTop = spec.Number("bar", 36);
    const double plateLeft = spec.Number("plate", 316);
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    // The bar along the bottom and the name plate's post above its right end.
    RoundedRect(cr, 0, barTop, w, h - barTop, 8);
    // The post runs ten rows into the bar so that the two join. Both shapes are in one path and
    // turn the same way, so a single fill covers them, overlap included, with one unbroken piece
    // of wood.
    RoundedRect(cr, plateLeft, 0, w - plateLeft, barTop + 10, 8);
    // The seed is fixed, so the same size and style give the same grain in every run.
    cairo_surface_t* wood = MakeWoodTexture(style, spec.width, spec.height, 4115, false);
    cairo_set_source_surface(cr, wood, 0, 0);
    cairo_fill(cr);
    cairo_surface_destroy(wood);
    // A felt groove the buttons stand in, and the cream plate for the names.
    RoundedRect(cr, 3, barTop + 3, w - 6, h - barTop - 6, 6);
    SetColour(cr, style.Palette("felt_dark"), 0.85);
    cairo_fill(cr);
    RoundedRect(cr, plateLeft + 3, 2, w - plateLeft - 6, barTop - 2, 5);
    SetColour(cr, style.Palette("cream"));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, style.Palette("gold"));
    cairo_stroke(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool CanastaSignArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    // With at=10,4 a 50x20 badge is drawn on a 60x24 canvas with its corner at column 10, row 4.
    // The clear margin at the left and top is what places it. Without the option both offsets stay
    // 0.
    i32 px = 0, py = 0;
    if (!spec.Option("at").empty() && std::sscanf(spec.Option("at").c_str(), "%d,%d", &px, &py) != 2) {
        *error = spec.where + ": at=X,Y places the picture";
        return false;
    }
    const double w = spec.width, h = spec.height;
    for (int cel = 0; cel < 4; ++cel) {
        Canvas canvas(spec.width + px, spec.height + py);
        cairo_t* cr = canvas.Cr();
        RoundedRect(cr, px + 1, py + 1, w - 2, h - 2, 6);
        SetColour(cr, Colour{0.86, 0.93, 0.98});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        SetColour(cr, Colour{0.28, 0.45, 0.66});
        cairo_stroke(cr);
        const double size = spec.Number("size", h * 0.62);
        DrawText(cr, style, "label_bold", size, spec.Option("text"), px + w / 2, py + h / 2 + size * 0.36,
                 Colour{0.2, 0.38, 0.62}, false);
        out->cels.push_back(canvas.ToImage());
    }
    // With no offset there is no margin to place by, so the flag stays off.
    out->placedByMargins = px > 0 || py > 0;
    return true;
}

bool PileOutlineArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)error;
    // Cel 0 a plain place; the others name what the place takes: 1 a discard, 2 a foundation,
    // 4 a waste, 6 a reserve (3 and 5 are plain). A foundation's base rank differs from game to
    // game (and from deal to deal), so its cel carries no rank: a second, inner frame marks it.
    const char* const marks[7] = {"", "\u2715", "", "", "\u21bb", "", "\u25c7"};
    const double w = spec.width, h = spec.height;
    for (size_t cel = 0; cel < 7; ++cel) {
        const char* mark = marks[cel];
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 5);
        SetColour(cr, style.Palette("felt_dark"), 0.45);
        cairo_fill_preserve(cr);
        // Dashes of five pixels with gaps of three. The canvas is new for each cel, so the dash
        // does not carry over to the next one.
        const double dash[] = {5, 3};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, style.Palette("gold_light"), 0.9);
        cairo_stroke(cr);
        if (cel == 2) {
            // The inner frame is solid, so the dash has to be cleared before its stroke.
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_set_line_width(cr, 1.2);
            RoundedRect(cr, 7.5, 7.5, w - 15, h - 15, 3);
            SetColour(cr, style.Palette("gold_light"), 0.7);
            cairo_stroke(cr);
        }
        // An empty mark ends at its first character, so cels 0, 2, 3 and 5 get no sign.
        if (*mark) {
            const double size = w * 0.42;
            DrawText(cr, style, "label_bold", size, mark, w / 2, h / 2 + size * 0.36, style.Palette("gold_light"), false);
        }
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}
