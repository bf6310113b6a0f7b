// The win celebrations: fireworks, confetti, a trophy, a rosette, balloons, a toast, card fans,
// cascades and spirals, drawn cel by cel with Cairo. Every scene is a function of its cel, so a
// picture is the same on every machine.
#include "CelebrationArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small deterministic generator: the same seed draws the same sparks everywhere.
class Rng {
public:
    // The added constant gives seed 0 a state other than zero, which a xorshift generator could
    // never leave. The multiplication spreads neighbouring seeds, such as those of the two flutes
    // in ToastScene, far apart.
    explicit Rng(u64 seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    double Next()
    {
        // Three xorshift steps, then the top 53 bits as a fraction below 1. Each call moves the
        // state on, so the number and order of the draws are part of a picture: one more draw
        // inside a loop changes those that follow.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ull << 53);
    }
    double Range(double low, double high) { return low + (high - low) * Next(); }
    // An index from 0 to n - 1, so n must be at least 1.
    i32 Below(i32 n) { return std::min(n - 1, static_cast<i32>(Next() * n)); }

private:
    u64 m_state;
};

// Splits 0xRRGGBB into fractions of 255: the red of 0xF4C542 is 0xF4 = 244, which gives 0.957.
Colour Hex(u32 rgb) { return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0}; }

// The festive colours beside the house palette's gold, red and cream.
const Colour kSparkColours[] = {Hex(0xF4C542), Hex(0xE8443A), Hex(0x3FC27A), Hex(0x4DA6FF),
                                Hex(0xB07CFF), Hex(0xFF9A3C), Hex(0xFF6FA8), Hex(0xFFF4D6)};
// Has to equal the length of the table above, since it wraps indices into it and bounds the random
// ones.
constexpr i32 kSparkColourCount = 8;

double Clamp01(double t) { return std::max(0.0, std::min(1.0, t)); }
// Fast at first with a soft landing: halfway through the time, 1 - 0.5^3 = 0.875 of the way is
// done.
double EaseOut(double t) { return 1 - std::pow(1 - Clamp01(t), 3); }
double EaseInOut(double t)
{
    t = Clamp01(t);
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}
// Overshoots a little before it settles, for things that pop into view.
double EaseBack(double t)
{
    t = Clamp01(t);
    // Sets the overshoot. With 1.7 the curve starts at 0, peaks near 1.10 at t = 0.58 and comes
    // back to 1, so a size driven by it needs room for a tenth more.
    const double c = 1.7;
    return 1 + (c + 1) * std::pow(t - 1, 3) + c * std::pow(t - 1, 2);
}
// Progress of a phase that runs from cel `from` over `length` cels.
double Phase(i32 cel, double from, double length) { return Clamp01((cel - from) / length); }

// What a scene gets to draw one cel: the size in pixels, the cel's index, the number of cels and a
// seed that stays the same from cel to cel. Scenes keep nothing between cels and work out their
// state again from these values. The style is held by reference and must outlive the call.
struct Scene {
    const Style& style;
    double w;
    double h;
    i32 cel;
    i32 cels;
    u32 seed;
};

// ---- Light and sparks ----

