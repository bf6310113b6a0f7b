#include "OldMaidArt.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

Colour Hex(unsigned rgb) { return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0}; }

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, const Colour& fill)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, fill);
    cairo_fill(cr);
}

void StrokeRounded(cairo_t* cr, double x, double y, double w, double h, double r, const Colour& colour, double width)
{
    RoundedRect(cr, x, y, w, h, r);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Disc(cairo_t* cr, double x, double y, double r, const Colour& fill) { Ellipse(cr, x, y, r, r, fill); }

void Outline(cairo_t* cr, double x, double y, double rx, double ry, const Colour& fill, const Colour& line)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, line);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void Triangle(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3, const Colour& fill)
{
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
    SetColour(cr, fill);
    cairo_fill(cr);
}

// Two friendly eyes: white, a dark pupil looking a little up, a spark of light.
void Eyes(cairo_t* cr, double cx, double y, double gap, double r)
{
    for (double side : {-1.0, 1.0}) {
        const double x = cx + side * gap;
        Disc(cr, x, y, r, Hex(0xffffff));
        Disc(cr, x + 0.2, y - 0.2, r * 0.6, Hex(0x2b2117));
        Disc(cr, x + r * 0.25, y - r * 0.35, r * 0.22, Hex(0xffffff));
    }
}

void Smile(cairo_t* cr, double cx, double y, double w)
{
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, y - w * 0.5, w, kPi * 0.25, kPi * 0.75);
    SetColour(cr, Hex(0x2b2117));
    cairo_stroke(cr);
}

void Whiskers(cairo_t* cr, double cx, double y, double span)
{
    cairo_set_line_width(cr, 0.6);
    SetColour(cr, Hex(0x3a3028));
    for (double side : {-1.0, 1.0})
        for (double dy : {-1.5, 1.0}) {
            cairo_move_to(cr, cx + side * 3, y);
            cairo_line_to(cr, cx + side * span, y + dy * 1.4);
            cairo_stroke(cr);
        }
}

