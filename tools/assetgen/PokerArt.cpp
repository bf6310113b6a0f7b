/*
 * Draws the poker table's pictures, each function turning one resource line into one or more cels
 * appended to the output. Options are read and checked before drawing where a bad value is an
 * error, while counts are clamped to a workable range instead. Shapes are laid down back to front
 * on a fresh canvas for each cel. The labels picture is built on top of the cel that the dialog
 * generator makes from the same line, and the chip button may flag its output as placed by
 * margins.
 */
#include "PokerArt.h"

#include "Canvas.h"
#include "Style.h"
#include "TableArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// One chip seen from above at a slant: its face, its rim and three edge marks.
void DrawChip(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& face, const Colour& edge,
              const Colour& rim)
{
    // The scale turns a unit circle into the ellipse and is undone before stroking. The path keeps
    // its shape, but the pen is no longer scaled, so the rim is equally thick all round.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, face);
    cairo_fill_preserve(cr);
    SetColour(cr, rim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    SetColour(cr, edge);
    for (int k = 0; k < 3; ++k) {
        // The angles are 36, 90 and 144 degrees. With y growing downward, the marks sit on the
        // near, lower side of the rim.
        const double a = M_PI * (0.2 + 0.3 * k);
        cairo_rectangle(cr, cx + rx * std::cos(a) - 1.5, cy + ry * std::sin(a) - 1, 3, 2);
    }
    cairo_fill(cr);
}
}  // namespace

bool PokerChipsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Colour face, edge, rim;
    if (!ColourOption(spec, style, "colour", "red", &face, error) ||
        !ColourOption(spec, style, "edge", "cream", &edge, error) || !ColourOption(spec, style, "rim", "shadow", &rim, error))
        return false;
    // Out-of-range counts are pulled in rather than refused: stacks=9 draws 6, and chips=0 draws
    // 1.
    const int stacks = std::clamp(static_cast<int>(spec.Number("stacks", 1)), 1, 6);
    const int chips = std::clamp(static_cast<int>(spec.Number("chips", 3)), 1, 12);
    const double w = spec.width, h = spec.height;
    const double rx = 9, ry = 4.5, step = 3;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    // Stacks stand side by side, the back row a little higher, each a chip or two shorter.
    for (int s = 0; s < stacks; ++s) {
        // Centres the row: stacks are 13.5 apart, so three of them stand at -13.5, 0 and 13.5 from
        // the middle. A chip is 18 wide, so neighbours overlap and later stacks cover earlier
        // ones.
        const double cx = w / 2 + (s - (stacks - 1) / 2.0) * (rx * 1.5);
        // The lowest chip's centre, which leaves 2 pixels below its edge; odd stacks stand 5
        // higher.
        const double base = h - ry - 2 - (s % 2) * 5;
        // (s * 2) % 3 runs 0, 2, 1 and repeats, so chips=3 gives heights 3, 1, 2, 3, 1, 2. The max
        // keeps one chip in a stack when chips is 1 or 2.
        const int height = std::max(1, chips - (s * 2) % 3);
        // Built from the bottom up, so that each chip covers the one under it except for 3 pixels
        // of its lower edge.
        for (int c = 0; c < height; ++c)
            DrawChip(cr, cx, base - c * step, rx, ry, face, edge, rim);
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool PokerPanelArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)error;
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, h / 3);
    SetColour(cr, style.Palette("cream"));
    cairo_fill_preserve(cr);
    SetColour(cr, style.Palette("wood_dark"));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The inner rule reuses the line width of 1 set above. The half-pixel inset puts its straight
    // sides on whole pixels.
    RoundedRect(cr, 3.5, 3.5, w - 7, h - 7, h / 4);
    SetColour(cr, style.Palette("gold"), 0.45);
    cairo_stroke(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool PokerPlaqueArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string side = spec.Option("side", "left");
    if (side != "left" && side != "right") {
        *error = spec.where + ": side=" + side + " (left or right)";
        return false;
    }
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 7);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
    const Colour top = style.Palette("cream"), bottom = style.Palette("cream_dark");
    cairo_pattern_add_color_stop_rgb(shade, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go as soon as it is set as
    // the source.
    cairo_pattern_destroy(shade);
    SetColour(cr, style.Palette("wood_dark"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A gold rule between the two lines, kept short of the plaque's ends.
    SetColour(cr, style.Palette("gold"));
    cairo_set_line_width(cr, 1);
    // A line one pixel wide centred on a half coordinate fills one row exactly: h = 41 gives 20.5,
    // which is row 20. On a whole coordinate it would smear over two rows.
    cairo_move_to(cr, 8, std::floor(h / 2) + 0.5);
    cairo_line_to(cr, w - 8, std::floor(h / 2) + 0.5);
    cairo_stroke(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool PokerTagArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)error;
    // The upper limit is the size of kColours, which cel indexes below.
    const int cels = std::clamp(static_cast<int>(spec.Number("cels", 1)), 1, 3);
    const char* kColours[3] = {"gold_light", "red", "cream"};
    const double w = spec.width, h = spec.height;
    for (int cel = 0; cel < cels; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
        SetColour(cr, style.Palette(kColours[cel]));
        cairo_fill_preserve(cr);
        SetColour(cr, style.Palette("wood_dark"));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool PokerChipButtonArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Colour face, edge, ink;
    if (!ColourOption(spec, style, "colour", "red", &face, error) ||
        !ColourOption(spec, style, "edge", "cream", &edge, error) || !ColourOption(spec, style, "ink", "cream", &ink, error))
        return false;
    double ox = 0, oy = 0;
    // Both numbers must parse and be zero or more, since the offset becomes empty space at the
    // canvas's left and top.
    if (std::sscanf(spec.Option("at", "0,0").c_str(), "%lf,%lf", &ox, &oy) != 2 || ox < 0 || oy < 0) {
        *error = spec.where + ": at=X,Y places the chip on its dialog";
        return false;
    }
    const std::string value = spec.Option("value", "");
    const double d = spec.width, r = d / 2;
    // Normal, pressed (sunk a pixel, darker), disabled (faded) and hover (a gold ring).
    for (int cel = 0; cel < 4; ++cel) {
        // One pixel more than the chip needs at the right and bottom leaves room for the sunk chip
        // and the shadow. A chip with d = 40 at=12,8 gets a 53x49 canvas.
        Canvas canvas(static_cast<i32>(ox + d + 1), static_cast<i32>(oy + d + 1));
        cairo_t* cr = canvas.Cr();
        const double sink = cel == 1 ? 1 : 0;
        const double cx = ox + r + sink, cy = oy + r + sink;
        const double alpha = cel == 2 ? 0.45 : 1.0;
        // Shadow under the chip.
        if (cel != 1) {
            cairo_arc(cr, cx + 1, cy + 1, r - 1, 0, 2 * M_PI);
            SetColour(cr, style.Palette("shadow"), 0.35 * alpha);
            cairo_fill(cr);
        }
        cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * M_PI);
        SetColour(cr, face, alpha);
        cairo_fill(cr);
        // Six edge marks round the rim.
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3;
            // Each mark is turned so that its 5-pixel side points outward and its 8-pixel side
            // follows the rim. The restore drops the transform but keeps the path, so the six
            // marks gather in one path and are filled together below.
            cairo_save(cr);
            cairo_translate(cr, cx + (r - 4.5) * std::cos(a), cy + (r - 4.5) * std::sin(a));
            cairo_rotate(cr, a);
            cairo_rectangle(cr, -2.5, -4, 5, 8);
            cairo_restore(cr);
        }
        SetColour(cr, edge, alpha);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, r - 9, 0, 2 * M_PI);
        SetColour(cr, edge, 0.6 * alpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * M_PI);
        // The outline comes after the face and the marks, so the hover ring is not covered by
        // them.
        SetColour(cr, cel == 3 ? style.Palette("gold_light") : style.Palette("shadow"), alpha);
        cairo_set_line_width(cr, cel == 3 ? 2 : 1);
        cairo_stroke(cr);
        if (cel == 1) {
            cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * M_PI);
            SetColour(cr, style.Palette("shadow"), 0.2);
            cairo_fill(cr);
        }
        // Longer values get smaller type: with d = 40, "100" is set at 12 and "1000" at 8.8. The
        // length is counted in bytes, not characters.
        const double size = value.size() > 3 ? d * 0.22 : d * 0.3;
        // DrawText takes a baseline, so it is lowered by 0.36 of the size to bring the figures to
        // the middle of the chip.
        DrawText(cr, style, "label_bold", size, value, cx, cy + size * 0.36, ink, false);
        out->cels.push_back(canvas.ToImage());
    }
    // With no offset there are no margins to keep, and the flag stays off.
    out->placedByMargins = ox > 0 || oy > 0;
    return true;
}

