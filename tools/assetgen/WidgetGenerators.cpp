/*
 * Draws menu, check box, radio button and tab pictures with Cairo in the colours of the given
 * Style. Each generator paints every look on a fresh canvas and appends it to out->cels, so the
 * order of its loops is the order of the cels and must not change without the code that picks
 * them. The toggles share DrawToggle, the small signs go through ThreeLooks, and the menu's bands
 * and separator through DrawItemBand. Sizes come from the spec, and TabArt also checks its
 * position and fails with a message when it is unusable.
 */
#include "WidgetGenerators.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The looks of a widget's four states.
enum Look { kNormal, kPressed, kDisabled, kHover };

// Sets the source and paints nothing; the caller fills its own path afterwards. The path is left
// alone, so it may be laid before or after this call.
void Gradient(cairo_t* cr, double y, double h, const Colour& top, const Colour& bottom)
{
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    // The context keeps its own reference to the pattern, so releasing ours here does not take the
    // source away.
    cairo_pattern_destroy(fill);
}

// A rectangle with only its top (or bottom) corners rounded.
void HalfRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r, bool top)
{
    // Without a fresh sub-path, cairo_arc would draw a line from any current point to the start of
    // the first arc.
    cairo_new_sub_path(cr);
    if (top) {
        // Angles grow clockwise on screen because y points down: kPi to 1.5 * kPi is the top left
        // corner. Cairo joins the arcs with the straight edges by itself.
        cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
        cairo_arc(cr, x + w - r, y + r, r, 1.5 * kPi, 2 * kPi);
        cairo_line_to(cr, x + w, y + h);
        cairo_line_to(cr, x, y + h);
    } else {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, 0.5 * kPi);
        cairo_arc(cr, x + r, y + h - r, r, 0.5 * kPi, kPi);
    }
    cairo_close_path(cr);
}

// Washes a colour out towards a warm grey, for disabled looks.
Colour Grey(const Colour& c) { return Mix(c, {0.62, 0.6, 0.56}, 0.6); }

// Ink of a label or a sign on the cream face in each look.
Colour InkOf(const Style& style, Look look)
{
    switch (look) {
    // Pressed shares the red of the hover look.
    case kPressed:
    case kHover:
        return style.Palette("red");
    case kDisabled:
        return Mix(style.Palette("ink"), style.Palette("cream"), 0.55);
    default:
        return style.Palette("ink");
    }
}