// One animal's face centred on (cx, cy), about 34 pixels across.
void DrawAnimal(cairo_t* cr, int animal, double cx, double cy)
{
    switch (animal) {
    case 0: {  // Cat
        const Colour fur = Hex(0xf0a040), dark = Hex(0xc06818);
        Triangle(cr, cx - 14, cy - 4, cx - 12, cy - 19, cx - 3, cy - 11, dark);
        Triangle(cr, cx + 14, cy - 4, cx + 12, cy - 19, cx + 3, cy - 11, dark);
        Triangle(cr, cx - 12, cy - 7, cx - 11, cy - 15, cx - 6, cy - 11, Hex(0xf7b8b0));
        Triangle(cr, cx + 12, cy - 7, cx + 11, cy - 15, cx + 6, cy - 11, Hex(0xf7b8b0));
        Outline(cr, cx, cy, 14, 12.5, fur, dark);
        Ellipse(cr, cx, cy + 5, 7, 5, Hex(0xfde2c0));
        Eyes(cr, cx, cy - 2, 5.5, 3.2);
        Triangle(cr, cx - 2, cy + 2.5, cx + 2, cy + 2.5, cx, cy + 4.5, Hex(0xe06a80));
        Smile(cr, cx, cy + 6.5, 2.6);
        Whiskers(cr, cx, cy + 4, 15);
        break;
    }
    case 1: {  // Cow
        const Colour white = Hex(0xfbf7ef), line = Hex(0x5a4a3a);
        Triangle(cr, cx - 9, cy - 11, cx - 13, cy - 19, cx - 5, cy - 13, Hex(0xe8d8a8));
        Triangle(cr, cx + 9, cy - 11, cx + 13, cy - 19, cx + 5, cy - 13, Hex(0xe8d8a8));
        Ellipse(cr, cx - 15, cy - 6, 5, 3, Hex(0x3a3030));
        Ellipse(cr, cx + 15, cy - 6, 5, 3, Hex(0x3a3030));
        Outline(cr, cx, cy, 12.5, 14, white, line);
        Ellipse(cr, cx - 6, cy - 8, 4, 3.5, Hex(0x3a3030));
        Ellipse(cr, cx + 7, cy - 3, 3, 2.5, Hex(0x3a3030));
        Eyes(cr, cx, cy - 3, 5, 3);
        Outline(cr, cx, cy + 7, 9, 5.5, Hex(0xf5b5b8), Hex(0xc07880));
        Disc(cr, cx - 3.5, cy + 7, 1.2, Hex(0x8a4850));
        Disc(cr, cx + 3.5, cy + 7, 1.2, Hex(0x8a4850));
        break;
    }
    case 2: {  // Dog
        const Colour fur = Hex(0xc8925a), ear = Hex(0x6e4526);
        Outline(cr, cx, cy, 13, 13, fur, Hex(0x7a5028));
        Ellipse(cr, cx - 13, cy + 1, 4.5, 10, ear);
        Ellipse(cr, cx + 13, cy + 1, 4.5, 10, ear);
        Ellipse(cr, cx + 5, cy - 3, 5, 4.5, Hex(0xf1dcc0));
        Ellipse(cr, cx, cy + 6, 7, 5, Hex(0xf1dcc0));
        Eyes(cr, cx, cy - 3, 5, 3);
        Ellipse(cr, cx, cy + 3, 3, 2.2, Hex(0x2b2117));
        Ellipse(cr, cx + 1, cy + 10, 2.2, 2.8, Hex(0xe86a78));
        Smile(cr, cx, cy + 7.5, 2.8);
        break;
    }
    case 3: {  // Duck
        const Colour yellow = Hex(0xffd84a);
        Ellipse(cr, cx, cy - 15, 2, 4, yellow);
        Outline(cr, cx, cy, 13.5, 13, yellow, Hex(0xc8a020));
        Eyes(cr, cx, cy - 4, 5.5, 3);
        Outline(cr, cx, cy + 5, 9, 3.8, Hex(0xff9a2a), Hex(0xc86a10));
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, cx - 7, cy + 5);
        cairo_line_to(cr, cx + 7, cy + 5);
        SetColour(cr, Hex(0xc86a10));
        cairo_stroke(cr);
        Disc(cr, cx - 9, cy + 1, 2, Hex(0xffb0a0));
        Disc(cr, cx + 9, cy + 1, 2, Hex(0xffb0a0));
        break;
    }
    case 4: {  // Goat
        const Colour fur = Hex(0xe4ddd2), horn = Hex(0x9a8a70);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, horn);
        cairo_move_to(cr, cx - 5, cy - 11);
        cairo_curve_to(cr, cx - 8, cy - 19, cx - 14, cy - 18, cx - 14, cy - 13);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + 5, cy - 11);
        cairo_curve_to(cr, cx + 8, cy - 19, cx + 14, cy - 18, cx + 14, cy - 13);
        cairo_stroke(cr);
        Ellipse(cr, cx - 13, cy - 4, 5, 2.5, Hex(0xcfc4b4));
        Ellipse(cr, cx + 13, cy - 4, 5, 2.5, Hex(0xcfc4b4));
        Outline(cr, cx, cy, 10.5, 14, fur, Hex(0x8a8070));
        Triangle(cr, cx - 4, cy + 11, cx + 4, cy + 11, cx, cy + 20, Hex(0xbcb2a2));
        Eyes(cr, cx, cy - 4, 4.5, 2.8);
        Ellipse(cr, cx, cy + 6, 5, 3.5, Hex(0xf0c8c0));
        Smile(cr, cx, cy + 9, 2.2);
        break;
    }
    case 5: {  // Horse
        const Colour coat = Hex(0xa8683a), mane = Hex(0x4a2a18);
        Triangle(cr, cx - 8, cy - 10, cx - 7, cy - 20, cx - 2, cy - 13, coat);
        Triangle(cr, cx + 8, cy - 10, cx + 7, cy - 20, cx + 2, cy - 13, coat);
        Outline(cr, cx, cy + 1, 10, 16, coat, Hex(0x6a3a1a));
        Ellipse(cr, cx, cy - 13, 6, 4, mane);
        Ellipse(cr, cx - 3, cy - 10, 3, 4, mane);
        Ellipse(cr, cx, cy + 10, 8, 6.5, Hex(0xe0b890));
        Disc(cr, cx - 3.2, cy + 10, 1.3, Hex(0x4a2a18));
        Disc(cr, cx + 3.2, cy + 10, 1.3, Hex(0x4a2a18));
        Eyes(cr, cx, cy - 3, 5.5, 2.8);
        Ellipse(cr, cx, cy - 8, 1.5, 1, Hex(0xfbf0e0));
        break;
    }
    case 6: {  // Mouse
        const Colour fur = Hex(0xb0aeb8);
        Outline(cr, cx - 11, cy - 10, 7.5, 7.5, fur, Hex(0x7a7888));
        Outline(cr, cx + 11, cy - 10, 7.5, 7.5, fur, Hex(0x7a7888));
        Disc(cr, cx - 11, cy - 10, 4.8, Hex(0xf5b8c0));
        Disc(cr, cx + 11, cy - 10, 4.8, Hex(0xf5b8c0));
        Outline(cr, cx, cy + 1, 11.5, 11, fur, Hex(0x7a7888));
        Eyes(cr, cx, cy - 1, 4.5, 2.8);
        Disc(cr, cx, cy + 5, 2, Hex(0xe86a88));
        Smile(cr, cx, cy + 8.5, 2);
        Whiskers(cr, cx, cy + 5, 15);
        break;
    }
    case 7: {  // Pig
        const Colour pink = Hex(0xf7a8b8), line = Hex(0xc86a80);
        Triangle(cr, cx - 13, cy - 6, cx - 12, cy - 17, cx - 4, cy - 11, Hex(0xee8aa0));
        Triangle(cr, cx + 13, cy - 6, cx + 12, cy - 17, cx + 4, cy - 11, Hex(0xee8aa0));
        Outline(cr, cx, cy, 14, 13, pink, line);
        Eyes(cr, cx, cy - 4, 5.5, 2.8);
        Outline(cr, cx, cy + 4, 6, 4.2, Hex(0xfbc0cc), line);
        Ellipse(cr, cx - 2.2, cy + 4, 1.1, 1.7, Hex(0xa04860));
        Ellipse(cr, cx + 2.2, cy + 4, 1.1, 1.7, Hex(0xa04860));
        Smile(cr, cx, cy + 10, 2.6);
        Disc(cr, cx - 10, cy + 3, 2.2, Hex(0xff8898));
        Disc(cr, cx + 10, cy + 3, 2.2, Hex(0xff8898));
        break;
    }
    case 8: {  // Rooster
        const Colour red = Hex(0xe03a2a);
        Disc(cr, cx - 5, cy - 13, 3.5, red);
        Disc(cr, cx, cy - 15, 4, red);
        Disc(cr, cx + 5, cy - 13, 3.5, red);
        Outline(cr, cx, cy, 12, 12.5, Hex(0xfffaf0), Hex(0xb0a490));
        Eyes(cr, cx, cy - 3, 5, 2.8);
        Triangle(cr, cx - 4, cy + 2, cx + 4, cy + 2, cx, cy + 8, Hex(0xffb020));
        Ellipse(cr, cx, cy + 11, 2.5, 3.5, red);
        Ellipse(cr, cx + 9, cy + 9, 4, 2, Hex(0x3a7a5a));
        Ellipse(cr, cx - 9, cy + 9, 4, 2, Hex(0xc8782a));
        break;
    }
    default: {  // Sheep
        const Colour wool = Hex(0xfffdf6), line = Hex(0xc8c0b0);
        for (int i = 0; i < 10; ++i) {
            const double a = i * 2 * kPi / 10;
            Outline(cr, cx + 13 * std::cos(a), cy - 1 + 12.5 * std::sin(a), 5.5, 5.5, wool, line);
        }
        Disc(cr, cx, cy - 1, 13, wool);
        Ellipse(cr, cx - 11, cy + 1, 4.5, 2.4, Hex(0x4a4048));
        Ellipse(cr, cx + 11, cy + 1, 4.5, 2.4, Hex(0x4a4048));
        Outline(cr, cx, cy + 2, 8, 10, Hex(0x5a5058), Hex(0x3a3038));
        Disc(cr, cx - 5, cy - 9, 3.5, wool);
        Disc(cr, cx, cy - 10, 4, wool);
        Disc(cr, cx + 5, cy - 9, 3.5, wool);
        Eyes(cr, cx, cy, 3.6, 2.6);
        Ellipse(cr, cx, cy + 7, 2, 1.3, Hex(0x2b2117));
        break;
    }
    }
}