bool PokerLabelsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Rendered panel;
    // The dialog goes into a Rendered of its own, so that its plain panel is not added to out as
    // an extra cel.
    if (!FindGenerator("dialog")(spec, style, &panel, error) || panel.cels.empty())
        return false;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    PaintImage(cr, panel.cels[0], 0, 0);
    const std::string labels = spec.Option("labels", "");
    size_t start = 0;
    while (start < labels.size()) {
        size_t end = labels.find('|', start);
        if (end == std::string::npos)
            end = labels.size();
        const std::string item = labels.substr(start, end - start);
        double x = 0, y = 0;
        int used = 0;
        // %n stores how many characters were read and is not counted in the result, hence 2. It
        // stays 0 when the second comma is missing. For "40,62,Pot" used is 6 and the text is
        // "Pot"; the text itself may hold commas but no bar.
        if (std::sscanf(item.c_str(), "%lf,%lf,%n", &x, &y, &used) != 2 || used <= 0) {
            *error = spec.where + ": labels=X,Y,TEXT|...";
            return false;
        }
        DrawText(cr, style, "label_bold", spec.Number("size", 11), item.substr(static_cast<size_t>(used)), x, y,
                 style.Palette("ink"), false);
        // After the last item this passes the end of the string and stops the loop; a closing bar
        // adds no item.
        start = end + 1;
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool PokerWayArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    (void)error;
    const double w = spec.width, h = spec.height;
    for (int cel = 0; cel < 2; ++cel) {
        // Cel 0 is the unavailable look and cel 1 the available one. The plaque is faint in cel 0,
        // but the text is drawn in full ink and is dimmed by the veil.
        const double alpha = cel == 1 ? 1.0 : 0.4;
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 6);
        SetColour(cr, style.Palette("cream_dark"), alpha);
        cairo_fill_preserve(cr);
        SetColour(cr, style.Palette("gold"), alpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        const double size = spec.Number("size", 10);
        DrawText(cr, style, "label_bold", size, spec.Option("text", ""), w / 2, h / 2 + size * 0.36,
                 style.Palette("ink"), false);
        if (cel == 0) {
            // Not available: the picture greyed under a veil.
            RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 6);
            SetColour(cr, style.Palette("cream"), 0.5);
            cairo_fill(cr);
        }
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}
