/*
 * Draws the main screen's buttons, glows, panel and slides, and the credits and farewell pictures.
 * The main screen's pictures share one set of layout constants and are drawn at their screen
 * positions on canvases of the line's size, then flagged so that margins carry the placement; that
 * is what makes separately drawn cels line up. ButtonBox gives the buttons and their glows the
 * same rectangles. List options are split and counted before drawing. The slides and the farewell
 * picture both fan out cards with DrawSimpleCard, which draws about the current origin.
 */
#include "ScreenArt.h"

#include <cmath>
#include <sstream>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The main screen's layout, shared by its pictures.
constexpr int kGameButtons = 18;
// With 18 games this makes three columns.
constexpr int kRows = 6;
// The grid ends at x = 28 + 3 * 120 + 2 * 8 = 404, short of the panel at 416, and at y = 176 + 6 *
// 36 + 5 * 7 = 427, above the caption's baseline at 448. Changing a size or gap here means
// checking both again.
constexpr double kGridX = 28, kGridY = 176, kButtonW = 120, kButtonH = 36, kGapX = 8, kGapY = 7;
constexpr double kPanelX = 416, kPanelY = 166, kPanelW = 200, kPanelH = 284;
// The slide window is inset 12 from the panel's left, top and right sides.
constexpr double kSlideX = 428, kSlideY = 178, kSlideW = 176, kSlideH = 128;
// The big buttons share the slide window's left edge and width and follow it at gaps of 12: 178 +
// 128 + 12 = 318, then 318 + 50 + 12 = 380.
constexpr double kBigX = 428, kBigW = 176, kBigH = 50, kOnlineY = 318, kFaceMakerY = 380;
constexpr double kCaptionY = 448;

// A rectangle in main screen coordinates, with x, y at its top left corner.
struct Box {
    double x, y, w, h;
};

