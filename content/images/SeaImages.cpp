// The overworld sea from above: water tiles, the storm wall at the world's edge, reefs,
// buoys, kelp, the islands the ship lands on, and the floating tutorial signs.

#include "content/images/ImageFamilies.h"
#include "content/images/Paint.h"
#include "content/images/TopDown.h"
#include "core/LessonSigns.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// The seed is a constant local to the function, so this tile does not depend on which other images
// are drawn or in what order. The other drawing functions here that need random numbers also start
// their own Rng.
void DrawSeaTile(cairo_t* cr, double w, double h)
{
    Rng rng(101);
    PaintWaterTile(cr, rng, w, h, Palette::SeaMid, Palette::SeaTeal, Palette::Foam, 26);
}

void DrawBoundaryTile(cairo_t* cr, double w, double h)
{
    Rng rng(103);
    PaintWaterTile(cr, rng, w, h, Palette::SeaAbyss, Hex(0x1C3E5C), Palette::Foam, 60);
    // Whitecaps of the rough open ocean.
    for (int i = 0; i < 30; ++i)
    {
        // Position and radius are drawn once, outside the lambda, because DrawWrapped may call it
        // several times for one whitecap. Drawing the radius inside would give the copies
        // different sizes and show a seam where tiles meet.
        const double x = rng.Range(0, w);
        const double y = rng.Range(0, h);
        const double r = rng.Range(4, 10);
        DrawWrapped(x, y, w, h,
                    [&](double px, double py)
                    { Glow(cr, px, py, r, WithAlpha(Palette::Foam, 0.5)); });
    }
}

