/*
 * Paints land, trees, rocks and water in layers with cairo, keeping no state of its own between
 * calls. An island starts as a closed list of points, which FitOutline can first shrink about the
 * image centre; PaintIslandLand then smooths it into a curve and uses it for strokes, fill and
 * clip. Crowns and rocks begin with a ground shadow, then get a shaded body and details. The water
 * tile places its swells and wave marks through DrawWrapped. Functions that take an Rng advance
 * the caller's generator, so an added or moved draw changes what is painted after it.
 */
#include "content/images/TopDown.h"

#include <cmath>

namespace
{
// Strokes the outline with a band of the given full width in the colour.
void Band(cairo_t* cr, const std::vector<Point>& outline, double width, const Rgba& color)
{
    // The stroke is centred on the curve, so half the width falls on each side. Under a clip to
    // the same outline only the inner half shows, which is why callers pass twice the reach they
    // want.
    SmoothClosed(cr, outline);
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Measures the points, not the smoothed curve. An empty outline leaves low at 1e9 and high at
// -1e9, so callers need at least one point.
void Bounds(const std::vector<Point>& outline, Point& low, Point& high)
{
    low = {1e9, 1e9};
    high = {-1e9, -1e9};
    for (const Point& p : outline)
    {
        low = {std::fmin(low.x, p.x), std::fmin(low.y, p.y)};
        high = {std::fmax(high.x, p.x), std::fmax(high.y, p.y)};
    }
}
} // namespace

std::vector<Point> FitOutline(const std::vector<Point>& outline, double w, double h, double margin)
{
    Point low;
    Point high;
    Bounds(outline, low, high);
    // The smooth curve bulges a little beyond its points; leave room for that too.
    const double bulge = 1.06;
    // The farther side decides, because scaling is about the centre. With w = 200, margin = 10 and
    // a point 95 from the centre, this gives 90 / (95 * 1.06), about 0.89: the point moves to 85
    // and its bulge ends at 90. The margin must stay below half the image, or the scale turns
    // negative and flips the shape.
    const double scaleX = (w / 2 - margin) / (std::fmax(high.x - w / 2, w / 2 - low.x) * bulge);
    const double scaleY = (h / 2 - margin) / (std::fmax(high.y - h / 2, h / 2 - low.y) * bulge);
    // One scale for both axes keeps the island's proportions, and the cap of 1 means a small
    // outline is never enlarged.
    const double scale = std::fmin(1.0, std::fmin(scaleX, scaleY));
    std::vector<Point> fitted;
    for (const Point& p : outline)
    {
        fitted.push_back({w / 2 + (p.x - w / 2) * scale, h / 2 + (p.y - h / 2) * scale});
    }
    return fitted;
}

void PaintIslandLand(cairo_t* cr, Rng& rng, const std::vector<Point>& outline, double beachWidth,
                     bool lagoon)
{
    // Outside the outline: the pale lagoon and the surf.
    if (lagoon)
    {
        // This band reaches beachWidth outward and the next one 0.55 of that, so the water looks
        // denser near the shore. The grass fill then paints over the inner halves.
        Band(cr, outline, beachWidth * 2.0, WithAlpha(Palette::SeaLagoon, 0.45));
        Band(cr, outline, beachWidth * 1.1, WithAlpha(Palette::SeaLagoon, 0.6));
    }
    Band(cr, outline, 8, WithAlpha(Palette::Foam, 0.95));
    // Inside it, from the water inward: wet sand, dry sand, the dark grass rim, grass.
    SmoothClosed(cr, outline);
    SetColor(cr, Palette::Grass);
    cairo_fill(cr);
    cairo_save(cr);
    SmoothClosed(cr, outline);
    cairo_clip(cr);
    Point low;
    Point high;
    Bounds(outline, low, high);
    // This is the area of the bounding box, so marks that land outside the island are lost to the
    // clip. A box of 300 by 200 gives 50 blotches and 20 tufts or flowers.
    const double area = (high.x - low.x) * (high.y - low.y);
    const int blotches = static_cast<int>(area / 1200);
    for (int i = 0; i < blotches; ++i)
    {
        const Rgba color = rng.Next() < 0.5 ? Palette::GrassLight : Palette::GrassDark;
        Glow(cr, rng.Range(low.x, high.x), rng.Range(low.y, high.y), rng.Range(10, 34),
             WithAlpha(color, 0.3));
    }
    // Grass tufts and a few flowers.
    for (int i = 0; i < static_cast<int>(area / 3000); ++i)
    {
        const double x = rng.Range(low.x, high.x);
        const double y = rng.Range(low.y, high.y);
        const double size = rng.Range(3, 6);
        if (rng.Next() < 0.15)
        {
            cairo_arc(cr, x, y, size * 0.45, 0, 2 * Pi);
            SetColor(cr, rng.Next() < 0.5 ? Palette::White : Palette::Gold);
            cairo_fill(cr);
            continue;
        }
        for (double dx : {-0.6, 0.0, 0.6})
        {
            cairo_move_to(cr, x + dx * size * 0.5, y);
            cairo_line_to(cr, x + dx * size, y - size);
        }
        SetColor(cr, WithAlpha(Palette::GrassDark, 0.8));
        cairo_set_line_width(cr, 1.3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // From here the bands go from wide to narrow, each covering the middle of the one before. With
    // beachWidth 20 they reach 26, 20, 7 and 2.5 pixels inland, leaving a 6 pixel dark rim behind
    // the sand. Painted in another order, the wide ones would hide the rest.
    Band(cr, outline, beachWidth * 2.0 + 12, Palette::GrassDark);
    Band(cr, outline, beachWidth * 2.0, Palette::SandLight);
    Speckle(cr, rng, high.x + 10, high.y + 10, static_cast<int>(area / 2500), 0.8, 2.0,
            WithAlpha(Palette::SandDark, 0.5), false);
    Band(cr, outline, beachWidth * 0.7, Palette::Sand);
    Band(cr, outline, beachWidth * 0.25, Palette::SandDark);
    cairo_restore(cr);
}

void PaintCanopy(cairo_t* cr, Rng& rng, double cx, double cy, double r, const Rgba& leaf)
{
    GroundShadow(cr, cx + r * 0.25, cy + r * 0.3, r * 1.15, r, 0.4);
    // The crown is a cluster of rounded lobes: inked together first, then filled, so that
    // only the outer edge carries an outline.
    std::vector<Point> lobes{{cx, cy}};
    std::vector<double> sizes{r * 0.62};
    const int ring = 7;
    for (int i = 0; i < ring; ++i)
    {
        // The jitter cannot open a gap in the ring: centres are at most 0.90 + 0.4 radians apart,
        // about 0.67 r, while two lobe radii add up to at least 0.8 r.
        const double a = i * 2 * Pi / ring + rng.Range(-0.2, 0.2);
        lobes.push_back({cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55});
        sizes.push_back(r * rng.Range(0.4, 0.5));
    }
    for (std::size_t i = 0; i < lobes.size(); ++i)
    {
        // Without a new sub-path cairo would join each circle to the previous one with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, lobes[i].x, lobes[i].y, sizes[i], 0, 2 * Pi);
    }
    SetColor(cr, Shade(leaf, 0.65));
    // Only the outer half of this line survives the fills below, so r = 40 gives a stroke of 3.6
    // and a visible edge of 1.8 pixels.
    cairo_set_line_width(cr, std::fmax(2.0, r * 0.09));
    cairo_stroke(cr);
    for (std::size_t i = 0; i < lobes.size(); ++i)
    {
        const Point& p = lobes[i];
        cairo_arc(cr, p.x, p.y, sizes[i], 0, 2 * Pi);
        SetRadialFocus(cr, p.x - sizes[i] * 0.4, p.y - sizes[i] * 0.45, p.x, p.y, sizes[i] * 1.05,
                       {{0.0, Tint(leaf, 0.3)}, {0.7, leaf}, {1.0, Shade(leaf, 0.3)}});
        cairo_fill(cr);
    }
    // Light falls from the top left across the whole crown.
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    SetRadialFocus(cr, cx - r * 0.5, cy - r * 0.5, cx, cy, r * 1.3,
                   {{0.0, WithAlpha(Palette::White, 0.18)},
                    {0.5, WithAlpha(Palette::White, 0.0)},
                    {1.0, WithAlpha(Palette::Ink, 0.2)}});
    cairo_fill(cr);
}

void PaintPalmCrown(cairo_t* cr, double cx, double cy, double r, double turn, const Rgba& leaf)
{
    GroundShadow(cr, cx + r * 0.2, cy + r * 0.25, r, r * 0.9, 0.35);
    const int fronds = 7;
    for (int i = 0; i < fronds; ++i)
    {
        const double a = turn + i * 2 * Pi / fronds;
        const double ex = cx + std::cos(a) * r;
        const double ey = cy + std::sin(a) * r;
        const double nx = -std::sin(a) * r * 0.22;
        const double ny = std::cos(a) * r * 0.22;
        cairo_move_to(cr, cx, cy);
        // The first curve bows to one side, widest nearer the crown's centre, and the second
        // returns along the mirrored side. The frond ends up about 0.23 r across and pointed at
        // both ends.
        cairo_curve_to(cr, cx + (ex - cx) * 0.4 + nx, cy + (ey - cy) * 0.4 + ny, ex + nx * 0.3,
                       ey + ny * 0.3, ex, ey);
        cairo_curve_to(cr, ex - nx * 0.3, ey - ny * 0.3, cx + (ex - cx) * 0.4 - nx,
                       cy + (ey - cy) * 0.4 - ny, cx, cy);
        cairo_close_path(cr);
        SetLinear(cr, cx, cy, ex, ey, {{0.0, Shade(leaf, 0.2)}, {1.0, Tint(leaf, 0.25)}});
        FillKeep(cr);
        StrokeInk(cr, std::fmax(1.2, r * 0.04), Shade(leaf, 0.65));
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        SetColor(cr, WithAlpha(Shade(leaf, 0.6), 0.7));
        cairo_set_line_width(cr, std::fmax(0.8, r * 0.025));
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.12, 0, 2 * Pi);
    SetColor(cr, Palette::Bark);
    FillKeep(cr);
    StrokeInk(cr, 1.2);
}

void PaintRock(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, const Rgba& stone)
{
    GroundShadow(cr, cx + rx * 0.2, cy + ry * 0.35, rx * 1.1, ry * 0.9, 0.4);
    const std::vector<Point> shape = BlobPoints(rng, cx, cy, rx, ry, 9, 0.12);
    SmoothClosed(cr, shape);
    // The gradient's radius follows the longer axis so that the shading also spans a rock that is
    // much wider than tall.
    SetRadialFocus(cr, cx - rx * 0.35, cy - ry * 0.45, cx, cy, std::fmax(rx, ry) * 1.1,
                   {{0.0, Tint(stone, 0.4)}, {0.55, stone}, {1.0, Shade(stone, 0.45)}});
    FillKeep(cr);
    StrokeInk(cr, std::fmax(1.5, rx * 0.06));
    // A crack and a highlight ridge.
    cairo_move_to(cr, cx - rx * 0.2, cy - ry * 0.5);
    cairo_line_to(cr, cx, cy - ry * 0.1);
    cairo_line_to(cr, cx + rx * 0.1, cy + ry * 0.3);
    SetColor(cr, WithAlpha(Shade(stone, 0.6), 0.7));
    cairo_set_line_width(cr, std::fmax(1.0, rx * 0.04));
    cairo_stroke(cr);
    Ellipse(cr, cx - rx * 0.35, cy - ry * 0.4, rx * 0.25, ry * 0.15);
    SetColor(cr, WithAlpha(Palette::White, 0.25));
    cairo_fill(cr);
}

void PaintWaterTile(cairo_t* cr, Rng& rng, double w, double h, const Rgba& deep, const Rgba& light,
                    const Rgba& crest, int waves)
{
    Wash(cr, rng, w, h, deep, {Mix(deep, light, 0.6), Shade(deep, 0.12)}, 70, w * 0.16, true);
    // Long soft bands of light along the swells.
    for (int i = 0; i < 12; ++i)
    {
        const double x = rng.Range(0, w);
        const double y = rng.Range(0, h);
        const double len = rng.Range(w * 0.2, w * 0.4);
        // Position and length are drawn before this call, so each wrapped copy is identical.
        // Drawing random values inside the lambda would make the copies differ and break the
        // pattern at the tile's edges.
        DrawWrapped(x, y, w, h,
                    [&](double px, double py)
                    {
                        cairo_save(cr);
                        cairo_translate(cr, px, py);
                        // Squashes the round glow into a swell, so a length of 100 becomes 100
                        // wide and 12 high. The save and restore keep the transform from piling up
                        // between copies.
                        cairo_scale(cr, 1.0, 0.12);
                        Glow(cr, 0, 0, len / 2, WithAlpha(light, 0.3));
                        cairo_restore(cr);
                    });
    }
    // Crescent wave marks of several sizes, each with a faint shadow under its crest.
    for (int i = 0; i < waves; ++i)
    {
        const double x = rng.Range(0, w);
        const double y = rng.Range(0, h);
        const double len = rng.Range(w * 0.04, w * 0.12);
        const double alpha = rng.Range(0.3, 0.65);
        DrawWrapped(x, y, w, h,
                    [&](double px, double py)
                    {
                        // The shadow is the crest's own curve moved down by 0.05 len, 1 pixel for
                        // a length of 20, and goes first so the crest lies over it. Its alpha is
                        // tied to the crest's, so both fade together.
                        cairo_move_to(cr, px - len / 2, py + len * 0.05);
                        cairo_curve_to(cr, px - len / 4, py - len * 0.2, px + len / 4,
                                       py - len * 0.2, px + len / 2, py + len * 0.05);
                        SetColor(cr, WithAlpha(Shade(deep, 0.4), alpha * 0.4));
                        cairo_set_line_width(cr, 3.0);
                        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                        cairo_stroke(cr);
                        cairo_move_to(cr, px - len / 2, py);
                        cairo_curve_to(cr, px - len / 4, py - len * 0.25, px + len / 4,
                                       py - len * 0.25, px + len / 2, py);
                        SetColor(cr, WithAlpha(crest, alpha));
                        cairo_set_line_width(cr, 2.0);
                        cairo_stroke(cr);
                    });
    }
}