// Button i of the main screen: the games first, then online play and the face maker.
Box ButtonBox(int i)
{
    // Games fill the grid column by column, and the integer division picks the column. Button 7 is
    // in column 1, row 1, at x = 28 + 128 = 156 and y = 176 + 43 = 219.
    if (i < kGameButtons)
        return {kGridX + (i / kRows) * (kButtonW + kGapX), kGridY + (i % kRows) * (kButtonH + kGapY), kButtonW,
                kButtonH};
    return {kBigX, i == kGameButtons ? kOnlineY : kFaceMakerY, kBigW, kBigH};
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    // getline yields empty pieces between separators but none after a final one: "a||b" gives
    // three parts, "a|b|" two, and an empty text none.
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

bool Numbers(const ResourceSpec& spec, const std::string& key, size_t count, std::vector<int>* out,
             std::string* error)
{
    out->clear();
    // atoi reads a piece that does not start with a number as 0, so the check below concerns the
    // count alone.
    for (const std::string& part : Split(spec.Option(key), ','))
        out->push_back(std::atoi(part.c_str()));
    if (out->size() != count) {
        *error = spec.where + ": " + key + " needs " + std::to_string(count) + " numbers";
        return false;
    }
    return true;
}

// Gives the suit symbol as UTF-8. Any letter but S, H and D falls through to clubs; MainButtons
// and Slideshow refuse other letters before they draw.
const char* SuitGlyph(char suit)
{
    switch (suit) {
    case 'S':
        return "\xE2\x99\xA0";
    case 'H':
        return "\xE2\x99\xA5";
    case 'D':
        return "\xE2\x99\xA6";
    default:
        return "\xE2\x99\xA3";
    }
}

Colour SuitColour(const Style& style, char suit)
{
    return suit == 'H' || suit == 'D' ? style.Palette("red") : style.Palette("ink");
}

// The width of a text in a font role at a size.
double TextAdvance(cairo_t* cr, const Style& style, const std::string& role, double size, const std::string& text)
{
    // Without a font face the text measures 0.
    cairo_font_face_t* face = StyleFontFace(style, role);
    if (!face)
        return 0;
    // The save and restore keep the measuring font from leaking into later drawing on the same
    // context.
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_restore(cr);
    // The advance, not the inked width, so spaces at the ends count too.
    return extents.x_advance;
}

// The game buttons' labels, all in one size; room for the label right of the suit mark.
constexpr double kLabelSize = 13, kLabelLeft = 28, kLabelRight = 7;
// 120 - 28 - 7 = 85 pixels, the limit MainButtons holds each game's label to.
constexpr double kLabelWidth = kButtonW - kLabelLeft - kLabelRight;

// A plaque with a suit mark and its name; hover is brighter with a gold glow.
void DrawGameButton(cairo_t* cr, const Style& style, const Box& b, const std::string& name, char suit, bool hover)
{
    const Colour cream = style.Palette("cream"), gold = style.Palette("gold"), wood = style.Palette("wood_dark");
    const double r = style.Number("radii", "button", 7);
    // Painted back to front: shadow, rim, face, then the inner line. Each layer is inset from the
    // one before with a smaller radius, so the rim stays visible as a border around the face.
    RoundedRect(cr, b.x + 1, b.y + 2, b.w, b.h, r);
    SetColour(cr, style.Palette("shadow"), 0.45);
    cairo_fill(cr);
    RoundedRect(cr, b.x, b.y, b.w, b.h, r);
    SetColour(cr, hover ? Darker(gold, 0.2) : wood);
    cairo_fill(cr);
    RoundedRect(cr, b.x + 1.5, b.y + 1.5, b.w - 3, b.h - 3, r - 1);
    SetVerticalGradient(cr, b.y, b.h, hover ? Lighter(cream, 0.6) : Lighter(cream, 0.3),
             hover ? Mix(cream, style.Palette("gold_light"), 0.6) : Mix(cream, gold, 0.35));
    cairo_fill(cr);
    cairo_set_line_width(cr, hover ? 2 : 1);
    SetColour(cr, hover ? style.Palette("gold_light") : gold, 0.9);
    RoundedRect(cr, b.x + 4, b.y + 4, b.w - 8, b.h - 8, r - 3);
    cairo_stroke(cr);
    DrawText(cr, style, "label", 17, SuitGlyph(suit), b.x + 17, b.y + b.h / 2 + 6, SuitColour(style, suit), false);
    // Centred in the label's room, not on the button: 28 + 85 / 2 = 70.5 from the left edge, which
    // keeps it clear of the suit mark.
    DrawText(cr, style, "label_bold", kLabelSize, name, b.x + kLabelLeft + kLabelWidth / 2, b.y + b.h / 2 + 4.5,
             hover ? style.Palette("red") : style.Palette("ink"), false);
}

// Online play and the face maker: a round-ended plaque with an emblem; only its shape is hit.
void DrawBigButton(cairo_t* cr, const Style& style, const Box& b, const std::string& name, bool faceMaker,
                   bool hover)
{
    const Colour gold = style.Palette("gold"), red = style.Palette("red");
    // Half the height as the radius makes the ends half circles; with a height of 50 it is 25.
    const double r = b.h / 2;
    RoundedRect(cr, b.x + 1, b.y + 2, b.w, b.h, r);
    SetColour(cr, style.Palette("shadow"), 0.5);
    cairo_fill(cr);
    RoundedRect(cr, b.x, b.y, b.w, b.h, r);
    SetColour(cr, hover ? style.Palette("gold_light") : gold);
    cairo_fill(cr);
    RoundedRect(cr, b.x + 2, b.y + 2, b.w - 4, b.h - 4, r - 2);
    SetVerticalGradient(cr, b.y, b.h, hover ? Lighter(red, 0.35) : Lighter(red, 0.12), hover ? red : Darker(red, 0.35));
    cairo_fill(cr);
    // The emblem in a cream disc at the left end.
    const double cx = b.x + r, cy = b.y + r, er = r - 7;
    cairo_arc(cr, cx, cy, er, 0, 2 * kPi);
    SetColour(cr, style.Palette("cream"));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, style.Palette("ink"));
    if (faceMaker) {
        cairo_arc(cr, cx - er * 0.35, cy - er * 0.2, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_arc(cr, cx + er * 0.35, cy - er * 0.2, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
        // With y growing downward, the arc from 0.2 to 0.8 pi passes through the bottom, which
        // makes it a smile. The fills before it emptied the path, so no line joins it to the eyes.
        cairo_arc(cr, cx, cy + er * 0.05, er * 0.5, 0.2 * kPi, 0.8 * kPi);
        cairo_stroke(cr);
    } else {
        cairo_arc(cr, cx, cy, er * 0.8, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Squeezes the circle to the globe's inner meridian. The restore comes before the stroke
        // so that the pen is not squeezed as well.
        cairo_scale(cr, 0.4, 1);
        cairo_arc(cr, 0, 0, er * 0.8, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - er * 0.8, cy);
        cairo_line_to(cr, cx + er * 0.8, cy);
        cairo_stroke(cr);
    }
    // The name is centred in what the disc end leaves free, moved 4 left: for a 176x50 button that
    // is 46 + 63 = 109 from the left edge.
    DrawText(cr, style, "title", 16, name, b.x + 2 * r - 4 + (b.w - 2 * r) / 2, cy + 6,
             hover ? style.Palette("cream") : style.Palette("gold_light"), true);
}

// Stacks six translucent rounded boxes, each one pixel smaller than the last. The outermost pixel
// is covered once, at 0.16, while the button's own area is covered six times, which builds up to 1
// - 0.84^6, about 0.65. The result is a soft edge without a blur.
void Glow(cairo_t* cr, const Style& style, const Box& b, double radius)
{
    for (int ring = 6; ring >= 1; --ring) {
        RoundedRect(cr, b.x - ring, b.y - ring, b.w + 2 * ring, b.h + 2 * ring, radius + ring);
        SetColour(cr, style.Palette("gold_light"), 0.16);
        cairo_fill(cr);
    }
}

}  // namespace

// Draws the card centred on the origin, so that a caller can translate and rotate the context
// first and place it in a fan. Type sizes and the corner radius follow the width, and text
// positions follow the width and height, so one routine serves cards of different sizes. The
// shadow is drawn inside the same transform and turns with the card.
void DrawSimpleCard(cairo_t* cr, const Style& style, double width, double height, const std::string& rank,
                    char suit)
{
    const double x = -width / 2, y = -height / 2, r = width * 0.12;
    RoundedRect(cr, x + 1, y + 1.5, width, height, r);
    SetColour(cr, style.Palette("shadow"), 0.35);
    cairo_fill(cr);
    RoundedRect(cr, x, y, width, height, r);
    SetColour(cr, Lighter(style.Palette("cream"), 0.7));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, style.Palette("cream_dark"));
    cairo_stroke(cr);
    const Colour ink = SuitColour(style, suit);
    DrawText(cr, style, "label_bold", width * 0.26, rank, x + width * 0.17, y + height * 0.2, ink, false);
    DrawText(cr, style, "label", width * 0.24, SuitGlyph(suit), x + width * 0.17, y + height * 0.38, ink, false);
    DrawText(cr, style, "label", width * 0.62, SuitGlyph(suit), 0, height * 0.2, ink, false);
}

bool MainButtons(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::vector<std::string> names = Split(spec.Option("names"), '|');
    std::vector<int> cels;
    if (names.size() != kGameButtons + 2) {
        *error = spec.where + ": names needs " + std::to_string(kGameButtons + 2) + " names";
        return false;
    }
    // cels[i] is the number of button i's normal cel; its hover cel is the next one.
    if (!Numbers(spec, "cels", names.size(), &cels, error))
        return false;
    // Each game's suit mark, that of its own art.
    const std::string suits = spec.Option("suits");
    // The letters pair with the first 18 names by position; the two big buttons have emblems
    // instead of suits.
    if (suits.size() != kGameButtons || suits.find_first_not_of("SHDC") != std::string::npos) {
        *error = spec.where + ": suits needs one of S, H, D, C for each of the " + std::to_string(kGameButtons) +
                 " games";
        return false;
    }
    std::vector<Image> placed(2 * names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // A filled image marks a number already taken. With 20 names there are 40 places, so 38 is
        // the highest start accepted, which leaves 39 for its hover cel. The negative test must
        // come before the cast to size_t.
        if (cels[i] < 0 || static_cast<size_t>(cels[i]) + 1 >= placed.size() || !placed[cels[i]].rgba.empty()) {
            *error = spec.where + ": cels must give each button two cels of its own";
            return false;
        }
        if (i < kGameButtons) {
            // A one-pixel canvas serves just to give the measurement a cairo context.
            Canvas probe(1, 1);
            if (TextAdvance(probe.Cr(), style, "label_bold", kLabelSize, names[i]) > kLabelWidth) {
                *error = spec.where + ": the label \"" + names[i] + "\" is too long for its button";
                return false;
            }
        }
        for (int hover = 0; hover < 2; ++hover) {
            // The canvas has the full size given by the line although one button is drawn on it,
            // because the empty space around the button holds its position.
            Canvas canvas(spec.width, spec.height);
            const Box box = ButtonBox(static_cast<int>(i));
            if (i < kGameButtons)
                DrawGameButton(canvas.Cr(), style, box, names[i], suits[i], hover != 0);
            else
                DrawBigButton(canvas.Cr(), style, box, names[i], i == kGameButtons + 1, hover != 0);
            placed[cels[i] + hover] = canvas.ToImage();
        }
    }
    // Handed over only after every button succeeded, so an error leaves out->cels as it was.
    out->cels = std::move(placed);
    out->placedByMargins = true;
    return true;
}

bool MainHighlight(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    // groups[i] is the number of the cel in which button i glows; buttons with the same number
    // light up together.
    std::vector<int> groups;
    if (!Numbers(spec, "groups", kGameButtons + 2, &groups, error))
        return false;
    const std::vector<std::string> captions = Split(spec.Option("captions"), '|');
    int count = 0;
    // The highest group number decides how many cels there are: a highest number of 4 makes five.
    // A number that no button uses still gets its cel, without a glow, and a negative one keeps
    // its button dark in all of them.
    for (int g : groups)
        count = std::max(count, g + 1);
    for (int cel = 0; cel < count; ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i] == cel) {
                const Box box = ButtonBox(static_cast<int>(i));
                // The glow takes the corner radius of the button it surrounds, so that both
                // outlines match.
                Glow(cr, style, box, i < kGameButtons ? style.Number("radii", "button", 7) : box.h / 2);
            }
        // Captions go by cel number and may be fewer than the cels or empty. They are centred
        // under the three columns, at 28 + (360 + 16) / 2 = 216.
        if (static_cast<size_t>(cel) < captions.size() && !captions[cel].empty())
            DrawText(cr, style, "label", 14, captions[cel], kGridX + (3 * kButtonW + 2 * kGapX) / 2, kCaptionY,
                     style.Palette("gold_light"), true);
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = true;
    return true;
}

