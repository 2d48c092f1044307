#pragma once

#include "content/images/Palette.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

// Drawing helpers shared by every image family: colours and gradients, common paths,
// the soft-shaded fill with a clean ink outline, and a small deterministic random source.

// Half a turn, in radians.
constexpr double Pi = 3.14159265358979323846;

struct Point
{
    double x = 0.0;
    double y = 0.0;
};

// One colour stop of a gradient.
struct Stop
{
    double at = 0.0;
    Rgba color;
};

// A repeatable random sequence; the same seed always gives the same art.
class Rng
{
public:
    explicit Rng(std::uint64_t seed);

    // A number in [0, 1).
    double Next();

    // A number in [low, high).
    double Range(double low, double high);

private:
    std::uint64_t state;
};

// Sets a solid source colour.
void SetColor(cairo_t* cr, const Rgba& color);

// Sets a linear gradient from (x0, y0) to (x1, y1) as the source.
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops);

// Sets a radial gradient around (cx, cy) from radius r0 to r1 as the source.
void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
               std::initializer_list<Stop> stops);

// Sets a radial gradient whose inner circle sits at (fx, fy), for a lit-from-one-side look.
void SetRadialFocus(cairo_t* cr, double fx, double fy, double cx, double cy, double r,
                    std::initializer_list<Stop> stops);

// Adds a rounded rectangle to the path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

// Adds an ellipse to the path.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Adds a smooth closed curve through the points to the path.
void SmoothClosed(cairo_t* cr, const std::vector<Point>& points);

// Points round an ellipse with a random wobble of the radius (0 = a clean ellipse).
std::vector<Point> BlobPoints(Rng& rng, double cx, double cy, double rx, double ry, int count,
                              double wobble);

// Adds a star with the given number of points to the path.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation);

// Fills the current path with the current source, keeping the path.
void FillKeep(cairo_t* cr);

// Strokes the current path (and clears it) with the ink outline colour.
void StrokeInk(cairo_t* cr, double width, const Rgba& ink = Palette::Ink);

// A soft round glow that fades to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, const Rgba& color);

// A soft elliptical shadow on the ground.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double opacity);

// Calls draw at (x, y) and at the copies shifted by the tile size, so that anything drawn
// near an edge also appears at the opposite edge and the tile repeats seamlessly.
void DrawWrapped(double x, double y, double tileW, double tileH,
                 const std::function<void(double, double)>& draw);

// Scatters count soft dots of the colour over the rectangle, wrapping them when tileable.
void Speckle(cairo_t* cr, Rng& rng, double w, double h, int count, double rMin, double rMax,
             const Rgba& color, bool tileable);

// Fills the whole image with a painterly wash: a base colour with soft blotches of the
// variation colours, repeating seamlessly when tileable.
void Wash(cairo_t* cr, Rng& rng, double w, double h, const Rgba& base,
          std::initializer_list<Rgba> variations, int blotches, double blotchSize, bool tileable);

// Dapples everything drawn so far with faint light and dark brush marks, leaving the
// transparent surroundings untouched, for a hand-painted surface.
void BrushTexture(cairo_t* cr, Rng& rng, double w, double h, double strength);

// Mirrors all following drawing left to right within an image of the given width.
void MirrorX(cairo_t* cr, double width);