const char* const kAnimalNames[10] = {"Cat", "Cow", "Dog", "Duck", "Goat", "Horse", "Mouse", "Pig", "Rooster", "Sheep"};
const unsigned kBadgeColours[10] = {0xe07a20, 0x3a3030, 0x8a5a2a, 0xe0b020, 0x8a8070,
                                    0x7a3a1a, 0x6a6878, 0xe06a88, 0xd03020, 0x4a90b0};

// The cream stock every card of the animal deck is printed on; the frame in the given colour.
void CardStock(cairo_t* cr, const Style& style, double w, double h, const Colour& frame)
{
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 4);
    SetVerticalGradient(cr, 0, h, Lighter(style.Palette("cream"), 0.5), style.Palette("cream"));
    cairo_fill_preserve(cr);
    SetColour(cr, style.Palette("ink"), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    StrokeRounded(cr, 3, 3, w - 6, h - 6, 3, frame, 1);
}

// The card's name at the foot and its initial in a badge at the top left, where a fanned hand
// leaves the card showing.
void CardLabels(cairo_t* cr, const Style& style, double w, double h, const std::string& name, const Colour& badge)
{
    RoundedRect(cr, 5, h - 17, w - 10, 12, 3);
    SetColour(cr, badge);
    cairo_fill(cr);
    DrawText(cr, style, "small", name.size() > 5 ? 8.5 : 9.5, name, w / 2, h - 8, style.Palette("cream"), false);
    Disc(cr, 11, 11, 7, badge);
    DrawText(cr, style, "label", 10, name.substr(0, 1), 11, 14.5, style.Palette("cream"), false);
}