bool MainPanel(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const double r = style.Number("radii", "panel", 10);
    RoundedRect(cr, kPanelX + 2, kPanelY + 3, kPanelW, kPanelH, r);
    SetColour(cr, style.Palette("shadow"), 0.4);
    cairo_fill(cr);
    RoundedRect(cr, kPanelX, kPanelY, kPanelW, kPanelH, r);
    FillWoodFrame(cr, style, spec.width, spec.height, 8, spec.number);
    RoundedRect(cr, kPanelX + 6, kPanelY + 6, kPanelW - 12, kPanelH - 12, r - 4);
    SetVerticalGradient(cr, kPanelY, kPanelH, style.Palette("felt_dark"), Darker(style.Palette("felt_dark"), 0.35));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, style.Palette("gold"), 0.9);
    RoundedRect(cr, kPanelX + 6.5, kPanelY + 6.5, kPanelW - 13, kPanelH - 13, r - 4);
    cairo_stroke(cr);
    // The slideshow's frame.
    RoundedRect(cr, kSlideX - 3, kSlideY - 3, kSlideW + 6, kSlideH + 6, 5);
    // Filled as a solid plate 3 pixels larger than the slide window on each side. A slide shown
    // over it leaves those 3 pixels as a rim.
    SetColour(cr, style.Palette("gold"));
    cairo_fill(cr);
    out->cels.push_back(canvas.ToImage());
    out->placedByMargins = true;
    return true;
}

