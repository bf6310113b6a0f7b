/*
 * Paints characters as cairo vector shapes and returns each picture as plain RGBA bytes. Each
 * public function creates a Surface, runs a series of part painters on its context and ends with
 * ToImage. The painters share that context's path, colour and line width, and later ones cover
 * earlier ones, so the order of calls is the layering from back to front. Face and figure use the
 * same canvas and coordinates, so a figure laid over a face lines up with it, while DrawWhole
 * paints both into one picture. The Look supplies sizes and colours; the poses supply what moves.
 */
#include "Drawing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Centre of the face ellipse, from which the human features are measured. 50 is the middle of the
// 100-pixel canvas, so mirroring leaves the face in place.
constexpr double kCentreX = 50;
constexpr double kCentreY = 37;
constexpr double kPi = 3.14159265358979;

// Owns a cairo surface and its context for the length of one drawing. Copying is deleted because
// two owners would release the same handles twice.
class Surface {
public:
    Surface(int width, int height, bool mirrored)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_cr(cairo_create(m_surface))
    {
        // Flips the whole coordinate system, so no painter needs to know about mirroring: x lands
        // at width - x, for example 10 at 90. Gradients flip too, which moves the light to the
        // other side.
        if (mirrored) {
            cairo_translate(m_cr, width, 0);
            cairo_scale(m_cr, -1, 1);
        }
        cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    }
    ~Surface()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    cairo_t* Cr() const { return m_cr; }

    // Copies the pixels out, so the result outlives the surface. Cairo stores colours multiplied
    // by alpha in 32-bit words; Image wants them unmultiplied and in byte order red, green, blue,
    // alpha.
    Image ToImage() const
    {
        // Cairo requires a flush before its pixel memory is read directly, or pending drawing may
        // be missing.
        cairo_surface_flush(m_surface);
        Image image;
        image.width = cairo_image_surface_get_width(m_surface);
        image.height = cairo_image_surface_get_height(m_surface);
        image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        // Cairo may pad its rows, so the source is stepped by stride while the output is packed at
        // width * 4 bytes.
        const int stride = cairo_image_surface_get_stride(m_surface);
        for (int y = 0; y < image.height; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 0; x < image.width; ++x) {
                // ARGB32 is a native-endian word with alpha in the top byte, so shifts pick the
                // channels correctly on any byte order.
                const uint32_t p = row[x];
                const uint32_t a = p >> 24;
                uint8_t* out = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + x) * 4];
                // Divides alpha back out, rounding to nearest: c = 64 with a = 128 gives (16320 +
                // 64) / 128 = 128. A fully transparent pixel becomes 0, which avoids dividing by
                // zero, and the cap keeps the result within a byte.
                const auto channel = [a](uint32_t c) {
                    return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
                };
                out[0] = channel((p >> 16) & 0xFF);
                out[1] = channel((p >> 8) & 0xFF);
                out[2] = channel(p & 0xFF);
                out[3] = static_cast<uint8_t>(a);
            }
        }
        return image;
    }

private:
    // Must stay declared before m_cr: members are initialised in this order, and cairo_create
    // needs the finished surface.
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