void Star(cairo_t* cr, double x, double y, double r, const Colour& colour)
{
    cairo_move_to(cr, x, y - r);
    for (int i = 1; i < 8; ++i) {
        const double a = i * kPi / 4 - kPi / 2;
        const double rr = i % 2 ? r * 0.3 : r;
        cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// The troll: a round green head, pointy ears, a potato nose, a tuft of orange hair and a grin.
// face 0 grins, 1 sticks its tongue out, 2 winks; scale 1 fits a card.
void DrawTroll(cairo_t* cr, double cx, double cy, double scale, int face)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    const Colour skin = Hex(0x7cc25a), line = Hex(0x3a7a2a), hair = Hex(0xff7a2a);
    Triangle(cr, -12, -3, -21, -10, -11, -9, skin);
    Triangle(cr, 12, -3, 21, -10, 11, -9, skin);
    for (int i = -2; i <= 2; ++i)
        Triangle(cr, i * 3.0 - 2.5, -11, i * 3.0 + 2.5, -11, i * 4.0, -20 - (i == 0 ? 3 : 0), hair);
    Outline(cr, 0, 0, 13, 12, skin, line);
    // Eyes: one winks on the third face.
    for (double side : {-1.0, 1.0}) {
        if (face == 2 && side > 0) {
            cairo_set_line_width(cr, 1.2);
            cairo_arc(cr, side * 5, -3, 2.5, kPi * 1.1, kPi * 1.9);
            SetColour(cr, Hex(0x2b2117));
            cairo_stroke(cr);
            continue;
        }
        Disc(cr, side * 5, -4, 3.4, Hex(0xffffff));
        Disc(cr, side * 5 + 0.5, -3.5, 1.8, Hex(0x2b2117));
        Disc(cr, side * 5 + 1, -4.5, 0.6, Hex(0xffffff));
    }
    Ellipse(cr, 0, 2, 4.5, 3.8, Hex(0x5aa03a));
    Disc(cr, 1, 1, 1.2, Hex(0xa8e090));
    // The grin with one tooth.
    cairo_arc(cr, 0, 4, 7, kPi * 0.15, kPi * 0.85);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x6a1a20));
    cairo_fill(cr);
    cairo_rectangle(cr, -2.5, 5, 2.5, 2.5);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
    if (face == 1)
        Ellipse(cr, 1.5, 10, 3, 3.5, Hex(0xf06a80));
    Disc(cr, -9, 3, 2, Hex(0xb0e080));
    Disc(cr, 9, 3, 2, Hex(0xb0e080));
    cairo_restore(cr);
}