bool Slideshow(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string suits = spec.Option("suits", "SHDC");
    const std::vector<std::string> felts = {"felt", "felt_blue", "felt_burgundy", "felt_teal", "felt_purple"};
    // The number of letters is also the number of slides, so an empty list is refused.
    if (suits.empty() || suits.find_first_not_of("SHDC") != std::string::npos) {
        *error = spec.where + ": suits=letters of SHDC";
        return false;
    }
    const std::vector<std::string> ranks = {"10", "J", "Q", "K", "A"};
    for (size_t cel = 0; cel < suits.size(); ++cel) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        cairo_rectangle(cr, kSlideX, kSlideY, kSlideW, kSlideH);
        // Keeps the felt and the cards inside the window; the fan may reach past its edges and is
        // cut there.
        cairo_clip(cr);
        // Felt colours repeat after five slides.
        const Colour base = style.Palette(felts[cel % felts.size()]);
        cairo_surface_t* felt = MakeFeltTexture(style, static_cast<i32>(kSlideW), static_cast<i32>(kSlideH), base,
                                                static_cast<u32>(spec.number + cel));
        cairo_set_source_surface(cr, felt, kSlideX, kSlideY);
        cairo_paint(cr);
        // The context may still hold the surface as its source; this gives up our own reference.
        cairo_surface_destroy(felt);
        // Five cards fanned about a point below the window; each slide turns the fan a little.
        const double pivotX = kSlideX + kSlideW / 2, pivotY = kSlideY + kSlideH + 40;
        // The extra turn runs -0.06, 0, 0.06 radians and repeats every three slides.
        const double turn = (static_cast<double>(cel % 3) - 1) * 0.06;
        for (size_t k = 0; k < ranks.size(); ++k) {
            cairo_save(cr);
            cairo_translate(cr, pivotX, pivotY);
            // The five cards stand at -0.48 to 0.48 radians, 0.24 apart. Rotating at the pivot
            // before moving 110 outward spreads them along an arc; in the other order each card
            // would turn about a single shared centre. Later cards lie on top, so the ace at the
            // right is uncovered.
            cairo_rotate(cr, turn + (static_cast<double>(k) - 2) * 0.24);
            cairo_translate(cr, 0, -110);
            DrawSimpleCard(cr, style, 46, 66, ranks[k], suits[cel]);
            cairo_restore(cr);
        }
        out->cels.push_back(canvas.ToImage());
    }
    out->placedByMargins = true;
    return true;
}