// The four looks of an item: a cream band between two wood edges, lit gold when highlighted.
void DrawItemBand(cairo_t* cr, const Style& style, double w, double h, Look look)
{
    const Colour cream = style.Palette("cream"), wood = style.Palette("wood_dark");
    cairo_rectangle(cr, 0, 0, w, h);
    Gradient(cr, 0, h, Lighter(cream, 0.25), cream);
    cairo_fill(cr);
    // Normal and disabled items get the same plain band; the gold bar is drawn for hover and
    // pressed alone, with a darker pair of colours when pressed.
    if (look == kHover || look == kPressed) {
        const Colour top = look == kHover ? Lighter(style.Palette("gold_light"), 0.2) : style.Palette("gold");
        const Colour bottom = look == kHover ? style.Palette("gold_light") : Darker(style.Palette("gold"), 0.15);
        RoundedRect(cr, 3, 1, w - 6, h - 2, 3);
        Gradient(cr, 1, h - 2, top, bottom);
        cairo_fill_preserve(cr);
        SetColour(cr, Darker(style.Palette("gold"), 0.25), 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Wood runs down the two sides but not along the top or bottom, so bands stacked one above
    // another read as a single menu.
    SetColour(cr, wood);
    cairo_rectangle(cr, 0, 0, 1, h);
    cairo_rectangle(cr, w - 1, 0, 1, h);
    cairo_fill(cr);
    SetColour(cr, Lighter(cream, 0.6), 0.8);
    cairo_rectangle(cr, 1, 0, 1, h);
    cairo_fill(cr);
}

// A small bevelled box or ring with a tick or a dot, on a cream face.
void DrawToggle(cairo_t* cr, const Style& style, double w, double h, Look look, bool ticked, bool round)
{
    const Colour cream = style.Palette("cream");
    Colour rim = style.Palette("wood_dark"), face = Lighter(cream, 0.4), faceLow = style.Palette("cream_dark");
    if (look == kPressed) {
        face = style.Palette("cream_dark");
        faceLow = Lighter(cream, 0.2);
    } else if (look == kDisabled) {
        rim = Grey(rim);
        face = Grey(face);
        faceLow = Grey(faceLow);
    } else if (look == kHover) {
        rim = Darker(style.Palette("gold"), 0.3);
    }
    // Adds the outline at a given inset, as a circle or a box, for rim, face and hover ring alike.
    // The corner radius shrinks with the inset, from 3 to 2.5 at 1, to keep the corners parallel.
    auto shape = [&](double inset) {
        if (round)
            cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - inset, 0, 2 * kPi);
        else
            RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 3 - inset / 2);
    };
    // The rim is a full shape in the dark colour; the face laid over it one pixel further in
    // leaves a one pixel edge showing.
    shape(0);
    SetColour(cr, rim);
    cairo_fill(cr);
    shape(1);
    Gradient(cr, 1, h - 2, look == kPressed ? faceLow : face, look == kPressed ? face : faceLow);
    cairo_fill(cr);
    if (look == kHover) {
        cairo_set_line_width(cr, 1);
        SetColour(cr, style.Palette("gold"));
        // A line of width 1 at inset 1.5 covers the pixel from 1 to 2, just inside the rim.
        shape(1.5);
        cairo_stroke(cr);
    }
    if (!ticked)
        return;
    const Colour ink = look == kDisabled ? Grey(style.Palette("red")) : style.Palette("red");
    SetColour(cr, ink);
    if (round) {
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.22, 0, 2 * kPi);
        cairo_fill(cr);
        return;
    }
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The tick's corners are fractions of the size, so it scales with the box; its line width
    // stays at 2.2.
    cairo_move_to(cr, w * 0.25, h * 0.52);
    cairo_line_to(cr, w * 0.44, h * 0.72);
    cairo_line_to(cr, w * 0.78, h * 0.28);
    cairo_stroke(cr);
}

bool ToggleArt(const ResourceSpec& spec, const Style& style, Rendered* out, bool round)
{
    // Eight cels, the unticked looks first, then the ticked ones, each in the order of the Look
    // enum. A ticked disabled box is therefore cel 4 + 2 = 6.
    for (bool ticked : {false, true})
        for (Look look : {kNormal, kPressed, kDisabled, kHover}) {
            Canvas canvas(spec.width, spec.height);
            DrawToggle(canvas.Cr(), style, spec.width, spec.height, look, ticked, round);
            out->cels.push_back(canvas.ToImage());
        }
    return true;
}

