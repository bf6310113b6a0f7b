/*
 * Paints the solitaire pictures: result panel, dialog buttons, lobby, labels, dark plates and the
 * bowling score sheet. The functions check their layout options first and report a bad one through
 * error with the spec's location. The buttons and the lobby borrow their base picture from another
 * generator found by name, handing it an altered copy of the spec, and then draw on top. List
 * options are split by Names, number pairs are read by Pair, and TextWidth lets buttons and labels
 * shrink a text until it fits.
 */
#include "SolitaireArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

bool SolScoreArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double x = 0, y = 0, w = 0, h = 0;
    // The count of four is tested first, since a missing or short panel= leaves some of the values
    // at zero.
    if (std::sscanf(spec.Option("panel", "").c_str(), "%lf,%lf,%lf,%lf", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0 ||
        x + w > spec.width || y + h > spec.height) {
        *error = spec.where + ": panel=X,Y,W,H inside the picture places the panel";
        return false;
    }
    const bool titled = spec.Number("title", 0) != 0;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    // The gold shape is filled whole and the cream laid over it 2 pixels in, so what remains
    // visible is an even rim.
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
    // The canvas has the full size of the picture, so the empty space around the panel holds its
    // position.
    out->placedByMargins = true;
    return true;
}

namespace {

// True only when both numbers were read. A missing key reads as an empty string and gives false,
// which lets callers treat a pair as optional; a may already be changed when b fails.
bool Pair(const ResourceSpec& spec, const char* key, double* a, double* b)
{
    return std::sscanf(spec.Option(key, "").c_str(), "%lf,%lf", a, b) == 2;
}

// Splits at '|' and keeps empty entries, so positions in the list stay in step with the cels:
// "A||B" gives three names, "A|" gives two, and an empty list gives one empty name.
std::vector<std::string> Names(const std::string& list)
{
    std::vector<std::string> names;
    size_t from = 0;
    // The test is <= rather than < so that a '|' at the very end still yields its last, empty
    // name.
    while (from <= list.size()) {
        const size_t bar = list.find('|', from);
        names.push_back(list.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    return names;
}

// The width of a text at a size.
double TextWidth(const Style& style, const std::string& role, double size, const std::string& text)
{
    cairo_font_face_t* face = StyleFontFace(style, role);
    if (!face)
        return 0;
    // Cairo measures text only through a context, so a one-pixel surface serves as scratch;
    // nothing is drawn on it. Without a font face the width is 0, and the fitting loops then keep
    // the largest size.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // The advance counts the space around the glyphs as well, not just their ink.
    return extents.x_advance;
}


}  // namespace

// Has the "button" generator draw blank faces of one cell's size, then paints them with a name on
// picture-sized canvases. Cels come out by button and then by state, so button k in state s is cel
// 4 * k + s. Buttons finished before a later one fails remain in out, so go by the return value.
bool SolGameButtonsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    double cw = 0, ch = 0, fx = 0, fy = 0, dx = 0, dy = 0;
    const std::vector<std::string> names = Names(spec.Option("names", ""));
    const i32 rows = static_cast<i32>(spec.Number("rows", 0));
    if (!Pair(spec, "cell", &cw, &ch) || !Pair(spec, "first", &fx, &fy) || !Pair(spec, "step", &dx, &dy) || rows <= 0 ||
        names.empty() || cw <= 0 || ch <= 0) {
        *error = spec.where + ": names=, cell=W,H, first=X,Y, step=DX,DY and rows=R lay out the buttons";
        return false;
    }
    // The copy keeps the other options of the spec, so those the button generator understands
    // still reach it.
    ResourceSpec plain = spec;
    plain.width = static_cast<i32>(cw);
    plain.height = static_cast<i32>(ch);
    Rendered faces;
    if (!FindGenerator("button")(plain, style, &faces, error) || faces.cels.size() < 4)
        return false;
    const double largest = spec.Number("size", 12);
    // Same order as the faces' cels: normal, pressed, disabled, hover. The disabled ink is moved
    // 70% of the way to a mid grey.
    const Colour inks[4] = {style.Palette("ink"), style.Palette("ink"), Mix(style.Palette("ink"), {0.6, 0.6, 0.6}, 0.7),
                            style.Palette("red")};
    for (size_t k = 0; k < names.size(); ++k) {
        // Buttons run down a column before starting the next. With rows=4, button 6 is in column
        // 1, row 2, at fx + dx, fy + 2 * dy.
        const double x = fx + dx * static_cast<double>(k / static_cast<size_t>(rows));
        const double y = fy + dy * static_cast<double>(k % static_cast<size_t>(rows));
        if (x < 0 || y < 0 || x + cw > spec.width || y + ch > spec.height) {
            *error = spec.where + ": button " + std::to_string(k) + " lies outside the picture";
            return false;
        }
        // The largest size up to the given one at which the name fits the plaque.
        double size = largest;
        // Keeps 6 pixels free on both sides, so a cell 80 wide has room for 68. The loop stops
        // once the size is 7 or less, and a very long name can still be wider than that.
        while (size > 7 && TextWidth(style, "label_bold", size, names[k]) > cw - 12)
            size -= 0.5;
        for (i32 state = 0; state < 4; ++state) {
            Canvas canvas(spec.width, spec.height);
            PaintImage(canvas.Cr(), faces.cels[static_cast<size_t>(state)], x, y);
            // The name moves one pixel right and down with the pressed face.
            const double shift = state == 1 ? 1 : 0;
            DrawText(canvas.Cr(), style, "label_bold", size, names[k], x + cw / 2 + shift, y + ch / 2 + size * 0.36 + shift,
                     inks[state], false);
            out->cels.push_back(canvas.ToImage());
        }
    }
    out->placedByMargins = true;
    return true;
}

bool SolLobbyArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    // The felt surface and wooden rail are forced, whatever the spec says; only the colour can be
    // chosen by it.
    ResourceSpec table = spec;
    table.options["surface"] = "felt";
    table.options["colour"] = spec.Option("colour", "felt");
    table.options["rail"] = "wood";
    Rendered felt;
    if (!FindGenerator("tablesurface")(table, style, &felt, error) || felt.cels.empty())
        return false;
    Canvas canvas(spec.width, spec.height);
    PaintImage(canvas.Cr(), felt.cels[0], 0, 0);
    cairo_t* cr = canvas.Cr();
    const double cx = spec.width / 2.0;
    // A cream plate under the title, ruled in gold.
    RoundedRect(cr, cx - 170, 44, 340, 92, 10);
    SetColour(cr, style.Palette("gold"));
    cairo_fill(cr);
    RoundedRect(cr, cx - 167, 47, 334, 86, 8);
    SetVerticalGradient(cr, 47, 86, Lighter(style.Palette("cream"), 0.3), style.Palette("cream"));
    cairo_fill(cr);
    DrawText(cr, style, "title", 40, spec.Option("title", ""), cx, 98, style.Palette("red"), false);
    DrawText(cr, style, "label", 15, spec.Option("subtitle", ""), cx, 123, style.Palette("ink"), false);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool SolLabelsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::vector<std::string> texts = Names(spec.Option("texts", ""));
    double px = 0, py = 0;
    // at= may be left out, but one that is given and can't be read is an error rather than a
    // silent 0,0.
    const bool placed = !spec.Option("at").empty();
    if (texts.empty() || (placed && !Pair(spec, "at", &px, &py))) {
        *error = spec.where + ": texts=\"A|B\" names the cels, at=X,Y places them";
        return false;
    }
    const Colour ink = style.Palette(spec.Option("ink", "gold_light"));
    const std::string plate = spec.Option("plate");
    const double largest = spec.Number("size", spec.height * 0.8);
    const double w = spec.width, h = spec.height;
    // On a plate a text keeps clear of the gold rim: a longer one is set smaller.
    constexpr double kRim = 1.5, kMargin = 4;
    // The rim and margin count on both sides, 11 pixels in all: a plate 80 wide leaves 69 for the
    // text. The plate below is inset by the same 1.5, so change it together with kRim.
    const double room = w - 2 * (kRim + kMargin);
    for (const std::string& text : texts) {
        double size = largest;
        // Only text on a plate is shrunk; without one it keeps its size even if it is wider than
        // the picture.
        while (!plate.empty() && size > 7 && TextWidth(style, "label_bold", size, text) > room)
            size -= 0.5;
        Canvas canvas(static_cast<i32>(w + px), static_cast<i32>(h + py));
        cairo_t* cr = canvas.Cr();
        if (!plate.empty()) {
            RoundedRect(cr, px, py, w, h, 5);
            SetColour(cr, style.Palette("gold"));
            cairo_fill(cr);
            RoundedRect(cr, px + 1.5, py + 1.5, w - 3, h - 3, 4);
            SetColour(cr, style.Palette(plate));
            cairo_fill(cr);
        }
        DrawText(cr, style, "label_bold", size, text, px + w / 2, py + h / 2 + size * 0.36, ink, false);
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = placed;
    return true;
}

// Draws all the plates on one canvas and adds the cel only at the end, so a bad box leaves out
// untouched.
bool SolBoardArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const std::string boxes = spec.Option("boxes", "");
    size_t from = 0;
    i32 drawn = 0;
    while (from < boxes.size()) {
        // Without a further ';' find gives npos, and min turns that into the end of the string.
        // The last box is then read and from passes the end, which also makes a trailing ';'
        // harmless.
        const size_t end = std::min(boxes.find(';', from), boxes.size());
        const std::string box = boxes.substr(from, end - from);
        from = end + 1;
        double x = 0, y = 0, w = 0, h = 0;
        char label[64] = {};
        // Four values are enough, so the label may be missing and stays empty through the zeroed
        // array. The limit of 63 leaves room for the terminator.
        if (std::sscanf(box.c_str(), "%lf,%lf,%lf,%lf,%63[^;]", &x, &y, &w, &h, label) < 4 || w <= 0 || h <= 0 ||
            x + w > spec.width || y + h > spec.height) {
            *error = spec.where + ": boxes=\"X,Y,W,H,label;...\" inside the picture";
            return false;
        }
        RoundedRect(cr, x, y, w, h, 6);
        SetColour(cr, style.Palette("gold"));
        cairo_fill(cr);
        RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, 5);
        SetVerticalGradient(cr, y + 2, h - 4, style.Palette("wood_dark"), Darker(style.Palette("wood_dark"), 0.3));
        cairo_fill(cr);
        DrawText(cr, style, "small", 9, label, x + w / 2, y + 11, style.Palette("cream"), false);
        ++drawn;
    }
    if (drawn == 0) {
        *error = spec.where + ": boxes= names at least one plate";
        return false;
    }
    // The point between the seconds and their tenths.
    double dx = 0, dy = 0;
    // Drawn after the plates so that it lies on top of them. No point= simply means no dot.
    if (Pair(spec, "point", &dx, &dy)) {
        cairo_arc(cr, dx, dy, 1.6, 0, 2 * M_PI);
        SetColour(cr, style.Palette("gold_light"));
        cairo_fill(cr);
    }
    out->cels.push_back(canvas.ToImage());
    out->placedByMargins = true;
    return true;
}

