/*
 * Draws bitmap fonts with cairo, either as one picture per character or as a single sheet, and
 * writes the table that locates each glyph on such a sheet. ImageFont and GlyphSheet both build a
 * Lettering from the spec, stop if it left an error, then measure and draw through it. GlyphSheet
 * yields the picture for a TEX spec and the table for other types. Both come from SheetLayout, so
 * the rectangles fit the picture only when the two specs agree on face, size, width and height.
 */
#include "FontGenerators.h"

#include "veklib/platform/Resource.h"

#include <algorithm>
#include <cmath>

namespace {

// Cels 0 to 95 hold codes 32 to 127 and cels 96 to 190 hold codes 161 to 255, which makes 96 + 95.
constexpr i32 kImageFontCels = 191;
// Must stay 127 plus the length of kSheetSigns, since SheetCode indexes that array with glyph -
// 127.
constexpr i32 kSheetGlyphs = 137;
// What glyphs 127 to 136 of a sheet show: é ° • ® © ™ “ ” ‘ ’.
constexpr u32 kSheetSigns[10] = {0xE9, 0xB0, 0x2022, 0xAE, 0xA9, 0x2122, 0x201C, 0x201D, 0x2018, 0x2019};

// Handles codes up to 0xFFFF, in one to three bytes. 0xA9 becomes C2 A9, and 0x201C becomes E2 80
// 9C.
std::string Utf8(u32 code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// One face at one size, crisp at small sizes: hinted outlines, whole-pixel advances.
class Lettering {
public:
    // Failures are only reported through error, which must come in empty because the callers take
    // any text in it as a failure. Check it before measuring or drawing.
    Lettering(const ResourceSpec& spec, const Style& style, std::string* error)
    {
        m_face = StyleFontFace(style, spec.Option("face", "label"));
        m_size = spec.Number("size", 11);
        if (!m_face)
            *error = spec.where + ": the font of face=" + spec.Option("face", "label") + " cannot be read";
        if (!style.ParseColour(spec.Option("colour", "ink"), &m_colour))
            *error = spec.where + ": colour=" + spec.Option("colour", "ink") + " is no colour of the style sheet";
        const std::string shadow = spec.Option("shadow", "none");
        m_hasShadow = shadow != "none";
        if (m_hasShadow && !style.ParseColour(shadow, &m_shadow))
            *error = spec.where + ": shadow=" + shadow + " is no colour of the style sheet";
    }
    bool Ok() const { return m_face != nullptr; }

    // Advance, Baseline and Draw all go through here, so the measured sizes match what is drawn. A
    // new context starts with cairo's defaults and needs this first.
    void Select(cairo_t* cr) const
    {
        cairo_set_font_face(cr, m_face);
        cairo_set_font_size(cr, m_size);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_set_font_options(cr, options);
        // cairo keeps its own copy of the options, so they can be freed at once.
        cairo_font_options_destroy(options);
    }
    // The advance of a character in whole pixels; a blank's for code 0.
    i32 Advance(u32 code) const
    {
        // The tiny canvas only supplies a context to measure with; nothing is drawn on it.
        Canvas scratch(1, 1);
        Select(scratch.Cr());
        cairo_text_extents_t extents;
        cairo_text_extents(scratch.Cr(), Utf8(code ? code : ' ').c_str(), &extents);
        // At least 1, so that a character without an advance still gets a column.
        return std::max(1, static_cast<i32>(std::lround(extents.x_advance)));
    }
    // Where the base line lies in a glyph box of that height: the face's ascent and descent
    // centred in it.
    double Baseline(i32 height) const
    {
        Canvas scratch(1, 1);
        Select(scratch.Cr());
        cairo_font_extents_t extents;
        cairo_font_extents(scratch.Cr(), &extents);
        // Rounded to a whole pixel to keep the outlines crisp: height 16 with ascent 10 and
        // descent 3 gives 1.5 + 10 = 11.5, so 12.
        return std::round((height - (extents.ascent + extents.descent)) / 2 + extents.ascent);
    }
    void Draw(cairo_t* cr, u32 code, double x, double baseline) const
    {
        if (code == 0 || code == ' ')
            return;
        Select(cr);
        const std::string text = Utf8(code);
        // The shadow goes first, one pixel right and down, so that the character covers it.
        if (m_hasShadow) {
            SetColour(cr, m_shadow, 0.7);
            cairo_move_to(cr, x + 1, baseline + 1);
            cairo_show_text(cr, text.c_str());
        }
        SetColour(cr, m_colour);
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, text.c_str());
    }

private:
    cairo_font_face_t* m_face = nullptr;
    double m_size = 11;
    Colour m_colour;
    Colour m_shadow;
    bool m_hasShadow = false;
};

// Image-font cel c shows this character (127 draws as a blank).
u32 ImageFontCode(i32 cel)
{
    const u32 code = cel < 96 ? static_cast<u32>(32 + cel) : static_cast<u32>(161 + cel - 96);
    return code == 127 ? ' ' : code;
}

struct SheetGlyph {
    u32 code;  // 0 for the blank control codes
    i32 left, top, width;
};

u32 SheetCode(i32 glyph)
{
    if (glyph < 32)
        return 0;
    return glyph < 127 ? static_cast<u32>(glyph) : kSheetSigns[glyph - 127];
}

// Glyphs side by side with a free column between, in rows of the sheet's width with a free row
// between.
std::vector<SheetGlyph> SheetLayout(const Lettering& lettering, i32 rowWidth, i32 height, i32* sheetHeight)
{
    std::vector<SheetGlyph> glyphs;
    i32 x = 0, y = 0;
    for (i32 i = 0; i < kSheetGlyphs; ++i) {
        const u32 code = SheetCode(i);
        // Capped at the row width, so a glyph always fits on a fresh row and the first one never
        // wraps.
        const i32 width = std::min(lettering.Advance(code), rowWidth);
        // A glyph that ends exactly at the edge stays. With rows 256 wide and height 13, a glyph 8
        // wide at x = 250 would reach 258, so it moves to x = 0 and y is 14 more.
        if (x + width > rowWidth) {
            x = 0;
            y += height + 1;
        }
        glyphs.push_back({code, x, y, width});
        x += width + 1;
    }
    *sheetHeight = y + height;
    return glyphs;
}

// Low byte first, with anything above 16 bits dropped: 0x1234 is stored as 34 12.
void PutU16(std::vector<u8>& out, u32 value)
{
    out.push_back(static_cast<u8>(value));
    out.push_back(static_cast<u8>(value >> 8));
}

}  // namespace