void Colour(cairo_t* cr, const Rgb& c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Factors below 1 darken. Results above 1 are not capped here.
Rgb Shade(const Rgb& c, double f) { return {c.r * f, c.g * f, c.b * f}; }

// Adds to the current path without painting. A unit circle is scaled to the radii, which must not
// be zero, as cairo rejects such a matrix. The scale is undone before anyone strokes, so outlines
// keep an even width; the path itself survives the restore.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// A filled shape with a darker outline, the house style of the characters.
void FillOutlined(cairo_t* cr, const Rgb& fill, double width = 1.2)
{
    // The fill keeps the path so that the stroke can reuse it; the stroke then clears it.
    // Afterwards the context still holds the outline's colour and width, so callers set their own
    // before painting on.
    Colour(cr, fill);
    cairo_fill_preserve(cr);
    Colour(cr, Shade(fill, 0.55));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Traces the corners clockwise from the top right; cairo joins the arcs with the straight sides.
// The radius should not exceed half the shorter side, or the arcs overlap.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Keeps the first arc from being joined by a line to whatever point the path ended on.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// The one source for the mouth's height: beard, moustache, pipe and several habit props use it
// too, so they follow the mouth on any head. A headHeight of 25 gives 37 + 16 = 53.
double MouthY(const Look& l) { return kCentreY + l.headHeight * 0.64; }

void DrawMouth(cairo_t* cr, const Look& l, int shape, const Rgb& lips, const Rgb& inside)
{
    const double x = kCentreX;
    const double y = MouthY(l);
    cairo_set_line_width(cr, 1.6);
    // Paints an open mouth from the back forwards: dark inside, lip line, then teeth and tongue on
    // top. The lip line uses the width set just above.
    const auto open = [&](double rx, double ry, bool teeth, bool tongue) {
        Ellipse(cr, x, y, rx, ry);
        Colour(cr, inside);
        cairo_fill_preserve(cr);
        Colour(cr, lips);
        cairo_stroke(cr);
        if (teeth) {
            // Teeth hang from the upper lip and are capped at 2.2 pixels: shape 3 (ry 5) would
            // give 3.5 and gets 2.2, while shape 7 (ry 2.2) gets 1.54.
            cairo_rectangle(cr, x - rx * 0.7, y - ry + 0.8, rx * 1.4, std::min(2.2, ry * 0.7));
            Colour(cr, {0.98, 0.98, 0.96});
            cairo_fill(cr);
        }
        if (tongue) {
            Ellipse(cr, x, y + ry * 0.45, rx * 0.55, ry * 0.4);
            Colour(cr, {0.86, 0.40, 0.42});
            cairo_fill(cr);
        }
    };
    switch (shape) {
    case 0:  // at rest: a gentle curve
        cairo_move_to(cr, x - 6, y - 0.5);
        cairo_curve_to(cr, x - 2, y + 2.2, x + 2, y + 2.2, x + 6, y - 0.5);
        Colour(cr, lips);
        cairo_stroke(cr);
        break;
    case 1:  // pressed lips
        cairo_move_to(cr, x - 5.5, y);
        cairo_line_to(cr, x + 5.5, y);
        Colour(cr, lips);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        break;
    case 2:
        open(4.5, 2.0, false, false);
        break;
    case 3:
        open(5.5, 5.0, true, true);
        break;
    case 4:
        open(7.5, 3.0, true, false);
        break;
    case 5:
        open(4.0, 4.0, false, false);
        break;
    case 6:
        open(2.4, 2.6, false, false);
        break;
    case 7:  // the upper teeth on the lower lip
        open(5.0, 2.2, true, false);
        break;
    case 8:
        open(5.0, 3.2, false, true);
        break;
    // Any number outside 0 to 8 ends up here as well. Closing the path gives the smile a straight
    // upper edge.
    default:  // a smile
        cairo_move_to(cr, x - 7.5, y - 1.5);
        cairo_curve_to(cr, x - 3, y + 4.5, x + 3, y + 4.5, x + 7.5, y - 1.5);
        cairo_close_path(cr);
        Colour(cr, inside);
        cairo_fill_preserve(cr);
        Colour(cr, lips);
        cairo_stroke(cr);
        break;
    }
}

// Knows open, half and closed eyes. A wink concerns the pair, so DrawHead turns it into one open
// and one closed eye before calling.
void DrawEye(cairo_t* cr, const Look& l, double x, double y, Eyes eyes, double look)
{
    if (eyes == Eyes::Closed) {
        cairo_move_to(cr, x - 4.5, y);
        cairo_curve_to(cr, x - 2, y + 2, x + 2, y + 2, x + 4.5, y);
        Colour(cr, Shade(l.skin, 0.4));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        return;
    }
    Ellipse(cr, x, y, 4.6, 3.6);
    Colour(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    Colour(cr, Shade(l.skin, 0.45));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // Iris, pupil and highlight shift together by look; the white stays put.
    Ellipse(cr, x + look, y + 0.3, 2.3, 2.3);
    Colour(cr, l.iris);
    cairo_fill(cr);
    Ellipse(cr, x + look, y + 0.3, 1.1, 1.1);
    Colour(cr, {0.05, 0.05, 0.05});
    cairo_fill(cr);
    Ellipse(cr, x + look + 0.8, y - 0.6, 0.6, 0.6);
    Colour(cr, {1, 1, 1});
    cairo_fill(cr);
    // The lid is skin painted over the finished eye. It starts 4.2 above the centre, beyond the
    // white's 3.6 plus half its outline, so no rim shows above it. The line then marks its lower
    // edge.
    if (eyes == Eyes::Half) {
        cairo_rectangle(cr, x - 5, y - 4.2, 10, 4.0);
        Colour(cr, Shade(l.skin, 0.92));
        cairo_fill(cr);
        cairo_move_to(cr, x - 4.6, y - 0.2);
        cairo_line_to(cr, x + 4.6, y - 0.2);
        Colour(cr, Shade(l.skin, 0.45));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
}

// The robot's counterpart to DrawHead. Its coordinates are fixed and ignore the head sizes of the
// Look; they fit inside the casing from DrawRobotBody, whose 22 to 78 by 14 to 60 encloses this 28
// to 72 by 20 to 54.
void DrawRobotScreen(cairo_t* cr, const Look& l, const FacePose& p)
{
    RoundedRect(cr, 28, 20, 44, 34, 6);
    FillOutlined(cr, {0.05, 0.12, 0.16}, 1.6);
    // One colour serves both eyes and the mouth. It has to come after FillOutlined, which leaves
    // its outline colour set.
    Colour(cr, l.skin);
    for (int side = -1; side <= 1; side += 2) {
        const double x = kCentreX + side * 10 + p.look * 0.5;
        // In a wink the eye at side -1 stays open; the other falls through to the thin closed bar.
        if (p.eyes == Eyes::Open || (p.eyes == Eyes::Wink && side < 0))
            Ellipse(cr, x, 31, 3.5, 4.0);
        else if (p.eyes == Eyes::Half)
            cairo_rectangle(cr, x - 3.5, 30, 7, 2.5);
        else
            cairo_rectangle(cr, x - 3.5, 31, 7, 1.2);
        cairo_fill(cr);
    }
    const double y = 45;
    cairo_set_line_width(cr, 1.8);
    // Half-widths and half-heights indexed by mouth number, so both tables need an entry for each
    // of 0 to 9.
    const double widths[] = {8, 8, 6, 7, 11, 5, 3, 7, 7, 10};
    const double heights[] = {0.5, 0.5, 1.5, 4.5, 2.5, 4, 2.5, 2, 3, 3};
    // Keeps the index inside the tables: 12 becomes 9, the smile.
    const int m = std::clamp(p.mouth, 0, 9);
    // The extra 0.8 makes room for the corner radius: mouth 0 is 0.5 * 2 + 0.8 = 1.8 high, just
    // enough for two radii of 0.8.
    RoundedRect(cr, kCentreX - widths[m], y - heights[m], widths[m] * 2, heights[m] * 2 + 0.8, 0.8);
    cairo_fill(cr);
}

// Hair that lies behind the head, painted first so that the face covers its middle. DrawFrontHair
// adds the fringe later.
void DrawBackHair(cairo_t* cr, const Look& l)
{
    if (l.robot)
        return;
    cairo_new_path(cr);
    const double w = l.headWidth;
    switch (l.hairStyle) {
    case HairStyle::Long:
        RoundedRect(cr, kCentreX - w - 4, kCentreY - 16, 2 * w + 8, 46, 10);
        break;
    case HairStyle::Curly:
        // Nine curls in an arch from the left (i = 0, angle -pi) over the top (i = 4) to the right
        // (i = 8). Sines are negative here, and since y grows downwards that means up.
        for (int i = 0; i < 9; ++i)
            Ellipse(cr, kCentreX + std::cos(i * kPi / 8 - kPi) * (w + 4), kCentreY + std::sin(i * kPi / 8 - kPi) * 22 + 10,
                    8, 8);
        break;
    case HairStyle::Bob:
        RoundedRect(cr, kCentreX - w - 3, kCentreY - 18, 2 * w + 6, 36, 9);
        break;
    case HairStyle::Ponytail:
        Ellipse(cr, kCentreX + w + 3, kCentreY + 4, 5, 13);
        break;
    case HairStyle::Bun:
        Ellipse(cr, kCentreX, kCentreY - l.headHeight - 2, 9, 7);
        break;
    // Styles without a back part leave before the fill, as there is no path to paint.
    default:
        return;
    }
    FillOutlined(cr, l.hair);
}

// Paints what belongs under the figure: back hair, neck, ears, face and features. Fringe, beard,
// glasses and hat are left to the figure's painters, which must run afterwards.
void DrawHead(cairo_t* cr, const Look& l, const FacePose& p)
{
    DrawBackHair(cr, l);
    // Neck and ears.
    cairo_rectangle(cr, kCentreX - 6, kCentreY + l.headHeight - 8, 12, 20);
    Colour(cr, Shade(l.skin, 0.88));
    cairo_fill(cr);
    // Ears come before the face, whose ellipse hides their inner halves.
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, kCentreX + side * l.headWidth, kCentreY + 2, 3.5, 5.5);
        FillOutlined(cr, l.skin);
    }
    // The face, lit from the upper left.
    Ellipse(cr, kCentreX, kCentreY, l.headWidth, l.headHeight);
    // The inner circle sits 6 left of and 8 above the centre, which puts the bright spot there;
    // towards the rim the skin darkens to 0.86. Brightened channels are capped at 1, as 0.95 *
    // 1.08 would be 1.026.
    cairo_pattern_t* light =
        cairo_pattern_create_radial(kCentreX - 6, kCentreY - 8, 2, kCentreX, kCentreY, l.headHeight * 1.2);
    cairo_pattern_add_color_stop_rgb(light, 0, std::min(1.0, l.skin.r * 1.08), std::min(1.0, l.skin.g * 1.08),
                                     std::min(1.0, l.skin.b * 1.08));
    cairo_pattern_add_color_stop_rgb(light, 1, l.skin.r * 0.86, l.skin.g * 0.86, l.skin.b * 0.86);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    // This gives up our reference only; the context keeps its own until another source is set.
    cairo_pattern_destroy(light);
    Colour(cr, Shade(l.skin, 0.55));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Cheeks.
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, kCentreX + side * l.headWidth * 0.55, kCentreY + 9, 4.5, 3);
        Colour(cr, {0.95, 0.45, 0.45}, 0.25);
        cairo_fill(cr);
    }
    if (l.freckles)
        for (int i = 0; i < 8; ++i) {
            // Odd dots go right and even ones left, over four distances and three rows: i = 0 is 7
            // to the left at row 5, i = 1 is 9.2 to the right at row 6.
            Ellipse(cr, kCentreX + (i % 2 ? 1 : -1) * (7 + (i % 4) * 2.2), kCentreY + 5 + (i % 3), 0.7, 0.7);
            Colour(cr, Shade(l.skin, 0.65));
            cairo_fill(cr);
        }
    if (l.wrinkles) {
        Colour(cr, Shade(l.skin, 0.62));
        cairo_set_line_width(cr, 0.8);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, kCentreX + side * (l.headWidth * 0.62), kCentreY - 3);
            cairo_line_to(cr, kCentreX + side * (l.headWidth * 0.78), kCentreY - 1);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, kCentreX - 7, kCentreY - 13);
        cairo_line_to(cr, kCentreX + 7, kCentreY - 13);
        cairo_stroke(cr);
    }
    // DrawAccessories uses the same 0.42 to centre the glasses on the eyes; change both together.
    const double eyeDx = l.headWidth * 0.42;
    for (int side = -1; side <= 1; side += 2) {
        const Eyes eyes = p.eyes == Eyes::Wink ? (side > 0 ? Eyes::Closed : Eyes::Open) : p.eyes;
        DrawEye(cr, l, kCentreX + side * eyeDx, kCentreY - 2, eyes, p.look);
        // Brows.
        cairo_move_to(cr, kCentreX + side * (eyeDx - 5), kCentreY - 8 - p.brows);
        // y grows downwards, so subtracting brows raises the whole arch by that many pixels.
        cairo_curve_to(cr, kCentreX + side * eyeDx, kCentreY - 10.5 - p.brows, kCentreX + side * (eyeDx + 3),
                       kCentreY - 10 - p.brows, kCentreX + side * (eyeDx + 5), kCentreY - 8.5 - p.brows);
        // Light hair, judged by its red channel, is darkened more so that the brows stand out from
        // the skin: red 0.9 becomes 0.63, while 0.5 becomes just 0.45.
        Colour(cr, Shade(l.hair, l.hair.r > 0.8 ? 0.7 : 0.9));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    // Nose.
    cairo_move_to(cr, kCentreX + 0.5, kCentreY + 1);
    cairo_curve_to(cr, kCentreX + 3.5, kCentreY + 7, kCentreX + 2.5, kCentreY + 9, kCentreX - 1, kCentreY + 9);
    Colour(cr, Shade(l.skin, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const Rgb lips = l.lipstick ? Rgb{0.78, 0.10, 0.20} : Shade(l.skin, 0.55);
    DrawMouth(cr, l, p.mouth, lips, {0.35, 0.08, 0.10});
}

// All parts hang from top, the crown of the head moved up by lift, so raising a hat moves it as
// one piece. Brims that pass behind the crown are painted before it.
void DrawHat(cairo_t* cr, const Look& l, double lift)
{
    const double top = kCentreY - l.headHeight - lift;
    const double w = l.headWidth;
    switch (l.headWear) {
    case HeadWear::Cowboy:
        Ellipse(cr, kCentreX, top + 10, w + 14, 4.5);
        FillOutlined(cr, l.accent);
        RoundedRect(cr, kCentreX - w + 4, top - 6, 2 * w - 8, 16, 5);
        FillOutlined(cr, l.accent);
        cairo_rectangle(cr, kCentreX - w + 4, top + 5, 2 * w - 8, 3);
        Colour(cr, Shade(l.accent, 0.5));
        cairo_fill(cr);
        break;
    case HeadWear::Captain:
        RoundedRect(cr, kCentreX - w - 1, top - 3, 2 * w + 2, 12, 4);
        FillOutlined(cr, {0.96, 0.96, 0.96});
        cairo_rectangle(cr, kCentreX - w, top + 8, 2 * w, 4);
        FillOutlined(cr, l.clothes);
        Ellipse(cr, kCentreX, top + 4, 3.5, 3);
        FillOutlined(cr, l.accent);
        Ellipse(cr, kCentreX + 4, top + 13, w * 0.8, 2.2);
        FillOutlined(cr, {0.08, 0.08, 0.10});
        break;
    case HeadWear::Cap:
        Ellipse(cr, kCentreX, top + 8, w + 1, 10);
        FillOutlined(cr, l.accent);
        Ellipse(cr, kCentreX - w - 2, top + 11, 7, 2.5);
        FillOutlined(cr, Shade(l.accent, 0.8));
        break;
    case HeadWear::Chef:
        // Kept low on the head so that the puffs stay inside the picture.
        for (int i = -1; i <= 1; ++i)
            Ellipse(cr, kCentreX + i * 7.5, top + 1, 7.5, 6.5);
        // The puffs form one path, painted in one go after the loop; the band then covers their
        // lower part.
        FillOutlined(cr, {0.99, 0.99, 0.99});
        cairo_rectangle(cr, kCentreX - w + 3, top + 3, 2 * w - 6, 9);
        FillOutlined(cr, {0.99, 0.99, 0.99});
        break;
    case HeadWear::Scarf:
        Ellipse(cr, kCentreX, top + 9, w + 3, 13);
        FillOutlined(cr, l.clothes);
        for (int i = -2; i <= 2; ++i) {
            Ellipse(cr, kCentreX + i * 7, top + 14, 1.5, 1.5);
            Colour(cr, l.accent);
            cairo_fill(cr);
        }
        break;
    case HeadWear::TopHat:
        Ellipse(cr, kCentreX, top + 8, w + 8, 3.5);
        FillOutlined(cr, l.clothes);
        cairo_rectangle(cr, kCentreX - w + 6, top - 10, 2 * w - 12, 18);
        FillOutlined(cr, l.clothes);
        cairo_rectangle(cr, kCentreX - w + 6, top + 2, 2 * w - 12, 3);
        Colour(cr, {0.70, 0.10, 0.15});
        cairo_fill(cr);
        break;
    case HeadWear::Headband:
        cairo_rectangle(cr, kCentreX - w + 1, top + 9, 2 * w - 2, 4);
        FillOutlined(cr, l.accent, 0.8);
        break;
    case HeadWear::None:
        break;
    }
}

// Hair in front of the forehead, so it must follow the face and come before the hat.
void DrawFrontHair(cairo_t* cr, const Look& l)
{
    if (l.robot)
        return;
    const double w = l.headWidth;
    const double top = kCentreY - l.headHeight;
    cairo_new_path(cr);
    switch (l.hairStyle) {
    // Bald still leaves a tuft at each side of the head.
    case HairStyle::Bald:
        for (int side = -1; side <= 1; side += 2)
            Ellipse(cr, kCentreX + side * (w - 2), kCentreY - 4, 4, 8);
        break;
    case HairStyle::Spiky:
        cairo_move_to(cr, kCentreX - w, top + 12);
        // Each round adds one tooth, a tip and the notch after it, 2w / 6 wide. With w = 24 a
        // tooth spans 8 pixels with its tip at 4, and the tips alternate between 4 and 1 above the
        // crown.
        for (int i = 0; i <= 6; ++i) {
            const double x = kCentreX - w + i * (2 * w / 6);
            cairo_line_to(cr, x + w / 6, top - 4 + (i % 2) * 3);
            cairo_line_to(cr, x + w / 3, top + 8);
        }
        cairo_close_path(cr);
        break;
    // One curve over the crown and a flatter one back to the start enclose a crescent.
    case HairStyle::Slick:
        cairo_move_to(cr, kCentreX - w, kCentreY - 4);
        cairo_curve_to(cr, kCentreX - w, top - 4, kCentreX + w, top - 4, kCentreX + w, kCentreY - 4);
        cairo_curve_to(cr, kCentreX + 6, top + 5, kCentreX - 6, top + 5, kCentreX - w, kCentreY - 4);
        break;
    default:
        // A cap of hair over the crown with a fringe parted to one side.
        cairo_move_to(cr, kCentreX - w - 1, kCentreY - 1);
        cairo_curve_to(cr, kCentreX - w - 2, top - 6, kCentreX + w + 2, top - 6, kCentreX + w + 1, kCentreY - 1);
        cairo_curve_to(cr, kCentreX + w - 4, top + 10, kCentreX + 2, top + 4, kCentreX - 4, top + 11);
        cairo_curve_to(cr, kCentreX - 10, top + 9, kCentreX - w + 2, top + 12, kCentreX - w - 1, kCentreY - 1);
        break;
    }
    FillOutlined(cr, l.hair);
}

// The shoulders use fixed coordinates whatever the head size and run to the bottom edge of the
// canvas. Painted after the head, they cover the lower end of the neck.
void DrawBody(cairo_t* cr, const Look& l)
{
    cairo_move_to(cr, 8, kArtHeight);
    cairo_curve_to(cr, 10, 66, 24, 62, 38, 61);
    cairo_line_to(cr, 62, 61);
    cairo_curve_to(cr, 76, 62, 90, 66, 92, kArtHeight);
    cairo_close_path(cr);
    FillOutlined(cr, l.clothes, 1.4);
    // A collar in the accent colour.
    cairo_move_to(cr, 40, 61);
    cairo_line_to(cr, 50, 72);
    cairo_line_to(cr, 60, 61);
    Colour(cr, l.accent);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Two triangles meeting at (50, 65), kept in one path so that a single call paints both.
    if (l.bowTie) {
        cairo_move_to(cr, 50, 65);
        cairo_line_to(cr, 42, 61);
        cairo_line_to(cr, 42, 69);
        cairo_close_path(cr);
        cairo_move_to(cr, 50, 65);
        cairo_line_to(cr, 58, 61);
        cairo_line_to(cr, 58, 69);
        cairo_close_path(cr);
        FillOutlined(cr, l.accent, 0.8);
    }
}

// For a robot, hair is the colour of the casing and skin that of the lights. The antenna's rod
// goes first so that the head covers its foot.
void DrawRobotBody(cairo_t* cr, const Look& l)
{
    cairo_move_to(cr, 50, 8);
    cairo_line_to(cr, 50, 16);
    Colour(cr, Shade(l.hair, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Ellipse(cr, 50, 7, 3.5, 3.5);
    FillOutlined(cr, l.accent);
    RoundedRect(cr, 22, 14, 56, 46, 9);
    FillOutlined(cr, l.hair, 1.6);
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, kCentreX + side * 29, 37, 3.5, 7);
        FillOutlined(cr, Shade(l.hair, 0.8));
    }
    // Reaches y = 92 on an 84-pixel canvas, so the lower rounded corners are cut off and the body
    // seems to continue.
    RoundedRect(cr, 12, 62, 76, 30, 8);
    FillOutlined(cr, l.clothes, 1.6);
    for (int i = 0; i < 3; ++i) {
        Ellipse(cr, 38 + i * 12, 72, 3, 3);
        FillOutlined(cr, i == 1 ? l.accent : l.skin, 0.8);
    }
}

void DrawAccessories(cairo_t* cr, const Look& l)
{
    const double eyeDx = l.headWidth * 0.42;
    if (l.beard) {
        const double y = MouthY(l);
        cairo_move_to(cr, kCentreX - l.headWidth + 1, kCentreY + 4);
        cairo_curve_to(cr, kCentreX - l.headWidth, kCentreY + l.headHeight + 10, kCentreX + l.headWidth,
                       kCentreY + l.headHeight + 10, kCentreX + l.headWidth - 1, kCentreY + 4);
        // The outline returns around the mouth instead of across it. In the middle this inner edge
        // dips to y + 7, below the tallest mouth, which reaches y + 5, so the mouth beneath stays
        // visible.
        cairo_line_to(cr, kCentreX + 9, y + 1);
        cairo_curve_to(cr, kCentreX + 6, y + 9, kCentreX - 6, y + 9, kCentreX - 9, y + 1);
        cairo_close_path(cr);
        FillOutlined(cr, l.hair);
    }
    if (l.moustache) {
        const double y = MouthY(l) - 4.5;
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, kCentreX, y);
            cairo_curve_to(cr, kCentreX + side * 5, y - 3, kCentreX + side * 10, y - 1, kCentreX + side * 11, y + 2.5);
            cairo_curve_to(cr, kCentreX + side * 7, y + 1.5, kCentreX + side * 3, y + 2.5, kCentreX, y + 1.5);
            cairo_close_path(cr);
        }
        FillOutlined(cr, l.hair, 0.8);
    }
    if (l.glasses) {
        cairo_set_line_width(cr, 1.3);
        Colour(cr, {0.15, 0.12, 0.10});
        // The lenses are stroked, never filled, so the eyes show through. The bridge below runs
        // between their inner rims, each 6.2 from its eye's centre.
        for (int side = -1; side <= 1; side += 2) {
            Ellipse(cr, kCentreX + side * eyeDx, kCentreY - 2, 6.2, 5.2);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, kCentreX - eyeDx + 6.2, kCentreY - 3);
        cairo_line_to(cr, kCentreX + eyeDx - 6.2, kCentreY - 3);
        cairo_stroke(cr);
    }
    if (l.earrings)
        for (int side = -1; side <= 1; side += 2) {
            Ellipse(cr, kCentreX + side * l.headWidth, kCentreY + 9, 2, 2);
            FillOutlined(cr, l.accent, 0.6);
        }
}

