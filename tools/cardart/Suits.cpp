/*
 * Builds suit outlines in a unit box and lets SuitPath move, turn and scale them into place.
 * Nothing is painted here: the outline is added to the context's current path, and the caller sets
 * the colour and fills it. The symbols made of several overlapping parts rely on the winding fill
 * rule being in force at that moment.
 */
#include "Suits.h"

#include <cmath>

namespace cardart {

namespace {

// Each path lies in a box of height 1 centred on the origin, y growing downward.

void Heart(cairo_t* cr)
{
    // Starts at the notch, runs down the left side to the point and comes back up the right as its
    // mirror image, so a change to one half needs the same change with x negated in the other.
    cairo_move_to(cr, 0, -0.27);
    cairo_curve_to(cr, -0.03, -0.45, -0.16, -0.52, -0.27, -0.52);
    cairo_curve_to(cr, -0.43, -0.52, -0.53, -0.39, -0.53, -0.23);
    cairo_curve_to(cr, -0.53, -0.01, -0.27, 0.17, 0, 0.5);
    cairo_curve_to(cr, 0.27, 0.17, 0.53, -0.01, 0.53, -0.23);
    cairo_curve_to(cr, 0.53, -0.39, 0.43, -0.52, 0.27, -0.52);
    cairo_curve_to(cr, 0.16, -0.52, 0.03, -0.45, 0, -0.27);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, -0.22, -0.22, -0.52, -0.06, -0.52, 0.13);
    cairo_curve_to(cr, -0.52, 0.29, -0.41, 0.38, -0.27, 0.38);
    cairo_curve_to(cr, -0.15, 0.38, -0.07, 0.31, -0.03, 0.22);
    cairo_curve_to(cr, -0.04, 0.36, -0.10, 0.45, -0.22, 0.5);
    cairo_line_to(cr, 0.22, 0.5);
    cairo_curve_to(cr, 0.10, 0.45, 0.04, 0.36, 0.03, 0.22);
    cairo_curve_to(cr, 0.07, 0.31, 0.15, 0.38, 0.27, 0.38);
    cairo_curve_to(cr, 0.41, 0.38, 0.52, 0.29, 0.52, 0.13);
    cairo_curve_to(cr, 0.52, -0.06, 0.22, -0.22, 0, -0.5);
    cairo_close_path(cr);
}

// Every part of a symbol runs the same way round, so that where parts overlap the winding fill
// keeps them solid.
void Circle(cairo_t* cr, double x, double y, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x, y, r, 2 * M_PI, 0);
    cairo_close_path(cr);
}

void Club(cairo_t* cr, bool geometric)
{
    // The lower leaves are 0.53 apart but their radii add up to only 0.43 or 0.44, so a gap
    // remains that the triangle below closes.
    const double r = geometric ? 0.22 : 0.215;
    Circle(cr, 0, -0.27, r);
    Circle(cr, -0.265, 0.07, r);
    Circle(cr, 0.265, 0.07, r);
    // The middle between the leaves.
    cairo_move_to(cr, 0, -0.12);
    cairo_line_to(cr, -0.16, 0.12);
    cairo_line_to(cr, 0.16, 0.12);
    cairo_close_path(cr);
    if (geometric) {
        cairo_move_to(cr, -0.05, 0.05);
        cairo_line_to(cr, -0.2, 0.5);
        cairo_line_to(cr, 0.2, 0.5);
        cairo_line_to(cr, 0.05, 0.05);
    } else {
        cairo_move_to(cr, -0.045, 0.05);
        cairo_curve_to(cr, -0.05, 0.30, -0.10, 0.43, -0.22, 0.5);
        cairo_line_to(cr, 0.22, 0.5);
        cairo_curve_to(cr, 0.10, 0.43, 0.05, 0.30, 0.045, 0.05);
    }
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr, bool geometric)
{
    // A single outline cannot cancel itself, so it may run clockwise, against the other suits. The
    // curved sides bow slightly inward.
    if (geometric) {
        cairo_move_to(cr, 0, -0.5);
        cairo_line_to(cr, 0.38, 0);
        cairo_line_to(cr, 0, 0.5);
        cairo_line_to(cr, -0.38, 0);
    } else {
        cairo_move_to(cr, 0, -0.5);
        cairo_curve_to(cr, 0.12, -0.31, 0.25, -0.15, 0.39, 0);
        cairo_curve_to(cr, 0.25, 0.15, 0.12, 0.31, 0, 0.5);
        cairo_curve_to(cr, -0.12, 0.31, -0.25, 0.15, -0.39, 0);
        cairo_curve_to(cr, -0.25, -0.15, -0.12, -0.31, 0, -0.5);
    }
    cairo_close_path(cr);
}

void GeometricHeart(cairo_t* cr)
{
    const double r = 0.265;
    Circle(cr, -0.25, -0.24, r);
    Circle(cr, 0.25, -0.24, r);
    // The corners at (-0.505, -0.17) and (0.505, -0.17) lie almost on the circles' edges, so the
    // straight sides leave the lobes without a visible step.
    cairo_move_to(cr, -0.505, -0.17);
    cairo_line_to(cr, 0, 0.5);
    cairo_line_to(cr, 0.505, -0.17);
    cairo_line_to(cr, 0, -0.24);
    cairo_close_path(cr);
}

void GeometricSpade(cairo_t* cr)
{
    const double r = 0.255;
    Circle(cr, -0.245, 0.12, r);
    Circle(cr, 0.245, 0.12, r);
    // Runs from the middle to the right, the top and the left, the same way round as the circles
    // it overlaps.
    cairo_move_to(cr, 0, 0.12);
    cairo_line_to(cr, 0.49, 0.06);
    cairo_line_to(cr, 0, -0.5);
    cairo_line_to(cr, -0.49, 0.06);
    cairo_close_path(cr);
    cairo_move_to(cr, -0.05, 0.15);
    cairo_line_to(cr, -0.2, 0.5);
    cairo_line_to(cr, 0.2, 0.5);
    cairo_line_to(cr, 0.05, 0.15);
    cairo_close_path(cr);
}

} // namespace

double SuitWidth(int suit, SuitLook look, double height)
{
    (void)look;
    // One factor serves both looks: a diamond 10 tall counts as 7.8 wide, exact for the curved one
    // and slightly generous for the geometric one at 7.6.
    return height * (suit == kDiamonds ? 0.78 : 1.04);
}

void SuitPath(cairo_t* cr, int suit, SuitLook look, double cx, double cy, double height, bool turned)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (turned)
        cairo_rotate(cr, M_PI);
    // Cairo transforms points as they are added, so the path stays in place after the restore.
    // With height 9 at (18.5, 13.5) the spade's tip (0, -0.5) lands at (18.5, 9), or at (18.5, 18)
    // when turned. Height must not be zero, which would make the matrix singular.
    cairo_scale(cr, height, height);
    const bool geometric = look == SuitLook::Geometric;
    switch (suit) {
    case kClubs: Club(cr, geometric); break;
    case kDiamonds: Diamond(cr, geometric); break;
    case kHearts: geometric ? GeometricHeart(cr) : Heart(cr); break;
    // Any value outside clubs, diamonds and hearts draws a spade, 0 included.
    default: geometric ? GeometricSpade(cr) : Spade(cr); break;
    }
    cairo_restore(cr);
}

} // namespace cardart
