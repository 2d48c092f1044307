/*
 * Paints the pieces of outdoor scenes, such as sky, sea, plants, ships and finishing effects,
 * straight onto a cairo context. Nothing is stored between calls, so a piece covers what is
 * already there and the caller's order of calls decides the depth. Functions that take an Rng
 * advance the caller's generator, so changing how many numbers one of them draws shifts the values
 * that later users of the same generator get. The near palm is built from TrunkPoint and
 * PaintFrond, while the distant island plants the simpler PaintPalm silhouettes. Transforms and
 * clips are undone before returning, but colours and line settings may stay changed.
 */
#include "content/images/Scenery.h"

#include <cmath>
#include <vector>

void PaintSky(cairo_t* cr, double w, double horizon, const Rgba& top, const Rgba& bottom)
{
    // The rectangle runs 2 units past the horizon so that no seam shows where the next layer
    // starts. The gradient ends at the horizon, and cairo continues its last colour below that.
    cairo_rectangle(cr, 0, 0, w, horizon + 2);
    SetLinear(cr, 0, 0, 0, horizon, {{0.0, top}, {1.0, bottom}});
    cairo_fill(cr);
}

void PaintSun(cairo_t* cr, double cx, double cy, double r, const Rgba& color)
{
    // Works from the widest layer inward: with r = 40 a faint halo of radius 200, a brighter one
    // of 88, then the disc itself on top.
    Glow(cr, cx, cy, r * 5, WithAlpha(color, 0.35));
    Glow(cr, cx, cy, r * 2.2, WithAlpha(Tint(color, 0.4), 0.6));
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    SetRadial(cr, cx, cy, 0, r, {{0.0, Tint(color, 0.8)}, {1.0, color}});
    cairo_fill(cr);
}