bool BowlSheetArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    // The lower edges of the sheet's three bands: frame numbers down to 15, ball marks to 31,
    // totals to 47.
    constexpr double kMarks = 15, kTotals = 31, kBottom = 47;
    // The name box, the nine frames' width and the tenth frame's left edge, as the table writes
    // its marks into them; the tenth holds three ball boxes.
    const double kName = spec.Number("name", 55), kBox = spec.Number("frame", 25), kTenth = spec.Number("tenth", 280);
    // The tenth frame must start exactly where the ninth ends: 55 + 9 * 25 = 280 with the
    // defaults. Changing name= or frame= therefore means changing tenth= too.
    if (kName < 20 || kBox < 20 || kTenth != kName + 9 * kBox || spec.width < kTenth + 44 || spec.height < kBottom) {
        *error = spec.where + ": a sheet of ten frames: tenth= is name= + 9 x frame=, and the tenth needs 46 pixels";
        return false;
    }
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 0, 0, w, h, 4);
    SetColour(cr, style.Palette("cream"));
    cairo_fill(cr);
    const Colour ink = style.Palette("ink");
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1);
    // Takes whole pixel positions and adds the half that keeps a one-pixel line sharp.
    auto line = [cr](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
        cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
        cairo_stroke(cr);
    };
    cairo_rectangle(cr, 0.5, 0.5, w - 1, kBottom - 1);
    cairo_stroke(cr);
    line(kName, kMarks, w - 1, kMarks);
    for (i32 f = 0; f < 10; ++f) {
        // The tenth frame takes whatever width is left up to the sheet's right border.
        const double x = kName + kBox * f, right = f < 9 ? x + kBox : w - 1;
        line(x, 0, x, kBottom - 1);
        // The ball boxes in the frame's top corner: one in frames 1-9, three in the tenth.
        const i32 balls = f < 9 ? 1 : 3;
        for (i32 b = 0; b < balls; ++b) {
            // Boxes are 12 wide and set from the right. Frame 1 starts at 55, so its box starts at
            // 67; the tenth's start at w - 40, w - 27 and w - 14, a step of 13.
            const double bx = f < 9 ? x + kBox - 13 : w - 40 + 13 * b;
            cairo_rectangle(cr, bx + 0.5, kMarks + 0.5, 12, kTotals - kMarks - 1);
            cairo_stroke(cr);
        }
        DrawText(cr, style, "small", 9, std::to_string(f + 1), (x + right) / 2, 11, ink, false);
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}
