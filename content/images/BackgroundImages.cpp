// Full-window backgrounds: the main menu's sunset sea, the storm of the game-over and pause
// screens, the golden dawn of victory, the two battlefields and the battle's lower panel.

#include "content/images/ImageFamilies.h"
#include "content/images/Paint.h"
#include "content/images/Scenery.h"
#include "core/GameConstants.h"

#include <cmath>
#include <vector>

namespace
{
// A loose flock of gulls, drawn as inked wing strokes.
void PaintGulls(cairo_t* cr, Rng& rng, double cx, double cy, int count)
{
    // All the wing strokes gather in one path and are stroked once after the loop. Each gull
    // begins with its own move_to, so no line joins it to the one before.
    for (int i = 0; i < count; ++i)
    {
        const double x = cx + rng.Range(-160, 160);
        const double y = cy + rng.Range(-50, 50);
        // Half the wingspan. With a span of 10 the tips lie at x - 10 and x + 10, 2 above the body
        // point, and the curves pull up toward 6 above it before dipping to the body.
        const double span = rng.Range(9, 16);
        cairo_move_to(cr, x - span, y - span * 0.2);
        cairo_curve_to(cr, x - span * 0.6, y - span * 0.6, x - span * 0.2, y - span * 0.5, x, y);
        cairo_curve_to(cr, x + span * 0.2, y - span * 0.5, x + span * 0.6, y - span * 0.6, x + span,
                       y - span * 0.2);
    }
    SetColor(cr, WithAlpha(Palette::Ink, 0.8));
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Paints from back to front: sky, sun, clouds and islands, then the sea over their feet, then
// glints, gulls and ships. Grain and vignette go last so that they lie over the finished picture.
// Moving a step changes what covers what.
void DrawMainMenu(cairo_t* cr, double w, double h)
{
    // The seed is a constant and one generator feeds the whole picture, so adding, removing or
    // reordering a random draw changes the values that everything painted after it receives.
    Rng rng(11);
    const double horizon = h * 0.62;
    // The sky runs 2 units past the horizon so that it overlaps the sea painted later and no bare
    // line is left where they meet.
    cairo_rectangle(cr, 0, 0, w, horizon + 2);
    SetLinear(cr, 0, 0, 0, horizon,
              {{0.0, Hex(0x2D4F8C)},
               {0.45, Hex(0x8E6FA8)},
               {0.75, Palette::DuskRose},
               {1.0, Palette::Dusk}});
    cairo_fill(cr);
    PaintSun(cr, w * 0.64, horizon - 40, 46, Hex(0xFFD27A));
    for (int i = 0; i < 7; ++i)
    {
        PaintCloud(cr, rng, rng.Range(0, w), rng.Range(60, horizon * 0.6), rng.Range(50, 110),
                   WithAlpha(Hex(0xFFD9C2), 0.85), WithAlpha(Hex(0x9B5E86), 0.7));
    }
    PaintDistantIsland(cr, rng, w * 0.12, horizon, 150, Hex(0x4A3F6B), Hex(0x3A3058));
    PaintDistantIsland(cr, rng, w * 0.9, horizon, 110, Hex(0x5A4A78), Hex(0x463A63));
    PaintSea(cr, rng, w, h, horizon, Hex(0xC9809A), Hex(0x1E4F78), Hex(0xFFE3B8));
    // The sun's path on the water: short glints that widen toward the viewer.
    for (int i = 0; i < 140; ++i)
    {
        // Squaring t crowds the glints toward the horizon. At t = 0.5 a glint lies a quarter of
        // the way down the water (plus 4), strays up to 140 sideways, is 28 long and 3 wide, and
        // has an alpha of 0.5.
        const double t = rng.Next();
        const double y = horizon + 4 + t * t * (h - horizon);
        const double spread = 30 + t * 220;
        // The 0.64 repeats the sun's own x position above; move both together or the path of light
        // no longer lies under the sun.
        const double x = w * 0.64 + rng.Range(-spread, spread);
        const double len = 8 + t * 40;
        cairo_move_to(cr, x - len / 2, y);
        cairo_line_to(cr, x + len / 2, y);
        SetColor(cr, WithAlpha(Hex(0xFFE0A0), 0.75 - t * 0.5));
        cairo_set_line_width(cr, 1.5 + t * 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Stroked inside the loop, unlike the gulls, because width and alpha differ from glint to
        // glint and one cairo stroke has a single width and source.
        cairo_stroke(cr);
    }
    PaintGulls(cr, rng, w * 0.4, horizon * 0.45, 5);
    // Distance is shown by size and height together: this ship is drawn at 0.7, 60 below the
    // horizon, the other at 0.28, just 14 below it.
    PaintSideShip(cr, w * 0.24, horizon + 60, 0.7, Hex(0x5A3424), Hex(0xF2D9C0),
                  Palette::PirateRed);
    PaintSideShip(cr, w * 0.82, horizon + 14, 0.28, Hex(0x3B2A40), Hex(0xC9A0A8), Palette::Ink);
    PaintGrain(cr, rng, w, h);
    PaintVignette(cr, w, h, 0.35);
}

// A cluster of jagged black rocks in the surf.
void PaintStormRocks(cairo_t* cr, Rng& rng, double cx, double waterY)
{
    for (int i = 0; i < 4; ++i)
    {
        // The centres sit at -82.5, -27.5, 27.5 and 82.5 before the jitter. Neighbours are thus at
        // most 75 apart, while each outline is 93 wide, so the rocks always overlap into one
        // cluster.
        const double x = cx + (i - 1.5) * 55 + rng.Range(-10, 10);
        // The second rock gets a 1.3 factor, giving the cluster a likely peak left of its middle:
        // 52 to 117 high against 40 to 90 for the others.
        const double height = rng.Range(40, 90) * (i == 1 ? 1.3 : 1.0);
        cairo_move_to(cr, x - 45, waterY);
        cairo_line_to(cr, x - 30, waterY - height * 0.6);
        cairo_line_to(cr, x - 8, waterY - height);
        cairo_line_to(cr, x + 14, waterY - height * 0.75);
        cairo_line_to(cr, x + 40, waterY - height * 0.2);
        cairo_line_to(cr, x + 48, waterY);
        cairo_close_path(cr);
        SetLinear(cr, x - 40, waterY - height, x + 40, waterY,
                  {{0.0, Hex(0x5A6272)}, {0.5, Hex(0x2A2E38)}, {1.0, Hex(0x14161C)}});
        FillKeep(cr);
        StrokeInk(cr, 2.5, Hex(0x0A0C10));
    }
    // The foam comes after the rocks because it has to hide their flat bases, which all end in a
    // straight line at waterY.
    for (int i = 0; i < 10; ++i)
    {
        Glow(cr, cx + rng.Range(-130, 130), waterY + rng.Range(-6, 8), rng.Range(10, 24),
             WithAlpha(Palette::Foam, 0.55));
    }
}

// Heavy swells rolling in the foreground, their crests breaking into foam.
void PaintSwells(cairo_t* cr, Rng& rng, double w, double h, double horizon)
{
    // Rows go from far to near. Their base lines lie at 0.45, 0.67 and 0.89 of the water's depth,
    // with heights of 40, 56 and 72. Each row is filled down to the bottom edge, so a nearer one
    // covers the lower part of the row behind it.
    for (int row = 0; row < 3; ++row)
    {
        const double base = horizon + (h - horizon) * (0.45 + row * 0.22);
        const double height = 40 + row * 16;
        const double span = 260 + row * 60;
        cairo_move_to(cr, -span, h);
        std::vector<Point> crests;
        // The random start shifts the waves of each row but stays at or left of -span / 2, and the
        // loop runs until the outline is past w + span. Both slanting sides of the shape, which
        // are inked too, therefore stay outside the picture.
        for (double x = -span + rng.Range(0, span * 0.5); x < w + span; x += span)
        {
            // Crests are noted here and foamed later: the row is one path that is still being
            // built, and foam painted now would be covered by the row's fill.
            crests.push_back({x + span * 0.5, base - height * 1.02});
            // This draws a real edge just for the first wave, up from the bottom corner. Later
            // waves start exactly where the previous one ended, so the line has no length.
            cairo_line_to(cr, x, base);
            // The first curve climbs slowly over 0.62 of the span and the second drops back to the
            // base line in the remaining 0.38, which makes each wave lean to the right.
            cairo_curve_to(cr, x + span * 0.3, base - height, x + span * 0.55, base - height * 1.1,
                           x + span * 0.62, base - height * 0.55);
            cairo_curve_to(cr, x + span * 0.72, base - height * 0.2, x + span * 0.85, base,
                           x + span, base);
        }
        cairo_line_to(cr, w + span, h);
        cairo_close_path(cr);
        SetLinear(cr, 0, base - height, 0, h,
                  {{0.0, Hex(0x355068)}, {0.4, Hex(0x1A2C40)}, {1.0, Hex(0x0A1420)}});
        FillKeep(cr);
        StrokeInk(cr, 3, WithAlpha(Hex(0xB8D0E0), 0.8));
        for (const Point& crest : crests)
        {
            for (int i = 0; i < 4; ++i)
            {
                Glow(cr, crest.x + rng.Range(-30, 40), crest.y + rng.Range(-4, 10),
                     rng.Range(8, 18), WithAlpha(Palette::Foam, 0.7));
            }
        }
    }
}

// A fork of lightning from the clouds down toward the horizon, lighting them up.
void PaintLightning(cairo_t* cr, Rng& rng, double x0, double horizon)
{
    Glow(cr, x0, 60, 160, WithAlpha(Hex(0xBFD8FF), 0.25));
    double x = x0;
    double y = 40;
    cairo_move_to(cr, x, y);
    // Each step falls 30 to 60, so the bolt ends somewhere between 30 above and 30 below the
    // horizon. DrawStorm paints the sea after it, which covers an end that falls too low.
    while (y < horizon - 30)
    {
        x += rng.Range(-40, 40);
        y += rng.Range(30, 60);
        cairo_line_to(cr, x, y);
    }
    SetColor(cr, WithAlpha(Hex(0xBFD8FF), 0.35));
    cairo_set_line_width(cr, 12);
    // Keeps the path so that the same jagged line is stroked twice: first 12 wide and faint as a
    // halo, then 3 wide and bright as the core. A plain stroke here would leave nothing for the
    // second pass.
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xF2F7FF));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The wreck of a ship heeled over on the rocks, its sails torn.
void PaintWreck(cairo_t* cr, Rng& rng, double x, double waterY)
{
    cairo_save(cr);
    cairo_translate(cr, x, waterY);
    // The origin has been moved to the waterline, so the ship turns about that point. A negative
    // angle is counter-clockwise on screen; 0.22 radians is about 13 degrees.
    cairo_rotate(cr, -0.22);
    PaintSideShip(cr, 0, 0, 0.55, Hex(0x2E2520), Hex(0x6C6A66), Hex(0x3A1414));
    for (int i = 0; i < 7; ++i)
    {
        SmoothClosed(cr, BlobPoints(rng, rng.Range(-50, 50), rng.Range(-120, -40), rng.Range(6, 14),
                                    rng.Range(8, 18), 6, 0.45));
    }
    // The tears are painted on, not cut out: this is the colour of the middle stop of DrawStorm's
    // sky. If that sky changes, change this too or the holes turn into visible patches.
    SetColor(cr, Hex(0x2A3348));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Driving rain slanting across the whole picture.
void PaintRain(cairo_t* cr, Rng& rng, double w, double h)
{
    // Every streak falls 28 and drifts 10 to the left, about 20 degrees off vertical. Starting
    // points cover the whole picture, so some streaks run out over its left and bottom edges.
    for (int i = 0; i < 500; ++i)
    {
        const double rx = rng.Range(0, w);
        const double ry = rng.Range(0, h);
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx - 10, ry + 28);
    }
    SetColor(cr, Rgba{0.75, 0.85, 1.0, 0.18});
    cairo_set_line_width(cr, 1.3);
    // One stroke for all 500 streaks: where they cross, the faint alpha is applied once, whereas
    // separate strokes would add up to brighter spots.
    cairo_stroke(cr);
}

// Lightning follows the clouds so that it shows in front of them, and precedes the sea. The wreck,
// rocks and swells are then laid over the water, and the rain over all of these.
void DrawStorm(cairo_t* cr, double w, double h)
{
    Rng rng(23);
    const double horizon = h * 0.58;
    cairo_rectangle(cr, 0, 0, w, horizon + 2);
    SetLinear(cr, 0, 0, 0, horizon,
              {{0.0, Hex(0x10141F)}, {0.6, Hex(0x2A3348)}, {1.0, Hex(0x4A5670)}});
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i)
    {
        PaintCloud(cr, rng, rng.Range(-50, w + 50), rng.Range(20, horizon * 0.7),
                   rng.Range(80, 160), WithAlpha(Hex(0x5A6580), 0.9),
                   WithAlpha(Hex(0x1A1F2E), 0.9));
    }
    PaintLightning(cr, rng, w * 0.72, horizon);
    PaintSea(cr, rng, w, h, horizon, Hex(0x3B4F66), Hex(0x0C1B2A), Hex(0xA8C8D8));
    PaintWreck(cr, rng, w * 0.2, horizon + 110);
    // This cluster is centred 170 to the right of the wreck and 10 lower, and is painted after it,
    // so where the two meet the rocks stand in front of the hull.
    PaintStormRocks(cr, rng, w * 0.2 + 170, horizon + 120);
    PaintStormRocks(cr, rng, w * 0.9, horizon + 60);
    PaintSwells(cr, rng, w, h, horizon);
    PaintRain(cr, rng, w, h);
    PaintGrain(cr, rng, w, h);
    PaintVignette(cr, w, h, 0.5);
}

// An open chest on a heap of gold coins, sparkling, its foot at (cx, baseY).
void PaintTreasure(cairo_t* cr, Rng& rng, double cx, double baseY)
{
    GroundShadow(cr, cx + 10, baseY + 6, 170, 22, 0.35);
    Ellipse(cr, cx, baseY - 6, 150, 34);
    SetLinear(cr, 0, baseY - 40, 0, baseY + 28, {{0.0, Hex(0xFFE88A)}, {1.0, Palette::GoldDark}});
    FillKeep(cr);
    StrokeInk(cr, 2.5, Shade(Palette::GoldDark, 0.3));
    // The chest: lid thrown back, box in front.
    RoundedRect(cr, cx - 70, baseY - 150, 140, 60, 14);
    SetLinear(cr, 0, baseY - 150, 0, baseY - 90,
              {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 3);
    // The glow is painted between lid and box: it lights the lid, while the box drawn next hides
    // its lower half, so the light seems to rise out of the chest. It is centred on the 4-unit
    // overlap of lid and box.
    Glow(cr, cx, baseY - 92, 110, WithAlpha(Hex(0xFFF2A0), 0.6));
    RoundedRect(cr, cx - 76, baseY - 94, 152, 80, 8);
    SetLinear(cr, 0, baseY - 94, 0, baseY - 14, {{0.0, Palette::Wood}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 3);
    for (double x : {cx - 46, cx + 38})
    {
        // The straps repeat the box's top and height (94 and 80), so they must follow any change
        // to the box.
        cairo_rectangle(cr, x, baseY - 94, 10, 80);
    }
    SetColor(cr, Palette::Gold);
    FillKeep(cr);
    StrokeInk(cr, 2);
    RoundedRect(cr, cx - 12, baseY - 74, 24, 26, 4);
    SetColor(cr, Palette::Gold);
    FillKeep(cr);
    StrokeInk(cr, 2);
    // Coins heaped over the rim and scattered on the sand.
    for (int i = 0; i < 70; ++i)
    {
        // The first 30 coins lie in a narrow band around the chest's rim; the other 40 are spread
        // over the full width of the heap.
        const bool inChest = i < 30;
        const double x = inChest ? cx + rng.Range(-68, 68) : cx + rng.Range(-150, 150);
        // Loose coins are raised by up to 12 at the middle, falling to 0 at 150 to either side, so
        // they follow a mound. The 150 matches the spread of x, which keeps the lift from going
        // negative.
        const double y = inChest
                             ? baseY - 96 + rng.Range(-10, 4)
                             : baseY - 4 + rng.Range(-14, 20) - (150 - std::fabs(x - cx)) * 0.08;
        Ellipse(cr, x, y, 10, 5);
        SetLinear(cr, 0, y - 5, 0, y + 5, {{0.0, Hex(0xFFF3B0)}, {1.0, Palette::GoldDark}});
        FillKeep(cr);
        StrokeInk(cr, 1.3, Shade(Palette::GoldDark, 0.2));
    }
    for (int i = 0; i < 12; ++i)
    {
        Star(cr, cx + rng.Range(-150, 150), baseY - rng.Range(0, 150), rng.Range(6, 12), 2, 4, 0);
        SetColor(cr, Rgba{1, 1, 0.92, 0.95});
        cairo_fill(cr);
    }
}

// The sun sits exactly on the horizon, and the sea painted afterwards covers its lower half. The
// beach, palm and treasure fill the left side, opposite the sun.
void DrawVictory(cairo_t* cr, double w, double h)
{
    Rng rng(37);
    const double horizon = h * 0.55;
    // The sun rises to the right of the middle, where the reward lines and titles are not.
    const double sunX = w * 0.8;
    cairo_rectangle(cr, 0, 0, w, horizon + 2);
    SetLinear(cr, 0, 0, 0, horizon,
              {{0.0, Hex(0x5FA8D8)}, {0.6, Hex(0xF7D9A0)}, {1.0, Hex(0xFFC46B)}});
    cairo_fill(cr);
    // Rays of the rising sun.
    for (int i = 0; i < 16; ++i)
    {
        // Sixteen rays need 15 gaps to reach from Pi (left) to 2 Pi (right), 12 degrees apart. As
        // y grows downward, the negative sines in this half turn point up. The outer edges of the
        // first and last ray dip just below the horizon, where the sea later covers them.
        const double a = Pi + i * Pi / 15;
        cairo_move_to(cr, sunX, horizon);
        cairo_line_to(cr, sunX + std::cos(a - 0.04) * w, horizon + std::sin(a - 0.04) * w);
        cairo_line_to(cr, sunX + std::cos(a + 0.04) * w, horizon + std::sin(a + 0.04) * w);
        cairo_close_path(cr);
    }
    SetColor(cr, Rgba{1, 0.95, 0.75, 0.18});
    cairo_fill(cr);
    PaintSun(cr, sunX, horizon, 70, Hex(0xFFE08A));
    for (int i = 0; i < 6; ++i)
    {
        PaintCloud(cr, rng, rng.Range(0, w), rng.Range(50, horizon * 0.55), rng.Range(50, 100),
                   WithAlpha(Palette::Cloud, 0.95), WithAlpha(Hex(0xE8B88A), 0.8));
    }
    PaintSea(cr, rng, w, h, horizon, Hex(0xF0C890), Hex(0x1E8294), Hex(0xFFF4D0));
    PaintSideShip(cr, w * 0.9, horizon + 34, 0.42, Hex(0x6B3E24), Palette::Sail, Palette::SeaTeal);
    // A beach in the foreground with the captured treasure.
    cairo_move_to(cr, 0, h * 0.78);
    // The shore runs from the left edge down to the bottom edge at 0.62 of the width; the two
    // lines along the picture's border close the shape.
    cairo_curve_to(cr, w * 0.25, h * 0.72, w * 0.45, h * 0.8, w * 0.62, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    SetLinear(cr, 0, h * 0.72, 0, h, {{0.0, Palette::SandLight}, {1.0, Palette::SandDark}});
    FillKeep(cr);
    StrokeInk(cr, 3, WithAlpha(Palette::Foam, 0.9));
    PaintForegroundPalm(cr, w * 0.05, h * 0.9, 360, 0.45);
    PaintTreasure(cr, rng, w * 0.27, h * 0.86);
    PaintGrain(cr, rng, w, h);
    PaintVignette(cr, w, h, 0.25);
}

// The island battlefield: a beach clearing under a bright sky, framed by palms, with the
// sea behind. The combatants stand on the upper half; the lower half lies under the panel.
void DrawCombatIsland(cairo_t* cr, double w, double h)
{
    Rng rng(41);
    const double horizon = h * 0.3;
    PaintSky(cr, w, horizon, Hex(0x4E9BD6), Hex(0xBFE6F2));
    for (int i = 0; i < 5; ++i)
    {
        PaintCloud(cr, rng, rng.Range(0, w), rng.Range(30, horizon * 0.7), rng.Range(40, 80),
                   Palette::Cloud, WithAlpha(Hex(0xB8D4E8), 0.9));
    }
    PaintDistantIsland(cr, rng, w * 0.5, horizon, 180, Hex(0x5E9A8A), Hex(0x4A8070));
    // The sea is given horizon + 90 as its lower limit, not the picture's height. The sand begins
    // between 62 and 78 below the horizon, so it overlaps the water by at least 12 and leaves no
    // gap.
    PaintSea(cr, rng, w, horizon + 90, horizon, Hex(0x7FD0D8), Palette::SeaTeal, Palette::Foam);
    // Sand from the surf line down.
    cairo_move_to(cr, 0, horizon + 70);
    for (int i = 0; i <= 16; ++i)
    {
        const double x = w * i / 16.0;
        cairo_line_to(cr, x, horizon + 70 + std::sin(i * 1.3) * 8);
    }
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    SetLinear(cr, 0, horizon + 60, 0, h,
              {{0.0, Palette::SandLight}, {0.5, Palette::Sand}, {1.0, Palette::SandDark}});
    cairo_fill(cr);
    cairo_move_to(cr, 0, horizon + 72);
    for (int i = 0; i <= 16; ++i)
    {
        // The surf repeats the sand's wave, set 2 lower. Its stroke is 5 wide, so it straddles the
        // sand's edge; change the wave in both loops or the foam leaves the shoreline.
        cairo_line_to(cr, w * i / 16.0, horizon + 72 + std::sin(i * 1.3) * 8);
    }
    SetColor(cr, WithAlpha(Palette::Foam, 0.9));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Speckle(cr, rng, w, h, 300, 1, 3, WithAlpha(Palette::SandDark, 0.6), false);
    // Palms and shrubs at both sides, clear of the fighters.
    PaintForegroundPalm(cr, 30, h * 0.75, 420, 0.35);
    PaintForegroundPalm(cr, w - 40, h * 0.78, 450, -0.4);
    PaintForegroundPalm(cr, w - 130, h * 0.7, 330, -0.2);
    // Bushes, shells and a starfish at the sides, leaving the middle clear.
    PaintBush(cr, rng, 70, h * 0.62, 190, Palette::Leaf);
    PaintBush(cr, rng, w - 60, h * 0.63, 210, Palette::Leaf);
    PaintBush(cr, rng, w - 230, h * 0.58, 120, Palette::GrassDark);
    PaintStarfish(cr, 250, h * 0.5, 16, 0.3);
    PaintStarfish(cr, w - 300, h * 0.53, 13, 1.1);
    for (int i = 0; i < 8; ++i)
    {
        // Four shells go to each side, between 180 and 420 from the picture's edge, which keeps
        // the middle free for the combatants.
        const double sx = i < 4 ? rng.Range(180, 420) : rng.Range(w - 420, w - 180);
        Ellipse(cr, sx, rng.Range(h * 0.45, h * 0.56), 5, 3.5);
        SetColor(cr, Hex(0xFFF4EA));
        FillKeep(cr);
        StrokeInk(cr, 1.2);
    }
    PaintGrain(cr, rng, w, h);
    PaintVignette(cr, w, h, 0.2);
}

// Deck planks converging toward a vanishing point above the middle, with alternating
// tones and staggered butt joints.
void PaintDeck(cairo_t* cr, Rng& rng, double w, double h, double deckTop)
{
    // A dark base under the planks: their shared antialiased edges would otherwise leave seams
    // that are not quite opaque, and the background would need blending for them.
    cairo_rectangle(cr, 0, deckTop, w, h - deckTop);
    SetColor(cr, Palette::WoodDark);
    cairo_fill(cr);
    const double vanishX = w / 2;
    const int planks = 26;
    // The index runs from -13 to 12, so the planks lie evenly about the middle. They are 50 wide
    // at the top and 130 at the bottom, covering 1300 along the top edge; in a wider picture the
    // dark base would show in the upper corners.
    for (int i = -planks / 2; i < planks / 2; ++i)
    {
        const double topL = vanishX + i * 50.0;
        const double topR = topL + 50.0;
        // Multiplying the same index by 50 above and 130 below makes all the seams meet in one
        // point, 50/80 of the deck's depth above deckTop.
        const double botL = vanishX + i * 130.0;
        const double botR = botL + 130.0;
        cairo_move_to(cr, topL, deckTop);
        cairo_line_to(cr, topR, deckTop);
        cairo_line_to(cr, botR, h);
        cairo_line_to(cr, botL, h);
        cairo_close_path(cr);
        // The tone is drawn at random for each plank, so neighbours may come out nearly alike.
        const Rgba tone = Mix(Palette::WoodLight, Palette::Wood, rng.Range(0.2, 0.7));
        SetLinear(cr, 0, deckTop, 0, h, {{0.0, Tint(tone, 0.1)}, {1.0, Shade(tone, 0.15)}});
        FillKeep(cr);
        SetColor(cr, WithAlpha(Palette::WoodDark, 0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int joint = 0; joint < 2; ++joint)
        {
            const double t = rng.Range(0.1, 0.95);
            const double y = deckTop + (h - deckTop) * t;
            // Both ends are interpolated along the plank's own slanting sides, so a joint spans
            // exactly that plank. Halfway down, the plank at index 2 runs from 180 to 270 right of
            // the middle, which is 90 wide, between 50 and 130.
            cairo_move_to(cr, topL + (botL - topL) * t, y);
            cairo_line_to(cr, topR + (botR - topR) * t, y);
        }
        SetColor(cr, WithAlpha(Palette::WoodDark, 0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Draws a barrel centred on (x, y), 88 tall between its flat ends. The sideways gradient,
// brightest left of the middle, makes the body look round, and the lid comes last because it hides
// the straight top edge of the outline.
void PaintBarrel(cairo_t* cr, double x, double y)
{
    GroundShadow(cr, x + 6, y + 44, 40, 10, 0.4);
    cairo_move_to(cr, x - 28, y - 44);
    cairo_curve_to(cr, x - 38, y - 15, x - 38, y + 15, x - 28, y + 44);
    cairo_line_to(cr, x + 28, y + 44);
    cairo_curve_to(cr, x + 38, y + 15, x + 38, y - 15, x + 28, y - 44);
    cairo_close_path(cr);
    SetLinear(cr, x - 36, 0, x + 36, 0,
              {{0.0, Palette::WoodDark}, {0.4, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    for (double by : {y - 28.0, y + 28.0})
    {
        // The hoops end 33 from the centre line, which is about where the bulging outline lies at
        // this height. They sag by their control points to follow the round body.
        cairo_move_to(cr, x - 33, by);
        cairo_curve_to(cr, x - 10, by + 4, x + 10, by + 4, x + 33, by);
    }
    SetColor(cr, Palette::Iron);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Ellipse(cr, x, y - 44, 28, 7);
    SetColor(cr, Palette::WoodLight);
    FillKeep(cr);
    StrokeInk(cr, 2);
}

// A deck cannon pointing out over the rail.
void PaintCannon(cairo_t* cr, double x, double y, double facing)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The gun is modelled with its muzzle toward positive x; a facing of -1 mirrors it and 1
    // leaves it as it is. Zero would make the matrix singular and put the cairo context into an
    // error state, and the image would then be reported as failed.
    cairo_scale(cr, facing, 1.0);
    GroundShadow(cr, 0, 30, 70, 12, 0.4);
    cairo_move_to(cr, -50, -12);
    cairo_line_to(cr, 40, -22);
    cairo_line_to(cr, 46, -22);
    cairo_line_to(cr, 46, 6);
    cairo_line_to(cr, 40, 6);
    cairo_line_to(cr, -50, 12);
    cairo_close_path(cr);
    SetLinear(cr, 0, -22, 0, 12,
              {{0.0, Hex(0x6A747E)}, {0.4, Hex(0x3A424A)}, {1.0, Hex(0x1E2428)}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    RoundedRect(cr, -44, 4, 70, 18, 4);
    SetColor(cr, Palette::Wood);
    FillKeep(cr);
    StrokeInk(cr, 2);
    for (double wx : {-30.0, 14.0})
    {
        // cairo_arc draws a line from any current point to its start, so each wheel is filled and
        // inked before the next one begins.
        cairo_arc(cr, wx, 24, 10, 0, 2 * Pi);
        SetColor(cr, Palette::WoodDark);
        FillKeep(cr);
        StrokeInk(cr, 2);
    }
    cairo_restore(cr);
}

// The ship's rail with its balusters, along the far side of the deck.
void PaintRail(cairo_t* cr, double w, double deckTop)
{
    cairo_rectangle(cr, 0, deckTop - 60, w, 14);
    SetLinear(cr, 0, deckTop - 60, 0, deckTop - 46,
              {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 2);
    for (double x = 12; x < w; x += 40)
    {
        // The balusters start where the handrail ends, 46 above the deck, and reach down to
        // deckTop.
        cairo_rectangle(cr, x, deckTop - 46, 10, 46);
    }
    SetColor(cr, Palette::Wood);
    FillKeep(cr);
    StrokeInk(cr, 1.5);
}

// Shrouds from the rail up to the mast top, then the main mast with its collars and a coil
// of rope at its foot.
void PaintMainMast(cairo_t* cr, double w, double deckTop)
{
    for (double side : {-1.0, 1.0})
    {
        for (int i = 0; i < 4; ++i)
        {
            // Four shrouds on each side fan out from one point, 22 from the middle, to feet 220,
            // 330, 440 and 550 away. That point lies behind the mast, which is 24 wide to each
            // side and painted later.
            cairo_move_to(cr, w / 2 + side * 22, 0);
            cairo_line_to(cr, w / 2 + side * (220 + i * 110), deckTop - 58);
        }
        for (int k = 1; k < 6; ++k)
        {
            const double t = k / 6.0;
            // The cross ropes must end on the innermost and outermost shroud: 198 is 220 - 22 and
            // 528 is 550 - 22. At k = 3 a rope runs from 121 to 286. Changing the fan above means
            // changing these numbers as well.
            cairo_move_to(cr, w / 2 + side * (22 + 198 * t), (deckTop - 58) * t);
            cairo_line_to(cr, w / 2 + side * (22 + 528 * t), (deckTop - 58) * t);
        }
    }
    SetColor(cr, Hex(0x8A6A44));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    const double mastFoot = deckTop + 110;
    cairo_rectangle(cr, w / 2 - 24, 0, 48, mastFoot);
    SetLinear(cr, w / 2 - 24, 0, w / 2 + 24, 0,
              {{0.0, Palette::WoodDark}, {0.4, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 3);
    // The lower collar ends exactly at the mast's foot and covers its bottom edge. Both collars
    // stick out 6 beyond the mast on each side.
    for (double y : {deckTop - 120, mastFoot - 16})
    {
        RoundedRect(cr, w / 2 - 30, y, 60, 16, 4);
        SetColor(cr, Palette::Iron);
        FillKeep(cr);
        StrokeInk(cr, 2);
    }
    Ellipse(cr, w / 2 + 90, mastFoot - 4, 46, 15);
    SetColor(cr, Hex(0xD8C08A));
    FillKeep(cr);
    StrokeInk(cr, 2);
    Ellipse(cr, w / 2 + 90, mastFoot - 6, 24, 7);
    SetColor(cr, WithAlpha(Palette::WoodDark, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The bottom of the main sail, bellied by the wind, across the top of the picture.
void PaintMainSail(cairo_t* cr, double w)
{
    cairo_move_to(cr, w * 0.18, 0);
    cairo_line_to(cr, w * 0.82, 0);
    // The second curve mirrors the first about the middle. The width follows the picture, but the
    // depth is a fixed 98, which the gradient below repeats.
    cairo_curve_to(cr, w * 0.8, 40, w * 0.7, 92, w * 0.5, 98);
    cairo_curve_to(cr, w * 0.3, 92, w * 0.2, 40, w * 0.18, 0);
    cairo_close_path(cr);
    SetLinear(cr, 0, 0, 0, 98, {{0.0, Palette::SailShade}, {1.0, Palette::Sail}});
    FillKeep(cr);
    StrokeInk(cr, 3);
}

// The ship battlefield: the deck of the player's ship, rail and rigging against the sky.
void DrawCombatShip(cairo_t* cr, double w, double h)
{
    Rng rng(43);
    const double horizon = h * 0.28;
    PaintSky(cr, w, horizon, Hex(0x3F86C6), Hex(0xB8DDEC));
    for (int i = 0; i < 5; ++i)
    {
        PaintCloud(cr, rng, rng.Range(0, w), rng.Range(30, horizon * 0.7), rng.Range(40, 80),
                   Palette::Cloud, WithAlpha(Hex(0xB8D4E8), 0.9));
    }
    // The water reaches 120 below the horizon and the deck starts at 80, so the deck overlaps it
    // by 40.
    PaintSea(cr, rng, w, horizon + 120, horizon, Hex(0x6FC0D0), Palette::SeaMid, Palette::Foam);
    const double deckTop = horizon + 80;
    PaintDeck(cr, rng, w, h, deckTop);
    PaintRail(cr, w, deckTop);
    PaintMainMast(cr, w, deckTop);
    // The sail follows the mast because it hangs in front of it and hides its top.
    PaintMainSail(cr, w);
    PaintBarrel(cr, 80, deckTop + 40);
    PaintBarrel(cr, 165, deckTop + 56);
    PaintBarrel(cr, w - 90, deckTop + 44);
    // Each gun faces the nearer side of the picture, so both point away from the fighters in the
    // middle.
    PaintCannon(cr, 330, deckTop + 10, -1.0);
    PaintCannon(cr, w - 300, deckTop + 10, 1.0);
    PaintGrain(cr, rng, w, h);
    PaintVignette(cr, w, h, 0.25);
}

// The lower panel of the battle screen that carries the rows, headers and buttons.
void DrawCombatUpperLayer(cairo_t* cr, double w, double h)
{
    const double top = 26;
    cairo_rectangle(cr, 0, top, w, h - top);
    // Opaque: nothing of the deck or the island's palms behind shows through the stats
    // tables.
    SetLinear(cr, 0, top, 0, h, {{0.0, Hex(0x101A2C)}, {1.0, Hex(0x080D18)}});
    cairo_fill(cr);
    // The timber beam along the top edge with its rope.
    cairo_rectangle(cr, 0, 4, w, top);
    SetLinear(cr, 0, 4, 0, top + 4,
              {{0.0, Palette::WoodLight}, {0.5, Palette::Wood}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 3);
    for (double x = 0; x < w; x += 24)
    {
        cairo_move_to(cr, x, top + 8);
        // Each piece rises and then dips around top + 8 and ends where the next one starts, so the
        // rope reads as one continuous wave.
        cairo_curve_to(cr, x + 8, top + 2, x + 16, top + 14, x + 24, top + 8);
    }
    SetColor(cr, Hex(0xE0C890));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x = 40; x < w; x += 160)
    {
        // The studs sit at y = 17, halfway between the beam's edges at 4 and 30.
        cairo_arc(cr, x, top / 2 + 4, 5, 0, 2 * Pi);
        SetColor(cr, Palette::Gold);
        FillKeep(cr);
        StrokeInk(cr, 1.5);
    }
    // Thin gold rule framing the text area.
    RoundedRect(cr, 16, top + 14, w - 32, h - top - 30, 12);
    SetColor(cr, WithAlpha(Palette::Gold, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}
} // namespace

// Registers each picture with its path, size and drawing function; the size given here arrives as
// w and h when the image is rendered. DrawImages compares the paths with the asset manifest and
// stops before drawing if they differ. It also draws on several threads, so these functions must
// not share changing state.
void AddBackgroundImages(ImageCatalog& catalog)
{
    const std::string dir = "assets/graphics/backgrounds/";
    // The main-menu and game-over pictures are wider than the view.
    constexpr int swayWidth = 1600;
    catalog.Add(dir + "Background_MainMenu.png", swayWidth, kViewHeight, DrawMainMenu);
    catalog.Add(dir + "Background_GameOver.png", swayWidth, kViewHeight, DrawStorm);
    catalog.Add(dir + "Background_Victory.png", kViewWidth, kViewHeight, DrawVictory);
    catalog.Add(dir + "Background_Combat.png", kViewWidth, kViewHeight, DrawCombatIsland);
    catalog.Add(dir + "Background_Combat_Ship.png", kViewWidth, kViewHeight, DrawCombatShip);
    // The panel image is half the view's height, so h in DrawCombatUpperLayer is that half.
    catalog.Add(dir + "Background_Combat_UpperLayer.png", kViewWidth, kViewHeight / 2,
                DrawCombatUpperLayer);
}
