// The dialog widgets' pictures, in the house look: cream plaques with a wood rim and a gold
// line, sunken cream fields, ink glyphs. Buttons have four cels: normal, pressed, disabled,
// hover.
#include "BoxArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The colours of one button look.
struct Look {
    Colour top, bottom, rim, line, glyph;
    double shift;  // the glyph moves down and right by this much while pressed
    bool sunken;
};

// Normal, pressed, disabled and hover looks from the style's palette.
void ButtonLooks(const Style& style, Look looks[4])
{
    const Colour cream = style.Palette("cream"), gold = style.Palette("gold");
    const Colour rim = style.Palette("wood_dark"), ink = style.Palette("ink");
    const Colour grey = Mix(cream, {0.62, 0.62, 0.62}, 0.6);
    looks[0] = {Lighter(cream, 0.4), Mix(cream, gold, 0.3), rim, gold, ink, 0, false};
    looks[1] = {Mix(cream, gold, 0.5), Lighter(cream, 0.15), Darker(rim, 0.2), Darker(gold, 0.2), ink, 1, true};
    looks[2] = {Lighter(grey, 0.25), grey, Mix(rim, {0.55, 0.55, 0.55}, 0.65), grey, Mix(ink, grey, 0.65), 0, false};
    looks[3] = {Lighter(cream, 0.65), Mix(cream, gold, 0.15), Darker(gold, 0.35), style.Palette("gold_light"),
                style.Palette("red"), 0, false};
}

void Gradient(cairo_t* cr, double y, double h, const Colour& top, const Colour& bottom)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

// A plaque filling the rectangle: rim, face, a light or dark upper edge for relief and a line
// just inside the rim.
void Plaque(cairo_t* cr, double x, double y, double w, double h, double radius, const Look& look)
{
    RoundedRect(cr, x, y, w, h, radius);
    SetColour(cr, look.rim);
    cairo_fill(cr);
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, std::max(0.0, radius - 1));
    Gradient(cr, y + 1, h - 2, look.top, look.bottom);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, look.sunken ? Colour{0, 0, 0} : Colour{1, 1, 1}, look.sunken ? 0.3 : 0.55);
    cairo_move_to(cr, x + radius, y + 1.5);
    cairo_line_to(cr, x + w - radius, y + 1.5);
    cairo_stroke(cr);
    if (w > 10 && h > 10) {
        SetColour(cr, look.line, 0.8);
        RoundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, std::max(0.0, radius - 2));
        cairo_stroke(cr);
    }
}

// A sunken field: a darker rim above and left, a light one below and right, a pale inside.
void Field(cairo_t* cr, const Style& style, double x, double y, double w, double h, double radius)
{
    const Colour cream = style.Palette("cream");
    RoundedRect(cr, x, y, w, h, radius);
    SetColour(cr, Darker(style.Palette("cream_dark"), 0.25));
    cairo_fill(cr);
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, std::max(0.0, radius - 1));
    Gradient(cr, y + 1, h - 2, Lighter(cream, 0.55), Lighter(cream, 0.8));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, style.Palette("shadow"), 0.18);
    cairo_move_to(cr, x + 1.5, y + h - 2);
    cairo_line_to(cr, x + 1.5, y + 1.5);
    cairo_line_to(cr, x + w - 2, y + 1.5);
    cairo_stroke(cr);
}

// A filled triangle pointing in a direction, centred in the box.
bool Triangle(cairo_t* cr, const std::string& direction, double cx, double cy, double size)
{
    const double half = size / 2, depth = size * 0.55;
    if (direction == "up") {
        cairo_move_to(cr, cx - half, cy + depth / 2);
        cairo_line_to(cr, cx + half, cy + depth / 2);
        cairo_line_to(cr, cx, cy - depth / 2);
    } else if (direction == "down") {
        cairo_move_to(cr, cx - half, cy - depth / 2);
        cairo_line_to(cr, cx + half, cy - depth / 2);
        cairo_line_to(cr, cx, cy + depth / 2);
    } else if (direction == "left") {
        cairo_move_to(cr, cx + depth / 2, cy - half);
        cairo_line_to(cr, cx + depth / 2, cy + half);
        cairo_line_to(cr, cx - depth / 2, cy);
    } else if (direction == "right") {
        cairo_move_to(cr, cx - depth / 2, cy - half);
        cairo_line_to(cr, cx - depth / 2, cy + half);
        cairo_line_to(cr, cx + depth / 2, cy);
    } else {
        return false;
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    return true;
}

// "x,y,w,h" from an option; the fallback when the option is missing.
bool RectOption(const ResourceSpec& spec, const std::string& key, const double fallback[4], double out[4],
                std::string* error)
{
    const std::string text = spec.Option(key);
    if (text.empty()) {
        std::copy(fallback, fallback + 4, out);
        return true;
    }
    int x, y, w, h;
    char end;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &x, &y, &w, &h, &end) != 4 || w <= 0 || h <= 0 || x < 0 || y < 0 ||
        x + w > spec.width || y + h > spec.height) {
        *error = spec.where + ": " + key + "=" + text + " is no rectangle x,y,w,h inside the picture";
        return false;
    }
    out[0] = x;
    out[1] = y;
    out[2] = w;
    out[3] = h;
    return true;
}

}  // namespace