// The bowl is painted second and hides the end of the stem.
void DrawPipe(cairo_t* cr, const Look& l)
{
    const double y = MouthY(l);
    cairo_move_to(cr, kCentreX + 3, y + 1);
    cairo_line_to(cr, kCentreX + 16, y + 5);
    Colour(cr, {0.20, 0.12, 0.06});
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    RoundedRect(cr, kCentreX + 14, y - 2, 7, 10, 2);
    FillOutlined(cr, {0.45, 0.25, 0.10});
}

// The layers in front of the face. DrawWhole repeats this order with a movable hat, so a new layer
// has to be added in both places.
void DrawFigureParts(cairo_t* cr, const Look& l, bool withPipe)
{
    if (l.robot) {
        DrawRobotBody(cr, l);
        return;
    }
    DrawBody(cr, l);
    DrawFrontHair(cr, l);
    DrawAccessories(cr, l);
    DrawHat(cr, l, 0);
    if (withPipe)
        DrawPipe(cr, l);
}

// A hand, the habits' main prop.
void DrawHand(cairo_t* cr, const Look& l, double x, double y)
{
    // A robot's hand takes the casing colour.
    Ellipse(cr, x, y, 5.5, 4.5);
    FillOutlined(cr, l.robot ? l.hair : l.skin);
}

