// Island objects from above, painted at the size they appear on screen (the island view is
// zoomed out to half, so levels place them at twice these sizes): grounds and ground tiles,
// trees, rocks, pickups, runes, doors, rapids and the landing boat.

#include "content/images/ImageFamilies.h"
#include "content/images/Paint.h"
#include "content/images/TopDown.h"

#include <cmath>
#include <vector>

namespace
{
void DrawGround(cairo_t* cr, double w, double h, std::uint64_t seed)
{
    // The beach is 7% of the shorter side: 71.68 pixels on the round island and 44.8 on the 1024
    // by 640 one.
    Rng rng(seed);
    const double beach = std::fmin(w, h) * 0.07;
    // Blob radii of 0.46 alone would leave about 25.6 pixels above the wide island, less than its
    // beach, so FitOutline gets a margin of 1.2 beaches, or 53.76 pixels.
    const std::vector<Point> outline =
        FitOutline(BlobPoints(rng, w / 2, h / 2, w * 0.46, h * 0.46, 18, 0.06), w, h, beach * 1.2);
    PaintIslandLand(cr, rng, outline, beach, true);
}

// A soft-edged patch of ground to lay over the island: grass, dirt or sand.
void DrawPatch(cairo_t* cr, double w, double h, const Rgba& base, const Rgba& speck,
               std::uint64_t seed)
{
    Rng rng(seed);
    // The patch is painted into a group first so that the mask can fade wash and speckles
    // together. Popping the group makes it the source, and nothing may set another source before
    // cairo_mask.
    cairo_push_group(cr);
    Wash(cr, rng, w, h, base, {Tint(base, 0.2), Shade(base, 0.2)}, 40, w * 0.15, false);
    Speckle(cr, rng, w, h, 120, 1.5, 3.5, speck, false);
    cairo_pop_group_to_source(cr);
    // Only the alpha of this pattern counts. At 256 pixels the patch is solid to a radius of 64,
    // half transparent at 96 and gone at 128; beyond that the last stop carries on, so the corners
    // stay empty.
    cairo_pattern_t* fade = cairo_pattern_create_radial(w / 2, h / 2, std::fmin(w, h) * 0.25, w / 2,
                                                        h / 2, std::fmin(w, h) * 0.5);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

// Has no fade like the one in DrawPatch, since neighbouring tiles must meet at full opacity. The
// seed fixes the pattern, and each kind of ground passes its own.
void DrawTile(cairo_t* cr, double w, double h, const Rgba& base, const Rgba& speck,
              std::uint64_t seed)
{
    Rng rng(seed);
    Wash(cr, rng, w, h, base, {Tint(base, 0.15), Shade(base, 0.15)}, 30, w * 0.2, true);
    Speckle(cr, rng, w, h, 90, 1, 2.5, speck, true);
}

void DrawOak(cairo_t* cr, double w, double h)
{
    Rng rng(301);
    PaintCanopy(cr, rng, w * 0.48, h * 0.48, w * 0.4, Palette::Leaf);
}

void DrawPalmTree(cairo_t* cr, double w, double h)
{
    PaintPalmCrown(cr, w * 0.48, h * 0.48, w * 0.45, 0.3, Palette::Leaf);
}

// A fallen tree lying along +x: roots at the left, broken crown at the right.
void DrawFallenTree(cairo_t* cr, double w, double h)
{
    Rng rng(303);
    GroundShadow(cr, w / 2 + 4, h / 2 + 6, w * 0.42, h * 0.3, 0.35);
    // The crown comes before the trunk, so the trunk's right end, which reaches 0.76 of the width
    // and so the middle of the leaves, is laid over it. The five tufts scatter up to 8 pixels
    // along and 12 across.
    for (int i = 0; i < 5; ++i)
    {
        PaintCanopy(cr, rng, w * 0.76 + rng.Range(-8, 8), h / 2 + rng.Range(-12, 12), h * 0.22,
                    Palette::LeafDark);
    }
    RoundedRect(cr, w * 0.14, h * 0.36, w * 0.62, h * 0.28, h * 0.14);
    SetLinear(
        cr, 0, h * 0.36, 0, h * 0.64,
        {{0.0, Tint(Palette::Bark, 0.3)}, {0.5, Palette::Bark}, {1.0, Shade(Palette::Bark, 0.4)}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    for (int i = 0; i < 6; ++i)
    {
        const double x = w * (0.2 + 0.09 * i);
        cairo_move_to(cr, x, h * 0.42);
        cairo_line_to(cr, x + w * 0.05, h * 0.44);
    }
    SetColor(cr, WithAlpha(Palette::Ink, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Roots and the cut end.
    for (int i = 0; i < 5; ++i)
    {
        // Angles run from 0.7 to 1.3 Pi in steps of 0.15 Pi, a fan around Pi, which points left.
        // The middle root, with i at 2, goes straight along the trunk's axis.
        const double a = Pi * 0.7 + i * Pi * 0.15;
        cairo_move_to(cr, w * 0.15, h / 2);
        cairo_line_to(cr, w * 0.15 + std::cos(a) * h * 0.26, h / 2 + std::sin(a) * h * 0.34);
    }
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Stroking the kept path twice, 6 wide in ink and then 3.5 in bark, leaves a dark rim of 1.25
    // on either side. The wide stroke must come first or it would hide the bark.
    cairo_stroke_preserve(cr);
    SetColor(cr, Palette::Bark);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// A cut log, the ship-repair pickup.
void DrawTrunk(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w / 2 + 4, h * 0.6, w * 0.45, h * 0.3, 0.35);
    RoundedRect(cr, w * 0.12, h * 0.3, w * 0.7, h * 0.4, h * 0.2);
    SetLinear(cr, 0, h * 0.3, 0, h * 0.7,
              {{0.0, Tint(Palette::Bark, 0.35)}, {1.0, Shade(Palette::Bark, 0.3)}});
    FillKeep(cr);
    StrokeInk(cr, 2);
    // The cut face has a half height of 0.2 h, half the body's 0.4 h, so it closes the log from
    // edge to edge. The growth ring drawn next is about half as large.
    Ellipse(cr, w * 0.8, h / 2, h * 0.13, h * 0.2);
    SetColor(cr, Palette::WoodLight);
    FillKeep(cr);
    StrokeInk(cr, 2);
    Ellipse(cr, w * 0.8, h / 2, h * 0.06, h * 0.1);
    SetColor(cr, Palette::Wood);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A rope tie so it reads as salvage for the ship.
    cairo_rectangle(cr, w * 0.4, h * 0.28, w * 0.06, h * 0.44);
    SetColor(cr, Hex(0xD8C08A));
    FillKeep(cr);
    StrokeInk(cr, 1.2);
}

void DrawRocks(cairo_t* cr, double w, double h)
{
    Rng rng(307);
    // The rocks share one generator and overlap in call order, so the small dark one lies on top,
    // and a rock added earlier would change the shape of those after it.
    PaintRock(cr, rng, w * 0.35, h * 0.45, w * 0.22, h * 0.26, Palette::Stone);
    PaintRock(cr, rng, w * 0.68, h * 0.55, w * 0.18, h * 0.22, Palette::StoneLight);
    PaintRock(cr, rng, w * 0.55, h * 0.28, w * 0.12, h * 0.14, Palette::StoneDark);
}

void DrawBoulder(cairo_t* cr, double w, double h)
{
    Rng rng(311);
    PaintRock(cr, rng, w * 0.48, h * 0.48, w * 0.38, h * 0.36, Palette::Stone);
    // Moss on the shaded side.
    Ellipse(cr, w * 0.62, h * 0.66, w * 0.16, h * 0.08);
    SetColor(cr, WithAlpha(Palette::GrassDark, 0.65));
    cairo_fill(cr);
}

// A small harvest of carrots lying on a patch of turned soil.
void DrawCarrots(cairo_t* cr, double w, double h)
{
    Ellipse(cr, w / 2, h * 0.55, w * 0.44, h * 0.34);
    SetColor(cr, WithAlpha(Palette::DirtDark, 0.6));
    cairo_fill(cr);
    // Each row is a position as fractions of the image and a turn in radians, positive being
    // clockwise on screen: the first lies at 19.2, 39.68 of 64 and turns anticlockwise by 0.5.
    const double carrots[][3] = {{0.3, 0.62, -0.5}, {0.5, 0.5, 0.2}, {0.68, 0.66, -0.1}};
    for (const auto& carrot : carrots)
    {
        // Saved and restored around each carrot, because the shift and turn would otherwise add up
        // from one to the next and also move the brush marks that Brushed lays on afterwards.
        cairo_save(cr);
        cairo_translate(cr, w * carrot[0], h * carrot[1]);
        cairo_rotate(cr, carrot[2]);
        // Leafy top at the thick end, pointing up the image.
        for (int i = 0; i < 3; ++i)
        {
            // Three leaves half a radian apart around -Pi / 2, which is up in cairo because y
            // grows downwards. They start at the carrot's broad end, and the body drawn later
            // covers their roots.
            const double a = -Pi / 2 + (i - 1) * 0.5;
            cairo_move_to(cr, 0, -h * 0.12);
            cairo_line_to(cr, std::cos(a) * w * 0.16, -h * 0.12 + std::sin(a) * h * 0.2);
        }
        SetColor(cr, Palette::LeafDark);
        cairo_set_line_width(cr, w * 0.075);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, Palette::GrassLight);
        cairo_set_line_width(cr, w * 0.04);
        cairo_stroke(cr);
        cairo_move_to(cr, -w * 0.07, -h * 0.12);
        cairo_curve_to(cr, -w * 0.08, h * 0.02, -w * 0.02, h * 0.16, 0, h * 0.2);
        cairo_curve_to(cr, w * 0.02, h * 0.16, w * 0.08, h * 0.02, w * 0.07, -h * 0.12);
        cairo_close_path(cr);
        SetLinear(cr, -w * 0.07, 0, w * 0.07, 0, {{0.0, Hex(0xFFB45C)}, {1.0, Hex(0xC8600E)}});
        FillKeep(cr);
        StrokeInk(cr, 1.6);
        for (double y : {-0.04, 0.04})
        {
            cairo_move_to(cr, -w * 0.04, h * y);
            cairo_line_to(cr, w * 0.01, h * y + 1);
        }
        SetColor(cr, WithAlpha(Palette::Ink, 0.45));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// An open treasure chest brimming with gold.
void DrawPrize(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w / 2 + 3, h * 0.72, w * 0.42, h * 0.16, 0.4);
    Glow(cr, w / 2, h * 0.45, w * 0.5, WithAlpha(Palette::Gold, 0.45));
    // Lid, open behind.
    RoundedRect(cr, w * 0.18, h * 0.16, w * 0.64, h * 0.24, 6);
    SetLinear(cr, 0, h * 0.16, 0, h * 0.4, {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    // Box.
    RoundedRect(cr, w * 0.15, h * 0.4, w * 0.7, h * 0.34, 5);
    SetLinear(cr, 0, h * 0.4, 0, h * 0.74, {{0.0, Palette::Wood}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    Rng rng(317);
    // Coins come after lid and box so they spill over the seam at 0.4 h. With a half width of 0.06
    // their edges stay between 0.16 and 0.84 of the width, inside the box's 0.15 to 0.85. The
    // gradient follows each coin's own y, so it has to be set anew for every coin.
    for (int i = 0; i < 16; ++i)
    {
        const double x = w * rng.Range(0.22, 0.78);
        const double y = h * rng.Range(0.36, 0.46);
        Ellipse(cr, x, y, w * 0.06, h * 0.035);
        SetLinear(cr, 0, y - 3, 0, y + 3, {{0.0, Hex(0xFFF3B0)}, {1.0, Palette::GoldDark}});
        FillKeep(cr);
        StrokeInk(cr, 1, Palette::GoldDark);
    }
    for (double x : {0.3, 0.7})
    {
        cairo_rectangle(cr, w * x - w * 0.03, h * 0.4, w * 0.06, h * 0.34);
    }
    SetColor(cr, Palette::Gold);
    FillKeep(cr);
    StrokeInk(cr, 1.5);
    RoundedRect(cr, w * 0.45, h * 0.48, w * 0.1, h * 0.12, 2);
    SetColor(cr, Palette::Gold);
    FillKeep(cr);
    StrokeInk(cr, 1.5);
    Star(cr, w * 0.72, h * 0.22, w * 0.08, w * 0.02, 4, 0);
    SetColor(cr, Palette::White);
    cairo_fill(cr);
}

// The active and the used rune differ only in the glow and the colour of the carving. Both seed
// the stone outline with 319 and take no random numbers before it, so the stone keeps its shape
// when one image replaces the other.
void DrawRune(cairo_t* cr, double w, double h, bool active)
{
    const double cx = w / 2;
    const double cy = h / 2;
    const double r = w * 0.4;
    if (active)
    {
        Glow(cr, cx, cy, w * 0.5, WithAlpha(Hex(0x7FF6FF), 0.75));
    }
    Rng rng(319);
    SmoothClosed(cr, BlobPoints(rng, cx, cy, r, r * 0.92, 9, 0.05));
    SetRadialFocus(cr, cx - r * 0.3, cy - r * 0.3, cx, cy, r,
                   {{0.0, Palette::StoneLight}, {1.0, Palette::StoneDark}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    // The carved sigil: a ring with a spiral wave.
    const Rgba carve = active ? Hex(0x9FFBFF) : Shade(Palette::Stone, 0.35);
    // Ring, wave and four ticks form one path and are stroked once. The move_to calls start new
    // pieces, so no line joins them to the ring. The ticks stand on the diagonals, and at 96
    // pixels, with r at 38.4, they reach from the ring at 25.3 out to 33.0.
    cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * Pi);
    cairo_move_to(cr, cx - r * 0.4, cy + r * 0.15);
    cairo_curve_to(cr, cx - r * 0.2, cy - r * 0.45, cx + r * 0.35, cy - r * 0.35, cx + r * 0.2, cy);
    cairo_curve_to(cr, cx + r * 0.1, cy + r * 0.2, cx - r * 0.1, cy + r * 0.1, cx, cy - r * 0.05);
    for (int i = 0; i < 4; ++i)
    {
        const double a = i * Pi / 2 + Pi / 4;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.66, cy + std::sin(a) * r * 0.66);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.86, cy + std::sin(a) * r * 0.86);
    }
    SetColor(cr, carve);
    cairo_set_line_width(cr, w * 0.045);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Fraction of the gate's height taken by each stone post.
constexpr double GatePost = 0.9;

// The closed gate: planks bound with iron and a glowing rune lock.
void ClosedGate(cairo_t* cr, double w, double h)
{
    const double post = h * GatePost;
    // The planks begin 0.8 of a post in from either side and run from 46.08 to 145.92 at 192 by
    // 64. The posts that DrawDoor adds afterwards reach in to about 54.7 and hide both ends.
    RoundedRect(cr, post * 0.8, h * 0.25, w - post * 1.6, h * 0.5, 4);
    SetLinear(cr, 0, h * 0.25, 0, h * 0.75, {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    for (double x = post; x < w - post; x += h * 0.3)
    {
        cairo_move_to(cr, x, h * 0.27);
        cairo_line_to(cr, x, h * 0.73);
    }
    SetColor(cr, WithAlpha(Palette::Ink, 0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double x : {w * 0.35, w * 0.65})
    {
        cairo_rectangle(cr, x - 4, h * 0.25, 8, h * 0.5);
    }
    SetColor(cr, Palette::Iron);
    FillKeep(cr);
    StrokeInk(cr, 1.2);
    // A rune lock in the middle.
    cairo_arc(cr, w / 2, h / 2, h * 0.16, 0, 2 * Pi);
    SetColor(cr, Palette::StoneDark);
    FillKeep(cr);
    StrokeInk(cr, 1.5);
    cairo_arc(cr, w / 2, h / 2, h * 0.08, 0, 2 * Pi);
    SetColor(cr, Hex(0x7FF6FF));
    cairo_fill(cr);
}

// The open gate: a worn path through the opening, the two leaves swung back on their
// hinges at the posts.
void OpenGate(cairo_t* cr, double w, double h)
{
    const double post = h * GatePost;
    RoundedRect(cr, post * 0.6, h * 0.3, w - post * 1.2, h * 0.4, h * 0.2);
    SetColor(cr, WithAlpha(Palette::Dirt, 0.55));
    cairo_fill(cr);
    const double leaf = (w - post * 1.6) / 2;
    const double swing = 0.55;
    for (double side : {-1.0, 1.0})
    {
        cairo_save(cr);
        // The hinge becomes the origin, so the leaf is laid along its own x axis and swings about
        // the post. The left one turns by 0.55 radians and the right by Pi - 0.55, which makes
        // both point down and inwards. At 192 by 64 the left tip ends near x 80 and the right near
        // 112, leaving the middle open.
        cairo_translate(cr, side < 0 ? post * 0.8 : w - post * 0.8, h * 0.5);
        cairo_rotate(cr, side < 0 ? swing : Pi - swing);
        RoundedRect(cr, 0, -h * 0.12, leaf * 0.8, h * 0.24, 3);
        SetLinear(cr, 0, -h * 0.12, 0, h * 0.12,
                  {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
        FillKeep(cr);
        StrokeInk(cr, 2);
        cairo_rectangle(cr, leaf * 0.35, -h * 0.12, 6, h * 0.24);
        SetColor(cr, Palette::Iron);
        FillKeep(cr);
        StrokeInk(cr, 1.2);
        cairo_restore(cr);
    }
}

// A gate between two stone posts, spanning the width; open gates lie swung back.
void DrawDoor(cairo_t* cr, double w, double h, bool open)
{
    const double post = h * GatePost;
    GroundShadow(cr, w / 2 + 5, h / 2 + 6, w * 0.5, h * 0.45, 0.3);
    if (open)
    {
        OpenGate(cr, w, h);
    }
    else
    {
        ClosedGate(cr, w, h);
    }
    // The posts go on last to cover the ends of the planks or the hinges. Neither gate function
    // uses this generator, so seed 323 gives the open and the closed door the same posts, and they
    // do not jump when the picture changes.
    Rng rng(323);
    for (double x : {post / 2, w - post / 2})
    {
        PaintRock(cr, rng, x, h / 2, post * 0.45, post * 0.45, Palette::Stone);
    }
}

// Fast white water flowing toward +x; it tiles seamlessly and scrolls along its flow.
void DrawRapids(cairo_t* cr, double w, double h)
{
    Rng rng(327);
    Wash(cr, rng, w, h, Palette::SeaTeal, {Palette::SeaShallow, Palette::SeaMid}, 24, w * 0.25,
         true);
    for (int i = 0; i < 40; ++i)
    {
        // Length and opacity are picked before DrawWrapped, so whatever copies it draws agree on
        // them. A streak from x 120 with a length of 40 would end at 160, beyond the 128 pixel
        // edge, which is why it is not simply drawn once.
        const double x = rng.Range(0, w);
        const double y = rng.Range(0, h);
        const double len = rng.Range(w * 0.15, w * 0.35);
        const double alpha = rng.Range(0.35, 0.8);
        DrawWrapped(x, y, w, h,
                    [&](double px, double py)
                    {
                        cairo_move_to(cr, px, py);
                        cairo_curve_to(cr, px + len * 0.3, py - 3, px + len * 0.6, py + 3, px + len,
                                       py);
                        SetColor(cr, WithAlpha(Palette::Foam, alpha));
                        cairo_set_line_width(cr, rng.Range(1.5, 3.5));
                        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                        cairo_stroke(cr);
                    });
    }
}

// The rowing boat that marks where the captain came ashore.
void DrawLandingBoat(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w / 2 + 4, h / 2 + 5, w * 0.45, h * 0.38, 0.35);
    // The bow is the single point at 0.92 w and the stern the flat edge at 0.08 w. The lower curve
    // mirrors the upper, 0.88 against 0.12 and 0.7 against 0.3, so a change to one side needs the
    // same on the other.
    cairo_move_to(cr, w * 0.92, h / 2);
    cairo_curve_to(cr, w * 0.75, h * 0.12, w * 0.2, h * 0.12, w * 0.08, h * 0.3);
    cairo_line_to(cr, w * 0.08, h * 0.7);
    cairo_curve_to(cr, w * 0.2, h * 0.88, w * 0.75, h * 0.88, w * 0.92, h / 2);
    cairo_close_path(cr);
    SetLinear(cr, 0, h * 0.12, 0, h * 0.88, {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    for (double x : {0.35, 0.6})
    {
        cairo_rectangle(cr, w * x, h * 0.25, w * 0.06, h * 0.5);
    }
    SetColor(cr, Palette::Wood);
    FillKeep(cr);
    StrokeInk(cr, 1.5);
    cairo_move_to(cr, w * 0.3, h * 0.15);
    cairo_line_to(cr, w * 0.62, h * 0.9);
    SetColor(cr, Palette::SandDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}
} // namespace

void AddIslandImages(ImageCatalog& catalog)
{
    // Each path below must be new to the catalog, as Add ends the program on a repeat.
    const std::string dir = "assets/graphics/sprites/island/";
    // The lambdas bind the seed and other extra arguments, because a DrawFunction takes only the
    // context and the size. Both islands share DrawGround and differ by size and seed.
    catalog.Add(dir + "IslandGround_Round.png", 1024, 1024,
                Brushed([](cairo_t* cr, double w, double h) { DrawGround(cr, w, h, 401); }));
    catalog.Add(dir + "IslandGround_Wide.png", 1024, 640,
                Brushed([](cairo_t* cr, double w, double h) { DrawGround(cr, w, h, 403); }));
    catalog.Add(dir + "Ground_Grass.png", 256, 256,
                Brushed([](cairo_t* cr, double w, double h)
                        { DrawPatch(cr, w, h, Palette::Grass, Palette::GrassDark, 405); }));
    catalog.Add(dir + "Ground_Dirt.png", 256, 256,
                Brushed([](cairo_t* cr, double w, double h)
                        { DrawPatch(cr, w, h, Palette::Dirt, Palette::DirtDark, 407); }));
    catalog.Add(dir + "Ground_Sand.png", 256, 256,
                Brushed([](cairo_t* cr, double w, double h)
                        { DrawPatch(cr, w, h, Palette::Sand, Palette::SandDark, 409); }));
    catalog.Add(dir + "Tile_Grass.png", 128, 128,
                [](cairo_t* cr, double w, double h)
                { DrawTile(cr, w, h, Palette::Grass, Palette::GrassDark, 411); });
    catalog.Add(dir + "Tile_Dirt.png", 128, 128,
                [](cairo_t* cr, double w, double h)
                { DrawTile(cr, w, h, Palette::Dirt, Palette::DirtDark, 413); });
    catalog.Add(dir + "Tile_Sand.png", 128, 128,
                [](cairo_t* cr, double w, double h)
                { DrawTile(cr, w, h, Palette::Sand, Palette::SandDark, 415); });
    catalog.Add(dir + "Tree_Oak.png", 160, 160, Brushed(DrawOak));
    catalog.Add(dir + "Tree_Palm.png", 160, 160, Brushed(DrawPalmTree));
    catalog.Add(dir + "FallenTree.png", 256, 96, Brushed(DrawFallenTree));
    catalog.Add(dir + "Trunk.png", 96, 64, Brushed(DrawTrunk));
    catalog.Add(dir + "Rocks.png", 128, 96, Brushed(DrawRocks));
    catalog.Add(dir + "Boulder.png", 128, 128, Brushed(DrawBoulder));
    catalog.Add(dir + "Carrots.png", 64, 64, Brushed(DrawCarrots));
    catalog.Add(dir + "Prize.png", 96, 96, Brushed(DrawPrize));
    // Both runes are 96 by 96, so Brushed seeds them alike and their brush marks match as their
    // stones do.
    catalog.Add(dir + "Rune_Active.png", 96, 96,
                Brushed([](cairo_t* cr, double w, double h) { DrawRune(cr, w, h, true); }));
    catalog.Add(dir + "Rune_Used.png", 96, 96,
                Brushed([](cairo_t* cr, double w, double h) { DrawRune(cr, w, h, false); }));
    catalog.Add(dir + "Door_Closed.png", 192, 64,
                Brushed([](cairo_t* cr, double w, double h) { DrawDoor(cr, w, h, false); }));
    catalog.Add(dir + "Door_Open.png", 192, 64,
                Brushed([](cairo_t* cr, double w, double h) { DrawDoor(cr, w, h, true); }));
    catalog.Add(dir + "Rapids_Tile.png", 128, 128, Brushed(DrawRapids));
    catalog.Add(dir + "LandingBoat.png", 128, 64, Brushed(DrawLandingBoat));
}