// Puts six curved arms, about 60 degrees apart, into a single path and strokes it twice, first in
// ink and then in colour. Because the arms share the path, the colour runs together at the centre
// with no ink lines between them.
void BranchCoral(cairo_t* cr, Rng& rng, double cx, double cy, double r, const Rgba& color)
{
    for (int b = 0; b < 6; ++b)
    {
        // Neighbouring arms start about 1.05 radians apart and can each shift by up to 0.3, so
        // they stay at least about 0.45 apart and keep their order.
        const double a = b * Pi / 3 + rng.Range(-0.3, 0.3);
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.3,
                       cx + std::cos(a + 0.4) * r * 0.8, cy + std::sin(a + 0.4) * r * 0.8,
                       cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, r * 0.34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path must survive this stroke for the narrower coloured one. With r = 10 the ink is 3.4
    // wide and the colour 2.0, which leaves a 0.7 pixel rim on either side.
    cairo_stroke_preserve(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke(cr);
}

void BrainCoral(cairo_t* cr, Rng& rng, double cx, double cy, double r, const Rgba& color)
{
    SmoothClosed(cr, BlobPoints(rng, cx, cy, r, r * 0.85, 9, 0.1));
    SetRadialFocus(cr, cx - r * 0.3, cy - r * 0.3, cx, cy, r * 1.1,
                   {{0.0, Tint(color, 0.4)}, {1.0, Shade(color, 0.3)}});
    FillKeep(cr);
    StrokeInk(cr, 2.0);
    // Two inner grooves follow the body's 0.85 flattening, at 0.7 and 0.4 of its size.
    for (int ring = 1; ring < 3; ++ring)
    {
        Ellipse(cr, cx, cy, r * (1 - ring * 0.3), r * 0.85 * (1 - ring * 0.3));
    }
    SetColor(cr, WithAlpha(Shade(color, 0.45), 0.7));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// A fan coral: a lattice spread in a half disc.
void FanCoral(cairo_t* cr, double cx, double cy, double r, const Rgba& color)
{
    // Starting at the centre makes cairo_arc join it to the arc's first point, so closing the path
    // yields a wedge. Since y grows downward, the angles 1.05 to 1.95 Pi point up: the fan opens
    // above (cx, cy) and spans 162 degrees.
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, Pi * 1.05, Pi * 1.95);
    cairo_close_path(cr);
    SetLinear(cr, cx, cy - r, cx, cy, {{0.0, Tint(color, 0.3)}, {1.0, Shade(color, 0.2)}});
    FillKeep(cr);
    StrokeInk(cr, 2.0);
    for (int i = 1; i < 6; ++i)
    {
        // Five ribs split the wedge into six equal parts of 0.15 Pi, running from 1.2 Pi to 1.8
        // Pi. The wedge's own edges, at i = 0 and 6, are already inked.
        const double a = Pi * (1.05 + 0.9 * i / 6);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.95);
    }
    // Without a new sub-path, cairo would draw a line from the tip of the last rib to the start of
    // this cross arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.6, Pi * 1.05, Pi * 1.95);
    SetColor(cr, WithAlpha(Shade(color, 0.5), 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A reef: dark reef rock in a patch of pale shallow water, crowded with corals.
void DrawCorals(cairo_t* cr, double w, double h, std::uint64_t seed)
{
    Rng rng(seed);
    SmoothClosed(cr, BlobPoints(rng, w / 2, h / 2, w * 0.47, h * 0.45, 10, 0.06));
    SetRadial(
        cr, w / 2, h / 2, 0, std::fmax(w, h) * 0.5,
        {{0.0, WithAlpha(Palette::SeaLagoon, 0.85)}, {1.0, WithAlpha(Palette::SeaShallow, 0.0)}});
    cairo_fill(cr);
    const double unit = std::fmin(w, h);
    // The rock is inset by a share of the shorter side on both axes, so a wide reef keeps an even
    // border. At 128 by 128 its half axes are about 43.5 each; at 256 by 128 they are about 107.5
    // and 43.5.
    SmoothClosed(cr,
                 BlobPoints(rng, w / 2, h / 2, w / 2 - unit * 0.16, h / 2 - unit * 0.16, 11, 0.12));
    SetRadialFocus(cr, w * 0.4, h * 0.35, w / 2, h / 2, std::fmax(w, h) * 0.4,
                   {{0.0, Hex(0x6A8F86)}, {1.0, Hex(0x2F5550)}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    const Rgba colors[] = {Hex(0xF27C8E), Hex(0xF5A25D), Hex(0xB57EDC), Hex(0xF2D16B),
                           Hex(0xE85A6A)};
    // The number of corals follows the area: 9 for a 128 by 128 image and 18 for 256 by 128.
    const int clumps = static_cast<int>(w * h / 1800);
    for (int i = 0; i < clumps; ++i)
    {
        const double r = unit * rng.Range(0.08, 0.13);
        // The centre keeps 1.3 radii plus a fixed border away from the image edge, so larger
        // corals are held further in. At the top radius of about 16.6 in a 128 pixel image,
        // centres fall between about 32 and 96.
        const double cx = rng.Range(r * 1.3 + unit * 0.08, w - r * 1.3 - unit * 0.08);
        const double cy = rng.Range(r * 1.3 + unit * 0.08, h - r * 1.3 - unit * 0.08);
        // Colour cycles by five and shape by three, so a pairing of the two comes back only after
        // 15 corals.
        const Rgba color = colors[i % 5];
        switch (i % 3)
        {
        case 0:
            BranchCoral(cr, rng, cx, cy, r, color);
            break;
        case 1:
            BrainCoral(cr, rng, cx, cy, r, color);
            break;
        default:
            // A fan grows upward from its base, so the base is lowered to centre it better on the
            // chosen spot: it reaches from 0.4 r below cy to 0.7 r above.
            FanCoral(cr, cx, cy + r * 0.4, r * 1.1, color);
            break;
        }
    }
}

// All parts scale from the width. At 64 pixels the body radius is 19.2 and the foam ring 27.8,
// which stays inside the 32 pixel half width.
void DrawBuoy(cairo_t* cr, double w, double h, const Rgba& color)
{
    const double cx = w / 2;
    const double cy = h / 2;
    const double r = w * 0.3;
    cairo_arc(cr, cx, cy, r * 1.45, 0, 2 * Pi);
    SetColor(cr, WithAlpha(Palette::Foam, 0.45));
    cairo_fill(cr);
    GroundShadow(cr, cx + r * 0.2, cy + r * 0.3, r * 1.2, r * 1.1, 0.45);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    SetRadialFocus(cr, cx - r * 0.35, cy - r * 0.35, cx, cy, r,
                   {{0.0, Tint(color, 0.5)}, {1.0, Shade(color, 0.3)}});
    FillKeep(cr);
    StrokeInk(cr, 2.0);
    // White bands and the lamp on top.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    // The bands are plain rectangles as long as the disc is wide, so their corners stick out past
    // its edge; the clip trims them. Clipping also clears the circle from the path, which leaves
    // it empty for the bands.
    cairo_clip(cr);
    for (double a : {Pi / 4, -Pi / 4})
    {
        // The state is restored for each band so that its rotation starts from the upright
        // position. The path is not part of cairo's saved state, so both rectangles survive the
        // restore and are filled together below, and their crossing does not get a second coat of
        // the translucent white.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -r, -r * 0.12, 2 * r, r * 0.24);
        cairo_restore(cr);
    }
    SetColor(cr, WithAlpha(Palette::White, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * Pi);
    SetColor(cr, Palette::Gold);
    FillKeep(cr);
    StrokeInk(cr, 1.5);
    Glow(cr, cx, cy, r * 0.6, WithAlpha(Hex(0xFFF2A0), 0.5));
}

// One kelp blade from its holdfast toward angle a: a long wavy leaf with a midrib.
void KelpBlade(cairo_t* cr, double x, double y, double a, double len, double width,
               const Rgba& color)
{
    // (dx, dy) is the unit direction of the blade and (nx, ny) its perpendicular, scaled to the
    // blade width. The curves below are built from steps along the first and offsets along the
    // second.
    const double dx = std::cos(a);
    const double dy = std::sin(a);
    const double nx = -dy * width;
    const double ny = dx * width;
    cairo_move_to(cr, x, y);
    // The outgoing edge swings to one side and then the other, and the returning edge follows it
    // further over, which gives the wavy leaf. Along the perpendicular, their control points are
    // 1.6 widths apart near the base but only 0.8 near the tip, so the blade tapers.
    cairo_curve_to(cr, x + dx * len * 0.3 + nx, y + dy * len * 0.3 + ny,
                   x + dx * len * 0.7 - nx * 0.4, y + dy * len * 0.7 - ny * 0.4 + width * 0.6,
                   x + dx * len, y + dy * len);
    cairo_curve_to(cr, x + dx * len * 0.7 - nx * 1.2, y + dy * len * 0.7 - ny * 1.2,
                   x + dx * len * 0.3 - nx * 0.6, y + dy * len * 0.3 - ny * 0.6, x, y);
    cairo_close_path(cr);
    SetLinear(cr, x, y, x + dx * len, y + dy * len,
              {{0.0, Shade(color, 0.25)}, {1.0, Tint(color, 0.25)}});
    FillKeep(cr);
    StrokeInk(cr, 1.6, Shade(color, 0.6));
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dx * len * 0.35, y + dy * len * 0.35, x + dx * len * 0.65,
                   y + dy * len * 0.65 + width * 0.2, x + dx * len * 0.95, y + dy * len * 0.95);
    SetColor(cr, WithAlpha(Shade(color, 0.5), 0.8));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// A kelp bed: clumps of blades spreading from their holdfasts in a dark patch of water.
void DrawSeaweed(cairo_t* cr, double w, double h)
{
    Rng rng(107);
    SmoothClosed(cr, BlobPoints(rng, w / 2, h / 2, w * 0.46, h * 0.44, 9, 0.08));
    SetRadial(cr, w / 2, h / 2, 0, w * 0.5,
              {{0.0, WithAlpha(Hex(0x2E5A3A), 0.75)}, {1.0, WithAlpha(Hex(0x2E5A3A), 0.0)}});
    cairo_fill(cr);
    const Rgba greens[] = {Palette::Kelp, Hex(0x7A8F34), Hex(0x4E7A3A)};
    const double len = w * 0.3;
    for (int clump = 0; clump < 7; ++clump)
    {
        // Holdfasts stay in the middle of the picture because blades reach up to 0.3 of the width.
        // From the furthest one, at 0.68, a tip gets to 0.98 and is still inside.
        const double x = rng.Range(w * 0.32, w * 0.68);
        const double y = rng.Range(h * 0.32, h * 0.68);
        // Blades lean away from the middle of the bed, as if spread by the swell.
        const double outward = std::atan2(y - h / 2, x - w / 2);
        for (int b = 0; b < 5; ++b)
        {
            // The spread of 1.3 radians is just under a quarter turn, so no blade heads back
            // toward the middle of the bed.
            const double a = outward + rng.Range(-1.3, 1.3);
            KelpBlade(cr, x, y, a, len * rng.Range(0.6, 1.0), w * 0.06, greens[(clump + b) % 3]);
        }
        // The holdfast is painted after its blades to cover the point where they meet.
        cairo_arc(cr, x, y, w * 0.025, 0, 2 * Pi);
        SetColor(cr, Hex(0x5A4A2A));
        FillKeep(cr);
        StrokeInk(cr, 1.2);
    }
}

enum class IslandShape
{
    Round,
    Long,
    Crescent,
    Small
};

// Returns the points in order round the shore, scaled to the image. All but the crescent are
// wobbled ellipses; the random draws made here move the sequence that the caller goes on using.
std::vector<Point> IslandOutline(Rng& rng, IslandShape shape, double w, double h)
{
    switch (shape)
    {
    case IslandShape::Long:
        return BlobPoints(rng, w / 2, h / 2, w * 0.42, h * 0.34, 16, 0.1);
    case IslandShape::Crescent:
    {
        std::vector<Point> points;
        const int n = 28;
        for (int i = 0; i <= n; ++i)
        {
            // The outer shore runs from 0.15 Pi to 1.85 Pi, leaving a gap of 54 degrees on the
            // right for the mouth of the bay.
            const double a = Pi * 0.15 + i * Pi * 1.7 / n;
            points.push_back({w / 2 + std::cos(a) * w * 0.4 * rng.Range(0.98, 1.02),
                              h / 2 + std::sin(a) * h * 0.4 * rng.Range(0.98, 1.02)});
        }
        for (int i = n; i >= 0; --i)
        {
            // The bay's shore is walked backwards, from 1.7 Pi to 0.3 Pi, so that the two arcs
            // form one loop; in the same direction the outline would cross itself. Its smaller
            // circle sits right of centre, so the land is thickest on the left, about 0.3 of the
            // width.
            const double a = Pi * 0.3 + i * Pi * 1.4 / n;
            points.push_back({w * 0.6 + std::cos(a) * w * 0.2, h / 2 + std::sin(a) * h * 0.2});
        }
        return points;
    }
    case IslandShape::Small:
        return BlobPoints(rng, w / 2, h / 2, w * 0.36, h * 0.34, 10, 0.12);
    case IslandShape::Round:
        break;
    }
    return BlobPoints(rng, w / 2, h / 2, w * 0.4, h * 0.38, 14, 0.12);
}

// A mask of where the land lies at least margin pixels inside the outline, for placing
// trees and rocks away from the beach.
class InlandMask
{
public:
    // Fills the outline at full opacity, cairo's default source, then erases a band along the
    // shore. What stays set is the land deeper than the margin.
    InlandMask(const std::vector<Point>& outline, double w, double h, double margin)
        : surface(
              cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(w), static_cast<int>(h)))
    {
        cairo_t* cr = cairo_create(surface);
        SmoothClosed(cr, outline);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        // The fill consumed the path, so the outline is added again for the stroke.
        SmoothClosed(cr, outline);
        // A stroke is centred on its path and only its inner half cuts into the land, hence twice
        // the margin.
        cairo_set_line_width(cr, margin * 2);
        cairo_stroke(cr);
        cairo_destroy(cr);
        // Contains reads the pixels directly, so cairo must finish any pending drawing first.
        cairo_surface_flush(surface);
    }
    // The mask owns its surface and destroys it, so a copy would release the same surface twice.
    InlandMask(const InlandMask&) = delete;
    InlandMask& operator=(const InlandMask&) = delete;
    ~InlandMask() { cairo_surface_destroy(surface); }

    // Points outside the image count as not inland, so callers need no bounds check of their own.
    bool Contains(double x, double y) const
    {
        const int px = static_cast<int>(x);
        const int py = static_cast<int>(y);
        if (px < 0 || py < 0 || px >= cairo_image_surface_get_width(surface) ||
            py >= cairo_image_surface_get_height(surface))
        {
            return false;
        }
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows are found by stride, as cairo may pad them beyond the width. The threshold asks for
        // more than about half coverage on antialiased edge pixels.
        return data[py * cairo_image_surface_get_stride(surface) + px] > 128;
    }

private:
    cairo_surface_t* surface;
};

void DrawIsland(cairo_t* cr, double w, double h, IslandShape shape, std::uint64_t seed)
{
    // One sequence feeds the outline, the land and the planting in turn, so an extra draw at any
    // step changes everything after it.
    Rng rng(seed);
    const double beach = std::fmin(w, h) * 0.06;
    const std::vector<Point> outline =
        FitOutline(IslandOutline(rng, shape, w, h), w, h, beach * 1.2);
    PaintIslandLand(cr, rng, outline, beach, true);
    // The two masks are nested, and palms take the ring between them. For a 512 pixel island the
    // beach is about 31 pixels, so palms start about 43 pixels from the shore and the forest about
    // 68.
    const InlandMask palmBelt(outline, w, h, beach * 1.4);
    const InlandMask forest(outline, w, h, beach * 2.2);
    // Palms along the edge of the grass, then a forest of round crowns and a few rocks
    // further in, painted from the top down so that nearer crowns overlap.
    std::vector<Point> palms;
    std::vector<Point> crowns;
    // These are attempts, not trees: 524 for a 512 by 512 image. Points on the beach or in the
    // water are dropped, as are those that fail the chance test below.
    for (int i = 0; i < static_cast<int>(w * h / 500); ++i)
    {
        const Point p{rng.Range(0, w), rng.Range(0, h)};
        if (forest.Contains(p.x, p.y))
        {
            // An inland point that fails this test is dropped rather than tried as a palm, which
            // keeps palms out of the forest.
            if (rng.Next() < 0.35)
            {
                crowns.push_back(p);
            }
        }
        else if (palmBelt.Contains(p.x, p.y) && rng.Next() < 0.12)
        {
            palms.push_back(p);
        }
    }
    auto byY = [](const Point& a, const Point& b) { return a.y < b.y; };
    std::sort(crowns.begin(), crowns.end(), byY);
    std::sort(palms.begin(), palms.end(), byY);
    // All crowns go down before any palm, so palms overlap the forest edge whatever their height
    // in the picture. About one crown in eight becomes a rock.
    for (const Point& p : crowns)
    {
        if (rng.Next() < 0.12)
        {
            PaintRock(cr, rng, p.x, p.y, rng.Range(8, 14), rng.Range(6, 11), Palette::Stone);
        }
        else
        {
            PaintCanopy(cr, rng, p.x, p.y, rng.Range(12, 20),
                        rng.Next() < 0.5 ? Palette::Leaf : Palette::LeafDark);
        }
    }
    for (const Point& p : palms)
    {
        PaintPalmCrown(cr, p.x, p.y, rng.Range(12, 18), rng.Range(0, Pi), Palette::GrassDark);
    }
}

// A wooden signboard with a blank parchment notice, floating on a buoyant frame or standing on
// the ground; the game prints the lesson's words on the notice.
void DrawSign(cairo_t* cr, double w, double h, bool onLand)
{
    // Only the surroundings differ: a shadow shifted to the right on land, or a pale foam patch
    // reaching 8 pixels past the board's sides at sea. Both must be painted before the board that
    // covers their middle.
    if (onLand)
    {
        GroundShadow(cr, w / 2 + 6, h * 0.55, w * 0.48, h * 0.48, 0.35);
    }
    else
    {
        RoundedRect(cr, 4, 8, w - 8, h - 12, 22);
        SetColor(cr, WithAlpha(Palette::Foam, 0.45));
        cairo_fill(cr);
    }
    RoundedRect(cr, 12, 12, w - 24, h - 24, 14);
    SetLinear(cr, 0, 12, 0, h - 12, {{0.0, Palette::WoodLight}, {1.0, Palette::Wood}});
    FillKeep(cr);
    StrokeInk(cr, 4);
    // Plank seams.
    const int planks = 4;
    for (int i = 1; i < planks; ++i)
    {
        // For a 192 pixel high sign the seams fall at 54, 96 and 138. The notice later hides all
        // but their ends.
        const double y = 12 + (h - 24) * i / planks;
        cairo_move_to(cr, 16, y);
        cairo_line_to(cr, w - 16, y);
    }
    SetColor(cr, WithAlpha(Palette::WoodDark, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The bolts sit 26 pixels in from the corners with radius 4, so they end at 30, just short of
    // the notice that starts at 32.
    for (double x : {26.0, w - 26.0})
    {
        for (double y : {26.0, h - 26.0})
        {
            cairo_arc(cr, x, y, 4, 0, 2 * Pi);
            SetColor(cr, Palette::Iron);
            FillKeep(cr);
            StrokeInk(cr, 1.2);
        }
    }
    // The parchment notice nailed on top.
    RoundedRect(cr, 32, 28, w - 64, h - 56, 6);
    SetColor(cr, Palette::Parchment);
    FillKeep(cr);
    StrokeInk(cr, 2, Palette::WoodDark);
}

} // namespace

// Registers each picture with its size and a drawing callback. The lambdas fix the seed, shape or
// colour so that one function serves several pictures. Sizes matter beyond scale: they also set
// how many corals or trees are tried, so changing one rearranges the picture.
void AddSeaImages(ImageCatalog& catalog)
{
    const std::string dir = "assets/graphics/sprites/entity/";
    catalog.Add(dir + "Sea_Tile.png", 256, 256, DrawSeaTile);
    catalog.Add(dir + "Sea_Boundary.png", 256, 256, DrawBoundaryTile);
    catalog.Add(dir + "Reef_Corals.png", 128, 128,
                Brushed([](cairo_t* cr, double w, double h) { DrawCorals(cr, w, h, 109); }));
    catalog.Add(dir + "Reef_Corals_Wide.png", 256, 128,
                Brushed([](cairo_t* cr, double w, double h) { DrawCorals(cr, w, h, 113); }));
    catalog.Add(
        dir + "SeaMark_Buoy_Red.png", 64, 64,
        Brushed([](cairo_t* cr, double w, double h) { DrawBuoy(cr, w, h, Palette::PirateRed); }));
    catalog.Add(
        dir + "SeaMark_Buoy_Green.png", 64, 64,
        Brushed([](cairo_t* cr, double w, double h) { DrawBuoy(cr, w, h, Palette::Leaf); }));
    catalog.Add(dir + "Seaweed.png", 128, 128, Brushed(DrawSeaweed));
    catalog.Add(dir + "Island_Round.png", 512, 512,
                Brushed([](cairo_t* cr, double w, double h)
                        { DrawIsland(cr, w, h, IslandShape::Round, 201); }));
    catalog.Add(dir + "Island_Long.png", 768, 384,
                Brushed([](cairo_t* cr, double w, double h)
                        { DrawIsland(cr, w, h, IslandShape::Long, 203); }));
    catalog.Add(dir + "Island_Crescent.png", 512, 512,
                Brushed([](cairo_t* cr, double w, double h)
                        { DrawIsland(cr, w, h, IslandShape::Crescent, 207); }));
    catalog.Add(dir + "Island_Small.png", 256, 256,
                Brushed([](cairo_t* cr, double w, double h)
                        { DrawIsland(cr, w, h, IslandShape::Small, 211); }));

    // The loop variable must stay a reference: the callback captures it, and so refers to the
    // entry in the table rather than to a copy that ends with the iteration. The table has to
    // outlive the callbacks.
    for (const LessonSign& sign : kLessonSigns)
    {
        catalog.Add(
            dir + sign.board, 384, 192,
            Brushed([&sign](cairo_t* cr, double w, double h) { DrawSign(cr, w, h, sign.onLand); }));
    }
}