void PaintCloud(cairo_t* cr, Rng& rng, double cx, double cy, double size, const Rgba& light,
                const Rgba& shadow)
{
    struct Puff
    {
        double x;
        double y;
        double r;
    };
    std::vector<Puff> puffs;
    // With Next() in the range from 0 up to but not including 1, this gives 5 to 8 puffs.
    const int count = 5 + static_cast<int>(rng.Next() * 4);
    for (int i = 0; i < count; ++i)
    {
        // t is the middle of the puff's slot and bump peaks at the centre, so the cloud is tallest
        // there. With 5 puffs the middle one has t = 0.5 and a radius of 0.62 * size, the end ones
        // about 0.34 * size, before the random 20 percent either way.
        const double t = (i + 0.5) / count;
        const double bump = std::sin(t * Pi);
        const double r = size * (0.22 + 0.4 * bump) * rng.Range(0.8, 1.2);
        // Larger puffs are raised further, so their undersides meet near one level. The braces fix
        // left-to-right evaluation, so the random number for x is drawn before the one for y.
        puffs.push_back({cx + (t - 0.5) * size * 2.2 + rng.Range(-0.08, 0.08) * size,
                         cy + size * 0.3 - r * rng.Range(0.7, 1.0), r});
    }
    // Flat underside: everything is cut at the cloud's base line.
    cairo_save(cr);
    // The clip ends at cy + 0.42 * size, since -3 + 3.3 + 0.12 = 0.42. Puffs that reach lower are
    // cut flat there.
    cairo_rectangle(cr, cx - size * 3, cy - size * 3, size * 6, size * 3.3 + size * 0.12);
    cairo_clip(cr);
    for (int pass = 0; pass < 2; ++pass)
    {
        // The first pass paints the shadow shifted down by a tenth of the size, and the second
        // covers it with the lit shape, leaving shadow along the lower edges.
        const double drop = pass == 0 ? size * 0.1 : 0.0;
        for (const Puff& puff : puffs)
        {
            // Keeps cairo from linking the circles with lines. They form one path, so a single
            // fill merges them without seams.
            cairo_new_sub_path(cr);
            cairo_arc(cr, puff.x, puff.y + drop, puff.r, 0, 2 * Pi);
        }
        if (pass == 0)
        {
            SetColor(cr, shadow);
        }
        else
        {
            SetLinear(cr, 0, cy - size * 0.6, 0, cy + size * 0.35,
                      {{0.0, Tint(light, 0.3)}, {0.6, light}, {1.0, Mix(light, shadow, 0.55)}});
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void PaintSea(cairo_t* cr, Rng& rng, double w, double h, double horizon, const Rgba& far,
              const Rgba& near, const Rgba& glint)
{
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    SetLinear(cr, 0, horizon, 0, h, {{0.0, far}, {1.0, near}});
    cairo_fill(cr);
    // Wave strokes grow with nearness: short and faint at the horizon, long and bold below.
    const int rows = 26;
    for (int row = 0; row < rows; ++row)
    {
        // Squaring t crowds the rows together near the horizon. With 400 units of sea, row 13 has
        // t = 0.5 and lies 104 below the horizon, while the last row lies about 374 below.
        const double t = static_cast<double>(row) / rows;
        const double y = horizon + (h - horizon) * t * t + 4;
        const double len = 14 + 90 * t;
        // Longer strokes need fewer per row: at w = 1000 the first row has length 14 and 34
        // strokes, and row 13 has length 59 and 9 strokes.
        const int count = static_cast<int>(w / (len * 2.2)) + 2;
        for (int i = 0; i < count; ++i)
        {
            // Starting as far left as -len lets waves enter across the left edge instead of
            // leaving it bare.
            const double x = rng.Range(-len, w);
            const double yy = y + rng.Range(-3, 3) * (1 + 4 * t);
            cairo_move_to(cr, x, yy);
            cairo_curve_to(cr, x + len * 0.3, yy - 3 - 4 * t, x + len * 0.7, yy - 3 - 4 * t,
                           x + len, yy);
            SetColor(cr, WithAlpha(glint, 0.12 + 0.3 * t * rng.Range(0.5, 1.0)));
            cairo_set_line_width(cr, 1 + 3 * t);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            // A dark trough below the light crest, inset by a tenth of the length at both ends. It
            // reuses the crest's line width and cap, which cairo_stroke leaves set.
            cairo_move_to(cr, x + len * 0.1, yy + 3 + 6 * t);
            cairo_curve_to(cr, x + len * 0.4, yy + 6 + 8 * t, x + len * 0.6, yy + 6 + 8 * t,
                           x + len * 0.9, yy + 3 + 6 * t);
            SetColor(cr, WithAlpha(Palette::Ink, 0.06 + 0.1 * t));
            cairo_stroke(cr);
        }
    }
}

namespace
{
// A distant palm as a flat silhouette rising from (x, y), leaning by lean (-1 to 1).
void PaintPalm(cairo_t* cr, double x, double y, double height, double lean, const Rgba& trunk,
               const Rgba& leaves)
{
    // The crown shifts sideways by up to 0.45 of the height. The outline below goes up the left
    // side and down the right, narrowing from 8 units at the foot to 4 at the crown for a height
    // of 100.
    const double topX = x + lean * height * 0.45;
    const double topY = y - height;
    cairo_move_to(cr, x - height * 0.04, y);
    cairo_curve_to(cr, x + lean * height * 0.1, y - height * 0.5, topX - height * 0.03,
                   topY + height * 0.2, topX - height * 0.02, topY);
    cairo_line_to(cr, topX + height * 0.02, topY);
    cairo_curve_to(cr, topX + height * 0.03, topY + height * 0.2,
                   x + lean * height * 0.1 + height * 0.05, y - height * 0.5, x + height * 0.04, y);
    cairo_close_path(cr);
    SetColor(cr, trunk);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i)
    {
        // Seven leaves fan over the upper half circle, since y grows downward: without lean they
        // run from about -167 through -90 to -13 degrees. Lean turns the whole fan by up to 0.2
        // radians.
        const double a = -Pi + (i + 0.5) * Pi / 7 + lean * 0.2;
        // The length varies through a sine of the index rather than a random number, so palms
        // differ just by their arguments.
        const double len = height * (0.42 + 0.08 * std::sin(i * 2.1));
        const double ex = topX + std::cos(a) * len;
        // The added 0.35 * len makes the leaves hang. Without lean the upright one ends 0.2 * len
        // above the crown, while the outermost ones end about 0.23 * len below it.
        const double ey = topY + std::sin(a) * len * 0.55 + len * 0.35;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, topX + std::cos(a) * len * 0.5,
                       topY + std::sin(a) * len * 0.6 - len * 0.12, ex, ey - len * 0.25, ex, ey);
        cairo_curve_to(cr, ex - std::cos(a) * len * 0.25, ey - len * 0.2,
                       topX + std::cos(a) * len * 0.4, topY + std::sin(a) * len * 0.3, topX,
                       topY + len * 0.06);
        cairo_close_path(cr);
    }
    SetColor(cr, leaves);
    cairo_fill(cr);
}

// A point on the palm's trunk curve at t (0 at the foot, 1 at the crown).
Point TrunkPoint(double x, double y, double height, double lean, double t)
{
    // The bend grows with the square of t, so the trunk leaves the ground upright and curves more
    // toward the top. With height 100 and lean 1 it is 11.25 to the side at half height and 45 at
    // the crown.
    const double bend = lean * height * 0.45;
    return {x + bend * t * t, y - height * t};
}

void PaintFrond(cairo_t* cr, const Point& top, double angle, double len, double droop)
{
    // The tip is flattened vertically to half its reach and then moved by droop, where a positive
    // value lowers it. The middle point ignores droop, so the frond arches before it falls.
    const double ex = top.x + std::cos(angle) * len;
    const double ey = top.y + std::sin(angle) * len * 0.5 + droop;
    const double mx = top.x + std::cos(angle) * len * 0.5;
    const double my = top.y + std::sin(angle) * len * 0.35 - len * 0.18;
    const double width = len * 0.16;
    cairo_move_to(cr, top.x, top.y);
    // The upper edge runs out to the tip and the lower edge runs back, both bowed away from the
    // middle point by width.
    cairo_curve_to(cr, mx, my - width, ex - std::cos(angle) * len * 0.2, ey - width, ex, ey);
    cairo_curve_to(cr, ex - std::cos(angle) * len * 0.25, ey + width * 0.4, mx, my + width, top.x,
                   top.y + width * 0.5);
    cairo_close_path(cr);
    SetLinear(cr, top.x, top.y - width, top.x, ey + width,
              {{0.0, Tint(Palette::Leaf, 0.25)}, {1.0, Shade(Palette::LeafDark, 0.2)}});
    FillKeep(cr);
    StrokeInk(cr, 2.5, Shade(Palette::LeafDark, 0.5));
    // The central vein goes on last, ending at the same tip as the outline.
    cairo_move_to(cr, top.x, top.y + width * 0.2);
    cairo_curve_to(cr, mx, my, ex - std::cos(angle) * len * 0.2, ey - width * 0.3, ex, ey);
    SetColor(cr, WithAlpha(Shade(Palette::LeafDark, 0.4), 0.8));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}
} // namespace

void PaintForegroundPalm(cairo_t* cr, double x, double y, double height, double lean)
{
    const int segments = 14;
    for (int i = 0; i < segments; ++i)
    {
        // The cast is needed because dividing two ints would give 0 for each i in the loop. The
        // next line needs none, as i + 1.2 is already a double.
        const Point a = TrunkPoint(x, y, height, lean, static_cast<double>(i) / segments);
        // Reaching 0.2 of a segment too far makes neighbours overlap, so no gaps open along the
        // curve. The next segment is then painted over that excess.
        const Point b = TrunkPoint(x, y, height, lean, (i + 1.2) / segments);
        // Half the trunk width tapers from 0.05 to 0.032 of the height, which is 25 to 16 units
        // for a palm 500 tall.
        const double wa = height * (0.05 - 0.018 * i / segments);
        const double wb = height * (0.05 - 0.018 * (i + 1) / segments);
        cairo_move_to(cr, a.x - wa, a.y);
        // The factor 1.1 flares the top of the segment beyond the foot of the next one, which
        // gives the ringed look of the bark.
        cairo_line_to(cr, b.x - wb * 1.1, b.y);
        cairo_line_to(cr, b.x + wb * 1.1, b.y);
        cairo_line_to(cr, a.x + wa, a.y);
        cairo_close_path(cr);
        SetLinear(cr, a.x - wa, 0, a.x + wa, 0,
                  {{0.0, Tint(Palette::Bark, 0.3)},
                   {0.6, Palette::Bark},
                   {1.0, Shade(Palette::Bark, 0.4)}});
        FillKeep(cr);
        StrokeInk(cr, 2.2);
    }
    const Point top = TrunkPoint(x, y, height, lean, 1.0);
    const double len = height * 0.5;
    // The two arrays are read by the same index and need one entry per frond. The outermost fronds
    // sink by 0.3 of the length, while those near the middle have a negative droop and rise.
    const double angles[] = {-2.9, -2.4, -1.9, -1.3, -0.8, -0.3, 0.2};
    const double droops[] = {0.3, 0.05, -0.1, -0.12, -0.08, 0.08, 0.3};
    for (int i = 0; i < 7; ++i)
    {
        // Every second frond is shortened to 0.85, but its droop is still taken from the full
        // length.
        PaintFrond(cr, top, angles[i] + lean * 0.15, len * (i % 2 == 0 ? 1.0 : 0.85),
                   droops[i] * len);
    }
    // Painted after the fronds so the nuts sit in front of the crown. The middle one, i = 1, hangs
    // slightly lower.
    for (int i = 0; i < 3; ++i)
    {
        const double cx = top.x + (i - 1) * height * 0.03;
        const double cy = top.y + height * 0.035 + (i % 2) * height * 0.015;
        cairo_arc(cr, cx, cy, height * 0.022, 0, 2 * Pi);
        SetRadialFocus(cr, cx - 2, cy - 2, cx, cy, height * 0.022,
                       {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
        FillKeep(cr);
        StrokeInk(cr, 1.8);
    }
}

void PaintVignette(cairo_t* cr, double w, double h, double strength)
{
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Stretching x by w / h turns the circular gradient into an ellipse that matches the picture's
    // shape. h must not be zero.
    cairo_scale(cr, w / h, 1.0);
    // Clear up to 0.35 * h from the centre and at full strength from 0.75 * h. The middle of the
    // top edge, at 0.5 * h, gets about 38 percent of the strength, and the corners, at about 0.71
    // * h, get 89 percent.
    SetRadial(cr, 0, 0, h * 0.35, h * 0.75,
              {{0.0, WithAlpha(Palette::Ink, 0.0)}, {1.0, WithAlpha(Palette::Ink, strength)}});
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintGrain(cairo_t* cr, Rng& rng, double w, double h)
{
    // One fleck of each tone per 250 square units: a 1000 by 500 picture gets 2000 light and 2000
    // dark ones.
    const int flecks = static_cast<int>(w * h / 250);
    for (int i = 0; i < flecks; ++i)
    {
        cairo_rectangle(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(1, 2.5), rng.Range(1, 2.5));
    }
    // The flecks of one tone are filled as a single path, so where two overlap the faint tint does
    // not double.
    SetColor(cr, WithAlpha(Palette::White, 0.035));
    cairo_fill(cr);
    for (int i = 0; i < flecks; ++i)
    {
        cairo_rectangle(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(1, 2.5), rng.Range(1, 2.5));
    }
    SetColor(cr, WithAlpha(Palette::Ink, 0.04));
    cairo_fill(cr);
}

void PaintBush(cairo_t* cr, Rng& rng, double cx, double baseY, double width, const Rgba& leaf)
{
    // The shadow goes down first so that the leaves cover its middle.
    GroundShadow(cr, cx, baseY, width * 0.6, width * 0.08, 0.35);
    std::vector<Point> lobes;
    std::vector<double> sizes;
    const int count = 6;
    for (int i = 0; i < count; ++i)
    {
        const double t = (i + 0.5) / count;
        // Lobes in the middle are larger and sit higher. At width 100 the first has a radius of
        // about 19 and the third about 26, before the random 10 percent either way.
        const double r = width * (0.16 + 0.1 * std::sin(t * Pi)) * rng.Range(0.9, 1.1);
        lobes.push_back(
            {cx + (t - 0.5) * width * 0.8, baseY - r * 0.9 - std::sin(t * Pi) * width * 0.12});
        sizes.push_back(r);
    }
    // The outlines come before the fills, which then cover the lines inside the bush. What remains
    // is the dark contour round the whole shape.
    for (std::size_t i = 0; i < lobes.size(); ++i)
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, lobes[i].x, lobes[i].y, sizes[i], 0, 2 * Pi);
    }
    SetColor(cr, Shade(leaf, 0.6));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (std::size_t i = 0; i < lobes.size(); ++i)
    {
        const Point& p = lobes[i];
        cairo_arc(cr, p.x, p.y, sizes[i], 0, 2 * Pi);
        // The highlight sits up and to the left of the lobe's centre. The gradient ends 5 percent
        // beyond the lobe, so its darkest tone is not quite reached at the rim.
        SetRadialFocus(cr, p.x - sizes[i] * 0.35, p.y - sizes[i] * 0.5, p.x, p.y, sizes[i] * 1.05,
                       {{0.0, Tint(leaf, 0.3)}, {0.7, leaf}, {1.0, Shade(leaf, 0.3)}});
        cairo_fill(cr);
    }
}

void PaintStarfish(cairo_t* cr, double cx, double cy, double r, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Flattening the star makes it look as if it lies on the ground.
    cairo_scale(cr, 1.0, 0.55);
    Star(cr, 0, 0, r, r * 0.42, 5, turn);
    SetRadial(cr, 0, 0, 0, r, {{0.0, Hex(0xFFB07A)}, {1.0, Hex(0xE0603A)}});
    FillKeep(cr);
    cairo_restore(cr);
    // Drawn after the restore so that the line keeps an even width. The flattened path is still
    // there, because cairo_restore does not touch it.
    StrokeInk(cr, 1.8);
}

void PaintDistantIsland(cairo_t* cr, Rng& rng, double cx, double horizon, double size,
                        const Rgba& land, const Rgba& palms)
{
    // The foot lies 1 unit below the horizon so that no sky shows between land and water.
    cairo_move_to(cr, cx - size, horizon + 1);
    cairo_curve_to(cr, cx - size * 0.6, horizon - size * 0.18, cx - size * 0.3,
                   horizon - size * 0.3, cx, horizon - size * 0.3);
    cairo_curve_to(cr, cx + size * 0.35, horizon - size * 0.3, cx + size * 0.6,
                   horizon - size * 0.12, cx + size, horizon + 1);
    cairo_close_path(cr);
    SetColor(cr, land);
    cairo_fill(cr);
    const int count = 2 + static_cast<int>(rng.Next() * 3);
    for (int i = 0; i < count; ++i)
    {
        // The palms stay in the middle half of the island, where the ground is higher.
        const double px = cx + rng.Range(-0.5, 0.5) * size;
        // Trunk and leaves share a colour, which makes the palm a flat silhouette.
        PaintPalm(cr, px, horizon - size * 0.22, size * rng.Range(0.35, 0.5), rng.Range(-0.5, 0.5),
                  palms, palms);
    }
}

void PaintSideShip(cairo_t* cr, double cx, double waterY, double scale, const Rgba& hull,
                   const Rgba& sails, const Rgba& flag)
{
    cairo_save(cr);
    // From here the origin is the point on the waterline below the middle of the ship, with
    // negative y upward and the bow to the right. The hull spans -165 to 175, so at scale 0.5 it
    // is 170 units long.
    cairo_translate(cr, cx, waterY);
    cairo_scale(cr, scale, scale);
    // Dividing by the scale cancels it for the outlines: at 0.5 the width is 6 ship units, which
    // is 3 on the picture. Fixed widths such as those of masts and stripe do shrink with the ship.
    // The scale must not be zero.
    const double ink = 3.0 / scale;
    // Its dark reflection on the water below the hull.
    Ellipse(cr, 0, 16, 170, 14);
    SetColor(cr, WithAlpha(Palette::Ink, 0.3));
    cairo_fill(cr);
    // Masts and rigging first, behind the sails.
    const double masts[] = {-70.0, 10.0, 80.0};
    const double heights[] = {190.0, 230.0, 170.0};
    for (int i = 0; i < 3; ++i)
    {
        // The masts start at y = -30, below the deck line, so the hull painted later hides their
        // feet.
        cairo_move_to(cr, masts[i], -30);
        cairo_line_to(cr, masts[i], -30 - heights[i]);
    }
    cairo_move_to(cr, 150, -55);
    cairo_line_to(cr, 210, -95);
    SetColor(cr, Shade(hull, 0.3));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // One line runs from the tip of the bowsprit over the three mastheads to the stern.
    cairo_move_to(cr, 210, -95);
    cairo_line_to(cr, masts[2], -30 - heights[2]);
    cairo_line_to(cr, masts[1], -30 - heights[1]);
    cairo_line_to(cr, masts[0], -30 - heights[0]);
    cairo_line_to(cr, -150, -60);
    SetColor(cr, WithAlpha(Shade(hull, 0.4), 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Square sails, bellied by the wind.
    for (int i = 0; i < 3; ++i)
    {
        const double x = masts[i];
        const double top = -30 - heights[i] + 12;
        for (int tier = 0; tier < 3; ++tier)
        {
            // A mast's height less 60 is split among three sails. The mast of 230 gets a span of
            // about 57, so its sails hang from y = -248, -191 and -135.
            const double span = (heights[i] - 60) / 3.0;
            const double y0 = top + tier * span;
            const double half = 34 + tier * 8;
            cairo_move_to(cr, x - half, y0);
            cairo_line_to(cr, x + half, y0);
            // Both side edges bow to the right, as if the wind came from the stern. The lower
            // corners stop 6 units short of the span, which leaves a gap above the next sail.
            cairo_curve_to(cr, x + half + 10, y0 + span * 0.5, x + half + 8, y0 + span * 0.8,
                           x + half, y0 + span - 6);
            cairo_curve_to(cr, x + half * 0.3, y0 + span + 4, x - half * 0.3, y0 + span + 4,
                           x - half, y0 + span - 6);
            cairo_curve_to(cr, x - half + 8, y0 + span * 0.8, x - half + 10, y0 + span * 0.5,
                           x - half, y0);
            cairo_close_path(cr);
            SetLinear(cr, x - half, 0, x + half, 0,
                      {{0.0, Shade(sails, 0.15)}, {0.6, sails}, {1.0, Shade(sails, 0.08)}});
            FillKeep(cr);
            StrokeInk(cr, ink);
        }
    }
    // Flag on the main mast.
    const double flagTop = -30 - heights[1];
    cairo_move_to(cr, masts[1], flagTop);
    // The flag streams to the right, the same way the sails belly.
    cairo_curve_to(cr, masts[1] + 20, flagTop - 6, masts[1] + 30, flagTop + 8, masts[1] + 48,
                   flagTop + 2);
    cairo_line_to(cr, masts[1] + 40, flagTop + 12);
    cairo_curve_to(cr, masts[1] + 30, flagTop + 20, masts[1] + 20, flagTop + 10, masts[1],
                   flagTop + 20);
    cairo_close_path(cr);
    SetColor(cr, flag);
    FillKeep(cr);
    StrokeInk(cr, ink);
    // Hull.
    cairo_move_to(cr, -165, -62);
    cairo_line_to(cr, -120, -50);
    cairo_line_to(cr, 130, -48);
    cairo_line_to(cr, 175, -70);
    cairo_curve_to(cr, 160, -20, 120, 8, 80, 10);
    cairo_line_to(cr, -110, 10);
    cairo_curve_to(cr, -140, 0, -155, -30, -165, -62);
    cairo_close_path(cr);
    SetLinear(cr, 0, -70, 0, 10, {{0.0, Tint(hull, 0.2)}, {1.0, Shade(hull, 0.35)}});
    FillKeep(cr);
    StrokeInk(cr, ink);
    // Gunwale stripe and gun ports.
    cairo_move_to(cr, -150, -38);
    cairo_curve_to(cr, -40, -30, 60, -30, 160, -44);
    SetColor(cr, Palette::Gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i)
    {
        cairo_rectangle(cr, -100 + i * 36, -24, 12, 9);
    }
    SetColor(cr, Palette::Ink);
    cairo_fill(cr);
    // Foam where the hull meets the water, heaped at the bow.
    for (int i = 0; i < 9; ++i)
    {
        const double x = -120 + i * 32;
        // Neighbouring patches overlap, being 32 apart with half-widths of 26 and more. They share
        // one fill, so the foam stays evenly translucent. The last patch, at x = 136, is 11 high
        // instead of 5 for the bow wave.
        Ellipse(cr, x, 8, 26 + i * 2, 5 + (i == 8 ? 6 : 0));
    }
    SetColor(cr, WithAlpha(Palette::Foam, 0.7));
    cairo_fill(cr);
    cairo_restore(cr);
}