// Painted last, over the finished character. step blends linearly between a resting place low in
// the picture and the height of the habit.
void DrawHabitProp(cairo_t* cr, const Look& l, const HabitPose& h)
{
    const double s = h.step;
    const double mouthY = MouthY(l);
    switch (h.kind) {
    case HabitKind::Cup: {
        // Moves from (72, 80) at step 0 to (58, mouthY + 2) at step 1; the hand keeps its offset
        // to the cup.
        const double x = 72 - 14 * s;
        const double y = 80 - (80 - mouthY - 2) * s;
        RoundedRect(cr, x - 5, y - 6, 10, 11, 2);
        FillOutlined(cr, l.accent);
        DrawHand(cr, l, x + 5, y + 2);
        break;
    }
    case HabitKind::Glasses:
        DrawHand(cr, l, kCentreX + 12, 82 - (82 - kCentreY) * s);
        break;
    case HabitKind::Fingers:
        for (int i = 0; i < 4; ++i) {
            // Picks the one raised finger: step 0.5 gives 3 % 4, the fourth finger, and step 1
            // gives 6 % 4 = 2, the third. At step 0 the first is up.
            const double lift = (static_cast<int>(s * 6) % 4 == i) ? 2.5 : 0;
            Ellipse(cr, 66 + i * 4, 80 - lift, 1.8, 3);
            FillOutlined(cr, l.skin, 0.8);
        }
        break;
    // No prop here: DrawWhole shows these habits by moving the hat, the pupils or the antenna's
    // ball.
    case HabitKind::Hat:
    case HabitKind::LookAround:
    case HabitKind::Antenna:
        break;
    case HabitKind::Knit:
        // The upper ends close in by 6 pixels each while the lower ends stay crossed under the
        // wool, which is painted over them.
        cairo_move_to(cr, 34 + 6 * s, 70);
        cairo_line_to(cr, 52, 80);
        cairo_move_to(cr, 66 - 6 * s, 70);
        cairo_line_to(cr, 48, 80);
        Colour(cr, {0.75, 0.55, 0.30});
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        Ellipse(cr, 50, 80, 8, 4);
        FillOutlined(cr, {0.85, 0.35, 0.45});
        break;
    case HabitKind::Chin:
        DrawHand(cr, l, kCentreX + 4, 84 - (84 - (kCentreY + l.headHeight + 2)) * s);
        break;
    case HabitKind::Ball:
        Ellipse(cr, 50, 78, 10, 9);
        // Brightens with step from a blue of 0.55, 0.65, 0.95 to a near white of 0.95 in each
        // channel.
        Colour(cr, {0.55 + 0.4 * s, 0.65 + 0.3 * s, 0.95}, 0.9);
        cairo_fill_preserve(cr);
        Colour(cr, {0.3, 0.3, 0.5});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    case HabitKind::Whistle:
        Ellipse(cr, kCentreX + 8, 78 - (78 - mouthY) * s, 3, 2.5);
        FillOutlined(cr, {0.8, 0.8, 0.82});
        break;
    }
}

}  // namespace

