/*
 * Drawing primitives over a cairo context. The gradient setters build a pattern, add its stops and
 * make it the source, while the shape functions only add to the current path, so the caller
 * chooses when to fill or stroke. Glow and GroundShadow paint at once, and Speckle, Wash and
 * BrushTexture scatter many Glow calls using the caller's Rng. Each number taken advances that
 * Rng, so adding or reordering draws changes what follows.
 */
#include "content/images/Paint.h"

#include <cmath>

namespace
{
// Catmull-Rom tension used by the smooth curves: 1/6 gives the classic uniform spline.
constexpr double CurveTension = 1.0 / 6.0;

void AddStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops)
{
    for (const Stop& stop : stops)
    {
        cairo_pattern_add_color_stop_rgba(pattern, stop.at, stop.color.r, stop.color.g,
                                          stop.color.b, stop.color.a);
    }
}

void UsePattern(cairo_t* cr, cairo_pattern_t* pattern)
{
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the source, so this drops ours and the pattern lives
    // as long as it is in use.
    cairo_pattern_destroy(pattern);
}

// One Catmull-Rom segment from p1 to p2 as a cubic Bezier.
void CurveSegment(cairo_t* cr, const Point& p0, const Point& p1, const Point& p2, const Point& p3)
{
    // The current point must already be p1. The tangent at p2 comes from p3 - p1, as it does at
    // the start of the next segment, so the joints are smooth. With x values 0, 6 and 12 for p0,
    // p1 and p2, the first control point has x = 8.
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * CurveTension, p1.y + (p2.y - p0.y) * CurveTension,
                   p2.x - (p3.x - p1.x) * CurveTension, p2.y - (p3.y - p1.y) * CurveTension, p2.x,
                   p2.y);
}
} // namespace

// The added constant gives seed 0 a non-zero state; from a zero state Next would return 0 for
// ever. Unsigned overflow simply wraps.
Rng::Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

double Rng::Next()
{
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const std::uint64_t mixed = state * 0x2545F4914F6CDD1Dull;
    // The top 53 bits divided by 2^53 fit a double exactly, so the result stays below 1.
    return static_cast<double>(mixed >> 11) / 9007199254740992.0;
}

double Rng::Range(double low, double high)
{
    return low + (high - low) * Next();
}

void SetColor(cairo_t* cr, const Rgba& color)
{
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(pattern, stops);
    UsePattern(cr, pattern);
}

void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
               std::initializer_list<Stop> stops)
{
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    AddStops(pattern, stops);
    UsePattern(cr, pattern);
}

void SetRadialFocus(cairo_t* cr, double fx, double fy, double cx, double cy, double r,
                    std::initializer_list<Stop> stops)
{
    cairo_pattern_t* pattern = cairo_pattern_create_radial(fx, fy, 0.0, cx, cy, r);
    AddStops(pattern, stops);
    UsePattern(cr, pattern);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // Keeps the corner arcs from overlapping: w = 100, h = 20 and radius = 15 give r = 10.
    const double r = std::fmin(radius, std::fmin(w, h) / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2.0, 0.0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0.0, Pi / 2.0);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2.0, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3.0 * Pi / 2.0);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero scale cannot be inverted and would put the context in an error state.
    if (rx <= 0.0 || ry <= 0.0)
    {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * Pi);
    cairo_close_path(cr);
    // The path keeps its shape when the scale is undone, so a later stroke has an even width.
    cairo_restore(cr);
}

void SmoothClosed(cairo_t* cr, const std::vector<Point>& points)
{
    const std::size_t n = points.size();
    if (n < 3)
    {
        return;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i < n; ++i)
    {
        // Indices wrap round the ring: with n = 4, i = 0 uses points 3, 0, 1 and 2. Adding n
        // before taking 1 away keeps the unsigned index from wrapping below zero.
        CurveSegment(cr, points[(i + n - 1) % n], points[i], points[(i + 1) % n],
                     points[(i + 2) % n]);
    }
    cairo_close_path(cr);
}