bool NeedCels(const ResourceSpec& spec, int* cels, std::string* error)
{
    *cels = static_cast<int>(spec.Number("cels", 8));
    if (*cels < 1 || *cels > 32) {
        *error = spec.where + ": cels must be 1 to 32";
        return false;
    }
    return true;
}

}  // namespace

bool AnimalCards(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    for (int animal = 0; animal < 10; ++animal) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        const Colour badge = Hex(kBadgeColours[animal]);
        CardStock(cr, style, w, h, Mix(badge, style.Palette("cream"), 0.4));
        Ellipse(cr, w / 2, h * 0.43, w * 0.4, h * 0.26, Mix(badge, Hex(0xffffff), 0.85));
        DrawAnimal(cr, animal, w / 2, h * 0.43 + 1);
        CardLabels(cr, style, w, h, kAnimalNames[animal], badge);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool TrollCard(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const Colour badge = Hex(0x3a8a2a);
    CardStock(cr, style, w, h, Mix(badge, style.Palette("cream"), 0.3));
    Ellipse(cr, w / 2, h * 0.43, w * 0.4, h * 0.27, Hex(0xdff2c8));
    for (int i = 0; i < 6; ++i)
        Star(cr, w / 2 + 19 * std::cos(i * kPi / 3), h * 0.43 + 17 * std::sin(i * kPi / 3), 2.2, style.Palette("gold"));
    DrawTroll(cr, w / 2, h * 0.45, 1.0, 0);
    CardLabels(cr, style, w, h, "Troll", badge);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool AnimalBack(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    CardStock(cr, style, w, h, style.Palette("cream"));
    RoundedRect(cr, 3, 3, w - 6, h - 6, 3);
    SetVerticalGradient(cr, 3, h - 6, Hex(0x3a7a9a), Hex(0x24506a));
    cairo_fill(cr);
    StrokeRounded(cr, 5.5, 5.5, w - 11, h - 11, 2, style.Palette("gold_light"), 1);
    // Paw prints in rows.
    const Colour paw = Hex(0x6aa8c4);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            const double x = 13 + col * 14 + (row % 2) * 7, y = 14 + row * 13;
            if (x > w - 8)
                continue;
            Ellipse(cr, x, y + 2, 3, 2.5, paw);
            for (int t = -1; t <= 1; ++t)
                Disc(cr, x + t * 2.6, y - 2 - (t == 0 ? 1 : 0), 1.2, paw);
        }
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool CardGlow(const ResourceSpec& spec, const Style&, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    StrokeRounded(cr, 2, 2, w - 4, h - 4, 4, Hex(0xffc830), 4);
    StrokeRounded(cr, 1, 1, w - 2, h - 2, 5, Hex(0xfff8d0), 1.5);
    StrokeRounded(cr, 4.5, 4.5, w - 9, h - 9, 3, Hex(0xb07810), 1);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool HintSwitch(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    for (int cel = 0; cel < 4; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        const bool on = cel != 1, pressed = cel == 2, blink = cel == 3;
        RoundedRect(cr, 1, 1, w - 2, h - 2, 8);
        SetVerticalGradient(cr, 0, h, pressed ? style.Palette("wood_dark") : style.Palette("wood_light"),
                            style.Palette("wood_dark"));
        cairo_fill_preserve(cr);
        SetColour(cr, style.Palette("gold"));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The bulb: lit, dark, or shining brighter.
        const double bx = w / 2, by = h * 0.42, r = h * 0.24;
        if (on) {
            const Colour ray = blink ? Hex(0xfff8c0) : style.Palette("gold_light");
            cairo_set_line_width(cr, blink ? 2 : 1.3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            SetColour(cr, ray);
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                const double r1 = r + 2, r2 = r + (blink ? 7 : 5);
                cairo_move_to(cr, bx + r1 * std::cos(a), by + r1 * std::sin(a));
                cairo_line_to(cr, bx + r2 * std::cos(a), by + r2 * std::sin(a));
                cairo_stroke(cr);
            }
        }
        Disc(cr, bx, by, r, on ? (blink ? Hex(0xfffbe0) : Hex(0xffe060)) : Hex(0x8a8478));
        cairo_rectangle(cr, bx - r * 0.5, by + r * 0.8, r, r * 0.7);
        SetColour(cr, Hex(0xb0b0b8));
        cairo_fill(cr);
        DrawText(cr, style, "label", r * 1.3, "?", bx, by + r * 0.45, on ? style.Palette("wood_dark") : Hex(0xd8d0c0),
                 false);
        DrawText(cr, style, "small", 9, on ? "Help on" : "Help off", w / 2, h - 4, style.Palette("cream"), false);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool Sparkles(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    int cels = 0;
    if (!NeedCels(spec, &cels, error))
        return false;
    const double w = spec.width, h = spec.height;
    // Each star has its place and its moment of brightest shine.
    struct Spark {
        double x, y, peak, size;
    };
    const Spark sparks[] = {{0.2, 0.2, 0.2, 7}, {0.8, 0.25, 0.35, 6}, {0.5, 0.5, 0.5, 9}, {0.25, 0.75, 0.6, 6},
                            {0.78, 0.8, 0.45, 7}, {0.55, 0.15, 0.7, 5}, {0.15, 0.5, 0.8, 5}, {0.85, 0.55, 0.3, 5}};
    for (int cel = 0; cel < cels; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        const double t = cels > 1 ? static_cast<double>(cel) / (cels - 1) : 0.5;
        for (const Spark& s : sparks) {
            const double shine = std::max(0.0, 1.0 - std::fabs(t - s.peak) * 3.0);
            if (shine <= 0.05)
                continue;
            Star(cr, s.x * w, s.y * h, s.size * (0.5 + shine), style.Palette("gold_light"));
            Star(cr, s.x * w, s.y * h, s.size * 0.45 * (0.5 + shine), Hex(0xffffff));
        }
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool TrollChange(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    const bool mirrored = spec.Option("mirrored", "0") == "1";
    for (int cel = 0; cel < 9; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        if (mirrored) {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        if (cel < 6) {
            // The puff grows to cover the character, then thins out.
            const double grow = cel <= 3 ? (cel + 1) / 4.0 : 1.0 - (cel - 3) * 0.25;
            const Colour puff = Hex(0xe8f4ff), edge = Hex(0xa8c8e8);
            for (int i = 0; i < 9; ++i) {
                const double a = i * 2 * kPi / 9 + cel * 0.3;
                const double x = w / 2 + std::cos(a) * w * 0.28 * grow, y = h / 2 + std::sin(a) * h * 0.26 * grow;
                Outline(cr, x, y, 14 * grow + 4, 12 * grow + 4, puff, edge);
            }
            Disc(cr, w / 2, h / 2, 22 * grow + 4, puff);
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3 + cel * 0.6;
                Star(cr, w / 2 + std::cos(a) * w * 0.38 * grow, h / 2 + std::sin(a) * h * 0.36 * grow, 5,
                     style.Palette("gold_light"));
            }
        } else {
            // The troll, head and shoulders in a brown jerkin, pulling a face.
            RoundedRect(cr, w / 2 - 30, h - 22, 60, 26, 12);
            SetColour(cr, Hex(0x8a5a2a));
            cairo_fill(cr);
            Disc(cr, w / 2, h - 14, 3, style.Palette("gold"));
            DrawTroll(cr, w / 2, h * 0.45, 2.2, cel - 6);
        }
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

bool NamePlate(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    const double w = spec.width, h = spec.height;
    const bool lit = spec.Option("lit", "0") == "1";
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    if (lit) {
        RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 9);
        SetColour(cr, style.Palette("gold_light"));
        cairo_fill(cr);
    }
    RoundedRect(cr, 2.5, 2.5, w - 5, h - 5, 7);
    SetVerticalGradient(cr, 0, h, lit ? Hex(0x6aa84a) : Hex(0x4a8a3a), lit ? Hex(0x3a7a2a) : Hex(0x2a5a22));
    cairo_fill_preserve(cr);
    SetColour(cr, style.Palette("gold"));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, 6, 5, w - 12, h - 10, 4);
    SetColour(cr, lit ? Lighter(style.Palette("cream"), 0.4) : style.Palette("cream"));
    cairo_fill(cr);
    out->cels.push_back(canvas.ToImage());
    return true;
}