// A human face comes without fringe, beard or hat, which DrawFigure supplies, so faces can change
// under one figure.
Image DrawFace(const Look& look, const FacePose& pose, bool mirrored)
{
    Surface s(kArtWidth, kArtHeight, mirrored);
    if (look.robot)
        DrawRobotScreen(s.Cr(), look, pose);
    else
        DrawHead(s.Cr(), look, pose);
    return s.ToImage();
}

Image DrawFigure(const Look& look, bool mirrored)
{
    Surface s(kArtWidth, kArtHeight, mirrored);
    DrawFigureParts(s.Cr(), look, look.pipe);
    return s.ToImage();
}

Image DrawWhole(const Look& look, const FacePose& face, const HabitPose& habit, bool mirrored)
{
    Surface s(kArtWidth, kArtHeight, mirrored);
    cairo_t* cr = s.Cr();
    // A copy, because LookAround replaces look: step 0 gives -3, 0.5 gives 0 and 1 gives 3. A
    // default HabitPose is LookAround at step 0, so it turns the pupils to -3 as well.
    FacePose pose = face;
    if (habit.kind == HabitKind::LookAround)
        pose.look = -3 + 6 * habit.step;
    if (look.robot) {
        DrawRobotBody(cr, look);
        if (habit.kind == HabitKind::Antenna) {
            // One full swing per habit: x is 56 at step 0.25, 44 at 0.75 and 50 at steps 0, 0.5
            // and 1.
            Ellipse(cr, 50 + 6 * std::sin(habit.step * 2 * kPi), 7, 4, 4);
            FillOutlined(cr, look.accent);
        }
        DrawRobotScreen(cr, look, pose);
    } else {
        DrawHead(cr, look, pose);
        DrawBody(cr, look);
        DrawFrontHair(cr, look);
        DrawAccessories(cr, look);
        DrawHat(cr, look, habit.kind == HabitKind::Hat ? 8 * habit.step : 0);
        // The whistle goes to the mouth, where the pipe would be in its way.
        if (look.pipe && habit.kind != HabitKind::Whistle)
            DrawPipe(cr, look);
    }
    DrawHabitProp(cr, look, habit);
    return s.ToImage();
}

