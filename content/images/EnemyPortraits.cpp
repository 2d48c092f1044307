// The foes of the battles, facing left toward the crew: three kinds of pirate, three sea
// creatures and the dread captain of the pirate flagship.

#include "content/images/ImageFamilies.h"
#include "content/images/PortraitBust.h"

#include <cmath>
#include <string>

namespace
{
// Passed as both width and height when the portraits are registered, so every draw function here
// receives a square and can ignore its height argument.
constexpr int PortraitSize = 150;
// Side of the square in which the creature coordinates are written. Each creature scales by size /
// Grid, which is 1 at the current 150 pixels, so a larger PortraitSize enlarges the shapes without
// editing their points.
constexpr double Grid = 150.0;
const Rgba DeepWater = Hex(0x1E4F78);

// The flip is set before DrawBust so that it applies to everything the bust paints, and the save
// and restore pair keeps it from reaching later drawing on the same context.
void DrawFoe(cairo_t* cr, double size, const BustLook& look)
{
    cairo_save(cr);
    MirrorX(cr, size);
    DrawBust(cr, size, look);
    cairo_restore(cr);
}

// Fields not assigned in these look builders, such as the hair style and rank here, keep the
// defaults of BustLook, so a change to those defaults also changes these pirates.
BustLook Deckhand()
{
    BustLook look;
    look.backdrop = Hex(0x9A5A4A);
    look.skin = Palette::SkinTan;
    look.hair = Hex(0x3A2A1E);
    look.coat = Hex(0xD8CDB8);
    look.shirt = Hex(0xB8AC98);
    look.sash = Palette::Ink;
    look.headwear = Headwear::Bandana;
    look.hat = Palette::PirateRed;
    look.hatTrim = Palette::Sail;
    look.scar = true;
    return look;
}

BustLook Gunner()
{
    BustLook look;
    look.backdrop = Hex(0x6A5A7A);
    look.skin = Palette::SkinBrown;
    look.hair = Hex(0x1E1A1A);
    look.coat = Hex(0x4A3A30);
    look.sash = Palette::Gold;
    look.headwear = Headwear::Tricorn;
    look.hat = Hex(0x3A2E2A);
    look.hatTrim = Palette::PirateRed;
    look.eyepatch = true;
    look.beard = true;
    return look;
}

BustLook PirateCaptain()
{
    BustLook look;
    look.backdrop = Hex(0x7A2A2A);
    look.skin = Palette::SkinFair;
    look.hair = Hex(0x6A3A1A);
    look.hairStyle = HairStyle::Long;
    look.coat = Palette::PirateRed;
    look.sash = Palette::Ink;
    look.headwear = Headwear::SkullHat;
    look.hat = Palette::Ink;
    look.hatTrim = Palette::Gold;
    look.beard = true;
    look.rank = Rank::Veteran;
    return look;
}

// The only look here that sets glowingEyes and burly, and the only one of Rank::Legend. Its skin
// is a grey green given directly, not a Palette skin tone.
BustLook DreadCaptain()
{
    BustLook look;
    look.backdrop = Hex(0x2A1A2E);
    look.skin = Hex(0x9AA08E);
    look.hair = Hex(0x141014);
    look.hairStyle = HairStyle::Long;
    look.coat = Palette::Crimson;
    look.shirt = Hex(0x3A3A3A);
    look.sash = Palette::Gold;
    look.headwear = Headwear::SkullHat;
    look.hat = Hex(0x141014);
    look.hatTrim = Palette::Gold;
    look.beard = true;
    look.scar = true;
    look.glowingEyes = true;
    look.burly = true;
    look.rank = Rank::Legend;
    return look;
}

// Base colour for the whole crab. Legs, claws, shell and mouth derive their lights and darks from
// it through Tint and Shade, so one edit recolours them together.
const Rgba CrabShell = Hex(0xD9503A);

void CrabLegs(cairo_t* cr)
{
    for (int i = 0; i < 3; ++i)
    {
        // Side mirrors each offset around the centre line x = 75. For i = 0 on the left the leg
        // runs from (45, 100) to a knee at (23, 112) and a foot at (17, 140); later legs start
        // lower and reach further out, but all feet stand at y = 140.
        for (double side : {-1.0, 1.0})
        {
            cairo_move_to(cr, 75 + side * 30, 100 + i * 8);
            cairo_line_to(cr, 75 + side * (52 + i * 6), 112 + i * 10);
            cairo_line_to(cr, 75 + side * (58 + i * 6), 140);
        }
    }
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, 9);
    // Round caps stay in the cairo state after this function returns. The first arm in CrabClaws
    // sets no cap of its own and relies on this one for its rounded ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Preserving the path lets the same legs be stroked twice: 9 units of ink, then 5 of colour on
    // top, which leaves a 2 unit outline on either side.
    cairo_stroke_preserve(cr);
    SetColor(cr, Shade(CrabShell, 0.2));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void CrabClaws(cairo_t* cr)
{
    for (double side : {-1.0, 1.0})
    {
        // Claw centres fall at x = 31 and x = 119. The arm is stroked first so that the pincer
        // covers its upper end.
        const double cx = 75 + side * 44;
        cairo_move_to(cr, 75 + side * 24, 96);
        cairo_line_to(cr, cx, 62);
        SetColor(cr, Palette::Ink);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        SetColor(cr, CrabShell);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, 64);
        cairo_curve_to(cr, cx - side * 22, 50, cx - side * 14, 22, cx + side * 2, 24);
        // This drop from y = 24 to y = 40 cuts the notch between the two fingers; the curve before
        // it forms the larger inner finger and the one after it the smaller outer finger.
        cairo_line_to(cr, cx + side * 2, 40);
        cairo_curve_to(cr, cx + side * 14, 30, cx + side * 22, 44, cx + side * 10, 62);
        cairo_close_path(cr);
        // The highlight offset of -4 is not multiplied by side, so both claws are lit from the
        // upper left instead of mirroring the light.
        SetRadialFocus(cr, cx - 4, 38, cx, 46, 24,
                       {{0.0, Tint(CrabShell, 0.4)}, {1.0, Shade(CrabShell, 0.3)}});
        FillKeep(cr);
        StrokeInk(cr, 2.5);
    }
}