bool CreditsRoll(const ResourceSpec& spec, const Style& style, Rendered* out, std::string*)
{
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    double y = 30;
    for (const std::string& line : Split(spec.Option("lines"), '|')) {
        if (!line.empty() && line[0] == '*') {
            y += 22;
            DrawText(cr, style, "title", 24, line.substr(1), spec.width / 2.0, y, style.Palette("gold_light"), true);
            y += 34;
        } else {
            DrawText(cr, style, "label", 17, line, spec.width / 2.0, y, style.Palette("cream"), true);
            y += 26;
        }
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool CreditsFrame(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    // The opening's x, y, width and height.
    std::vector<int> window;
    if (!Numbers(spec, "window", 4, &window, error))
        return false;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const double r = style.Number("radii", "rail", 28);
    // The whole picture and the window form one path. Under the even-odd rule the area inside both
    // is left out of the fill, which keeps the window transparent. Both shapes must be in the path
    // before the wood is filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, spec.width, spec.height);
    RoundedRect(cr, window[0], window[1], window[2], window[3], r / 2);
    FillWoodFrame(cr, style, spec.width, spec.height, window[1], spec.number);
    // Back to cairo's default, so that later fills on this context do not inherit the hole rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 2);
    SetColour(cr, style.Palette("gold"));
    RoundedRect(cr, window[0] - 1, window[1] - 1, window[2] + 2, window[3] + 2, r / 2 + 1);
    cairo_stroke(cr);
    // The title's baseline is 0.68 of the way down the top border: a window starting at y = 60
    // puts it at 40.8.
    DrawText(cr, style, "title", 34, spec.Option("title"), spec.width / 2.0, window[1] * 0.68,
             style.Palette("gold_light"), true);
    out->cels.push_back(canvas.ToImage());
    return true;
}

bool Goodbye(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    // The felt is made from the same line into a Rendered of its own and must be exactly one cel;
    // out receives just the finished picture.
    Rendered table;
    Generator felt = FindGenerator("felt");
    if (!felt || !felt(spec, style, &table, error) || table.cels.size() != 1)
        return false;
    Canvas canvas(spec.width, spec.height);
    // The felt, an opaque picture, copied in as it was drawn.
    cairo_surface_flush(canvas.Surface());
    u8* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    const Image& base = table.cels[0];
    // Bounded by both pictures, so a felt of another size neither overruns the canvas nor is read
    // past its end.
    for (i32 y = 0; y < base.height && y < spec.height; ++y) {
        u32* row = reinterpret_cast<u32*>(data + static_cast<size_t>(y) * stride);
        // Image rows are packed at four bytes a pixel, while the canvas rows follow cairo's
        // stride, so each side needs its own step.
        const u8* in = base.rgba.data() + static_cast<size_t>(y) * base.width * 4;
        // The bytes come as red, green, blue, alpha. Alpha is ignored and set to 255, which is why
        // no premultiplying is needed here.
        for (i32 x = 0; x < base.width && x < spec.width; ++x, in += 4)
            row[x] = 0xFF000000u | static_cast<u32>(in[0]) << 16 | static_cast<u32>(in[1]) << 8 | in[2];
    }
    cairo_surface_mark_dirty(canvas.Surface());
    // A hand laid down on the table: the four aces fanned below the words.
    cairo_t* cr = canvas.Cr();
    // Black and red alternate across the fan.
    const std::string suits = "SHCD";
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, spec.width / 2.0, spec.Number("fan_y", 420));
        // The cards stand at -0.54, -0.18, 0.18 and 0.54 radians about a pivot that fan_y can
        // move. With the default of 420 and the 120 outward step, the inner cards centre near y =
        // 302 and the outer ones near 317.
        cairo_rotate(cr, (k - 1.5) * 0.36);
        cairo_translate(cr, 0, -120);
        DrawSimpleCard(cr, style, 74, 104, "A", suits[static_cast<size_t>(k)]);
        cairo_restore(cr);
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}