// Three looks of a small sign: enabled, highlighted, disabled.
template <class Draw>
bool ThreeLooks(const ResourceSpec& spec, const Style& style, Rendered* out, Draw draw)
{
    // The order is normal, hover, disabled, which is not the enum's, so a Look value cannot serve
    // as the cel index here.
    for (Look look : {kNormal, kHover, kDisabled}) {
        Canvas canvas(spec.width, spec.height);
        // The ink is set before the callback runs, so a sign draws its shape without choosing a
        // colour.
        SetColour(canvas.Cr(), InkOf(style, look));
        draw(canvas.Cr(), static_cast<double>(spec.width), static_cast<double>(spec.height));
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

}  // namespace

bool MenuItem(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    // Seven cels in all: four bands in the order of the Look enum, then the menu's top end, its
    // bottom end and the separator.
    for (Look look : {kNormal, kPressed, kDisabled, kHover}) {
        Canvas canvas(spec.width, spec.height);
        DrawItemBand(canvas.Cr(), style, w, h, look);
        out->cels.push_back(canvas.ToImage());
    }
    const double edge = spec.Number("edge", 6);
    const Colour cream = style.Palette("cream"), wood = style.Palette("wood_dark");
    for (bool top : {true, false}) {
        Canvas canvas(spec.width, static_cast<i32>(edge));
        cairo_t* cr = canvas.Cr();
        HalfRoundedRect(cr, 0, 0, w, edge, 5, top);
        SetColour(cr, wood);
        cairo_fill(cr);
        // The face is inset at the sides and at the closed end but runs flush to the open one, so
        // no dark line parts the end piece from the items.
        HalfRoundedRect(cr, 1, top ? 1 : 0, w - 2, edge - 1, 4, top);
        // These are the colours at the top and the bottom of the band's gradient, so each end
        // piece continues the item next to it.
        SetColour(cr, top ? Lighter(cream, 0.25) : cream);
        cairo_fill(cr);
        // A thin gold rule closes the menu at either end.
        SetColour(cr, style.Palette("gold"));
        // The rule is the third row from the closed end: with an edge of 6 it is row 2 at the top
        // and row 3 at the bottom.
        cairo_rectangle(cr, 5, top ? 2 : edge - 3, w - 10, 1);
        cairo_fill(cr);
        out->cels.push_back(canvas.ToImage());
    }
    const double separator = spec.Number("separator", 7);
    Canvas canvas(spec.width, static_cast<i32>(separator));
    DrawItemBand(canvas.Cr(), style, w, separator, kNormal);
    // Rounded down to a whole row to keep the groove sharp: a height of 7 gives the dark line on
    // row 3 and the light one on row 4.
    const double y = std::floor(separator / 2);
    SetColour(canvas.Cr(), Darker(style.Palette("cream_dark"), 0.25));
    cairo_rectangle(canvas.Cr(), 6, y, w - 12, 1);
    cairo_fill(canvas.Cr());
    SetColour(canvas.Cr(), Lighter(cream, 0.7));
    cairo_rectangle(canvas.Cr(), 6, y + 1, w - 12, 1);
    cairo_fill(canvas.Cr());
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool MenuBarButton(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    const Colour wood = style.Palette("wood"), woodDark = style.Palette("wood_dark"),
                 woodLight = style.Palette("wood_light");
    const std::string text = spec.Option("text");
    struct State {
        Colour top, bottom, ink;
        bool sunken;
    };
    // Listed in the order of the Look enum: normal, pressed, disabled, hover. The loop below turns
    // that straight into the cel order.
    const State states[4] = {
        {woodLight, wood, style.Palette("cream"), false},
        {woodDark, wood, style.Palette("gold_light"), true},
        {Grey(woodLight), Grey(wood), Grey(style.Palette("cream_dark")), false},
        {Lighter(woodLight, 0.15), woodLight, style.Palette("gold_light"), false},
    };
    for (const State& s : states) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        HalfRoundedRect(cr, 0, 0, w, h, 6, true);
        SetColour(cr, style.Palette("shadow"));
        cairo_fill(cr);
        // Inset at the sides and top but reaching the bottom edge, so the shadow outline stays
        // open below.
        HalfRoundedRect(cr, 1, 1, w - 2, h - 1, 5, true);
        Gradient(cr, 1, h - 1, s.top, s.bottom);
        cairo_fill(cr);
        // The grain, faint, and a gold line along the top.
        Noise noise(spec.number);
        cairo_set_line_width(cr, 1);
        for (i32 y = 3; y < h; y += 3) {
            SetColour(cr, woodDark, 0.08 + 0.08 * noise.At(y, 1));
            // The half pixel centres a line of width 1 on one row; on a whole coordinate it would
            // blur over two.
            cairo_move_to(cr, 2, y + 0.5);
            cairo_line_to(cr, w - 2, y + 0.5);
            cairo_stroke(cr);
        }
        SetColour(cr, s.sunken ? Darker(style.Palette("gold"), 0.3) : style.Palette("gold"), 0.9);
        cairo_move_to(cr, 6, 1.5);
        cairo_line_to(cr, w - 6, 1.5);
        cairo_stroke(cr);
        // A pressed button moves its text one pixel right and down, so that it seems to sink.
        DrawText(cr, style, "label_bold", spec.Number("text_size", 12), text, w / 2 + (s.sunken ? 1 : 0),
                 h / 2 + 5 + (s.sunken ? 1 : 0), s.ink, true);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool CheckBoxArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    return ToggleArt(spec, style, out, false);
}

bool RadioButtonArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    return ToggleArt(spec, style, out, true);
}

bool ChoiceDotArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    // Four cels: empty, empty pressed, dotted, dotted pressed. There is no disabled or hover look,
    // so the indexes differ from those of ToggleArt.
    for (bool ticked : {false, true})
        for (Look look : {kNormal, kPressed}) {
            Canvas canvas(spec.width, spec.height);
            DrawToggle(canvas.Cr(), style, spec.width, spec.height, look, ticked, true);
            out->cels.push_back(canvas.ToImage());
        }
    return true;
}