// A human's picture sits over the middle of the hand at South: its top rows stay clear, so that
// the corner indices of the cards under it show whole.
constexpr double kPictureTop = 3;

Image DrawPortrait(const Look& look, const FacePose& pose, bool mirrored)
{
    Surface s(kArtWidth, kArtHeight, mirrored);
    cairo_t* cr = s.Cr();
    // The clip is set before the shift and uses the same rectangle as the outer line of
    // DrawPictureFrame, so nothing spills past the frame. If that rectangle changes, change both.
    RoundedRect(cr, 1.5, kPictureTop + 1.5, kArtWidth - 3, kArtHeight - kPictureTop - 3, 7);
    cairo_clip(cr);
    // Moves the character down by 3, and the clip cuts off what this pushes past the bottom.
    cairo_translate(cr, 0, kPictureTop);
    RoundedRect(cr, 3, 3, kArtWidth - 6, kArtHeight - 6, 6);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kArtHeight);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.80, 0.88, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.55, 0.68, 0.80);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    DrawHead(cr, look, pose);
    DrawBody(cr, look);
    DrawFrontHair(cr, look);
    DrawAccessories(cr, look);
    return s.ToImage();
}

// Two strokes and no fill, so a portrait beneath stays visible. The outer stroke covers x from 0
// to 3, the margin that the portrait's sky leaves free.
Image DrawPictureFrame()
{
    Surface s(kArtWidth, kArtHeight, false);
    cairo_t* cr = s.Cr();
    RoundedRect(cr, 1.5, kPictureTop + 1.5, kArtWidth - 3, kArtHeight - kPictureTop - 3, 7);
    Colour(cr, {0.55, 0.36, 0.16});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, 3.5, kPictureTop + 3.5, kArtWidth - 7, kArtHeight - kPictureTop - 7, 6);
    Colour(cr, {0.90, 0.75, 0.35});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return s.ToImage();
}

