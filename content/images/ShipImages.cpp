// Ships seen from above, bow toward +x (the game turns them by their heading): the
// player's ship, the pirate ships, the boss flagship, their HUD icons and the beached wreck.

#include "content/images/ImageFamilies.h"
#include "content/images/Paint.h"

#include <cmath>

namespace
{
constexpr double Pi = 3.14159265358979323846;

struct ShipLook
{
    Rgba hull;
    Rgba deck;
    Rgba sails;
    Rgba trim;
    Rgba flag;
    int masts = 2;
    bool skull = false;
};

// The hull outline in a unit box: x from -0.5 (stern) to 0.5 (bow), y from -0.5 to 0.5.
void HullPath(cairo_t* cr, double len, double beam)
{
    const double hx = len / 2;
    const double hy = beam / 2;
    cairo_move_to(cr, hx, 0);
    cairo_curve_to(cr, hx * 0.7, -hy * 0.95, hx * 0.1, -hy, -hx * 0.6, -hy * 0.95);
    cairo_curve_to(cr, -hx * 0.95, -hy * 0.9, -hx, -hy * 0.5, -hx, 0);
    cairo_curve_to(cr, -hx, hy * 0.5, -hx * 0.95, hy * 0.9, -hx * 0.6, hy * 0.95);
    cairo_curve_to(cr, hx * 0.1, hy, hx * 0.7, hy * 0.95, hx, 0);
    cairo_close_path(cr);
}

void DrawTopShip(cairo_t* cr, double w, double h, const ShipLook& look, bool detailed)
{
    const double len = w * 0.9;
    const double beam = h * 0.62;
    const double ink = std::fmax(1.2, w / 64.0);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Shadow on the water.
    cairo_save(cr);
    cairo_translate(cr, w * 0.02, h * 0.06);
    HullPath(cr, len, beam);
    SetColor(cr, WithAlpha(Palette::SeaAbyss, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    HullPath(cr, len, beam);
    SetLinear(cr, 0, -beam / 2, 0, beam / 2,
              {{0.0, Tint(look.hull, 0.25)}, {0.5, look.hull}, {1.0, Shade(look.hull, 0.35)}});
    FillKeep(cr);
    StrokeInk(cr, ink * 1.2);
    // Deck inset with planks.
    cairo_save(cr);
    cairo_scale(cr, 0.86, 0.72);
    HullPath(cr, len * 0.96, beam);
    cairo_restore(cr);
    SetLinear(cr, 0, -beam / 2, 0, beam / 2,
              {{0.0, Tint(look.deck, 0.15)}, {1.0, Shade(look.deck, 0.15)}});
    FillKeep(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    if (detailed)
    {
        for (double y = -beam / 2; y < beam / 2; y += std::fmax(3.0, beam / 9))
        {
            cairo_move_to(cr, -len / 2, y);
            cairo_line_to(cr, len / 2, y);
        }
        SetColor(cr, WithAlpha(Shade(look.deck, 0.5), 0.5));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    SetColor(cr, look.trim);
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
    // Bowsprit.
    cairo_move_to(cr, len * 0.45, 0);
    cairo_line_to(cr, len * 0.55, 0);
    SetColor(cr, Palette::WoodDark);
    cairo_set_line_width(cr, ink * 1.5);
    cairo_stroke(cr);
    // Sails from above: yards across the ship, bellied forward.
    for (int i = 0; i < look.masts; ++i)
    {
        const double x = look.masts == 1 ? 0.0 : len * (-0.22 + 0.44 * i / (look.masts - 1));
        const double span = beam * (i == look.masts / 2 ? 1.05 : 0.92);
        cairo_move_to(cr, x - len * 0.03, -span / 2);
        cairo_curve_to(cr, x + len * 0.12, -span * 0.3, x + len * 0.12, span * 0.3, x - len * 0.03,
                       span / 2);
        cairo_curve_to(cr, x + len * 0.02, span * 0.2, x + len * 0.02, -span * 0.2, x - len * 0.03,
                       -span / 2);
        cairo_close_path(cr);
        SetLinear(cr, x - len * 0.03, 0, x + len * 0.1, 0,
                  {{0.0, Shade(look.sails, 0.2)}, {1.0, Tint(look.sails, 0.1)}});
        FillKeep(cr);
        StrokeInk(cr, ink);
        if (look.skull && detailed && i == look.masts / 2)
        {
            const double sx = x + len * 0.055;
            cairo_arc(cr, sx, -beam * 0.04, beam * 0.09, 0, 2 * Pi);
            SetColor(cr, Palette::Foam);
            cairo_fill(cr);
            cairo_move_to(cr, sx - beam * 0.12, beam * 0.1);
            cairo_line_to(cr, sx + beam * 0.12, beam * 0.2);
            cairo_move_to(cr, sx - beam * 0.12, beam * 0.2);
            cairo_line_to(cr, sx + beam * 0.12, beam * 0.1);
            cairo_set_line_width(cr, beam * 0.04);
            cairo_stroke(cr);
        }
        cairo_arc(cr, x, 0, std::fmax(1.5, beam * 0.06), 0, 2 * Pi);
        SetColor(cr, Palette::WoodDark);
        cairo_fill(cr);
    }
    // Pennant streaming astern from the main mast.
    const double mx = look.masts == 1
                          ? 0.0
                          : len * (-0.22 + 0.44 * (look.masts / 2) / std::fmax(1, look.masts - 1));
    cairo_move_to(cr, mx, 0);
    cairo_curve_to(cr, mx - len * 0.1, -beam * 0.12, mx - len * 0.18, beam * 0.05, mx - len * 0.28,
                   -beam * 0.04);
    cairo_line_to(cr, mx - len * 0.2, beam * 0.08);
    cairo_close_path(cr);
    SetColor(cr, look.flag);
    FillKeep(cr);
    StrokeInk(cr, ink * 0.7);
    cairo_restore(cr);
}

const ShipLook PlayerShip{
    Palette::Wood, Palette::WoodLight, Palette::Sail, Palette::Gold, Palette::SeaTeal, 2, false};
const ShipLook PirateShip{
    Hex(0x4A3A34), Hex(0x7A5E48), Hex(0x3A3A40), Palette::PirateRed, Palette::PirateRed, 2, true};
const ShipLook BossShip{
    Hex(0x2A1E22), Hex(0x5A3E36), Palette::Crimson, Palette::Gold, Palette::Ink, 3, true};

// A ship shown whole on a square HUD icon: the hull keeps its proportions.
void DrawShipIcon(cairo_t* cr, double w, double h, const ShipLook& look)
{
    const double iconBeam = h * 0.62;
    cairo_translate(cr, 0, (h - iconBeam) / 2);
    DrawTopShip(cr, w, iconBeam, look, false);
}

// The player's old ship run aground and tilted on the island sand.
void DrawBeachedShip(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w / 2, h * 0.58, w * 0.46, h * 0.34, 0.35);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.12);
    cairo_translate(cr, -w / 2, -h / 2);
    ShipLook wreck{
        Hex(0x7A5438), Hex(0xA88462), Hex(0xCFC2A0), Palette::WoodDark, Palette::SeaTeal, 2, false};
    DrawTopShip(cr, w, h, wreck, true);
    cairo_restore(cr);
    // A sand drift over the stern and a few planks broken loose.
    Ellipse(cr, w * 0.12, h * 0.62, w * 0.12, h * 0.2);
    SetColor(cr, WithAlpha(Palette::Sand, 0.9));
    cairo_fill(cr);
    Rng rng(5);
    for (int i = 0; i < 4; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(w * 0.1, w * 0.9), rng.Range(h * 0.82, h * 0.95));
        cairo_rotate(cr, rng.Range(-0.6, 0.6));
        cairo_rectangle(cr, -w * 0.05, -2.5, w * 0.1, 5);
        SetColor(cr, Palette::WoodLight);
        FillKeep(cr);
        StrokeInk(cr, 1.2);
        cairo_restore(cr);
    }
}
} // namespace

void AddShipImages(ImageCatalog& catalog)
{
    const std::string dir = "assets/graphics/sprites/entity/";
    catalog.Add(dir + "ship.png", 32, 32,
                [](cairo_t* cr, double w, double h) { DrawShipIcon(cr, w, h, PlayerShip); });
    catalog.Add(dir + "boss_pirateship.png", 32, 32,
                [](cairo_t* cr, double w, double h) { DrawShipIcon(cr, w, h, BossShip); });
    catalog.Add(dir + "Ship_Player.png", 128, 64,
                [](cairo_t* cr, double w, double h) { DrawTopShip(cr, w, h, PlayerShip, true); });
    catalog.Add(dir + "Ship_Pirate.png", 128, 64,
                [](cairo_t* cr, double w, double h) { DrawTopShip(cr, w, h, PirateShip, true); });
    catalog.Add(dir + "Ship_Boss.png", 192, 96,
                [](cairo_t* cr, double w, double h) { DrawTopShip(cr, w, h, BossShip, true); });
    catalog.Add("assets/graphics/sprites/island/StaticShip.png", 256, 128, DrawBeachedShip);
}