// The CrabShell and the eyes on their stalks.
void CrabBody(cairo_t* cr)
{
    // The shell spans x from 35 to 115 and is painted after legs and claws, which hides the inner
    // ends of both. Moving those starts outwards would expose them.
    Ellipse(cr, 75, 100, 40, 26);
    SetRadialFocus(cr, 66, 88, 75, 100, 42,
                   {{0.0, Tint(CrabShell, 0.45)}, {0.6, CrabShell}, {1.0, Shade(CrabShell, 0.4)}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    for (double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, 75 + side * 10, 80);
        cairo_line_to(cr, 75 + side * 14, 64);
        SetColor(cr, Palette::Ink);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_arc(cr, 75 + side * 14, 62, 6, 0, 2 * Pi);
        SetColor(cr, Palette::White);
        FillKeep(cr);
        StrokeInk(cr, 2);
        // The pupil shift of -1.5 is the same for both eyes, so the crab looks to the left rather
        // than cross-eyed.
        cairo_arc(cr, 75 + side * 14 - 1.5, 62, 3, 0, 2 * Pi);
        SetColor(cr, Palette::Ink);
        cairo_fill(cr);
    }
}

void CrabScowl(cairo_t* cr)
{
    // A scowl: brows slanting down to the middle over a snapping mouth.
    for (double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, 75 + side * 22, 52);
        cairo_line_to(cr, 75 + side * 8, 58);
    }
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, 62, 106);
    for (int i = 0; i < 6; ++i)
    {
        // Even steps go up to y = 100 and odd ones back to 106. The zigzag runs from x = 62 to 64
        // + 22 + 2.2 = 88.2, which centres it near 75.
        cairo_line_to(cr, 64 + i * 4.4 + 2.2, i % 2 == 0 ? 100 : 106);
    }
    SetColor(cr, Shade(CrabShell, 0.6));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A giant reef crab with its claws raised.
void DrawCrab(cairo_t* cr, double size)
{
    BeginMedallion(cr, size, DeepWater, Rank::Deckhand);
    cairo_save(cr);
    cairo_scale(cr, size / Grid, size / Grid);
    // Painted from back to front: the shell must cover the roots of the limbs, and the scowl must
    // lie on the shell. The restore that follows returns to image units before EndMedallion, which
    // takes the unscaled size.
    CrabLegs(cr);
    CrabClaws(cr);
    CrabBody(cr);
    CrabScowl(cr);
    cairo_restore(cr);
    EndMedallion(cr, size, Rank::Deckhand);
}