// Has a canvas size of its own and leaves the label blank.
Image DrawPlate(bool lit)
{
    constexpr int kWidth = 104;
    constexpr int kHeight = 40;
    Surface s(kWidth, kHeight, false);
    cairo_t* cr = s.Cr();
    // The glow starts 2 pixels outside the wood and is painted first, so it remains as a rim
    // around the plate.
    if (lit) {
        RoundedRect(cr, 0.5, 0.5, kWidth - 1, kHeight - 1, 9);
        Colour(cr, {1.0, 0.85, 0.35}, 0.9);
        cairo_fill(cr);
    }
    RoundedRect(cr, 2.5, 2.5, kWidth - 5, kHeight - 5, 7);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 0, 0, kHeight);
    const Rgb top = lit ? Rgb{0.72, 0.48, 0.24} : Rgb{0.55, 0.34, 0.17};
    cairo_pattern_add_color_stop_rgb(wood, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(wood, 1, top.r * 0.7, top.g * 0.7, top.b * 0.7);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    Colour(cr, {0.85, 0.70, 0.30});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, 6, 5, kWidth - 12, kHeight - 10, 4);
    Colour(cr, lit ? Rgb{0.99, 0.95, 0.80} : Rgb{0.96, 0.92, 0.80});
    cairo_fill(cr);
    return s.ToImage();
}
