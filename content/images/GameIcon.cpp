/*
 * Paints the icon on a 64 by 64 grid scaled to the requested size, laying down badge, hull, mast,
 * sails and pennant in that order, so that where two overlap the later one covers the earlier.
 */
#include "content/images/GameIcon.h"

#include "content/images/Paint.h"

void DrawGameIcon(cairo_t* cr, double w, double h)
{
    const double s = w / 64.0;
    // Line widths scale along with the shapes: at w = h = 32 the factor is 0.5, and the badge's
    // 4-unit rim comes out 2 pixels wide.
    cairo_scale(cr, s, h / 64.0);
    cairo_arc(cr, 32, 32, 29, 0, 2 * Pi);
    SetRadialFocus(cr, 24, 20, 32, 32, 30,
                   {{0.0, Palette::SeaShallow}, {0.7, Palette::SeaMid}, {1.0, Palette::SeaDeep}});
    FillKeep(cr);
    StrokeInk(cr, 4);
    // Hull.
    cairo_move_to(cr, 12, 42);
    cairo_line_to(cr, 52, 42);
    cairo_curve_to(cr, 48, 52, 40, 54, 32, 54);
    cairo_curve_to(cr, 24, 54, 16, 52, 12, 42);
    cairo_close_path(cr);
    SetLinear(cr, 0, 42, 0, 54, {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    // Mast and sail.
    cairo_move_to(cr, 32, 42);
    cairo_line_to(cr, 32, 10);
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 34, 13);
    cairo_curve_to(cr, 48, 20, 50, 30, 46, 38);
    cairo_line_to(cr, 34, 38);
    cairo_close_path(cr);
    cairo_move_to(cr, 30, 16);
    cairo_curve_to(cr, 20, 22, 18, 30, 20, 38);
    cairo_line_to(cr, 30, 38);
    cairo_close_path(cr);
    // Both sails are in the path by now, so one gradient runs from x = 18 to 50 across the pair.
    SetLinear(cr, 18, 0, 50, 0, {{0.0, Palette::SailShade}, {1.0, Palette::Sail}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    cairo_move_to(cr, 32, 10);
    cairo_line_to(cr, 42, 7);
    cairo_line_to(cr, 32, 4);
    cairo_close_path(cr);
    SetColor(cr, Palette::PirateRed);
    FillKeep(cr);
    StrokeInk(cr, 1.8);
}