// Four cels: a small square plaque with a triangle (dir=up, down, left or right).
bool ScrollArrow(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string direction = spec.Option("dir", "up");
    Look looks[4];
    ButtonLooks(style, looks);
    const double w = spec.width, h = spec.height;
    for (const Look& look : looks) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        Plaque(cr, 0, 0, w, h, spec.Number("radius", 3), look);
        SetColour(cr, look.glyph);
        if (!Triangle(cr, direction, w / 2 + look.shift, h / 2 + look.shift, std::min(w, h) * 0.5)) {
            *error = spec.where + ": dir=" + direction + " (up, down, left or right)";
            return false;
        }
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

// One cel: the dragged plaque of a scroll bar with three grip lines across its travel
// (axis=vertical or horizontal).
bool ListThumb(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    Look looks[4];
    ButtonLooks(style, looks);
    const double w = spec.width, h = spec.height;
    const bool vertical = spec.Option("axis", "vertical") == "vertical";
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    Plaque(cr, 0, 0, w, h, spec.Number("radius", 3), looks[0]);
    cairo_set_line_width(cr, 1);
    for (int i = -1; i <= 1; ++i) {
        SetColour(cr, style.Palette("wood"), 0.8);
        if (vertical) {
            const double y = std::floor(h / 2) + 3 * i + 0.5;
            cairo_move_to(cr, 4, y);
            cairo_line_to(cr, w - 4, y);
        } else {
            const double x = std::floor(w / 2) + 3 * i + 0.5;
            cairo_move_to(cr, x, 4);
            cairo_line_to(cr, x, h - 4);
        }
        cairo_stroke(cr);
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}

// Four cels: a wide plaque whose right end holds a box with a downward triangle; the label is
// laid over the left part at run time. Every cel is opaque to its bottom row, where the list
// opens.
bool DropListArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    Look looks[4];
    ButtonLooks(style, looks);
    const double w = spec.width, h = spec.height;
    const double box = std::min(h, w / 3);
    for (const Look& look : looks) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        // Square corners at the bottom, so that the list below meets the button along a line.
        const double r = spec.Number("radius", 5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, r, r, r, M_PI, 1.5 * M_PI);
        cairo_arc(cr, w - r, r, r, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        cairo_clip(cr);
        Plaque(cr, 0, 0, w, h + r, r, look);
        cairo_reset_clip(cr);
        cairo_rectangle(cr, 0, h - 1, w, 1);
        SetColour(cr, look.rim);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        SetColour(cr, look.line, 0.9);
        cairo_move_to(cr, w - box + 0.5, 4);
        cairo_line_to(cr, w - box + 0.5, h - 4);
        cairo_stroke(cr);
        SetColour(cr, look.glyph);
        Triangle(cr, "down", w - box / 2 + look.shift, h / 2 + look.shift, box * 0.45);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

// One cel: the panel behind a list box, with the rows' field and the scroll bar's groove
// (rows=x,y,w,h and groove=x,y,w,h), both sunken.
bool ListFrame(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const double w = spec.width, h = spec.height;
    const double rowsDefault[4] = {4, 4, std::max(1.0, w - 30), std::max(1.0, h - 8)};
    const double grooveDefault[4] = {std::max(0.0, w - 22), 4, 18, std::max(1.0, h - 8)};
    double rows[4], groove[4];
    if (!RectOption(spec, "rows", rowsDefault, rows, error) || !RectOption(spec, "groove", grooveDefault, groove, error))
        return false;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 0, 0, w, h, 6);
    SetColour(cr, style.Palette("wood_dark"));
    cairo_fill(cr);
    RoundedRect(cr, 1, 1, w - 2, h - 2, 5);
    Gradient(cr, 1, h - 2, style.Palette("cream"), style.Palette("cream_dark"));
    cairo_fill(cr);
    SetColour(cr, style.Palette("gold"), 0.85);
    cairo_set_line_width(cr, 1);
    RoundedRect(cr, 2.5, 2.5, w - 5, h - 5, 4);
    cairo_stroke(cr);
    Field(cr, style, rows[0], rows[1], rows[2], rows[3], 2);
    RoundedRect(cr, groove[0], groove[1], groove[2], groove[3], 3);
    SetColour(cr, Darker(style.Palette("cream_dark"), 0.15));
    cairo_fill(cr);
    RoundedRect(cr, groove[0] + 1, groove[1] + 1, groove[2] - 2, groove[3] - 2, 2);
    Gradient(cr, groove[1], groove[3], Darker(style.Palette("cream_dark"), 0.05), style.Palette("cream_dark"));
    cairo_fill(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}

// One cel: the bar behind a selected row, gold on cream.
bool RowHighlight(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 0, 0, w, h, std::min(4.0, h / 2));
    Gradient(cr, 0, h, style.Palette("gold_light"), Mix(style.Palette("gold_light"), style.Palette("gold"), 0.45));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Darker(style.Palette("gold"), 0.2));
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, std::min(3.5, h / 2));
    cairo_stroke(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}

// One cel: the plaque behind a spin box, with the value's sunken field (field=x,y,w,h); the
// arrows lie over its right part at run time.
bool SpinFrame(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const double w = spec.width, h = spec.height;
    const double fieldDefault[4] = {4, 4, std::max(1.0, w - 26), std::max(1.0, h - 8)};
    double field[4];
    if (!RectOption(spec, "field", fieldDefault, field, error))
        return false;
    Look looks[4];
    ButtonLooks(style, looks);
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    Plaque(cr, 0, 0, w, h, spec.Number("radius", 5), looks[0]);
    Field(cr, style, field[0], field[1], field[2], field[3], 2);
    out->cels.push_back(canvas.ToImage());
    return true;
}

// One cel: a slider's ruler, transparent but for a sunken groove (groove=x,y,w,h) and tick
// marks under it (ticks=N, evenly from the groove's left end to its right end).
bool SliderRuler(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const double w = spec.width, h = spec.height;
    const double grooveDefault[4] = {4, std::floor(h / 2) - 2, std::max(1.0, w - 8), 5};
    double groove[4];
    if (!RectOption(spec, "groove", grooveDefault, groove, error))
        return false;
    const int ticks = static_cast<int>(spec.Number("ticks", 0));
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, groove[0], groove[1], groove[2], groove[3], groove[3] / 2);
    SetColour(cr, style.Palette("wood_dark"));
    cairo_fill(cr);
    RoundedRect(cr, groove[0] + 1, groove[1] + 1, groove[2] - 2, groove[3] - 2, (groove[3] - 2) / 2);
    Gradient(cr, groove[1], groove[3], style.Palette("wood"), style.Palette("wood_light"));
    cairo_fill(cr);
    if (ticks >= 2) {
        cairo_set_line_width(cr, 1);
        SetColour(cr, style.Palette("wood_dark"));
        const double first = groove[0] + groove[3] / 2, last = groove[0] + groove[2] - groove[3] / 2;
        const double top = groove[1] + groove[3] + 2;
        for (int i = 0; i < ticks; ++i) {
            const double x = std::floor(first + (last - first) * i / (ticks - 1)) + 0.5;
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x, std::min(h, top + ((i == 0 || i == ticks - 1) ? 5.0 : 3.0)));
            cairo_stroke(cr);
        }
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}

// One cel: a slider's thumb, a plaque whose lower end points down at the groove.
bool SliderThumbArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    Look looks[4];
    ButtonLooks(style, looks);
    const double w = spec.width, h = spec.height;
    const double body = std::floor(h * 0.62);
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    auto outline = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, inset + 2, inset);
        cairo_line_to(cr, w - inset - 2, inset);
        cairo_line_to(cr, w - inset, inset + 2);
        cairo_line_to(cr, w - inset, body);
        cairo_line_to(cr, w / 2, h - inset * 1.4);
        cairo_line_to(cr, inset, body);
        cairo_line_to(cr, inset, inset + 2);
        cairo_close_path(cr);
    };
    outline(0);
    SetColour(cr, looks[0].rim);
    cairo_fill(cr);
    outline(1);
    Gradient(cr, 1, h - 2, looks[0].top, looks[0].bottom);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, style.Palette("gold"), 0.9);
    cairo_move_to(cr, std::floor(w / 2) + 0.5, 4);
    cairo_line_to(cr, std::floor(w / 2) + 0.5, body - 1);
    cairo_stroke(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}