bool TabArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double x = 0, y = 0;
    // Both numbers have to parse. Negative ones are refused because the canvas starts at 0 and
    // would cut the tab off.
    if (std::sscanf(spec.Option("at", "0,0").c_str(), "%lf,%lf", &x, &y) != 2 || x < 0 || y < 0) {
        *error = spec.where + ": at=X,Y places the tab";
        return false;
    }
    const double w = spec.width, h = spec.height;
    const Colour cream = style.Palette("cream");
    // The selected tab joins its page; the others stand lower, darker, behind it.
    for (bool selected : {true, false}) {
        const double drop = selected ? 0 : 3;
        // The canvas covers the offset as well as the tab, leaving blank space to the left and
        // above: 60 by 20 at 4,2 makes a cel of 64 by 22.
        Canvas canvas(static_cast<i32>(x + w), static_cast<i32>(y + h));
        cairo_t* cr = canvas.Cr();
        // The drop is taken off the height too, so both tabs end on the same bottom line and only
        // their tops differ.
        HalfRoundedRect(cr, x, y + drop, w, h - drop, 7, true);
        SetColour(cr, style.Palette("wood_dark"));
        cairo_fill(cr);
        // The face is one pixel in at the sides and top and reaches the canvas's bottom edge, so
        // the dark outline does not close the tab below.
        HalfRoundedRect(cr, x + 1, y + drop + 1, w - 2, h - drop - (selected ? 0 : 1), 6, true);
        Gradient(cr, y + drop, h - drop, selected ? Lighter(cream, 0.35) : style.Palette("cream_dark"),
                 selected ? cream : Darker(style.Palette("cream_dark"), 0.08));
        cairo_fill(cr);
        if (selected) {
            SetColour(cr, style.Palette("gold"));
            cairo_rectangle(cr, x + 6, y + 3, w - 12, 1);
            cairo_fill(cr);
        }
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = true;
    return true;
}

bool MenuArrow(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    return ThreeLooks(spec, style, out, [](cairo_t* cr, double w, double h) {
        // On a 10 by 10 cel the size is 8, so the triangle runs from x = 2.6 to a tip at 8.2, and
        // from y = 1 to 9.
        const double size = std::min(w, h) * 0.8;
        cairo_move_to(cr, w / 2 - size * 0.3, h / 2 - size * 0.5);
        cairo_line_to(cr, w / 2 + size * 0.4, h / 2);
        cairo_line_to(cr, w / 2 - size * 0.3, h / 2 + size * 0.5);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
}

bool CheckMark(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    return ThreeLooks(spec, style, out, [](cairo_t* cr, double w, double h) {
        // Kept off the right column: the item's label begins just beside the mark.
        const double size = std::min(w, h) * 0.7, cx = w / 2 - 0.5, cy = h / 2;
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(cr, cx - size * 0.4, cy);
        cairo_line_to(cr, cx - size * 0.1, cy + size * 0.32);
        // On a 12 by 12 cel the size is 8.4 and the long arm ends at about x = 9.03. The round cap
        // adds 1, which still leaves the last column empty.
        cairo_line_to(cr, cx + size * 0.42, cy - size * 0.36);
        cairo_stroke(cr);
    });
}
