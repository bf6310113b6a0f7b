// Badges and titled buttons of the card tables, drawn over the house's plaque look.
#include "TableArt.h"

#include <algorithm>
#include <cstdio>

namespace {

// Reads at=X,Y. Both outputs are zeroed first, so an absent option means no offset. On failure
// they may already hold parsed values, so callers must stop there.
bool ParsePlacement(const ResourceSpec& spec, i32* x, i32* y, std::string* error)
{
    *x = 0;
    *y = 0;
    if (spec.Option("at").empty())
        return true;
    if (std::sscanf(spec.Option("at").c_str(), "%d,%d", x, y) == 2 && *x >= 0 && *y >= 0)
        return true;
    *error = spec.where + ": at=X,Y places the picture";
    return false;
}

// A cel painted into a canvas of the placed size, at the placement point.
void PaintImage(const Image& image, Canvas* canvas, i32 dx, i32 dy)
{
    // Pixels are written straight into the surface's memory, so cairo has to flush pending drawing
    // first and be told of the change afterwards. Pixels are replaced, not blended, and nothing is
    // clipped: the image plus its offset must fit in the canvas.
    cairo_surface_t* surface = canvas->Surface();
    cairo_surface_flush(surface);
    u8* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (i32 y = 0; y < image.height; ++y) {
        u32* row = reinterpret_cast<u32*>(data + static_cast<size_t>(y + dy) * stride);
        const u8* in = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        for (i32 x = 0; x < image.width; ++x, in += 4) {
            const u32 a = in[3];
            // Cairo keeps colours multiplied by alpha, while the image holds them plain. Adding
            // 127 rounds to the nearest value: c = 3 with a = 128 gives 384 / 255, about 1.5,
            // stored as 2 instead of 1.
            auto pre = [a](u32 c) { return (c * a + 127) / 255; };
            row[x + dx] = (a << 24) | (pre(in[0]) << 16) | (pre(in[1]) << 8) | pre(in[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace

bool ColourOption(const ResourceSpec& spec, const Style& style, const std::string& key, const std::string& fallback,
                  Colour* colour, std::string* error)
{
    const std::string text = spec.Option(key, fallback);
    if (style.ParseColour(text, colour))
        return true;
    *error = spec.where + ": " + key + "=" + text + " is no colour of the style sheet";
    return false;
}

// Runs the "button" generator into a separate Rendered, then copies each plain cel into a larger
// canvas and draws the title on top. Nothing reaches out if the placement or the button fails.
bool LabelButtonArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    i32 px = 0, py = 0;
    if (!ParsePlacement(spec, &px, &py, error))
        return false;
    Rendered plain;
    if (!FindGenerator("button")(spec, style, &plain, error))
        return false;
    const std::string text = spec.Option("text");
    const double size = spec.Number("size", spec.height * 0.5);
    // One ink per cel, in cel order; the third is mixed 70% toward grey. Cels past the fourth
    // reuse the last ink.
    const Colour inks[4] = {style.Palette("ink"), style.Palette("ink"), Mix(style.Palette("ink"), {0.6, 0.6, 0.6}, 0.7),
                            style.Palette("ink")};
    for (size_t i = 0; i < plain.cels.size(); ++i) {
        Canvas canvas(spec.width + px, spec.height + py);
        PaintImage(plain.cels[i], &canvas, px, py);
        // The second cel's title moves one pixel right and down.
        const double shift = i == 1 ? 1 : 0;
        DrawText(canvas.Cr(), style, "label_bold", size, text, px + spec.width / 2.0 + shift,
                 py + spec.height / 2.0 + size * 0.36 + shift, inks[std::min<size_t>(i, 3)], false);
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = px > 0 || py > 0;
    return true;
}

bool EmblemArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Colour face, ink, rim;
    // Colours and placement are all settled before the first cel is drawn, so a bad option leaves
    // out without a partial set.
    if (!ColourOption(spec, style, "colour", "cream", &face, error) ||
        !ColourOption(spec, style, "ink", "ink", &ink, error) || !ColourOption(spec, style, "rim", "gold", &rim, error))
        return false;
    i32 px = 0, py = 0;
    if (!ParsePlacement(spec, &px, &py, error))
        return false;
    const bool disc = spec.Option("shape", "disc") == "disc";
    const i32 cels = static_cast<i32>(spec.Number("cels", 1));
    const std::string text = spec.Option("text");
    const double w = spec.width, h = spec.height;
    const double size = spec.Number("size", std::min(w, h) * 0.62);
    for (i32 cel = 0; cel < std::max(1, cels); ++cel) {
        // Only a count of exactly 2 has a faded cel. A count below 1 still yields one cel, in full
        // colours.
        const bool faded = cels == 2 && cel == 0;
        // A placed emblem is drawn in a canvas grown by its place, so the margins place it.
        Canvas canvas(spec.width + px, spec.height + py);
        cairo_t* cr = canvas.Cr();
        // After this shift the drawing below works in the badge's own coordinates, whatever its
        // placement.
        cairo_translate(cr, px, py);
        if (disc)
            cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 6.283185307179586);
        else
            RoundedRect(cr, 1, 1, w - 2, h - 2, std::min(6.0, h / 4));
        // The outline stays in the path whether or not it is filled, so the rim is stroked in both
        // cases.
        if (spec.Option("fill", "solid") != "none") {
            SetColour(cr, faded ? Mix(face, {0.6, 0.6, 0.6}, 0.5) : face);
            cairo_fill_preserve(cr);
        }
        cairo_set_line_width(cr, 2);
        SetColour(cr, faded ? Mix(rim, {0.5, 0.5, 0.5}, 0.6) : rim);
        cairo_stroke(cr);
        DrawText(cr, style, "label_bold", size, text, w / 2, h / 2 + size * 0.36,
                 faded ? Mix(ink, {0.7, 0.7, 0.7}, 0.65) : ink, false);
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = px > 0 || py > 0;
    return true;
}