std::vector<Point> BlobPoints(Rng& rng, double cx, double cy, double rx, double ry, int count,
                              double wobble)
{
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const double angle = 2.0 * Pi * i / count;
        // One scale for both axes moves the point along its ray: wobble 0.2 and a Next of 0.75
        // give 1.1.
        const double scale = 1.0 + wobble * (rng.Next() * 2.0 - 1.0);
        points.push_back({cx + std::cos(angle) * rx * scale, cy + std::sin(angle) * ry * scale});
    }
    return points;
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i)
    {
        const double radius = (i % 2 == 0) ? outer : inner;
        // Taking off Pi / 2 puts the first outer tip straight up at rotation 0. With 5 points, a
        // tip or notch comes every 36 degrees.
        const double angle = rotation + Pi * i / points - Pi / 2.0;
        const double x = cx + std::cos(angle) * radius;
        const double y = cy + std::sin(angle) * radius;
        if (i == 0)
        {
            cairo_move_to(cr, x, y);
        }
        else
        {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void FillKeep(cairo_t* cr)
{
    cairo_fill_preserve(cr);
}

void StrokeInk(cairo_t* cr, double width, const Rgba& ink)
{
    SetColor(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Expects no pending path, because cairo_arc would join on to it and cairo_fill would paint it
// too. A colour with opacity 0.8 falls to 0.36 at 45% of r and to 0 at r.
void Glow(cairo_t* cr, double cx, double cy, double r, const Rgba& color)
{
    SetRadial(
        cr, cx, cy, 0.0, r,
        {{0.0, color}, {0.45, WithAlpha(color, color.a * 0.45)}, {1.0, WithAlpha(color, 0.0)}});
    cairo_arc(cr, cx, cy, r, 0.0, 2.0 * Pi);
    cairo_fill(cr);
}

void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double opacity)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squashes circle and gradient together: rx = 40 and ry = 10 scale y by 0.25. rx must not be
    // 0.
    cairo_scale(cr, 1.0, ry / rx);
    SetRadial(cr, 0.0, 0.0, 0.0, rx,
              {{0.0, WithAlpha(Palette::Ink, opacity)},
               {0.6, WithAlpha(Palette::Ink, opacity * 0.6)},
               {1.0, WithAlpha(Palette::Ink, 0.0)}});
    cairo_arc(cr, 0.0, 0.0, rx, 0.0, 2.0 * Pi);
    cairo_fill(cr);
    cairo_restore(cr);
}

// With tileW = 64, a dot at x = 60 is also drawn at -4 and 124, and the copy at -4 fills in the
// left edge. draw runs nine times, so it must not take random numbers itself, or the copies would
// differ.
void DrawWrapped(double x, double y, double tileW, double tileH,
                 const std::function<void(double, double)>& draw)
{
    for (int dy = -1; dy <= 1; ++dy)
    {
        for (int dx = -1; dx <= 1; ++dx)
        {
            draw(x + dx * tileW, y + dy * tileH);
        }
    }
}

void Speckle(cairo_t* cr, Rng& rng, double w, double h, int count, double rMin, double rMax,
             const Rgba& color, bool tileable)
{
    for (int i = 0; i < count; ++i)
    {
        const double x = rng.Range(0.0, w);
        const double y = rng.Range(0.0, h);
        const double r = rng.Range(rMin, rMax);
        const double alpha = color.a * rng.Range(0.4, 1.0);
        auto dot = [&](double px, double py) { Glow(cr, px, py, r, WithAlpha(color, alpha)); };
        if (tileable)
        {
            DrawWrapped(x, y, w, h, dot);
        }
        else
        {
            dot(x, y);
        }
    }
}

void Wash(cairo_t* cr, Rng& rng, double w, double h, const Rgba& base,
          std::initializer_list<Rgba> variations, int blotches, double blotchSize, bool tileable)
{
    SetColor(cr, base);
    cairo_paint(cr);
    const std::vector<Rgba> colors(variations);
    if (colors.empty())
    {
        return;
    }
    for (int i = 0; i < blotches; ++i)
    {
        // Next is below 1, so the index stays in range: 3 colours and 0.99 give index 2.
        const Rgba& color = colors[static_cast<std::size_t>(rng.Next() * colors.size())];
        const double x = rng.Range(0.0, w);
        const double y = rng.Range(0.0, h);
        const double r = blotchSize * rng.Range(0.5, 1.2);
        const double alpha = color.a * rng.Range(0.25, 0.6);
        auto blotch = [&](double px, double py) { Glow(cr, px, py, r, WithAlpha(color, alpha)); };
        if (tileable)
        {
            DrawWrapped(x, y, w, h, blotch);
        }
        else
        {
            blotch(x, y);
        }
    }
}

void BrushTexture(cairo_t* cr, Rng& rng, double w, double h, double strength)
{
    cairo_save(cr);
    // ATOP keeps the alpha already on the surface, so the marks show only where something has been
    // drawn.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    const int marks = static_cast<int>(w * h / 90);
    for (int i = 0; i < marks; ++i)
    {
        const Rgba tone = (i % 2 == 0) ? Palette::White : Palette::Ink;
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, w), rng.Range(0, h));
        cairo_rotate(cr, rng.Range(-0.5, 0.5));
        cairo_scale(cr, 1.0, rng.Range(0.3, 0.6));
        Glow(cr, 0, 0, rng.Range(2.0, 6.0), WithAlpha(tone, strength * rng.Range(0.5, 1.0)));
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void MirrorX(cairo_t* cr, double width)
{
    // Maps x to width - x, so 10 in a width of 64 lands on 54. The move must come before the flip,
    // and both last until the caller restores the context.
    cairo_translate(cr, width, 0.0);
    cairo_scale(cr, -1.0, 1.0);
}
