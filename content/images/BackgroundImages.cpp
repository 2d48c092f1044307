// Full-window backgrounds: the main menu's sunset sea, the storm of the game-over and pause
// screens, the golden dawn of victory, the two battlefields and the battle's lower panel.

#include "content/images/ImageFamilies.h"
#include "content/images/Paint.h"
#include "content/images/Scenery.h"

#include <cmath>

namespace
{
constexpr double Pi = 3.14159265358979323846;

void DrawMainMenu(cairo_t* cr, double w, double h)
{
    Rng rng(11);
    const double horizon = h * 0.62;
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
    // The sun's path on the water.
    for (int i = 0; i < 22; ++i)
    {
        const double y = horizon + 6 + i * i * 0.55;
        const double half = 30 + i * 6;
        cairo_move_to(cr, w * 0.64 - half * rng.Range(0.4, 1.0), y);
        cairo_line_to(cr, w * 0.64 + half * rng.Range(0.4, 1.0), y);
        SetColor(cr, WithAlpha(Hex(0xFFE0A0), 0.5 - i * 0.02));
        cairo_set_line_width(cr, 2 + i * 0.2);
        cairo_stroke(cr);
    }
    PaintSideShip(cr, w * 0.24, horizon + 60, 0.7, Hex(0x5A3424), Hex(0xF2D9C0),
                  Palette::PirateRed);
    PaintSideShip(cr, w * 0.82, horizon + 14, 0.28, Hex(0x3B2A40), Hex(0xC9A0A8), Palette::Ink);
}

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
    // A fork of lightning.
    double x = w * 0.72;
    double y = 40;
    cairo_move_to(cr, x, y);
    while (y < horizon - 30)
    {
        x += rng.Range(-40, 40);
        y += rng.Range(30, 60);
        cairo_line_to(cr, x, y);
    }
    SetColor(cr, WithAlpha(Hex(0xBFD8FF), 0.35));
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xF2F7FF));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    PaintSea(cr, rng, w, h, horizon, Hex(0x3B4F66), Hex(0x0C1B2A), Hex(0xA8C8D8));
    // Wreck on the rocks: a broken mast and a tilted hull.
    cairo_save(cr);
    cairo_translate(cr, w * 0.2, horizon + 110);
    cairo_rotate(cr, -0.25);
    PaintSideShip(cr, 0, 0, 0.55, Hex(0x2E2520), Hex(0x6C6A66), Hex(0x3A1414));
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i)
    {
        const double rx = w * 0.12 + i * 60;
        Ellipse(cr, rx, horizon + 150 + rng.Range(-10, 10), 60, 26);
    }
    SetColor(cr, Hex(0x1A1C22));
    cairo_fill(cr);
    // Driving rain.
    for (int i = 0; i < 500; ++i)
    {
        const double rx = rng.Range(0, w);
        const double ry = rng.Range(0, h);
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx - 10, ry + 28);
    }
    SetColor(cr, Rgba{0.75, 0.85, 1.0, 0.18});
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

