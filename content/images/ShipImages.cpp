// Ships seen from above, bow toward +x (the game turns them by their heading): the
// player's ship, the pirate ships, the boss flagship, their HUD icons and the beached wreck.

#include "content/images/ImageFamilies.h"
#include "content/images/Paint.h"

#include <cmath>

namespace
{
// Paints ships from above in layers and registers them as sprites, small icons and a beached
// wreck. A ShipLook holds the colours, mast count and skull flag, and DrawTopShip turns one into a
// picture: it moves the origin amidships, then paints the hull, the sails from stern to bow and
// the pennant. The helpers work in that centred frame with the bow toward +x, so they must be
// called after the translation. Sizes derive from the image size, which lets the same code serve a
// 32 pixel icon and a 192 pixel flagship.
struct ShipLook
{
    Rgba hull;
    Rgba deck;
    Rgba sails;
    Rgba trim;
    Rgba flag;
    // Must be at least 1, since the main mast and the mast spacing are worked out from it.
    int masts = 2;
    // Takes effect only in detailed drawings, so an icon shows no skull even when this is set.
    bool skull = false;
};

// The hull outline centred on the origin, bow at +x.
void HullPath(cairo_t* cr, double len, double beam)
{
    const double hx = len / 2;
    const double hy = beam / 2;
    // A pointed bow, the widest beam a third of the way aft, and a broad, squared stern.
    cairo_move_to(cr, hx, 0);
    cairo_curve_to(cr, hx * 0.8, -hy * 0.6, hx * 0.45, -hy, 0, -hy);
    cairo_curve_to(cr, -hx * 0.5, -hy, -hx * 0.88, -hy * 0.95, -hx * 0.97, -hy * 0.72);
    cairo_curve_to(cr, -hx * 1.01, -hy * 0.4, -hx * 1.01, hy * 0.4, -hx * 0.97, hy * 0.72);
    cairo_curve_to(cr, -hx * 0.88, hy * 0.95, -hx * 0.5, hy, 0, hy);
    cairo_curve_to(cr, hx * 0.45, hy, hx * 0.8, hy * 0.6, hx, 0);
    cairo_close_path(cr);
}

// Layers the hull from the bottom up: an offset shadow, the body, the deck, the stern cabin and
// the bowsprit. The ink parameter is the base line width, and detailed adds the deck planks.
void PaintHull(cairo_t* cr, double len, double beam, const ShipLook& look, double ink,
               bool detailed)
{
    cairo_save(cr);
    // The shadow is the same outline shifted aside; at 128 by 64 that is about 2.3 pixels forward
    // and 3.6 down.
    cairo_translate(cr, len * 0.02, beam * 0.1);
    HullPath(cr, len, beam);
    SetColor(cr, WithAlpha(Palette::SeaAbyss, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    HullPath(cr, len, beam);
    SetLinear(cr, 0, -beam / 2, 0, beam / 2,
              {{0.0, Tint(look.hull, 0.25)}, {0.5, look.hull}, {1.0, Shade(look.hull, 0.35)}});
    FillKeep(cr);
    StrokeInk(cr, ink * 1.2);
    // Deck inset with planks along the keel.
    cairo_save(cr);
    // The scale applies only while the outline is added and is undone before painting, so it
    // shrinks the deck without distorting line widths. The beam shrinks more than the length,
    // which leaves wider bulwarks along the sides.
    cairo_scale(cr, 0.88, 0.74);
    HullPath(cr, len * 0.96, beam);
    cairo_restore(cr);
    SetLinear(cr, 0, -beam / 2, 0, beam / 2,
              {{0.0, Tint(look.deck, 0.15)}, {1.0, Shade(look.deck, 0.15)}});
    FillKeep(cr);
    if (detailed)
    {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // Seams are an eighth of the beam apart but never under 3 pixels, so they do not merge on
        // a small hull. A beam of 35.84 gives a spacing of 4.48.
        for (double y = -beam / 2; y < beam / 2; y += std::fmax(3.0, beam / 8))
        {
            cairo_move_to(cr, -len / 2, y);
            cairo_line_to(cr, len / 2, y);
        }
        SetColor(cr, WithAlpha(Shade(look.deck, 0.5), 0.45));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    SetColor(cr, look.trim);
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
    // Raised stern cabin and the bowsprit.
    RoundedRect(cr, -len * 0.45, -beam * 0.3, len * 0.17, beam * 0.6, beam * 0.12);
    SetLinear(cr, 0, -beam * 0.3, 0, beam * 0.3,
              {{0.0, Tint(look.hull, 0.35)}, {1.0, Shade(look.hull, 0.2)}});
    FillKeep(cr);
    StrokeInk(cr, ink);
    // The spar starts inside the hull, whose bow is at 0.5 len, and sticks out 0.06 len beyond it.
    cairo_move_to(cr, len * 0.44, 0);
    cairo_line_to(cr, len * 0.56, 0);
    SetColor(cr, Palette::WoodDark);
    cairo_set_line_width(cr, ink * 1.6);
    cairo_stroke(cr);
}

// Spreads the masts evenly from -0.2 len to 0.22 len, counted from the stern. Two masts stand at
// those ends and three add one at 0.01 len. A single mast is handled apart because the spacing
// would divide by zero.
double MastX(const ShipLook& look, double len, int i)
{
    return look.masts == 1 ? 0.0 : len * (-0.2 + 0.42 * i / (look.masts - 1));
}

// A square sail from above: the yard across the ship, the canvas bellied forward.
void PaintSail(cairo_t* cr, double x, double span, double belly, const ShipLook& look, double ink)
{
    cairo_move_to(cr, x, -span / 2);
    // The leading edge bulges to 1.3 belly ahead of the yard while the trailing edge stays close
    // to it, so the canvas looks filled from astern.
    cairo_curve_to(cr, x + belly * 0.9, -span * 0.42, x + belly * 1.3, -span * 0.15,
                   x + belly * 1.3, 0);
    cairo_curve_to(cr, x + belly * 1.3, span * 0.15, x + belly * 0.9, span * 0.42, x, span / 2);
    cairo_curve_to(cr, x + belly * 0.25, span * 0.2, x + belly * 0.25, -span * 0.2, x, -span / 2);
    cairo_close_path(cr);
    SetLinear(cr, x, 0, x + belly * 1.3, 0,
              {{0.0, Shade(look.sails, 0.25)}, {0.6, look.sails}, {1.0, Tint(look.sails, 0.2)}});
    FillKeep(cr);
    StrokeInk(cr, ink);
    // The yard is painted over the canvas edge and overhangs it by 1.5 ink at both ends.
    cairo_move_to(cr, x, -span / 2 - ink * 1.5);
    cairo_line_to(cr, x, span / 2 + ink * 1.5);
    SetColor(cr, Palette::WoodDark);
    cairo_set_line_width(cr, ink * 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Crossed bones come first so that the head covers their crossing.
void PaintSkull(cairo_t* cr, double cx, double cy, double r)
{
    for (int bone = 0; bone < 2; ++bone)
    {
        cairo_move_to(cr, cx - r * 1.3, cy + (bone == 0 ? -r : r) * 1.0);
        cairo_line_to(cr, cx + r * 1.3, cy + (bone == 0 ? r : -r) * 1.0);
    }
    SetColor(cr, Palette::Foam);
    cairo_set_line_width(cr, r * 0.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * Pi);
    SetColor(cr, Palette::Foam);
    cairo_fill(cr);
    // The eyes are set apart across the ship and shifted slightly forward, so the top of the skull
    // points to the bow.
    for (double dy : {-0.32, 0.32})
    {
        cairo_arc(cr, cx + r * 0.1, cy + r * dy, r * 0.22, 0, 2 * Pi);
    }
    SetColor(cr, Palette::Ink);
    cairo_fill(cr);
}

// A swallow-tailed pennant streaming astern from the main mast.
void PaintPennant(cairo_t* cr, double mx, double len, double beam, const Rgba& flag, double ink)
{
    const double tail = len * 0.16;
    const double half = beam * 0.07;
    cairo_move_to(cr, mx, -half);
    cairo_curve_to(cr, mx - tail * 0.4, -half * 1.6, mx - tail * 0.7, -half * 0.4, mx - tail,
                   -half * 1.2);
    // The notch reaches in to three quarters of the tail length, which forms the two points.
    cairo_line_to(cr, mx - tail * 0.75, 0);
    cairo_line_to(cr, mx - tail, half * 1.2);
    cairo_curve_to(cr, mx - tail * 0.7, half * 0.4, mx - tail * 0.4, half * 1.6, mx, half);
    cairo_close_path(cr);
    SetColor(cr, flag);
    FillKeep(cr);
    StrokeInk(cr, ink * 0.7);
}

// Fits the whole ship into the image: the hull takes 88 percent of the width, and the origin sits
// at 0.47 w to leave room for the bowsprit, whose tip reaches about 0.96 w.
void DrawTopShip(cairo_t* cr, double w, double h, const ShipLook& look, bool detailed)
{
    const double len = w * 0.88;
    const double beam = h * 0.56;
    // Line width follows image size, about 1.8 at 128 pixels, with a floor of 1.1 so that a 32
    // pixel icon, where the division gives 0.46, keeps visible outlines.
    const double ink = std::fmax(1.1, w / 70.0);
    cairo_save(cr);
    cairo_translate(cr, w * 0.47, h / 2);
    PaintHull(cr, len, beam, look, ink, detailed);
    // Integer division picks the middle of three masts and the forward one of two. That mast gets
    // the larger sail, the skull and the pennant.
    const int main = look.masts / 2;
    for (int i = 0; i < look.masts; ++i)
    {
        const double span = beam * (i == main ? 1.5 : 1.3);
        const double belly = len * (i == main ? 0.13 : 0.11);
        PaintSail(cr, MastX(look, len, i), span, belly, look, ink);
        if (look.skull && detailed && i == main)
        {
            PaintSkull(cr, MastX(look, len, i) + belly * 0.7, 0, beam * 0.13);
        }
    }
    // Painted after the sails because it can cross one: with three masts it streams back to -0.15
    // len, over the canvas of the aft mast.
    PaintPennant(cr, MastX(look, len, main), len, beam, look.flag, ink);
    cairo_restore(cr);
}

// Values follow the field order of ShipLook: hull, deck, sails, trim, flag, masts, skull. The
// first five share a type, so swapping two of them still compiles.
const ShipLook PlayerShip{
    Palette::Wood, Palette::WoodLight, Palette::Sail, Palette::Gold, Palette::SeaTeal, 2, false};
const ShipLook PirateShip{
    Hex(0x4A3A34), Hex(0x7A5E48), Hex(0x3A3A40), Palette::PirateRed, Palette::PirateRed, 2, true};
const ShipLook BossShip{
    Hex(0x2A1E22), Hex(0x5A3E36), Palette::Crimson, Palette::Gold, Palette::Ink, 3, true};

// A ship shown whole on a square HUD icon: the hull keeps its proportions.
void DrawShipIcon(cairo_t* cr, double w, double h, const ShipLook& look)
{
    // A 32 pixel icon is painted as if it were 25.6 high, which slims the ship, and the 3.2 pixel
    // shift centres it again.
    const double iconBeam = h * 0.8;
    cairo_translate(cr, 0, (h - iconBeam) / 2);
    DrawTopShip(cr, w, iconBeam, look, false);
}

// The player's old ship run aground and tilted on the island sand.
void DrawBeachedShip(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w / 2, h * 0.58, w * 0.46, h * 0.34, 0.35);
    cairo_save(cr);
    // Moving to the centre, rotating and moving back turns the ship about the image centre, by
    // about 7 degrees counterclockwise on screen.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.12);
    cairo_translate(cr, -w / 2, -h / 2);
    // Drawn a little inside the image so that the tilted hull keeps clear of its edges.
    cairo_translate(cr, w * 0.05, h * 0.05);
    // Scaling by 0.9 after a shift of 0.05 keeps the centre in place, since 0.05 + 0.9 * 0.5 =
    // 0.5.
    cairo_scale(cr, 0.9, 0.9);
    ShipLook wreck{
        Hex(0x7A5438), Hex(0xA88462), Hex(0xCFC2A0), Palette::WoodDark, Palette::SeaTeal, 2, false};
    DrawTopShip(cr, w, h, wreck, true);
    cairo_restore(cr);
    // A breach in the hull, and planks broken loose on the sand.
    Rng rng(5);
    // Drawn after the restore, so the breach and planks are placed in plain image coordinates and
    // do not tilt with the ship.
    SmoothClosed(cr, BlobPoints(rng, w * 0.3, h * 0.66, w * 0.05, h * 0.07, 7, 0.3));
    SetColor(cr, Palette::Ink);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(w * 0.12, w * 0.88), rng.Range(h * 0.8, h * 0.88));
        cairo_rotate(cr, rng.Range(-0.6, 0.6));
        cairo_rectangle(cr, -w * 0.05, -2.5, w * 0.1, 5);
        SetColor(cr, Palette::WoodLight);
        FillKeep(cr);
        StrokeInk(cr, 1.2);
        cairo_restore(cr);
    }
}
} // namespace

// The icons are added directly at 32 by 32, while the larger pictures go through Brushed. Those
// are all twice as wide as high, so the player, pirate and boss hulls keep the same proportions
// and the boss is 1.5 times as large.
void AddShipImages(ImageCatalog& catalog)
{
    const std::string dir = "assets/graphics/sprites/entity/";
    catalog.Add(dir + "ship.png", 32, 32,
                [](cairo_t* cr, double w, double h) { DrawShipIcon(cr, w, h, PlayerShip); });
    catalog.Add(dir + "boss_pirateship.png", 32, 32,
                [](cairo_t* cr, double w, double h) { DrawShipIcon(cr, w, h, BossShip); });
    catalog.Add(
        dir + "Ship_Player.png", 128, 64,
        Brushed([](cairo_t* cr, double w, double h) { DrawTopShip(cr, w, h, PlayerShip, true); }));
    catalog.Add(
        dir + "Ship_Pirate.png", 128, 64,
        Brushed([](cairo_t* cr, double w, double h) { DrawTopShip(cr, w, h, PirateShip, true); }));
    catalog.Add(
        dir + "Ship_Boss.png", 192, 96,
        Brushed([](cairo_t* cr, double w, double h) { DrawTopShip(cr, w, h, BossShip, true); }));
    catalog.Add("assets/graphics/sprites/island/StaticShip.png", 256, 128,
                Brushed(DrawBeachedShip));
}