const Rgba SerpentScales = Hex(0x3FA08A);

// The coiling neck with a row of scales.
void SerpentNeck(cairo_t* cr)
{
    cairo_move_to(cr, 130, 150);
    cairo_curve_to(cr, 140, 110, 100, 100, 96, 78);
    cairo_curve_to(cr, 92, 56, 104, 44, 92, 36);
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, 34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The neck is one thick stroke, not a filled outline: 34 units of ink under 29 of colour leave
    // a 2.5 unit rim along the whole curve.
    cairo_stroke_preserve(cr);
    SetLinear(cr, 80, 40, 130, 150,
              {{0.0, Tint(SerpentScales, 0.3)}, {1.0, Shade(SerpentScales, 0.35)}});
    cairo_set_line_width(cr, 29);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i)
    {
        // t runs from 0 to 1 up the neck, giving scales from (126, 140) to about (99.8, 40). The
        // sine term bends the row to follow the coil, so it needs adjusting if the neck curve
        // changes.
        const double t = i / 8.0;
        const double x = 126 - 30 * t - 4 * std::sin(t * 5);
        const double y = 140 - 100 * t;
        // Without a new sub-path cairo would join each arc to the end of the previous one with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 4, Pi * 0.1, Pi * 0.9);
    }
    SetColor(cr, WithAlpha(Shade(SerpentScales, 0.5), 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The head with open jaws, a fin and a slit-pupilled eye.
void SerpentHead(cairo_t* cr)
{
    cairo_move_to(cr, 104, 24);
    cairo_curve_to(cr, 92, 14, 58, 18, 36, 34);
    cairo_line_to(cr, 34, 42);
    cairo_curve_to(cr, 56, 44, 76, 50, 98, 50);
    cairo_curve_to(cr, 108, 46, 110, 32, 104, 24);
    cairo_close_path(cr);
    SetLinear(cr, 36, 16, 36, 50,
              {{0.0, Tint(SerpentScales, 0.35)}, {1.0, Shade(SerpentScales, 0.3)}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    for (int i = 0; i < 4; ++i)
    {
        // The four teeth are left open at the gum: filling closes each triangle by itself, while
        // the outline follows only its two sides.
        cairo_move_to(cr, 44 + i * 8, 40);
        cairo_line_to(cr, 47 + i * 8, 47);
        cairo_line_to(cr, 50 + i * 8, 40);
    }
    SetColor(cr, Palette::White);
    FillKeep(cr);
    StrokeInk(cr, 1);
    cairo_move_to(cr, 100, 22);
    cairo_line_to(cr, 120, 6);
    cairo_line_to(cr, 116, 30);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xE86A5A));
    FillKeep(cr);
    StrokeInk(cr, 2);
    Ellipse(cr, 72, 28, 6, 4.5);
    SetColor(cr, Palette::Gold);
    FillKeep(cr);
    StrokeInk(cr, 1.5);
    // The slit spans y from 24.5 to 31.5, centred on the eye at (72, 28) and just inside its 4.5
    // unit half height.
    cairo_rectangle(cr, 71, 24.5, 2, 7);
    SetColor(cr, Palette::Ink);
    cairo_fill(cr);
}

void SerpentWaves(cairo_t* cr)
{
    for (int i = 0; i < 4; ++i)
    {
        const double x = 10 + i * 36;
        cairo_move_to(cr, x, 132);
        cairo_curve_to(cr, x + 10, 120, x + 26, 120, x + 36, 132);
    }
    cairo_line_to(cr, 150, 150);
    cairo_line_to(cr, 0, 150);
    cairo_close_path(cr);
    SetColor(cr, Palette::SeaMid);
    FillKeep(cr);
    StrokeInk(cr, 2.5, Palette::Foam);
}

// A sea serpent rearing out of the waves, head toward the left.
void DrawSerpent(cairo_t* cr, double size)
{
    BeginMedallion(cr, size, Hex(0x2A6A8A), Rank::Veteran);
    cairo_save(cr);
    cairo_scale(cr, size / Grid, size / Grid);
    // Lowered a little so that the head sits well inside the medallion.
    cairo_translate(cr, -4, 12);
    // The head covers the top end of the neck, and the waves come last so that they lie in front
    // of it.
    SerpentNeck(cr);
    SerpentHead(cr);
    SerpentWaves(cr);
    cairo_restore(cr);
    EndMedallion(cr, size, Rank::Veteran);
}

// A glowing stinging jellyfish.
void DrawJellyfish(cairo_t* cr, double size)
{
    BeginMedallion(cr, size, Hex(0x1A2E5A), Rank::Deckhand);
    cairo_save(cr);
    cairo_scale(cr, size / Grid, size / Grid);
    Glow(cr, 75, 64, 60, Rgba{1.0, 0.5, 0.9, 0.35});
    for (int i = 0; i < 7; ++i)
    {
        // Tentacles start from x = 46 to 103 along the hem of the bell, whose outline is painted
        // later over their tops. Even ones end 4 units left of their start and odd ones 4 units
        // right, so neighbours sway apart.
        const double x = 46 + i * 9.5;
        cairo_move_to(cr, x, 76);
        cairo_curve_to(cr, x - 10, 96, x + 10, 112, x - 4 + (i % 2) * 8, 140);
    }
    SetColor(cr, Rgba{1.0, 0.7, 0.95, 0.8});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 34, 78);
    cairo_curve_to(cr, 30, 30, 120, 30, 116, 78);
    cairo_curve_to(cr, 100, 70, 90, 84, 75, 76);
    cairo_curve_to(cr, 60, 84, 50, 70, 34, 78);
    cairo_close_path(cr);
    // Every stop has an alpha below 1, so the glow and the backdrop painted earlier show faintly
    // through the bell.
    SetRadialFocus(cr, 66, 46, 75, 58, 44,
                   {{0.0, Rgba{1.0, 0.92, 1.0, 0.95}},
                    {0.6, Rgba{0.95, 0.5, 0.85, 0.85}},
                    {1.0, Rgba{0.6, 0.2, 0.6, 0.9}}});
    FillKeep(cr);
    StrokeInk(cr, 2.5, Hex(0x4A1A4A));
    for (double x : {64.0, 86.0})
    {
        Ellipse(cr, x, 58, 4, 5);
        SetColor(cr, Hex(0x3A0A3A));
        cairo_fill(cr);
    }
    // The control points lie above the end points, so the mouth arches upwards and its corners
    // turn down.
    cairo_move_to(cr, 66, 68);
    cairo_curve_to(cr, 72, 64, 78, 64, 84, 68);
    SetColor(cr, Hex(0x3A0A3A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    EndMedallion(cr, size, Rank::Deckhand);
}
} // namespace

// Only registers the portraits; drawing happens later, on worker threads, so the draw functions
// must not write shared state. The paths must match the asset manifest in both directions, or the
// tool stops before drawing.
void AddEnemyPortraits(ImageCatalog& catalog)
{
    const std::string dir = "assets/graphics/characters/enemies/";
    const struct
    {
        const char* file;
        BustLook look;
    } pirates[] = {{"Enemy_PirateDeckhand.png", Deckhand()},
                   {"Enemy_PirateGunner.png", Gunner()},
                   {"Enemy_PirateCaptain.png", PirateCaptain()},
                   {"Enemy_Boss.png", DreadCaptain()}};
    for (const auto& pirate : pirates)
    {
        // The look is copied into the lambda because the pirates array ends with this function,
        // while the catalogue calls the lambda afterwards.
        const BustLook look = pirate.look;
        catalog.Add(dir + pirate.file, PortraitSize, PortraitSize,
                    [look](cairo_t* cr, double w, double) { DrawFoe(cr, w, look); });
    }
    catalog.Add(dir + "Enemy_Crab.png", PortraitSize, PortraitSize,
                [](cairo_t* cr, double w, double) { DrawCrab(cr, w); });
    catalog.Add(dir + "Enemy_SeaSerpent.png", PortraitSize, PortraitSize,
                [](cairo_t* cr, double w, double) { DrawSerpent(cr, w); });
    catalog.Add(dir + "Enemy_Jellyfish.png", PortraitSize, PortraitSize,
                [](cairo_t* cr, double w, double) { DrawJellyfish(cr, w); });
}