void Glow(cairo_t* cr, double x, double y, double r, const Colour& c, double alpha)
{
    // Lets callers pass a faded alpha or a shrunken radius without a test of their own.
    if (alpha <= 0 || r <= 0)
        return;
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // The circle joins whatever path is current, so a caller must have filled or cleared its own
    // path before it asks for a glow.
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A glow stretched to fill an ellipse, fading out before its edge (for glows that must stay
// inside a picture's box).
void OvalGlow(cairo_t* cr, double x, double y, double rx, double ry, const Colour& c, double alpha)
{
    if (alpha <= 0 || rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    // The scale is in force while Glow sets its gradient, so the colours stretch with the circle,
    // and the radius of 1 becomes rx across and ry down.
    Glow(cr, 0, 0, 1, c, alpha);
    cairo_restore(cr);
}

// Fills the current path with the pattern (which it frees) and strokes its edge.
void FillAndEdge(cairo_t* cr, cairo_pattern_t* fill, const Colour& edge, double width, double alpha = 1)
{
    // alpha acts on the edge alone; a fill that has to fade carries its own alpha in its colour
    // stops, as in GoldStar.
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    SetColour(cr, edge, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Wedges of light from the origin, fading out by `reach`.
void Rays(cairo_t* cr, const Colour& c, i32 count, double reach, double spread, double alpha)
{
    // The caller puts the origin at the centre and turns the context. spread is the angle of a
    // wedge and must stay below 2 * pi / count to leave gaps: 16 rays of pi / 26 cover about 31
    // percent of the circle. The wedges go 5 percent past reach, where the gradient is already
    // clear, so their outer arcs do not show.
    for (i32 i = 0; i < count; ++i) {
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, reach * 1.05, i * 2 * kPi / count, i * 2 * kPi / count + spread);
        cairo_close_path(cr);
    }
    cairo_pattern_t* fill = cairo_pattern_create_radial(0, 0, reach * 0.08, 0, 0, reach);
    cairo_pattern_add_color_stop_rgba(fill, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

// Goes round 2 * points corners, the even ones at r and the odd ones at r * inner, and starts
// straight up when rotation is 0. Five points put the corners 36 degrees apart.
void StarPath(cairo_t* cr, double x, double y, double r, double inner, i32 points, double rotation)
{
    cairo_new_sub_path(cr);
    for (i32 i = 0; i < points * 2; ++i) {
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double d = i % 2 ? r * inner : r;
        if (i == 0)
            cairo_move_to(cr, x + d * std::cos(a), y + d * std::sin(a));
        else
            cairo_line_to(cr, x + d * std::cos(a), y + d * std::sin(a));
    }
    cairo_close_path(cr);
}

// A four-pointed glint with a soft halo.
void Sparkle(cairo_t* cr, double x, double y, double r, const Colour& c, double alpha, double rotation = 0)
{
    if (alpha <= 0 || r <= 0.3)
        return;
    Glow(cr, x, y, r * 1.6, c, alpha * 0.5);
    StarPath(cr, x, y, r, 0.22, 4, rotation);
    SetColour(cr, Lighter(c, 0.6), alpha);
    cairo_fill(cr);
}

// A gold five-pointed star with a lighter face and a dark rim.
void GoldStar(cairo_t* cr, const Style& style, double x, double y, double r, double rotation, double alpha = 1)
{
    // The rim is r / 12 wide but at least one pixel: a star of r = 10 gets 1, one of r = 34 about
    // 2.8.
    StarPath(cr, x, y, r, 0.45, 5, rotation);
    cairo_pattern_t* fill = cairo_pattern_create_linear(x, y - r, x, y + r);
    const Colour light = style.Palette("gold_light"), gold = style.Palette("gold");
    cairo_pattern_add_color_stop_rgba(fill, 0, light.r, light.g, light.b, alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, gold.r, gold.g, gold.b, alpha);
    FillAndEdge(cr, fill, Darker(gold, 0.45), std::max(1.0, r / 12), alpha);
}

// A firework's burst t (0 to 1) after it opened: sparks fly out, sag and fade, with a flash
// at the start.
void Burst(cairo_t* cr, double cx, double cy, double radius, double t, const Colour& colour, u32 seed)
{
    if (t < 0 || t > 1)
        return;
    // Starts again from the shot's seed in each cel and takes three draws a spark, so a spark
    // keeps its angle, reach and tint while t alone moves it.
    Rng rng(seed);
    const i32 sparks = 44 + rng.Below(16);
    const double fade = 1 - std::pow(t, 1.6);
    // The flash weakens from 0.8 at t = 0 to nothing at 0.2. The first burst cel in FireworksScene
    // has t = 1/9 and gets about 0.36.
    if (t < 0.2)
        Glow(cr, cx, cy, radius * 0.55, Lighter(colour, 0.5), (0.2 - t) * 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (i32 i = 0; i < sparks; ++i) {
        const double angle = 2 * kPi * i / sparks + rng.Range(-0.08, 0.08);
        const double reach = radius * rng.Range(0.75, 1.05);
        const bool second = rng.Next() < 0.3;
        const Colour c = second ? Lighter(colour, 0.55) : colour;
        // The spark's place at time s. It has flown its full reach by s = 1 / 1.15, about 0.87,
        // while the squared term lets it sink, in the end by 0.35 of the radius. The tail asks for
        // the same place 0.16 earlier, so both its ends lie on the spark's own way.
        auto at = [&](double s, double* x, double* y) {
            const double d = reach * EaseOut(s * 1.15);
            *x = cx + d * std::cos(angle);
            *y = cy + d * std::sin(angle) + radius * 0.35 * s * s;
        };
        double x, y, tx, ty;
        at(t, &x, &y);
        at(std::max(0.0, t - 0.16), &tx, &ty);
        cairo_pattern_t* trail = cairo_pattern_create_linear(tx, ty, x, y);
        cairo_pattern_add_color_stop_rgba(trail, 0, c.r, c.g, c.b, 0);
        cairo_pattern_add_color_stop_rgba(trail, 1, c.r, c.g, c.b, fade * 0.9);
        cairo_set_source(cr, trail);
        cairo_set_line_width(cr, 2.8);
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, x, y);
        cairo_stroke(cr);
        cairo_pattern_destroy(trail);
        // Late sparks twinkle as they go out.
        const double twinkle = t > 0.55 && (i + static_cast<i32>(t * 20)) % 3 == 0 ? 0.35 : 1;
        // Past t = 0.55 about a third of the sparks are dimmed to 0.35, and t * 20 in the test
        // passes the dimming on to others as time goes by.
        Glow(cr, x, y, 7.5, Lighter(c, 0.3), fade * twinkle);
        SetColour(cr, Lighter(c, 0.75), fade * twinkle);
        cairo_arc(cr, x, y, 2.2, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// A rocket on its way up, p (0 to 1) of the climb.
void Rocket(cairo_t* cr, double x0, double y0, double x1, double y1, double p, const Colour& colour)
{
    if (p < 0 || p > 1)
        return;
    // The tail covers 0.35 * e of the climb, so it is short at the launch and longest at the top:
    // at p = 1/3, e is 0.70 and the tail a quarter of the way.
    const double e = EaseOut(p);
    const double x = x0 + (x1 - x0) * e, y = y0 + (y1 - y0) * e;
    const double tail = e * 0.35;
    const double tx = x - (x1 - x0) * tail, ty = y - (y1 - y0) * tail;
    cairo_pattern_t* trail = cairo_pattern_create_linear(tx, ty, x, y);
    cairo_pattern_add_color_stop_rgba(trail, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(trail, 1, 1, 0.95, 0.8, 0.9);
    cairo_set_source(cr, trail);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
    cairo_pattern_destroy(trail);
    Glow(cr, x, y, 7, Hex(0xFFF1C0), 0.9);
}

// One shot of a display. x and y are the place of the burst in pixels and radius is about how far
// its sparks fly. colour may run past the end of the colour table, as Fireworks wraps it, but must
// not be negative.
struct Firework {
    double launch;  // cel the rocket leaves
    double x, y, radius;
    i32 colour;
};

// Rockets climb for `climb` cels from the bottom, then burst for `life` cels.
void Fireworks(cairo_t* cr, const Scene& s, const std::vector<Firework>& shots, double climb, double life)
{
    for (size_t i = 0; i < shots.size(); ++i) {
        const Firework& f = shots[i];
        const Colour& c = kSparkColours[f.colour % kSparkColourCount];
        // Counts cels from the launch. With a climb of 3 and a life of 9, cels 0 to 2 show the
        // rocket at 1/3, 2/3 and 1, and cels 3 to 11 the burst at 1/9 up to 1; after that Burst
        // draws nothing.
        const double since = s.cel - f.launch;
        if (since < 0)
            continue;
        // The rocket starts ten rows below the picture and 30 pixels nearer to the closer side, so
        // it leans toward the middle. The burst's seed comes from the scene and the shot's index,
        // so shots differ from one another but hold still from cel to cel.
        if (since < climb)
            Rocket(cr, f.x + (f.x < s.w / 2 ? -30 : 30), s.h + 10, f.x, f.y, (since + 1) / climb, c);
        else
            Burst(cr, f.x, f.y, f.radius, (since - climb + 1) / life, c, s.seed * 31 + static_cast<u32>(i));
    }
}

// ---- Shapes ----

void HeartPath(cairo_t* cr, double x, double y, double size)
{
    // Like the other suit paths, this one takes the centre and the size and works in halves of the
    // size. It starts at the lower tip and goes up round the left lobe to the notch, half of s
    // above the centre, then down the right one.
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + s);
    cairo_curve_to(cr, x - s * 0.2, y + s * 0.75, x - s, y + s * 0.2, x - s, y - s * 0.3);
    cairo_curve_to(cr, x - s, y - s * 0.85, x - s * 0.25, y - s * 1.0, x, y - s * 0.5);
    cairo_curve_to(cr, x + s * 0.25, y - s * 1.0, x + s, y - s * 0.85, x + s, y - s * 0.3);
    cairo_curve_to(cr, x + s, y + s * 0.2, x + s * 0.2, y + s * 0.75, x, y + s);
    cairo_close_path(cr);
}

void DiamondPath(cairo_t* cr, double x, double y, double size)
{
    // Taller than wide: the side points lie 0.75 of s from the centre and the tips a full s. The
    // curves bend the edges slightly inward.
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x + s * 0.3, y - s * 0.55, x + s * 0.55, y - s * 0.25, x + s * 0.75, y);
    cairo_curve_to(cr, x + s * 0.55, y + s * 0.25, x + s * 0.3, y + s * 0.55, x, y + s);
    cairo_curve_to(cr, x - s * 0.3, y + s * 0.55, x - s * 0.55, y + s * 0.25, x - s * 0.75, y);
    cairo_curve_to(cr, x - s * 0.55, y - s * 0.25, x - s * 0.3, y - s * 0.55, x, y - s);
    cairo_close_path(cr);
}

void SpadePath(cairo_t* cr, double x, double y, double size)
{
    // One closed outline: from the tip round the right lobe, in to the stem at 0.08 of s from the
    // middle, out to the foot, and back up the left side with the same numbers mirrored.
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x + s * 0.3, y - s * 0.5, x + s, y - s * 0.15, x + s, y + s * 0.3);
    cairo_curve_to(cr, x + s, y + s * 0.75, x + s * 0.35, y + s * 0.8, x + s * 0.08, y + s * 0.45);
    cairo_curve_to(cr, x + s * 0.12, y + s * 0.75, x + s * 0.3, y + s * 0.95, x + s * 0.45, y + s);
    cairo_line_to(cr, x - s * 0.45, y + s);
    cairo_curve_to(cr, x - s * 0.3, y + s * 0.95, x - s * 0.12, y + s * 0.75, x - s * 0.08, y + s * 0.45);
    cairo_curve_to(cr, x - s * 0.35, y + s * 0.8, x - s, y + s * 0.75, x - s, y + s * 0.3);
    cairo_curve_to(cr, x - s, y - s * 0.15, x - s * 0.3, y - s * 0.5, x, y - s);
    cairo_close_path(cr);
}

void ClubPath(cairo_t* cr, double x, double y, double size)
{
    const double s = size / 2, r = s * 0.42;
    // The three circles and the stem are sub-paths of their own, for otherwise Cairo would join
    // one arc to the next with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y - s * 0.48, r, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - s * 0.5, y + s * 0.12, r, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * 0.5, y + s * 0.12, r, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - s * 0.1, y);
    cairo_curve_to(cr, x - s * 0.1, y + s * 0.6, x - s * 0.3, y + s * 0.9, x - s * 0.45, y + s);
    cairo_line_to(cr, x + s * 0.45, y + s);
    cairo_curve_to(cr, x + s * 0.3, y + s * 0.9, x + s * 0.1, y + s * 0.6, x + s * 0.1, y);
    cairo_close_path(cr);
}

// The values are used as plain numbers: CardSpiralScene takes i % 4 as a suit.
enum Suit { kClubs, kDiamonds, kHearts, kSpades };

// Lays the outline and leaves colour, fill and stroke to the caller. A value outside the enum
// gives a spade.
void SuitPath(cairo_t* cr, i32 suit, double x, double y, double size)
{
    switch (suit) {
    case kClubs: ClubPath(cr, x, y, size); break;
    case kDiamonds: DiamondPath(cr, x, y, size); break;
    case kHearts: HeartPath(cr, x, y, size); break;
    default: SpadePath(cr, x, y, size); break;
    }
}

Colour SuitColour(const Style& style, i32 suit)
{
    return suit == kDiamonds || suit == kHearts ? Hex(0xC8262C) : Darker(style.Palette("ink"), 0.2);
}

// Text laid as a path: a gradient fill under a dark outline, centred on x at the baseline y.
void FancyText(cairo_t* cr, const Style& style, const std::string& role, double size, const std::string& text,
               double x, double y, const Colour& top, const Colour& bottom, const Colour& outline, double alpha)
{
    // The letters have to be a path, because the outline and the gradient work on their shapes.
    // Nothing is drawn without a font.
    cairo_font_face_t* face = StyleFontFace(style, role);
    if (!face || alpha <= 0)
        return;
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double left = x - extents.x_advance / 2;
    // A soft shadow, then the outline under the fill.
    cairo_move_to(cr, left + size * 0.04, y + size * 0.06);
    cairo_text_path(cr, text.c_str());
    SetColour(cr, style.Palette("shadow"), 0.45 * alpha);
    cairo_fill(cr);
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text.c_str());
    SetColour(cr, outline, alpha);
    // Half of the stroke lies inside the letters, where the fill then covers it, so an opaque text
    // shows half the width as its rim: at size 44 a stroke of 4 leaves 2 pixels. The round joins
    // keep sharp corners from growing spikes.
    cairo_set_line_width(cr, std::max(2.0, size / 11));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The gradient runs from 0.8 of the size above the baseline down to it; the parts of letters
    // that hang lower take the bottom colour.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y - size * 0.8, 0, y);
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
}

// The size at which the text fills the width (at most `largest`).
double FitText(const Style& style, const std::string& role, const std::string& text, double width, double largest)
{
    // Width grows in step with size, so one measurement at 100 is enough: a text 500 wide there
    // fits 250 at size 50. The 1x1 surface just provides a context to measure in. A missing font
    // or a text without width answers `largest`.
    cairo_font_face_t* face = StyleFontFace(style, role);
    if (!face)
        return largest;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return extents.x_advance > 0 ? std::min(largest, 100 * width / extents.x_advance) : largest;
}

// Holds the font role and the colours of the scenes' captions in one place. As in FancyText, x is
// the middle and y the baseline.
void GoldText(cairo_t* cr, const Style& style, double size, const std::string& text, double x, double y,
              double alpha = 1)
{
    FancyText(cr, style, "title", size, text, x, y, Lighter(style.Palette("gold_light"), 0.35), style.Palette("gold"),
              Darker(style.Palette("wood_dark"), 0.3), alpha);
}

// A playing card centred at (x, y), turned by angle; squeeze (-1 to 1) narrows it as it spins,
// and a negative squeeze shows its back.
void Card(cairo_t* cr, const Style& style, double x, double y, double w, double h, double angle, i32 suit,
          const std::string& rank, double squeeze = 1, double alpha = 1)
{
    cairo_save(cr);
    // The parts are laid around (0, 0) in the card's own turned and narrowed space, so shadow,
    // face and marks move as one.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // A scale of 0 cannot be inverted and would put the Cairo context into an error state, hence
    // the floor of 0.02. fabs drops the sign, so a turned card is not mirrored; the sign is used
    // below to choose between face and back.
    cairo_scale(cr, std::max(0.02, std::fabs(squeeze)), 1);
    const double r = w * 0.09;
    // Shadow, then the card.
    RoundedRect(cr, -w / 2 + 2, -h / 2 + 3, w, h, r);
    SetColour(cr, style.Palette("shadow"), 0.3 * alpha);
    cairo_fill(cr);
    RoundedRect(cr, -w / 2, -h / 2, w, h, r);
    if (squeeze >= 0) {
        SetColour(cr, Lighter(style.Palette("cream"), 0.55), alpha);
        cairo_fill_preserve(cr);
        SetColour(cr, Darker(style.Palette("cream_dark"), 0.35), alpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        const Colour ink = SuitColour(style, suit);
        SuitPath(cr, suit, 0, h * 0.04, w * 0.5);
        SetColour(cr, ink, alpha);
        cairo_fill(cr);
        cairo_font_face_t* face = StyleFontFace(style, "label_bold");
        if (face) {
            cairo_set_font_face(cr, face);
            cairo_set_font_size(cr, w * 0.26);
            cairo_move_to(cr, -w / 2 + w * 0.08, -h / 2 + w * 0.3);
            cairo_show_text(cr, rank.c_str());
            cairo_save(cr);
            // Half a turn about the card's centre puts the same numbers in the opposite corner,
            // upside down.
            cairo_rotate(cr, kPi);
            cairo_move_to(cr, -w / 2 + w * 0.08, -h / 2 + w * 0.3);
            cairo_show_text(cr, rank.c_str());
            cairo_restore(cr);
        }
        // The small suit under the rank needs no new colour: the ink set for the big one is still
        // the source.
        SuitPath(cr, suit, -w / 2 + w * 0.17, -h / 2 + w * 0.42, w * 0.16);
        cairo_fill(cr);
    } else {
        SetColour(cr, style.Palette("red"), alpha);
        cairo_fill_preserve(cr);
        SetColour(cr, style.Palette("gold"), alpha);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        RoundedRect(cr, -w / 2 + w * 0.1, -h / 2 + w * 0.1, w * 0.8, h - w * 0.2, r * 0.6);
        SetColour(cr, style.Palette("gold_light"), 0.8 * alpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        DiamondPath(cr, 0, 0, w * 0.45);
        SetColour(cr, style.Palette("gold"), alpha);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Runs from the ace down. Scenes index it without a check, so an index must stay below 8:
// CardFanScene uses 7 - j and CardSpiralScene i % 5.
const char* const kRanks[] = {"A", "K", "Q", "J", "10", "9", "8", "7"};

// ---- The scenes ----

void FireworksScene(cairo_t* cr, const Scene& s)
{
    // The last shot leaves at cel 12 and its burst reaches t = 1 at cel 12 + 3 + 9 - 1 = 23, so 24
    // cels show the whole display.
    const std::vector<Firework> shots = {
        {0, 190, 150, 115, 0}, {2, 460, 120, 120, 1}, {5, 320, 210, 135, 3},
        {8, 120, 250, 100, 2}, {11, 520, 240, 110, 4}, {12, 300, 100, 90, 6},
    };
    Fireworks(cr, s, shots, 3, 9);
}

void ConfettiScene(cairo_t* cr, const Scene& s)
{
    Rng rng(s.seed);
    for (i32 i = 0; i < 230; ++i) {
        // The draws for a piece come before the test that skips it. If one came after it, a piece
        // leaving the picture would shift the numbers of those behind it, and they would jump.
        const double x0 = rng.Range(-20, s.w + 20), y0 = rng.Range(-360, 30), v = rng.Range(36, 52);
        const double sway = rng.Range(8, 22), phase = rng.Range(0, 2 * kPi), spin = rng.Range(0.3, 0.8);
        const Colour c = kSparkColours[rng.Below(kSparkColourCount)];
        const i32 kind = rng.Below(3);
        // Falls at a steady speed: a piece that starts at -360 and goes 40 a cel is at row 40
        // after ten cels. The sine sways it to either side of its column.
        const double y = y0 + v * s.cel, x = x0 + sway * std::sin(s.cel * 0.45 + phase);
        if (y < -20 || y > s.h + 20)
            continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, phase + s.cel * spin * 0.5);
        // The cosine narrows the piece as if it turned about its upright axis, and the floor of
        // 0.15 keeps a sliver in view when it is edge-on.
        cairo_scale(cr, std::max(0.15, std::fabs(std::cos(s.cel * spin + phase))), 1);
        if (kind == 0)
            cairo_rectangle(cr, -4, -7, 8, 14);
        else if (kind == 1)
            cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
        else
            StarPath(cr, 0, 0, 7, 0.45, 5, 0);
        SetColour(cr, c);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Bunting along the top edge and curled ribbons below it, swaying through a loop of cels.
void StreamersScene(cairo_t* cr, const Scene& s)
{
    // One full turn over the cels. The moving parts add phase unscaled inside a sine, so the cel
    // after the last would equal cel 0 and the loop closes without a jump.
    const double phase = 2 * kPi * s.cel / s.cels;
    Rng rng(s.seed);
    for (i32 i = 0; i < 9; ++i) {
        const double x = 30 + i * (s.w - 60) / 8, length = rng.Range(70, 120);
        // Steps of 3 through eight colours visit each one before the first comes back, so
        // neighbouring ribbons differ.
        const Colour c = kSparkColours[(i * 3) % kSparkColourCount];
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x, 0);
        for (double y = 0; y <= length; y += 4)
            cairo_line_to(cr, x + 9 * std::sin(y / 11 + phase + i), y);
        SetColour(cr, c);
        cairo_stroke(cr);
    }
    // The string of flags sags between the corners.
    auto sag = [&](double x) { return 14 + 26 * std::sin(kPi * x / s.w) + 2 * std::sin(phase + x / 90); };
    // sag gives the string's height at a column, about 14 at the corners and 40 in the middle,
    // give or take 2. Both the line and the flags use it, so the flags stay on the string as it
    // moves.
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, sag(0));
    for (double x = 0; x <= s.w; x += 8)
        cairo_line_to(cr, x, sag(x));
    SetColour(cr, s.style.Palette("wood_dark"));
    cairo_stroke(cr);
    for (i32 i = 0; i < 16; ++i) {
        const double x = 20 + i * (s.w - 40) / 15, y = sag(x), swing = 0.12 * std::sin(phase + i * 0.8);
        cairo_save(cr);
        // The origin goes to the flag's place on the string first, so that the swing of up to 0.12
        // radians turns the flag about the point it hangs from.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, swing);
        cairo_move_to(cr, -13, 0);
        cairo_line_to(cr, 13, 0);
        cairo_line_to(cr, 0, 28);
        cairo_close_path(cr);
        SetColour(cr, i % 2 ? s.style.Palette("red") : s.style.Palette("gold"));
        cairo_fill_preserve(cr);
        SetColour(cr, Darker(s.style.Palette("wood_dark"), 0.2), 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Lays out the left side of the ring and mirrors it for the right, where point flips the sign of
// x. As y runs down, 0.6 pi is a little left of the bottom and 1.38 pi a little left of the top,
// so the two branches leave a gap at both ends.
void LaurelBranch(cairo_t* cr, const Style& style, double cx, double cy, double r, bool left)
{
    const Colour leaf = Hex(0x5E8C3A), leafDark = Hex(0x3B5E22), gold = style.Palette("gold");
    const double from = kPi * 0.6, to = kPi * 1.38;  // from the bottom up the side
    cairo_set_line_width(cr, 4);
    const double sign = left ? 1 : -1;
    auto point = [&](double a, double d, double* x, double* y) {
        *x = cx + sign * d * std::cos(a);
        *y = cy + d * std::sin(a);
    };
    double x, y;
    point(from, r, &x, &y);
    cairo_move_to(cr, x, y);
    for (double a = from; a <= to; a += 0.05) {
        point(a, r, &x, &y);
        cairo_line_to(cr, x, y);
    }
    SetColour(cr, Darker(gold, 0.3));
    cairo_stroke(cr);
    for (i32 i = 0; i < 13; ++i) {
        // The added 0.5 puts the 13 pairs of leaves in the middle of equal steps, clear of the
        // stem's ends.
        const double a = from + (to - from) * (i + 0.5) / 13;
        for (const i32 side : {-1, 1}) {
            double lx, ly;
            point(a, r + side * 10, &lx, &ly);
            double tx, ty;
            point(a + 0.05, r + side * 24, &tx, &ty);
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            // A leaf starts 10 pixels off the stem and points to a place 24 off and a little
            // further up the branch. In this turned space the ellipse is centred at 0.5 * 17 = 8.5
            // pixels forward, so most of it lies ahead of its start. The restore comes before the
            // edge is stroked, which keeps the edge even.
            cairo_rotate(cr, std::atan2(ty - ly, tx - lx));
            cairo_scale(cr, 17, 7);
            cairo_arc(cr, 0.5, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_pattern_t* fill = cairo_pattern_create_linear(lx - 10, ly - 10, lx + 10, ly + 10);
            cairo_pattern_add_color_stop_rgb(fill, 0, Lighter(leaf, 0.35).r, Lighter(leaf, 0.35).g, Lighter(leaf, 0.35).b);
            cairo_pattern_add_color_stop_rgb(fill, 1, leafDark.r, leafDark.g, leafDark.b);
            FillAndEdge(cr, fill, Darker(leafDark, 0.3), 1, 0.8);
        }
    }
}

void WreathScene(cairo_t* cr, const Scene& s)
{
    // Does not look at s.cel, so further cels would be copies of the first. The bow sits 150 below
    // the centre, on the ring of the branches, between their lower ends.
    const double cx = s.w / 2, cy = s.h / 2;
    Glow(cr, cx, cy, 250, s.style.Palette("gold_light"), 0.55);
    LaurelBranch(cr, s.style, cx, cy, 150, true);
    LaurelBranch(cr, s.style, cx, cy, 150, false);
    // The bow where the branches meet.
    const Colour red = s.style.Palette("red");
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx, cy + 150);
        cairo_curve_to(cr, cx + side * 20, cy + 185, cx + side * 40, cy + 215, cx + side * 34, cy + 232);
        cairo_line_to(cr, cx + side * 20, cy + 222);
        cairo_line_to(cr, cx + side * 12, cy + 236);
        cairo_curve_to(cr, cx + side * 14, cy + 205, cx + side * 5, cy + 180, cx, cy + 155);
        cairo_close_path(cr);
        SetColour(cr, Darker(red, 0.1));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + side * 22, cy + 148);
        cairo_scale(cr, 24, 13);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, red);
        cairo_fill(cr);
    }
    // The knot goes on last, over the inner ends of both loops and tails.
    cairo_arc(cr, cx, cy + 150, 10, 0, 2 * kPi);
    SetColour(cr, Darker(red, 0.25));
    cairo_fill(cr);
    GoldStar(cr, s.style, cx, cy - 62, 34, 0);
    GoldText(cr, s.style, FitText(s.style, "title", "Champion!", 250, 60), "Champion!", cx, cy + 34);
}

void WreathSparklesScene(cairo_t* cr, const Scene& s)
{
    const double cx = s.w / 2, cy = s.h / 2;
    // In the first ten cels the ring closes in from a radius of 330 to 180 and unwinds by 2
    // radians; after that the slow turn of 0.045 a cel is left. WreathScene gives its branches a
    // radius of 150, so the sparkles end up around them.
    const double arrive = EaseOut(Phase(s.cel, 0, 10));
    const double radius = 330 - 150 * arrive;
    const i32 count = 14;
    for (i32 i = 0; i < count; ++i) {
        const double a = 2 * kPi * i / count + s.cel * 0.045 + (1 - arrive) * 2;
        const double twinkle = 0.75 + 0.25 * std::sin(s.cel * 0.9 + i * 1.7);
        Sparkle(cr, cx + radius * std::cos(a), cy + radius * std::sin(a), 11 * twinkle,
                i % 2 ? s.style.Palette("gold_light") : Hex(0xFFF4D6), 1, s.cel * 0.1);
    }
    // Glitter drifting down inside the ring once it has formed.
    Rng rng(s.seed);
    for (i32 i = 0; i < 26; ++i) {
        const double x = cx + rng.Range(-120, 120), y0 = rng.Range(-160, 120), v = rng.Range(3, 6);
        const double start = rng.Range(6, 20);
        if (s.cel < start)
            continue;
        const double y = cy + y0 + v * (s.cel - start);
        // Glitter more than 165 from the centre is left out, so it goes dark before it meets the
        // ring of sparkles.
        if (std::hypot(x - cx, y - cy) > 165)
            continue;
        Sparkle(cr, x, y, 3 + 2 * std::sin(s.cel + i), s.style.Palette("gold_light"), 0.85);
    }
}

void CardSpiralScene(cairo_t* cr, const Scene& s)
{
    const double cx = s.w / 2, cy = s.h / 2;
    const i32 cards = 24;
    const double spin = s.cel * 0.012;
    if (s.cel < 10)
        Glow(cr, cx, cy, 60 + s.cel * 4, s.style.Palette("gold_light"), 0.15 + s.cel * 0.03);
    // Counts down so that card 0, the first to come out, is drawn last and lies on top. Card i
    // leaves the centre at cel 8 + 1.4 * i and takes 12 cels: card 23 starts at 40.2 and is home
    // at 52.2.
    for (i32 i = cards - 1; i >= 0; --i) {
        const double emerge = 8 + i * 1.4;
        const double t = Phase(s.cel, emerge, 12);
        if (s.cel < emerge)
            continue;
        const double e = EaseOut(t);
        const double home = 2 * kPi * i / cards;
        // A card starts 1.2 pi, or 216 degrees, past its place and turns back as it moves out,
        // which bends its way into a spiral. Drawn at a + pi / 2, its top edge points away from
        // the centre.
        const double a = home + spin + (1 - e) * kPi * 1.2;
        const double r = 190 * e;
        Card(cr, s.style, cx + r * std::cos(a), cy + r * std::sin(a), 44, 62, a + kPi / 2, i % 4, kRanks[i % 5],
             1.0, 1.0);
    }
    // The caption fades in from cel 44 to 54, while the last cards arrive.
    const double shine = Phase(s.cel, 44, 10);
    if (shine > 0) {
        Glow(cr, cx, cy, 150, s.style.Palette("gold_light"), 0.35 * shine);
        GoldText(cr, s.style, 46, "Well Played!", cx, cy + 16, shine);
        Rng rng(s.seed);
        for (i32 i = 0; i < 10; ++i) {
            const double a = rng.Range(0, 2 * kPi), d = rng.Range(40, 140);
            Sparkle(cr, cx + d * std::cos(a), cy + d * std::sin(a) * 0.6, 6 + 4 * std::sin(s.cel * 0.8 + i),
                    Hex(0xFFF4D6), shine);
        }
    }
}

// A deck riffled together in the middle of the screen, then gone in a flash.
void ShuffleScene(cairo_t* cr, const Scene& s)
{
    const double cx = s.w / 2, cy = s.h / 2;
    // The last four cels are kept for the flash; the riffle has the ones before.
    const i32 riffle = s.cels - 4;
    if (s.cel < riffle) {
        const double t = static_cast<double>(s.cel) / (riffle - 1);
        // With 16 cels t is cel / 11. Each side pile shrinks from 8 cards to 1 while the middle
        // one grows from 2 to 16, so the piles hold 18 cards at the start of the riffle and 18 at
        // its end.
        const i32 left = 8 - static_cast<i32>(t * 7), right = 8 - static_cast<i32>(t * 7);
        const i32 middle = 2 + static_cast<i32>(t * 14);
        // A squeeze of -1 shows the back at full width, so the suit and rank passed here are not
        // used.
        for (i32 i = 0; i < left; ++i)
            Card(cr, s.style, cx - 62 - i * 0.6, cy - i * 1.2, 54, 76, -0.25, 0, "", -1);
        for (i32 i = 0; i < right; ++i)
            Card(cr, s.style, cx + 62 + i * 0.6, cy - i * 1.2, 54, 76, 0.25, 0, "", -1);
        for (i32 i = 0; i < middle; ++i)
            Card(cr, s.style, cx, cy + 20 - i * 1.0, 54, 76, 0, 0, "", -1);
        // The card in the air drops from the side whose turn it is.
        const double side = s.cel % 2 ? 1 : -1;
        Card(cr, s.style, cx + side * 30, cy - 10 - 8 * std::sin(t * kPi * 6), 54, 76, side * 0.12, 0, "", -1);
    } else {
        // Runs through 0.25, 0.5, 0.75 and 1. The shrinking deck is left out of the last cel,
        // which holds light alone.
        const double t = static_cast<double>(s.cel - riffle + 1) / 4;
        if (s.cel < s.cels - 1)
            Card(cr, s.style, cx, cy - 10 * t, 54 * (1 - 0.7 * t), 76 * (1 - 0.7 * t), 0, 0, "", -1, 1 - t * 0.8);
        Glow(cr, cx, cy, 40 + 90 * t, Hex(0xFFF4D6), 0.9 * (1 - t * 0.7));
        Sparkle(cr, cx, cy, 14 + 16 * t, s.style.Palette("gold_light"), 1 - t * 0.6, t);
    }
}

void FireworkShowScene(cairo_t* cr, const Scene& s)
{
    std::vector<Firework> shots;
    // The shots have a generator of their own, apart from the glitter's. A shot's draws stand in a
    // braced list, which C++ evaluates from left to right, so x, y and radius take their numbers
    // in a fixed order.
    Rng rng(s.seed + 7);
    // The first volley, a pause with the applause line, then the grand finale.
    for (i32 i = 0; i < 8; ++i)
        shots.push_back({1.0 + i * 2.6, rng.Range(90, s.w - 90), rng.Range(90, 230), rng.Range(85, 125), i});
    for (i32 i = 0; i < 11; ++i)
        shots.push_back({52.0 + i * 1.5, rng.Range(80, s.w - 80), rng.Range(80, 250), rng.Range(95, 140), i + 3});
    // The first volley launches from cel 1 to 19.2 and the finale from 52 to 67. With a climb of 4
    // and a life of 11 the last sparks go out at cel 67 + 14 = 81.
    Fireworks(cr, s, shots, 4, 11);
    const double in = Phase(s.cel, 27, 7), out = Phase(s.cel, 46, 6);
    // The caption rises from cel 27 to 34, holds until 46 and is gone at 52, when the finale's
    // first rocket leaves. At cel 49 out is 0.5, so half the strength is left.
    const double alpha = in * (1 - out);
    if (alpha > 0) {
        GoldText(cr, s.style, 96 + 8 * in, "Bravo!", s.w / 2, s.h / 2 + 30, alpha);
        Rng glitter(s.seed);
        for (i32 i = 0; i < 18; ++i) {
            const double x = glitter.Range(140, s.w - 140), y = glitter.Range(150, 320);
            Sparkle(cr, x, y + (s.cel - 27) * 1.5, 4 + 3 * std::sin(s.cel * 0.7 + i), Hex(0xFFF4D6), alpha);
        }
    }
}

void GoldenAceScene(cairo_t* cr, const Scene& s)
{
    const double cx = s.w / 2, cy = s.h / 2;
    const double grow = EaseOut(Phase(s.cel, 0, 26));
    // Rays behind the card.
    const double rays = Phase(s.cel, 4, 14);
    if (rays > 0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, s.cel * 0.03);
        Rays(cr, s.style.Palette("gold_light"), 16, 260, kPi / 26, 0.55 * rays);
        cairo_restore(cr);
    }
    // Stars falling in the background.
    Rng rng(s.seed);
    for (i32 i = 0; i < 30; ++i) {
        const double x = rng.Range(10, s.w - 10), y0 = rng.Range(-400, 0), v = rng.Range(14, 24);
        const double y = y0 + v * s.cel;
        if (y > -20 && y < s.h + 20)
            GoldStar(cr, s.style, x, y, rng.Range(6, 11), s.cel * 0.2 + i, 0.9);
    }
    // Two turns that slow down and end face up.
    const double turn = (1 - EaseOut(Phase(s.cel, 0, 30))) * 4 * kPi;
    // Scales the card, its glow and its golden edge together, from 0.25 at cel 0 to 1 at cel 26.
    const double size = 0.25 + 0.75 * grow;
    Glow(cr, cx, cy, 200 * size, s.style.Palette("gold_light"), 0.5);
    // The cosine of the turn is the card's width as seen: 1 face on, 0 edge on and below 0 with
    // the back in view. turn runs from 4 pi down to 0, so the scene opens and closes on the face.
    const double squeeze = std::cos(turn);
    Card(cr, s.style, cx, cy, 170 * size, 238 * size, 0, kHearts, "A", squeeze);
    if (squeeze > 0) {
        // The golden edge of the ace's face.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Repeats the move and the narrowing that Card does, with the same floor of 0.02, so that
        // the edge stays on the card as it spins. A change in one needs the other.
        cairo_scale(cr, std::max(0.02, squeeze), 1);
        const double w = 170 * size, h = 238 * size, inset = 6 * size;
        RoundedRect(cr, -w / 2 + inset, -h / 2 + inset, w - 2 * inset, h - 2 * inset, w * 0.06);
        SetColour(cr, s.style.Palette("gold"));
        cairo_set_line_width(cr, 4 * size);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    if (s.cel >= s.cels - 8)
        for (i32 i = 0; i < 4; ++i) {
            const double a = i * kPi / 2 + s.cel * 0.2;
            Sparkle(cr, cx + 100 * std::cos(a), cy + 130 * std::sin(a), 12, Hex(0xFFF4D6), 1);
        }
}

void CascadeScene(cairo_t* cr, const Scene& s)
{
    // Half the card's height of 70 and three pixels more, so that a card on the ground stops just
    // above the bottom of the picture.
    const double floor = s.h - 38;
    const i32 suits[] = {kSpades, kHearts, kClubs, kDiamonds};
    for (i32 k = 0; k < 4; ++k) {
        const double x0 = 390 + k * 66, y0 = 40, start = k * 2.5;
        // Sets the speed so that a king is 60 pixels beyond the left edge 17 cels after its start,
        // wherever it began: the first goes (390 + 60) / 17 = 26.5 pixels a cel.
        const double vx = -(x0 + 60) / 17;
        // Falls and bounces off the bottom, losing a fifth of its speed at each bounce.
        double y = y0, vy = -10 - 2 * k, x = x0;
        const double g = 14, dt = 0.25;
        // Replays the flight from its start in each cel and leaves a card at every second step, so
        // the trail grows by two cards a cel without a picture kept from before. The step of 0.25
        // is exact in binary, so t does not drift. For a king that has not started yet the loop
        // does not run.
        for (double t = 0; t <= s.cel - start; t += dt) {
            if (static_cast<i32>(t / dt) % 2 == 0)
                Card(cr, s.style, x, y, 50, 70, 0, suits[k], "K");
            x += vx * dt;
            vy += g * dt;
            y += vy * dt;
            if (y > floor) {
                // The card is put back on the ground before its speed turns round, so it cannot
                // sink in.
                y = floor;
                vy = -vy * 0.8;
            }
        }
    }
}

void RosetteScene(cairo_t* cr, const Scene& s)
{
    const double cx = s.w / 2, cy = 88;
    const double pop = EaseBack(Phase(s.cel, 0, 10));
    const Colour red = s.style.Palette("red"), gold = s.style.Palette("gold");
    // At cel 0 pop is 0 and nothing is drawn, which also keeps a zero scale away from Cairo. The
    // rosette then grows to about 1.1 at cel 6 and settles at 1 by cel 10, while its turn unwinds
    // from -1.5 radians.
    if (pop > 0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, pop, pop);
        cairo_rotate(cr, (1 - Phase(s.cel, 0, 10)) * -1.5);
        // The tails, then the pleats, the gold ring and the centre.
        for (const double side : {-1.0, 1.0}) {
            cairo_move_to(cr, side * 12, 30);
            cairo_line_to(cr, side * 52, 86);
            cairo_line_to(cr, side * 38, 80);
            cairo_line_to(cr, side * 32, 92);
            cairo_line_to(cr, side * -6, 36);
            cairo_close_path(cr);
            SetColour(cr, Darker(red, 0.15));
            cairo_fill(cr);
        }
        for (i32 i = 0; i < 24; ++i) {
            const double a = i * 2 * kPi / 24;
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, 74, a, a + 2 * kPi / 24);
            cairo_close_path(cr);
            SetColour(cr, i % 2 ? red : Lighter(red, 0.18));
            cairo_fill(cr);
        }
        cairo_arc(cr, 0, 0, 54, 0, 2 * kPi);
        SetColour(cr, gold);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, 47, 0, 2 * kPi);
        SetColour(cr, Darker(red, 0.05));
        cairo_fill(cr);
        GoldStar(cr, s.style, 0, -14, 16, 0);
        GoldText(cr, s.style, 17, "WINNER", 0, 20);
        cairo_restore(cr);
    }
    // The name's scroll unrolls from the middle once the rosette stands.
    const double roll = EaseInOut(Phase(s.cel, 9, 9));
    if (roll > 0) {
        // Half the scroll's width, which grows to 86 between cels 9 and 18. The rolled ends are
        // drawn at cx - half and cx + half and so travel outward as it opens.
        const double half = 86 * roll, top = 170, height = 36;
        RoundedRect(cr, cx - half, top, 2 * half, height, 6);
        SetColour(cr, Lighter(s.style.Palette("cream"), 0.3));
        cairo_fill_preserve(cr);
        SetColour(cr, Darker(gold, 0.2));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        RoundedRect(cr, cx - half + 4, top + 4, 2 * half - 8, height - 8, 4);
        SetColour(cr, gold, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (const double side : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_translate(cr, cx + side * half, top + height / 2);
            cairo_scale(cr, 7, height / 2 + 3);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColour(cr, s.style.Palette("cream_dark"));
            cairo_fill_preserve(cr);
            SetColour(cr, Darker(gold, 0.3));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    Rng rng(s.seed);
    for (i32 i = 0; i < 8; ++i) {
        const double a = rng.Range(0, 2 * kPi), d = rng.Range(95, 130);
        const double twinkle = std::sin(s.cel * 0.7 + i * 1.3);
        // The sparkles wait for cel 3, where EaseBack(0.3) is 0.91; at cel 2 pop is still 0.71.
        // Their places are drawn in either case, ahead of the test.
        if (pop > 0.8)
            Sparkle(cr, cx + d * std::cos(a), cy + d * std::sin(a) * 0.8, 5 + 4 * twinkle, s.style.Palette("gold_light"),
                    0.6 + 0.4 * twinkle);
    }
}

void Balloon(cairo_t* cr, double x, double y, double r, const Colour& c, double tilt)
{
    // r is half the width; the body reaches 1.2 * r up and down, and the knot ends at 1.36 * r,
    // where BalloonsScene starts the string.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_save(cr);
    cairo_scale(cr, r, r * 1.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The inner circle sits up and to the left, so the light seems to come from there, in line
    // with the highlight below. The outer one reaches 1.3 * r, a little past the body, so the rim
    // stops short of the darkest shade.
    cairo_pattern_t* fill = cairo_pattern_create_radial(-r * 0.35, -r * 0.45, r * 0.1, 0, 0, r * 1.3);
    const Colour light = Lighter(c, 0.55), dark = Darker(c, 0.35);
    cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // The knot.
    cairo_move_to(cr, 0, r * 1.18);
    cairo_line_to(cr, -r * 0.14, r * 1.36);
    cairo_line_to(cr, r * 0.14, r * 1.36);
    cairo_close_path(cr);
    SetColour(cr, dark);
    cairo_fill(cr);
    // A highlight.
    cairo_save(cr);
    cairo_translate(cr, -r * 0.38, -r * 0.5);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, r * 0.16, r * 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
}

void BalloonsScene(cairo_t* cr, const Scene& s)
{
    // A balloon's place at rest, its radius, the index of its colour and the cel at which it
    // starts. The delays go up to 6 and the rise takes 14 cels, so the last balloon is up at cel
    // 20.
    struct Spot {
        double x, y, r;
        i32 colour;
        double delay;
    };
    const Spot spots[] = {
        {204, 100, 46, 1, 0}, {134, 132, 42, 3, 2}, {274, 130, 42, 2, 1}, {166, 62, 38, 4, 4},
        {246, 58, 40, 0, 3},  {90, 78, 36, 6, 6},   {318, 80, 36, 5, 5},
    };
    const double knotX = 204, knotY = 350;
    for (const Spot& b : spots) {
        const double t = EaseOut(Phase(s.cel, b.delay, 14));
        const double sway = 6 * std::sin(s.cel * 0.4 + b.x * 0.05);
        // The balloon comes up from 420 pixels below its place, and its sway sinks to half as it
        // arrives.
        const double x = b.x + sway * (1 - 0.5 * t), y = b.y + 420 * (1 - t);
        if (y - b.r * 1.2 > s.h)
            continue;
        // The string runs to the bow.
        const double sx = x, sy = y + b.r * 1.36;
        // At t = 1 sy is b.y + 1.36 * r and the rest of the way is added in full, so the string
        // ends at knotY. Earlier it hangs shorter and nearer to the balloon's own column; past
        // 0.98 the column is the knot's.
        const double ex = t > 0.98 ? knotX : x + (knotX - x) * t, ey = sy + (knotY - b.y - b.r * 1.36) * (0.4 + 0.6 * t);
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx + 10, sy + 40, ex - 10, ey - 40, ex, ey);
        SetColour(cr, Darker(s.style.Palette("cream_dark"), 0.25), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Balloon(cr, x, y, b.r, kSparkColours[b.colour], sway * 0.015);
    }
    const double bow = Phase(s.cel, 14, 4);
    if (bow > 0) {
        for (const double side : {-1.0, 1.0}) {
            cairo_move_to(cr, knotX, knotY);
            cairo_curve_to(cr, knotX + side * 18, knotY - 16, knotX + side * 26, knotY + 10, knotX, knotY);
            SetColour(cr, s.style.Palette("red"), bow);
            cairo_fill(cr);
            cairo_move_to(cr, knotX, knotY);
            cairo_line_to(cr, knotX + side * 12, knotY + 26);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
}

void CardFanScene(cairo_t* cr, const Scene& s)
{
    const double px = s.w / 2, py = 330;
    // One more card a cel, so all eight are out at cel 7. From cel 8 on, after grows by an eighth
    // a cel to reach 1 at cel 15, and it drives the glow and the moment each sparkle appears.
    const i32 shown = std::min(8, s.cel + 1);
    const double after = s.cel >= 8 ? static_cast<double>(s.cel - 7) / 8 : 0;
    if (after > 0)
        Glow(cr, px, py - 110, 170, s.style.Palette("gold_light"), 0.45 * after);
    for (i32 j = 0; j < shown; ++j) {
        // Eight cards share 104 degrees in seven steps, from -52 to 52, around a pivot at row 330.
        // The sine for x and minus the cosine for y put angle 0 straight up, so the same angle
        // serves as the card's own turn. The ranks go from 7 at the left to the ace at the right,
        // which lies on top.
        const double a = (-52 + j * 104.0 / 7) * kPi / 180;
        const double d = 110;
        Card(cr, s.style, px + d * std::sin(a), py - d * std::cos(a), 76, 106, a, kHearts, kRanks[7 - j]);
    }
    if (after > 0) {
        Rng rng(s.seed);
        for (i32 i = 0; i < 14; ++i) {
            const double a = rng.Range(-1.3, 1.3), d = rng.Range(185, 215), appear = rng.Range(0, 0.8);
            if (after < appear)
                continue;
            const double twinkle = 0.7 + 0.3 * std::sin(s.cel * 1.3 + i);
            Sparkle(cr, px + d * std::sin(a), py - d * std::cos(a), 9 * twinkle, Hex(0xFFF4D6), 1);
        }
        // The added 1 keeps the font size above zero at cel 8, where EaseBack gives 0. The text
        // then swells to about 65 and settles at 59.
        GoldText(cr, s.style, 58 * EaseBack(Phase(s.cel, 8, 5)) + 1, "Winner!", px, 412);
    }
}

void Flute(cairo_t* cr, const Style& style, double rimX, double rimY, double tilt, i32 cel, i32 cels, u32 seed)
{
    cairo_save(cr);
    // The origin is the middle of the rim, and the glass turns about it, so two flutes can keep
    // their rims together while their feet swing apart.
    cairo_translate(cr, rimX, rimY);
    cairo_rotate(cr, tilt);
    // The bowl, its champagne, the stem and the foot.
    auto bowl = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -26, 0);
        cairo_curve_to(cr, -26, 60, -16, 100, 0, 112);
        cairo_curve_to(cr, 16, 100, 26, 60, 26, 0);
        cairo_close_path(cr);
    };
    // The bowl is laid anew for the glass, the clip and the outline, because fill, clip and stroke
    // each use the path up.
    bowl();
    SetColour(cr, {0.92, 0.96, 1.0}, 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    bowl();
    cairo_clip(cr);
    // The wine is a plain rectangle that the clip cuts to the shape of the bowl; its top at 22 is
    // the level in the glass.
    cairo_rectangle(cr, -30, 22, 60, 100);
    cairo_pattern_t* wine = cairo_pattern_create_linear(0, 22, 0, 112);
    cairo_pattern_add_color_stop_rgba(wine, 0, 0.98, 0.86, 0.45, 0.95);
    cairo_pattern_add_color_stop_rgba(wine, 1, 0.85, 0.62, 0.2, 0.95);
    cairo_set_source(cr, wine);
    cairo_fill(cr);
    cairo_pattern_destroy(wine);
    Rng rng(seed);
    for (i32 i = 0; i < 9; ++i) {
        const double x = rng.Range(-14, 14), phase = rng.Range(0, 1);
        // A bubble rises once through the wine over the loop, from 108 to 24, just under the
        // surface, and fmod sends it back to the bottom. The random phase spreads the bubbles over
        // the height, and the last cel leads on to the first.
        const double f = std::fmod(phase + static_cast<double>(cel) / cels, 1.0);
        cairo_arc(cr, x * (1 - f * 0.2), 108 - f * 84, 1.6 + rng.Range(0, 1.2), 0, 2 * kPi);
        SetColour(cr, {1, 1, 0.92}, 0.9);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    bowl();
    SetColour(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, -18, 8);
    cairo_curve_to(cr, -18, 50, -12, 80, -4, 96);
    SetColour(cr, {1, 1, 1}, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, -2.5, 112, 5, 70);
    SetColour(cr, {0.9, 0.95, 1.0}, 0.85);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 184);
    cairo_scale(cr, 26, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, {0.9, 0.95, 1.0}, 0.85);
    cairo_fill_preserve(cr);
    SetColour(cr, style.Palette("ink"), 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void ToastScene(cairo_t* cr, const Scene& s)
{
    const double cx = s.w / 2;
    // pulse, the twinkles and the bubbles all complete one round over the cels, so the toast can
    // repeat without a jump.
    const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * s.cel / s.cels);
    GoldText(cr, s.style, 40, "Cheers!", cx, 44);
    // The rims stand 27 either side of the middle and lean by 0.3 in opposite senses. Half a rim
    // is 26 * cos(0.3) = 24.8 wide, so they all but touch at cx, where the sparkle goes. The two
    // seeds give the glasses different bubbles.
    Flute(cr, s.style, cx - 27, 84, 0.3, s.cel, s.cels, s.seed);
    Flute(cr, s.style, cx + 27, 84, -0.3, s.cel, s.cels, s.seed + 1);
    Sparkle(cr, cx, 80, 12 + 8 * pulse, Hex(0xFFF4D6), 1, pulse * 0.4);
    Rng rng(s.seed);
    for (i32 i = 0; i < 10; ++i) {
        const double x = rng.Range(20, s.w - 20), y = rng.Range(60, 280), phase = rng.Range(0, 2 * kPi);
        const double twinkle = std::sin(2 * kPi * s.cel / s.cels + phase);
        Sparkle(cr, x, y, 3 + 3 * (0.5 + 0.5 * twinkle), s.style.Palette("gold_light"), 0.4 + 0.6 * (0.5 + 0.5 * twinkle));
    }
    // The plaque that carries the winner's name (drawn over it by the program).
    const double left = 48, top = 312, width = s.w - 96, height = 42;
    RoundedRect(cr, left, top, width, height, 8);
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, top, 0, top + height);
    const Colour wood = s.style.Palette("wood"), woodDark = s.style.Palette("wood_dark");
    cairo_pattern_add_color_stop_rgb(frame, 0, wood.r, wood.g, wood.b);
    cairo_pattern_add_color_stop_rgb(frame, 1, woodDark.r, woodDark.g, woodDark.b);
    cairo_set_source(cr, frame);
    cairo_fill(cr);
    cairo_pattern_destroy(frame);
    RoundedRect(cr, left + 5, top + 5, width - 10, height - 10, 5);
    SetColour(cr, Lighter(s.style.Palette("cream"), 0.3));
    cairo_fill_preserve(cr);
    SetColour(cr, s.style.Palette("gold"));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Ribbon(cairo_t* cr, const Style& style, double left, double right, double top, double height, double phase)
{
    const Colour red = style.Palette("red");
    // The band and its gold lines add this at each column, and each folded end takes the value at
    // its side, so the ribbon moves as one piece. BannerScene repeats the sum for its text; the
    // two have to change together.
    auto wave = [&](double x) { return 6 * std::sin(x / 70 + phase); };
    // The folded ends behind the band.
    for (const double side : {-1.0, 1.0}) {
        const double x = side < 0 ? left : right;
        const double dir = side;
        cairo_move_to(cr, x - dir * 10, top + 18 + wave(x));
        cairo_line_to(cr, x + dir * 46, top + 18 + wave(x));
        cairo_line_to(cr, x + dir * 30, top + 18 + height / 2 + wave(x));
        cairo_line_to(cr, x + dir * 46, top + 18 + height + wave(x));
        cairo_line_to(cr, x - dir * 10, top + 18 + height + wave(x));
        cairo_close_path(cr);
        SetColour(cr, Darker(red, 0.3));
        cairo_fill(cr);
    }
    // Goes along the top from left to right and back along the bottom, which makes one closed
    // shape for the gradient.
    cairo_move_to(cr, left, top + wave(left));
    for (double x = left; x <= right; x += 6)
        cairo_line_to(cr, x, top + wave(x));
    for (double x = right; x >= left; x -= 6)
        cairo_line_to(cr, x, top + height + wave(x));
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, top + height);
    const Colour light = Lighter(red, 0.25);
    cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, Darker(red, 0.15).r, Darker(red, 0.15).g, Darker(red, 0.15).b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    for (const double edge : {top + 5, top + height - 5}) {
        cairo_move_to(cr, left, edge + wave(left));
        for (double x = left; x <= right; x += 6)
            cairo_line_to(cr, x, edge + wave(x));
        SetColour(cr, style.Palette("gold"));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void BannerScene(cairo_t* cr, const Scene& s)
{
    const double cx = s.w / 2;
    const double open = EaseInOut(Phase(s.cel, 0, 8));
    const double phase = s.cel * 0.35;
    if (open > 0) {
        cairo_save(cr);
        // The banner opens from the middle. At a width of 640 and cel 4 open is 0.5, so the clip
        // shows columns 155 to 485; at 1 it reaches ten pixels past both sides.
        cairo_rectangle(cr, cx - (cx + 10) * open, 0, 2 * (cx + 10) * open, s.h);
        cairo_clip(cr);
        Ribbon(cr, s.style, 90, s.w - 90, 78, 100, phase);
        // The text rides on the ribbon by adding the height that wave in Ribbon has at the middle
        // column.
        GoldText(cr, s.style, 70, "You Win!", cx, 152 + 6 * std::sin(cx / 70 + phase));
        cairo_restore(cr);
    }
    // Party poppers at the bottom corners throw confetti over the banner.
    Rng rng(s.seed);
    for (i32 i = 0; i < 90; ++i) {
        const bool left = i % 2 == 0;
        // angle is measured up from the horizontal, between about 54 and 80 degrees, and vx is
        // flipped for the right corner, so both poppers throw inward.
        const double start = rng.Range(4, 13), speed = rng.Range(26, 40), angle = rng.Range(0.95, 1.4);
        const Colour c = kSparkColours[rng.Below(kSparkColourCount)];
        const double t = s.cel - start;
        if (t < 0)
            continue;
        const double vx = speed * std::cos(angle) * (left ? 1 : -1), vy = -speed * std::sin(angle);
        // The squared term pulls the piece back down: at speed 40 and angle 1.4 it climbs at 39.4
        // a cel, turns at t = 39.4 / 4.4, about 9, and has then risen some 176 pixels.
        const double x = (left ? 30 : s.w - 30) + vx * t, y = s.h - 10 + vy * t + 2.2 * t * t;
        if (y > s.h + 10 || x < -10 || x > s.w + 10)
            continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, t * 0.7 + i);
        cairo_scale(cr, std::max(0.2, std::fabs(std::cos(t * 0.9 + i))), 1);
        cairo_rectangle(cr, -3, -5, 6, 10);
        SetColour(cr, c);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Trophy(cairo_t* cr, const Style& style, double cx, double top, double scale, double shine)
{
    const Colour gold = style.Palette("gold"), light = Lighter(style.Palette("gold_light"), 0.3),
                 dark = Darker(gold, 0.4);
    cairo_save(cr);
    // Drawn in units of its own, with the middle of the rim at (0, 0) and the bottom of the plinth
    // at 204, so a scale of 1 makes it 204 pixels high from the rim.
    cairo_translate(cr, cx, top);
    cairo_scale(cr, scale, scale);
    auto goldFill = [&](double x0, double x1) {
        // Goes across from dark through light and gold to dark again, which makes a flat shape
        // look round. x0 and x1 are the sides of the shape about to be filled.
        cairo_pattern_t* fill = cairo_pattern_create_linear(x0, 0, x1, 0);
        cairo_pattern_add_color_stop_rgb(fill, 0, dark.r, dark.g, dark.b);
        cairo_pattern_add_color_stop_rgb(fill, 0.35, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(fill, 0.6, gold.r, gold.g, gold.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, dark.r, dark.g, dark.b);
        FillAndEdge(cr, fill, Darker(dark, 0.4), 1.5);
    };
    auto cupPath = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, -66, 0);
        cairo_line_to(cr, 66, 0);
        cairo_curve_to(cr, 66, 70, 40, 105, 10, 112);
        cairo_line_to(cr, -10, 112);
        cairo_curve_to(cr, -40, 105, -66, 70, -66, 0);
        cairo_close_path(cr);
    };
    // Handles behind the cup.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, side * 62, 40, 26, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, side * 62, 40, 16, 2 * kPi, 0);
        SetColour(cr, gold);
        // A handle is two circles in one path, and the even-odd rule leaves the inner one open.
        // The winding rule is put back straight after, since the setting would otherwise hold for
        // the fills that follow.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        goldFill(side * 62 - 26, side * 62 + 26);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    // The cup.
    cupPath();
    goldFill(-66, 66);
    cairo_save(cr);
    cairo_translate(cr, 0, 0);
    cairo_scale(cr, 66, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, Darker(gold, 0.25));
    cairo_fill(cr);
    // The stem, the knop and the foot on a wooden plinth with a plate.
    cairo_new_path(cr);
    cairo_rectangle(cr, -9, 112, 18, 26);
    goldFill(-9, 9);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 140);
    cairo_scale(cr, 20, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    goldFill(-20, 20);
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 146);
    cairo_line_to(cr, 14, 146);
    cairo_line_to(cr, 40, 164);
    cairo_line_to(cr, -40, 164);
    cairo_close_path(cr);
    goldFill(-40, 40);
    cairo_new_path(cr);
    RoundedRect(cr, -58, 164, 116, 40, 4);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 164, 0, 204);
    const Colour w = style.Palette("wood"), wd = style.Palette("wood_dark");
    cairo_pattern_add_color_stop_rgb(wood, 0, Lighter(w, 0.15).r, Lighter(w, 0.15).g, Lighter(w, 0.15).b);
    cairo_pattern_add_color_stop_rgb(wood, 1, wd.r, wd.g, wd.b);
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    cairo_new_path(cr);
    RoundedRect(cr, -36, 174, 72, 20, 2);
    goldFill(-36, 36);
    GoldStar(cr, style, 0, 52, 22, 0);
    // A band of light sweeps across the cup.
    if (shine >= 0 && shine <= 1) {
        cairo_save(cr);
        cupPath();
        cairo_clip(cr);
        // The band travels from -110 to 110 while the cup spans -66 to 66. At shine 0 and 1 it
        // lies beside the cup and the clip hides it, so the cels before and after the sweep need
        // no case of their own.
        const double x = -110 + 220 * shine;
        cairo_move_to(cr, x, -10);
        cairo_line_to(cr, x + 26, -10);
        cairo_line_to(cr, x - 14, 120);
        cairo_line_to(cr, x - 40, 120);
        cairo_close_path(cr);
        SetColour(cr, {1, 1, 0.95}, 0.55);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void TrophyScene(cairo_t* cr, const Scene& s)
{
    const double cx = s.w / 2;
    const double rise = EaseBack(Phase(s.cel, 0, 3));
    // Rays of light turning slowly behind the cup.
    cairo_save(cr);
    cairo_translate(cr, cx, 100);
    // The rays turn inside a space stretched 1.7 times across, so the oval they fill stands still.
    // With a reach of 98 around row 100 they keep to rows 2 to 198.
    cairo_scale(cr, 1.7, 1);
    cairo_rotate(cr, s.cel * 0.06);
    Rays(cr, s.style.Palette("gold_light"), 12, 98, kPi / 16, 0.5 * rise);
    cairo_restore(cr);
    // The cup comes up from 40 pixels lower within three cels, going a little too far and back,
    // and the band of light crosses it from cel 4 to 10.
    Trophy(cr, s.style, cx, 24 + 40 * (1 - rise), 1.0, Phase(s.cel, 4, 6));
    Rng rng(s.seed);
    for (i32 i = 0; i < 12; ++i) {
        const double x = rng.Range(40, s.w - 40), y = rng.Range(12, 200), phase = rng.Range(0, 2 * kPi);
        const double twinkle = std::sin(s.cel * 1.1 + phase);
        // A sparkle shows in the upper half of its wave, and not within 60 pixels of the middle
        // column, where the cup stands.
        if (twinkle > 0 && std::fabs(x - cx) > 60)
            Sparkle(cr, x, y, 4 + 8 * twinkle, Hex(0xFFF4D6), twinkle);
    }
}

void CongratulationsScene(cairo_t* cr, const Scene& s)
{
    const double cx = s.w / 2, base = s.h / 2 + 14;
    const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * s.cel / s.cels);
    // The oval's half axes are half the picture's sides, so the glow fades out at the borders
    // instead of being cut off.
    OvalGlow(cr, cx, s.h / 2, s.w / 2, s.h / 2, s.style.Palette("gold_light"), 0.25 + 0.25 * pulse);
    // Leaves 12 pixels free at either side, with 48 as the largest size.
    const double size = FitText(s.style, "title", "Congratulations!", s.w - 24, 48);
    GoldText(cr, s.style, size, "Congratulations!", cx, base);
    // A glint runs along the letters, and small stars turn at the ends.
    const double glint = static_cast<double>(s.cel) / s.cels;
    // Moves evenly from column 20 toward s.w - 20; with 20 cels, cel 10 has it in the middle. Half
    // a turn over the loop brings a four-pointed star back to the same look.
    Sparkle(cr, 20 + (s.w - 40) * glint, base - size * 0.55, 10, Hex(0xFFF4D6), 1, glint * kPi);
    GoldStar(cr, s.style, 18, base - size - 10, 10, s.cel * 0.3);
    GoldStar(cr, s.style, s.w - 18, base - size - 10, 10, -s.cel * 0.3);
    // A red swash under the word.
    cairo_move_to(cr, cx - 120, base + 16);
    cairo_curve_to(cr, cx - 40, base + 30 + 3 * pulse, cx + 40, base + 6 - 3 * pulse, cx + 120, base + 18);
    SetColour(cr, s.style.Palette("red"));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

using SceneFunction = void (*)(cairo_t*, const Scene&);
// Ties the names a spec may use to the functions that draw one cel. The map is built at its first
// use. A new scene needs the common signature and an entry here, and nothing else has to know of
// it.
const std::map<std::string, SceneFunction>& Scenes()
{
    static const std::map<std::string, SceneFunction> scenes = {
        {"fireworks", FireworksScene},
        {"confetti", ConfettiScene},
        {"streamers", StreamersScene},
        {"wreath", WreathScene},
        {"wreathsparkles", WreathSparklesScene},
        {"cardspiral", CardSpiralScene},
        {"shuffle", ShuffleScene},
        {"fireworkshow", FireworkShowScene},
        {"goldenace", GoldenAceScene},
        {"cascade", CascadeScene},
        {"rosette", RosetteScene},
        {"balloons", BalloonsScene},
        {"cardfan", CardFanScene},
        {"toast", ToastScene},
        {"banner", BannerScene},
        {"trophy", TrophyScene},
        {"congratulations", CongratulationsScene},
    };
    return scenes;
}

// A cel with nothing in it keeps one invisible pixel, so that trimming leaves it a size.
void KeepOnePixel(Image* image)
{
    // Looks at the alpha bytes, at 3, 7, 11 and so on, and leaves the image alone once one is not
    // 0. The image must have at least one pixel. The one it sets is white with alpha 1 of 255.
    for (size_t i = 3; i < image->rgba.size(); i += 4)
        if (image->rgba[i] != 0)
            return;
    const size_t middle = (static_cast<size_t>(image->height / 2) * image->width + image->width / 2) * 4;
    image->rgba[middle] = image->rgba[middle + 1] = image->rgba[middle + 2] = 255;
    image->rgba[middle + 3] = 1;
}

// Gives each cel a canvas of its own, so that no path, clip or turn left by one cel can reach the
// next, and appends the cels in order. Some scenes have an empty cel, such as RosetteScene at cel
// 0, which is where KeepOnePixel comes in.
void DrawCels(const ResourceSpec& spec, i32 cels, Rendered* out, const std::function<void(cairo_t*, i32)>& draw)
{
    for (i32 cel = 0; cel < cels; ++cel) {
        Canvas canvas(spec.width, spec.height);
        draw(canvas.Cr(), cel);
        Image image = canvas.ToImage();
        KeepOnePixel(&image);
        out->cels.push_back(std::move(image));
    }
}

bool CelCount(const ResourceSpec& spec, i32 fallback, i32* cels, std::string* error)
{
    *cels = static_cast<i32>(spec.Number("cels", fallback));
    // The cast has dropped any fraction, so 2.9 counts as 2 and 0.5 is refused as 0.
    if (*cels < 1 || *cels > 200) {
        *error = spec.where + ": cels=" + spec.Option("cels") + " (1 to 200)";
        return false;
    }
    return true;
}

void DrawFlyer(cairo_t* cr, const Style& style, const std::string& shape, const Colour& colour, double w, double h,
               double t)
{
    // t goes from 0 in the first cel to 1 in the last. A shape that fits none of the names tested
    // below comes out as a spade, so FlyerArt checks the name beforehand.
    const double cx = w / 2, cy = h / 2, size = std::min(w, h) * 0.8;
    if (shape == "balloon") {
        // The balloon rocks from -0.25 to 0.25 radians while the string's bend changes sides; at t
        // = 0.5 both are straight.
        const double tilt = 0.25 * (2 * t - 1);
        cairo_move_to(cr, cx, cy + size * 0.28);
        cairo_curve_to(cr, cx + 5 * (1 - 2 * t), cy + size * 0.4, cx - 5 * (1 - 2 * t), cy + size * 0.5, cx, h - 1);
        SetColour(cr, Darker(style.Palette("cream_dark"), 0.3));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        Balloon(cr, cx, cy - size * 0.14, size * 0.3, colour, tilt);
        return;
    }
    if (shape == "star") {
        Glow(cr, cx, cy, size * 0.6, style.Palette("gold_light"), 0.3 + 0.3 * t);
        // Turns by 0.4 pi, which is 72 degrees or one of five points, so the star ends up looking
        // as it began, but for growing from 0.4 to 0.48 of the size.
        StarPath(cr, cx, cy, size * (0.4 + 0.08 * t), 0.45, 5, t * kPi * 0.4);
        cairo_pattern_t* fill = cairo_pattern_create_linear(cx, cy - size / 2, cx, cy + size / 2);
        const Colour light = Lighter(colour, 0.5);
        cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, colour.r, colour.g, colour.b);
        FillAndEdge(cr, fill, Darker(colour, 0.45), 1.2);
        return;
    }
    // Suits and coins spin about their upright axis: half a turn over the cels.
    const double squeeze = std::cos(t * kPi);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // With seven cels the widths are 1, 0.87, 0.5, 0.08, 0.5, 0.87 and 1. The fourth would be 0,
    // and the floor keeps an edge in view and the matrix one that Cairo can invert.
    cairo_scale(cr, std::max(0.08, std::fabs(squeeze)), 1);
    if (shape == "coin") {
        cairo_arc(cr, 0, 0, size * 0.42, 0, 2 * kPi);
        cairo_pattern_t* fill = cairo_pattern_create_linear(-size / 2, 0, size / 2, 0);
        const Colour gold = style.Palette("gold"), light = Lighter(style.Palette("gold_light"), 0.3);
        cairo_pattern_add_color_stop_rgb(fill, 0, Darker(gold, 0.3).r, Darker(gold, 0.3).g, Darker(gold, 0.3).b);
        cairo_pattern_add_color_stop_rgb(fill, 0.4, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, Darker(gold, 0.3).r, Darker(gold, 0.3).g, Darker(gold, 0.3).b);
        FillAndEdge(cr, fill, Darker(gold, 0.5), 1.5);
        StarPath(cr, 0, 0, size * 0.2, 0.45, 5, 0);
        SetColour(cr, Darker(gold, 0.35));
        cairo_fill(cr);
    } else {
        const i32 suit = shape == "heart" ? kHearts : shape == "diamond" ? kDiamonds : shape == "club" ? kClubs : kSpades;
        // The gold edge goes under the fill, so that only its outside shows.
        SuitPath(cr, suit, 0, 0, size * 0.9);
        SetColour(cr, style.Palette("gold_light"));
        // Half of the 3.2 lies under the fill, so a gold edge of 1.6 is left around the suit.
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, -size / 2, 0, size / 2);
        const Colour light = Lighter(colour, 0.35);
        cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, colour.r, colour.g, colour.b);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    }
    cairo_restore(cr);
}

}  // namespace

bool CelebrationArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string name = spec.Option("scene");
    // Both the scene's name and the number of cels are checked before any drawing, so a bad spec
    // leaves out without new cels.
    auto found = Scenes().find(name);
    if (found == Scenes().end()) {
        *error = spec.where + ": scene=" + name + " is no celebration scene";
        return false;
    }
    i32 cels = 0;
    if (!CelCount(spec, 1, &cels, error))
        return false;
    DrawCels(spec, cels, out, [&](cairo_t* cr, i32 cel) {
        // The resource's number is the seed for all its cels, which keeps sparks and confetti on
        // their tracks from one cel to the next, while resources with other numbers get other
        // patterns of the same scene.
        found->second(cr, Scene{style, static_cast<double>(spec.width), static_cast<double>(spec.height), cel, cels,
                                spec.number});
    });
    out->placedByMargins = true;
    return true;
}

bool FlyerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    const std::string shape = spec.Option("shape");
    // These names and the tests in DrawFlyer have to agree: a name added here alone would be drawn
    // as a spade.
    const char* const shapes[] = {"heart", "diamond", "club", "spade", "star", "balloon", "coin"};
    if (std::find_if(std::begin(shapes), std::end(shapes), [&](const char* s) { return shape == s; }) ==
        std::end(shapes)) {
        *error = spec.where + ": shape=" + shape + " (heart, diamond, club, spade, star, balloon or coin)";
        return false;
    }
    Colour colour;
    const std::string colourText = spec.Option("colour", "gold");
    if (!style.ParseColour(colourText, &colour)) {
        *error = spec.where + ": colour=" + colourText + " is no colour of the style sheet";
        return false;
    }
    i32 cels = 0;
    if (!CelCount(spec, 7, &cels, error))
        return false;
    DrawCels(spec, cels, out, [&](cairo_t* cr, i32 cel) {
        // Dividing by cels - 1 gives the last cel t = 1, so seven cels go in steps of a sixth. A
        // single cel gets 0, which avoids a division by zero.
        DrawFlyer(cr, style, shape, colour, spec.width, spec.height, cels > 1 ? static_cast<double>(cel) / (cels - 1) : 0);
    });
    return true;
}
