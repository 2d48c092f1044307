#include "content/images/TopDown.h"

#include <cmath>

namespace
{
constexpr double Pi = 3.14159265358979323846;

// The outline pulled toward its centre by a distance, for the inner bands of an island.
std::vector<Point> Inset(const std::vector<Point>& outline, double distance)
{
    Point centre;
    for (const Point& p : outline)
    {
        centre.x += p.x / outline.size();
        centre.y += p.y / outline.size();
    }
    std::vector<Point> inner;
    for (const Point& p : outline)
    {
        const double dx = p.x - centre.x;
        const double dy = p.y - centre.y;
        const double len = std::sqrt(dx * dx + dy * dy);
        const double keep = len > distance ? (len - distance) / len : 0.05;
        inner.push_back({centre.x + dx * keep, centre.y + dy * keep});
    }
    return inner;
}
} // namespace

void PaintIslandLand(cairo_t* cr, Rng& rng, const std::vector<Point>& outline, double beachWidth,
                     bool lagoon)
{
    if (lagoon)
    {
        SmoothClosed(cr, Inset(outline, -beachWidth * 0.9));
        SetColor(cr, WithAlpha(Palette::SeaLagoon, 0.55));
        cairo_fill(cr);
        SmoothClosed(cr, Inset(outline, -beachWidth * 0.45));
        SetColor(cr, WithAlpha(Palette::SeaLagoon, 0.6));
        cairo_fill(cr);
    }
    // Surf line, then the beach.
    SmoothClosed(cr, Inset(outline, -3));
    SetColor(cr, WithAlpha(Palette::Foam, 0.9));
    cairo_fill(cr);
    SmoothClosed(cr, outline);
    SetColor(cr, Palette::Sand);
    FillKeep(cr);
    StrokeInk(cr, 2.5, Palette::SandDark);
    const std::vector<Point> grass = Inset(outline, beachWidth);
    SmoothClosed(cr, Inset(outline, beachWidth * 0.5));
    SetColor(cr, Palette::SandLight);
    cairo_fill(cr);
    // Grass with a darker rim toward the sand.
    SmoothClosed(cr, grass);
    SetColor(cr, Palette::GrassDark);
    cairo_fill(cr);
    SmoothClosed(cr, Inset(outline, beachWidth + 6));
    SetColor(cr, Palette::Grass);
    cairo_fill(cr);
    cairo_save(cr);
    SmoothClosed(cr, Inset(outline, beachWidth + 6));
    cairo_clip(cr);
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const Point& p : outline)
    {
        minX = std::fmin(minX, p.x);
        minY = std::fmin(minY, p.y);
        maxX = std::fmax(maxX, p.x);
        maxY = std::fmax(maxY, p.y);
    }
    const double area = (maxX - minX) * (maxY - minY);
    const int blotches = static_cast<int>(area / 1500);
    for (int i = 0; i < blotches; ++i)
    {
        const Rgba color = rng.Next() < 0.5 ? Palette::GrassLight : Palette::GrassDark;
        Glow(cr, rng.Range(minX, maxX), rng.Range(minY, maxY), rng.Range(10, 30),
             WithAlpha(color, 0.35));
    }
    cairo_restore(cr);
}

void PaintCanopy(cairo_t* cr, Rng& rng, double cx, double cy, double r, const Rgba& leaf)
{
    GroundShadow(cr, cx + r * 0.25, cy + r * 0.3, r * 1.1, r * 0.95, 0.4);
    const std::vector<Point> crown = BlobPoints(rng, cx, cy, r, r, 11, 0.12);
    SmoothClosed(cr, crown);
    SetRadialFocus(cr, cx - r * 0.35, cy - r * 0.4, cx, cy, r * 1.1,
                   {{0.0, Tint(leaf, 0.35)}, {0.6, leaf}, {1.0, Shade(leaf, 0.4)}});
    FillKeep(cr);
    StrokeInk(cr, std::fmax(1.5, r * 0.06), Shade(leaf, 0.65));
    // Leaf clumps catching the light.
    for (int i = 0; i < 5; ++i)
    {
        const double a = rng.Range(0, 2 * Pi);
        const double d = rng.Range(0.2, 0.6) * r;
        Ellipse(cr, cx + std::cos(a) * d - r * 0.1, cy + std::sin(a) * d - r * 0.1, r * 0.28,
                r * 0.22);
        SetColor(cr, WithAlpha(Tint(leaf, 0.3), 0.5));
        cairo_fill(cr);
    }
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
    const std::vector<Point> shape = BlobPoints(rng, cx, cy, rx, ry, 8, 0.18);
    SmoothClosed(cr, shape);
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
    Wash(cr, rng, w, h, deep, {light, Shade(deep, 0.25)}, 40, w * 0.22, true);
    for (int i = 0; i < waves; ++i)
    {
        const double x = rng.Range(0, w);
        const double y = rng.Range(0, h);
        const double len = rng.Range(w * 0.06, w * 0.14);
        const double alpha = rng.Range(0.25, 0.6);
        DrawWrapped(x, y, w, h,
                    [&](double px, double py)
                    {
                        cairo_move_to(cr, px - len / 2, py);
                        cairo_curve_to(cr, px - len / 4, py - len * 0.18, px + len / 4,
                                       py - len * 0.18, px + len / 2, py);
                        SetColor(cr, WithAlpha(crest, alpha));
                        cairo_set_line_width(cr, 2.0);
                        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                        cairo_stroke(cr);
                        cairo_move_to(cr, px - len * 0.4, py + 3);
                        cairo_curve_to(cr, px - len / 5, py + 3 + len * 0.12, px + len / 5,
                                       py + 3 + len * 0.12, px + len * 0.4, py + 3);
                        SetColor(cr, WithAlpha(Shade(deep, 0.4), alpha * 0.5));
                        cairo_stroke(cr);
                    });
    }
}