void DrawVictory(cairo_t* cr, double w, double h)
{
    Rng rng(37);
    const double horizon = h * 0.55;
    cairo_rectangle(cr, 0, 0, w, horizon + 2);
    SetLinear(cr, 0, 0, 0, horizon,
              {{0.0, Hex(0x5FA8D8)}, {0.6, Hex(0xF7D9A0)}, {1.0, Hex(0xFFC46B)}});
    cairo_fill(cr);
    // Rays of the rising sun.
    for (int i = 0; i < 16; ++i)
    {
        const double a = Pi + i * Pi / 15;
        cairo_move_to(cr, w / 2, horizon);
        cairo_line_to(cr, w / 2 + std::cos(a - 0.04) * w, horizon + std::sin(a - 0.04) * w);
        cairo_line_to(cr, w / 2 + std::cos(a + 0.04) * w, horizon + std::sin(a + 0.04) * w);
        cairo_close_path(cr);
    }
    SetColor(cr, Rgba{1, 0.95, 0.75, 0.18});
    cairo_fill(cr);
    PaintSun(cr, w / 2, horizon, 70, Hex(0xFFE08A));
    for (int i = 0; i < 6; ++i)
    {
        PaintCloud(cr, rng, rng.Range(0, w), rng.Range(50, horizon * 0.55), rng.Range(50, 100),
                   WithAlpha(Palette::Cloud, 0.95), WithAlpha(Hex(0xE8B88A), 0.8));
    }
    PaintSea(cr, rng, w, h, horizon, Hex(0xF0C890), Hex(0x1E8294), Hex(0xFFF4D0));
    PaintSideShip(cr, w * 0.78, horizon + 40, 0.5, Hex(0x6B3E24), Palette::Sail, Palette::SeaTeal);
    // A beach in the foreground with a heap of treasure.
    cairo_move_to(cr, 0, h * 0.8);
    cairo_curve_to(cr, w * 0.25, h * 0.74, w * 0.5, h * 0.86, w * 0.7, h * 0.9);
    cairo_line_to(cr, w * 0.7, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    SetLinear(cr, 0, h * 0.74, 0, h, {{0.0, Palette::SandLight}, {1.0, Palette::SandDark}});
    cairo_fill(cr);
    PaintForegroundPalm(cr, w * 0.06, h * 0.86, 330, 0.5);
    for (int i = 0; i < 60; ++i)
    {
        const double cx = w * 0.22 + rng.Range(-90, 90);
        const double cy = h * 0.86 + rng.Range(-12, 12) + std::fabs(cx - w * 0.22) * 0.1;
        Ellipse(cr, cx, cy, 9, 5);
        SetLinear(cr, 0, cy - 5, 0, cy + 5, {{0.0, Hex(0xFFF0A0)}, {1.0, Palette::GoldDark}});
        FillKeep(cr);
        StrokeInk(cr, 1.2, Palette::GoldDark);
    }
    for (int i = 0; i < 10; ++i)
    {
        const double sx = w * 0.22 + rng.Range(-100, 100);
        const double sy = h * 0.84 + rng.Range(-30, 10);
        Star(cr, sx, sy, 9, 2, 4, 0);
        SetColor(cr, Rgba{1, 1, 0.9, 0.9});
        cairo_fill(cr);
    }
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
        const double sx = i < 4 ? rng.Range(180, 420) : rng.Range(w - 420, w - 180);
        Ellipse(cr, sx, rng.Range(h * 0.45, h * 0.56), 5, 3.5);
        SetColor(cr, Hex(0xFFF4EA));
        FillKeep(cr);
        StrokeInk(cr, 1.2);
    }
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
    PaintSea(cr, rng, w, horizon + 120, horizon, Hex(0x6FC0D0), Palette::SeaMid, Palette::Foam);
    // Deck planks converging toward the bow.
    const double deckTop = horizon + 80;
    cairo_rectangle(cr, 0, deckTop, w, h - deckTop);
    SetLinear(cr, 0, deckTop, 0, h, {{0.0, Palette::WoodLight}, {1.0, Palette::Wood}});
    cairo_fill(cr);
    for (int i = -12; i <= 12; ++i)
    {
        cairo_move_to(cr, w / 2 + i * 50, deckTop);
        cairo_line_to(cr, w / 2 + i * 130, h);
    }
    SetColor(cr, WithAlpha(Palette::WoodDark, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 10; ++i)
    {
        const double y = deckTop + (h - deckTop) * (i * i) / 100.0;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    SetColor(cr, WithAlpha(Palette::WoodDark, 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Rail with balusters.
    cairo_rectangle(cr, 0, deckTop - 60, w, 14);
    SetLinear(cr, 0, deckTop - 60, 0, deckTop - 46,
              {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 2);
    for (double x = 12; x < w; x += 40)
    {
        cairo_rectangle(cr, x, deckTop - 46, 10, 46);
    }
    SetColor(cr, Palette::Wood);
    FillKeep(cr);
    StrokeInk(cr, 1.5);
    // The main mast in the middle, with ropes and a coil.
    cairo_rectangle(cr, w / 2 - 22, 0, 44, deckTop + 40);
    SetLinear(cr, w / 2 - 22, 0, w / 2 + 22, 0,
              {{0.0, Palette::WoodDark}, {0.4, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    StrokeInk(cr, 3);
    for (double side : {-1.0, 1.0})
    {
        for (int i = 0; i < 3; ++i)
        {
            cairo_move_to(cr, w / 2 + side * 22, 40 + i * 50);
            cairo_line_to(cr, w / 2 + side * (260 + i * 120), deckTop - 60);
        }
    }
    SetColor(cr, Hex(0xD8C08A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Ellipse(cr, w / 2 + 70, deckTop + 70, 40, 16);
    SetColor(cr, Hex(0xC9A86A));
    FillKeep(cr);
    StrokeInk(cr, 2);
    // Barrels at both sides.
    for (double x : {70.0, 150.0, w - 90.0})
    {
        const double y = deckTop + 40;
        RoundedRect(cr, x - 32, y - 44, 64, 88, 18);
        SetLinear(cr, x - 32, 0, x + 32, 0,
                  {{0.0, Palette::WoodDark}, {0.45, Palette::WoodLight}, {1.0, Palette::WoodDark}});
        FillKeep(cr);
        StrokeInk(cr, 2.5);
        for (double by : {y - 26.0, y + 26.0})
        {
            cairo_move_to(cr, x - 32, by);
            cairo_line_to(cr, x + 32, by);
        }
        SetColor(cr, Palette::Iron);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
}

// The lower panel of the battle screen that carries the rows, headers and buttons.
void DrawCombatUpperLayer(cairo_t* cr, double w, double h)
{
    const double top = 26;
    cairo_rectangle(cr, 0, top, w, h - top);
    SetLinear(cr, 0, top, 0, h,
              {{0.0, WithAlpha(Hex(0x101A2C), 0.9)}, {1.0, WithAlpha(Hex(0x080D18), 0.95)}});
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
        cairo_curve_to(cr, x + 8, top + 2, x + 16, top + 14, x + 24, top + 8);
    }
    SetColor(cr, Hex(0xE0C890));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x = 40; x < w; x += 160)
    {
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

void AddBackgroundImages(ImageCatalog& catalog)
{
    const std::string dir = "assets/graphics/backgrounds/";
    catalog.Add(dir + "Background_MainMenu.png", 1600, 720, DrawMainMenu);
    catalog.Add(dir + "Background_GameOver.png", 1600, 720, DrawStorm);
    catalog.Add(dir + "Background_Victory.png", 1280, 720, DrawVictory);
    catalog.Add(dir + "Background_Combat.png", 1280, 720, DrawCombatIsland);
    catalog.Add(dir + "Background_Combat_Ship.png", 1280, 720, DrawCombatShip);
    catalog.Add(dir + "Background_Combat_UpperLayer.png", 1280, 360, DrawCombatUpperLayer);
}