bool ImageFont(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Lettering lettering(spec, style, error);
    if (!error->empty() || !lettering.Ok())
        return false;
    // A negative spacing overlaps the cels: they are that much wider, for the shadow.
    const i32 spacing = static_cast<i32>(spec.Number("spacing", 0));
    // With negative spacing the character starts one pixel in, leaving the first column free.
    const double origin = spacing < 0 ? 1 : 0;
    const double baseline = lettering.Baseline(spec.height);
    for (i32 cel = 0; cel < kImageFontCels; ++cel) {
        const u32 code = ImageFontCode(cel);
        // Spacing -1 turns an advance of 6 into a cel 7 wide, and spacing 1 into one 5 wide. The
        // spec's width is the upper limit.
        const i32 width = std::clamp(lettering.Advance(code) - spacing, 1, spec.width);
        Canvas canvas(width, spec.height);
        lettering.Draw(canvas.Cr(), code, origin, baseline);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool GlyphSheet(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Lettering lettering(spec, style, error);
    if (!error->empty() || !lettering.Ok())
        return false;
    i32 sheetHeight = 0;
    const std::vector<SheetGlyph> glyphs = SheetLayout(lettering, spec.width, spec.height, &sheetHeight);
    if (spec.type == kResourceTypeTEX) {
        Canvas canvas(spec.width, sheetHeight);
        // One base line serves the whole sheet; adding each glyph's top moves it to that glyph's
        // row.
        const double baseline = lettering.Baseline(spec.height);
        for (const SheetGlyph& glyph : glyphs)
            lettering.Draw(canvas.Cr(), glyph.code, glyph.left, glyph.top + baseline);
        out->cels.push_back(canvas.ToImage());
        return true;
    }
    const double sheet = spec.Number("sheet", 0);
    if (sheet < 1 || sheet > 65535) {
        *error = spec.where + ": sheet= must name the sheet picture, a number below 65536";
        return false;
    }
    // Six 16-bit values come first, then four for each glyph in glyph order: 12 + 137 * 8 = 1108
    // bytes.
    std::vector<u8>& record = out->bytes;
    PutU16(record, static_cast<u32>(sheet));
    PutU16(record, 0);  // width pad
    PutU16(record, 0);  // height pad
    // Passing through i16 keeps a negative spacing as two's complement, so -1 is stored as FF FF.
    PutU16(record, static_cast<u16>(static_cast<i16>(spec.Number("spacing", 0))));
    PutU16(record, static_cast<u32>(spec.Number("line", spec.height)));
    PutU16(record, static_cast<u32>(glyphs.size()));
    for (const SheetGlyph& glyph : glyphs) {
        // The order is top, left, bottom, right, with the last two inclusive, hence the - 1. A
        // glyph 8 wide and 13 high at left 0, top 14 gives 14, 0, 26, 7.
        PutU16(record, static_cast<u32>(glyph.top));
        PutU16(record, static_cast<u32>(glyph.left));
        PutU16(record, static_cast<u32>(glyph.top + spec.height - 1));
        PutU16(record, static_cast<u32>(glyph.left + glyph.width - 1));
    }
    return true;
}
