/*
 * Paints a head-and-shoulders portrait from a BustLook, working from back to front so that later
 * parts cover the edges of earlier ones. DrawBust runs the sequence: BeginMedallion paints the
 * backdrop disc and leaves a clip to it in force, the part functions draw in 150-unit grid
 * coordinates, and EndMedallion lifts the clip and paints the rim. The parts share nothing but the
 * look and the cairo state, so a line width or cap set in one carries on into the next. The two
 * medallion functions must stay paired, since one opens the cairo_save that the other closes.
 */
#include "content/images/PortraitBust.h"

#include <cmath>

namespace
{
// The portrait is drawn on a 150-pixel design grid and scaled to the requested size.
constexpr double Grid = 150.0;
// Outline width in grid units, so it grows with the portrait: drawn at 300 pixels the scale is 2
// and the line is 4.4 pixels wide.
constexpr double Ink = 2.2;

Rgba RimColor(Rank rank)
{
    // Deckhand leaves the switch and takes the wood colour below, which also gives a value outside
    // the enum a defined result.
    switch (rank)
    {
    case Rank::Veteran:
        return Palette::Steel;
    case Rank::Legend:
        return Palette::Gold;
    case Rank::Deckhand:
        break;
    }
    return Palette::WoodLight;
}

// The coat over the shoulders, its lapels, the shirt opening and the sash.
void Coat(cairo_t* cr, const BustLook& look)
{
    // A burly figure is widened about x = 75: the left hem moves from 18 to about 11 and the right
    // one from 136 to about 143. Lapels, shirt and sash keep their size.
    const double spread = look.burly ? 1.12 : 1.0;
    cairo_save(cr);
    cairo_translate(cr, 75, 0);
    cairo_scale(cr, spread, 1.0);
    cairo_translate(cr, -75, 0);
    cairo_move_to(cr, 18, 150);
    cairo_curve_to(cr, 20, 118, 36, 104, 62, 100);
    cairo_line_to(cr, 96, 100);
    cairo_curve_to(cr, 120, 104, 134, 118, 136, 150);
    cairo_close_path(cr);
    // cairo_restore leaves the current path alone, so the widened outline survives while the scale
    // is gone. The gradient and the ink line below are therefore not stretched sideways.
    cairo_restore(cr);
    SetLinear(cr, 18, 100, 136, 150,
              {{0.0, Tint(look.coat, 0.25)}, {0.6, look.coat}, {1.0, Shade(look.coat, 0.35)}});
    FillKeep(cr);
    StrokeInk(cr, Ink);
    // Folded lapels either side of the shirt.
    for (double side : {-1.0, 1.0})
    {
        // Mirrored about x = 80: side -1 gives corners at x = 66, 56 and 72, side 1 at 94, 104 and
        // 88. Both triangles collect in one path and are painted together after the loop.
        cairo_move_to(cr, 80 + side * 14, 100);
        cairo_line_to(cr, 80 + side * 24, 106);
        cairo_line_to(cr, 80 + side * 8, 128);
        cairo_close_path(cr);
    }
    SetColor(cr, Shade(look.coat, 0.25));
    FillKeep(cr);
    StrokeInk(cr, Ink * 0.8);
    // Shirt opening and collar.
    cairo_move_to(cr, 66, 100);
    cairo_line_to(cr, 80, 132);
    cairo_line_to(cr, 94, 100);
    cairo_close_path(cr);
    SetColor(cr, look.shirt);
    FillKeep(cr);
    StrokeInk(cr, Ink * 0.8);
    // Sash across the chest.
    cairo_move_to(cr, 40, 112);
    cairo_line_to(cr, 52, 106);
    cairo_line_to(cr, 120, 146);
    cairo_line_to(cr, 108, 150);
    cairo_close_path(cr);
    SetColor(cr, look.sash);
    FillKeep(cr);
    StrokeInk(cr, Ink * 0.8);
}

// Gold piping and a medallion for veterans and legends, epaulettes for legends.
void RankInsignia(cairo_t* cr, const BustLook& look)
{
    if (look.rank != Rank::Deckhand)
    {
        // Gold piping on the lapels, and a medallion for the veterans.
        cairo_move_to(cr, 62, 101);
        cairo_line_to(cr, 76, 140);
        cairo_move_to(cr, 98, 101);
        cairo_line_to(cr, 86, 140);
        SetColor(cr, Palette::Gold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The stroke above emptied the path, so this circle starts afresh with no line leading to
        // it from the piping.
        cairo_arc(cr, 96, 126, 6, 0, 2 * Pi);
        SetRadialFocus(cr, 94, 124, 96, 126, 6, {{0.0, Hex(0xFFF3B0)}, {1.0, Palette::GoldDark}});
        FillKeep(cr);
        StrokeInk(cr, 1.2);
    }
    if (look.rank == Rank::Legend)
    {
        // Epaulettes with fringes.
        for (double x : {36.0, 118.0})
        {
            Ellipse(cr, x, 110, 15, 7);
            SetColor(cr, Palette::Gold);
            FillKeep(cr);
            StrokeInk(cr, 1.5);
            for (int i = -3; i <= 3; ++i)
            {
                // The strands splay slightly: for the epaulette at x = 36 the outermost ones start
                // at 24 and 48 and end at 22.5 and 49.5.
                cairo_move_to(cr, x + i * 4, 115);
                cairo_line_to(cr, x + i * 4.5, 123);
            }
            SetColor(cr, Palette::GoldDark);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

// Paints the hair that hangs behind the neck. It has to run before Coat and NeckAndEar, which
// cover its inner parts.
void HairBehind(cairo_t* cr, const BustLook& look)
{
    switch (look.hairStyle)
    {
    case HairStyle::Long:
        cairo_move_to(cr, 50, 50);
        cairo_curve_to(cr, 36, 80, 40, 104, 56, 112);
        cairo_line_to(cr, 96, 112);
        cairo_curve_to(cr, 106, 96, 108, 70, 100, 48);
        cairo_close_path(cr);
        break;
    case HairStyle::Ponytail:
        cairo_move_to(cr, 50, 58);
        cairo_curve_to(cr, 34, 64, 30, 90, 38, 104);
        cairo_curve_to(cr, 44, 96, 48, 80, 56, 70);
        cairo_close_path(cr);
        break;
    case HairStyle::Bald:
    case HairStyle::Short:
        // These styles have built no path, so they leave before the shared fill and outline below.
        return;
    }
    SetLinear(cr, 40, 40, 100, 110, {{0.0, Tint(look.hair, 0.2)}, {1.0, Shade(look.hair, 0.3)}});
    FillKeep(cr);
    StrokeInk(cr, Ink);
}

// The face in three-quarter view: rounder at the back, a jaw and nose toward the right.
void FacePath(cairo_t* cr)
{
    // Builds the path without painting it, because Face needs the same outline twice: once to fill
    // and once as a clip.
    cairo_move_to(cr, 58, 44);
    cairo_curve_to(cr, 70, 28, 100, 28, 106, 46);
    cairo_curve_to(cr, 108, 54, 108, 58, 110, 62);
    cairo_line_to(cr, 114, 72);
    cairo_line_to(cr, 108, 74);
    cairo_curve_to(cr, 108, 84, 100, 94, 86, 96);
    cairo_curve_to(cr, 72, 96, 60, 88, 58, 74);
    cairo_curve_to(cr, 56, 62, 56, 52, 58, 44);
    cairo_close_path(cr);
}

void NeckAndEar(cairo_t* cr, const BustLook& look)
{
    // Neck.
    cairo_rectangle(cr, 66, 80, 26, 24);
    SetColor(cr, Shade(look.skin, 0.18));
    FillKeep(cr);
    StrokeInk(cr, Ink * 0.8);
    // Ear on the far side of the turned head.
    Ellipse(cr, 56, 66, 6, 9);
    SetColor(cr, Shade(look.skin, 0.08));
    FillKeep(cr);
    StrokeInk(cr, Ink * 0.8);
}

// The face lit from the front right, with the far cheek in shade, the nose and a blush.
void Face(cairo_t* cr, const BustLook& look)
{
    FacePath(cr);
    SetRadialFocus(cr, 92, 54, 82, 64, 40,
                   {{0.0, Tint(look.skin, 0.25)}, {0.7, look.skin}, {1.0, Shade(look.skin, 0.25)}});
    FillKeep(cr);
    StrokeInk(cr, Ink);
    // The far side of the turned face falls into shade.
    cairo_save(cr);
    // The shading ellipse reaches from x = 38 to 70, well past the back of the head near 57.
    // Clipping to the face keeps it off the ear and the backdrop, and the restore below drops that
    // clip again.
    FacePath(cr);
    cairo_clip(cr);
    Ellipse(cr, 54, 70, 16, 34);
    SetColor(cr, WithAlpha(Shade(look.skin, 0.5), 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    // Nose bridge.
    cairo_move_to(cr, 104, 60);
    cairo_curve_to(cr, 106, 66, 108, 70, 105, 74);
    SetColor(cr, WithAlpha(Shade(look.skin, 0.5), 0.8));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Cheek blush.
    Glow(cr, 96, 76, 8, WithAlpha(Palette::DuskRose, 0.3));
}

void EyesAndBrows(cairo_t* cr, const BustLook& look)
{
    // Glowing eyes override the look's own eye colour, and the same colour feeds the glow further
    // down.
    const Rgba eye = look.glowingEyes ? Hex(0xFF5A3A) : look.eyes;
    for (double x : {84.0, 101.0})
    {
        // The patch belongs to the eye at x = 101. Skipping the whole pass leaves out its brow as
        // well, and FaceMarks draws the patch over that same spot.
        if (look.eyepatch && x > 90)
        {
            continue;
        }
        // The eye farther to the right is a little smaller to suit the turned head: its white
        // measures 4.7 by 4.0 against 5.1 by 4.4. Iris and glint are shifted right, so the figure
        // looks that way.
        const double r = x > 90 ? 3.2 : 3.6;
        Ellipse(cr, x, 62, r + 1.5, r + 0.8);
        SetColor(cr, Palette::White);
        cairo_fill(cr);
        cairo_arc(cr, x + 1, 62, r * 0.8, 0, 2 * Pi);
        SetColor(cr, eye);
        cairo_fill(cr);
        cairo_arc(cr, x + 2, 60.8, r * 0.28, 0, 2 * Pi);
        SetColor(cr, WithAlpha(Palette::White, 0.9));
        cairo_fill(cr);
        // Laid over the finished eye, so the glow tints the white and the glint too.
        if (look.glowingEyes)
        {
            Glow(cr, x + 1, 62, 9, WithAlpha(eye, 0.6));
        }
        cairo_move_to(cr, x - 6, 54);
        cairo_line_to(cr, x + 5, 52.5);
        SetColor(cr, Shade(look.hair, 0.1));
        cairo_set_line_width(cr, 3);
        // The round cap is not reset here, so it stays in the cairo state for later open strokes
        // such as the scar and the mouth.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Spectacles, an eye patch or a scar.
void FaceMarks(cairo_t* cr, const BustLook& look)
{
    if (look.spectacles)
    {
        for (double x : {84.0, 101.5})
        {
            // Without a new sub-path cairo would join the first lens to the second with a straight
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, 62, x > 90 ? 6 : 7, 0, 2 * Pi);
        }
        // The bridge spans exactly the gap between the lenses, from 84 + 7 = 91 to 101.5 - 6 =
        // 95.5. The arm then runs from the left lens at 84 - 7 = 77 back toward the ear.
        cairo_move_to(cr, 91, 61);
        cairo_line_to(cr, 95.5, 61);
        cairo_move_to(cr, 77, 61);
        cairo_line_to(cr, 60, 58);
        SetColor(cr, Palette::GoldDark);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    if (look.eyepatch)
    {
        Ellipse(cr, 101, 62, 6, 5.5);
        SetColor(cr, Palette::Ink);
        cairo_fill(cr);
        // The strap reuses the ink colour set for the patch. Hair and hat are drawn later and can
        // cover its ends.
        cairo_move_to(cr, 58, 50);
        cairo_line_to(cr, 108, 58);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (look.scar)
    {
        cairo_move_to(cr, 80, 66);
        cairo_line_to(cr, 90, 84);
        SetColor(cr, Shade(look.skin, 0.4));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// A confident half smile.
void Mouth(cairo_t* cr, const BustLook& look)
{
    // With a beard this stroke ends up hidden, because Beard is painted over it and adds a mouth
    // line of its own.
    cairo_move_to(cr, 92, 84);
    cairo_curve_to(cr, 96, 87, 101, 86, 104, 82);
    SetColor(cr, Shade(look.skin, 0.55));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void HairFront(cairo_t* cr, const BustLook& look)
{
    // A bald head gets just a pale shine on the scalp. Its hair colour still matters, since the
    // brows and the beard use it.
    if (look.hairStyle == HairStyle::Bald)
    {
        Ellipse(cr, 78, 38, 12, 5);
        SetColor(cr, WithAlpha(Palette::White, 0.35));
        cairo_fill(cr);
        return;
    }
    // Short, Ponytail and Long share this front shape and differ only in what HairBehind adds. The
    // path runs over the crown, then back above the brow to a sideburn at (62, 66).
    cairo_move_to(cr, 56, 62);
    cairo_curve_to(cr, 50, 34, 76, 22, 96, 30);
    cairo_curve_to(cr, 106, 34, 110, 44, 108, 50);
    cairo_curve_to(cr, 96, 40, 80, 42, 70, 48);
    cairo_curve_to(cr, 66, 52, 64, 58, 62, 66);
    cairo_close_path(cr);
    SetLinear(cr, 50, 25, 100, 65, {{0.0, Tint(look.hair, 0.3)}, {1.0, Shade(look.hair, 0.2)}});
    FillKeep(cr);
    StrokeInk(cr, Ink);
    // A few strands combed back.
    cairo_move_to(cr, 64, 54);
    cairo_curve_to(cr, 64, 42, 74, 34, 90, 33);
    cairo_move_to(cr, 74, 44);
    cairo_curve_to(cr, 78, 38, 88, 36, 100, 38);
    SetColor(cr, WithAlpha(Shade(look.hair, 0.5), 0.8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void Beard(cairo_t* cr, const BustLook& look)
{
    if (!look.beard)
    {
        return;
    }
    // The lower edge goes round the chin and the upper edge returns at about y = 80, leaving nose
    // and cheeks free.
    cairo_move_to(cr, 60, 72);
    cairo_curve_to(cr, 62, 96, 76, 110, 92, 108);
    cairo_curve_to(cr, 104, 104, 110, 90, 108, 76);
    cairo_curve_to(cr, 102, 82, 92, 80, 86, 80);
    cairo_curve_to(cr, 76, 82, 68, 80, 60, 72);
    cairo_close_path(cr);
    SetLinear(cr, 60, 72, 100, 110, {{0.0, Tint(look.hair, 0.2)}, {1.0, Shade(look.hair, 0.3)}});
    FillKeep(cr);
    StrokeInk(cr, Ink);
    // Redraws the mouth on top of the beard, a few units lower than the stroke from Mouth that the
    // fill has just covered.
    cairo_move_to(cr, 92, 88);
    cairo_curve_to(cr, 96, 90, 100, 89, 103, 86);
    SetColor(cr, Shade(look.hair, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A plume sweeping back from the hat band, for the legends.
void Feather(cairo_t* cr)
{
    // The colours are fixed rather than taken from the look. Tricorn is the sole caller, so a
    // plume appears with the Tricorn and SkullHat headwear and not with the other kinds.
    cairo_move_to(cr, 70, 36);
    cairo_curve_to(cr, 52, 22, 34, 22, 24, 30);
    cairo_curve_to(cr, 36, 16, 58, 12, 74, 30);
    cairo_close_path(cr);
    SetLinear(cr, 24, 20, 74, 36, {{0.0, Palette::White}, {1.0, Palette::PirateRed}});
    FillKeep(cr);
    StrokeInk(cr, 1.6);
}

void Tricorn(cairo_t* cr, const BustLook& look)
{
    cairo_move_to(cr, 38, 44);
    cairo_curve_to(cr, 48, 16, 70, 10, 84, 12);
    cairo_curve_to(cr, 102, 12, 116, 24, 124, 42);
    cairo_curve_to(cr, 104, 36, 94, 38, 82, 42);
    cairo_curve_to(cr, 66, 38, 50, 40, 38, 44);
    cairo_close_path(cr);
    SetLinear(cr, 38, 10, 38, 44, {{0.0, Tint(look.hat, 0.2)}, {1.0, Shade(look.hat, 0.3)}});
    FillKeep(cr);
    StrokeInk(cr, Ink);
    // The trim follows the lower brim about one unit above its edge and stops two units short of
    // either tip, so it stays on the hat.
    cairo_move_to(cr, 40, 43);
    cairo_curve_to(cr, 52, 39, 68, 37, 82, 41);
    cairo_curve_to(cr, 94, 37, 108, 36, 122, 41);
    SetColor(cr, look.hatTrim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (look.rank == Rank::Legend)
    {
        Feather(cr);
    }
    // SkullHat is the same hat with a badge added, painted last so that it lies over the crown.
    if (look.headwear == Headwear::SkullHat)
    {
        cairo_arc(cr, 82, 26, 7, 0, 2 * Pi);
        SetColor(cr, Palette::Foam);
        FillKeep(cr);
        StrokeInk(cr, 1.2);
        for (double x : {79.5, 84.5})
        {
            // cairo joins the two circles with a line, but it runs along y = 25, where both begin
            // and end, so the fill gains no area. A stroke would make it visible.
            cairo_arc(cr, x, 25, 1.8, 0, 2 * Pi);
        }
        SetColor(cr, Palette::Ink);
        cairo_fill(cr);
    }
}

void Bandana(cairo_t* cr, const BustLook& look)
{
    cairo_move_to(cr, 56, 56);
    cairo_curve_to(cr, 52, 30, 80, 20, 100, 30);
    cairo_curve_to(cr, 108, 36, 110, 46, 108, 50);
    cairo_curve_to(cr, 92, 42, 72, 46, 56, 56);
    cairo_close_path(cr);
    SetColor(cr, look.hat);
    FillKeep(cr);
    StrokeInk(cr, Ink);
    // The loose end of the knot points back to the left. It is a shade darker than the cloth so
    // that it reads as a separate fold.
    cairo_move_to(cr, 54, 46);
    cairo_line_to(cr, 36, 52);
    cairo_line_to(cr, 42, 60);
    cairo_close_path(cr);
    SetColor(cr, Shade(look.hat, 0.15));
    FillKeep(cr);
    StrokeInk(cr, Ink);
    for (int i = 0; i < 4; ++i)
    {
        cairo_arc(cr, 68 + i * 10, 34 + (i % 2) * 4, 1.8, 0, 2 * Pi);
    }
    SetColor(cr, look.hatTrim);
    cairo_fill(cr);
}

void Headscarf(cairo_t* cr, const BustLook& look)
{
    // Uses just the hat colour; hatTrim has no effect with this headwear.
    cairo_move_to(cr, 54, 60);
    cairo_curve_to(cr, 48, 28, 80, 18, 102, 30);
    cairo_curve_to(cr, 108, 36, 108, 44, 106, 46);
    cairo_curve_to(cr, 90, 38, 72, 42, 60, 52);
    cairo_close_path(cr);
    SetLinear(cr, 50, 20, 100, 60, {{0.0, Tint(look.hat, 0.25)}, {1.0, Shade(look.hat, 0.2)}});
    FillKeep(cr);
    StrokeInk(cr, Ink);
}

void Hood(cairo_t* cr, const BustLook& look)
{
    // The path goes up the back and over to the front, then returns along the face opening, so the
    // fill is a band that leaves the face clear. Down the left side it covers most of the ear.
    cairo_move_to(cr, 48, 100);
    cairo_curve_to(cr, 34, 60, 46, 22, 80, 20);
    cairo_curve_to(cr, 104, 20, 118, 40, 114, 60);
    cairo_curve_to(cr, 106, 44, 92, 38, 76, 40);
    cairo_curve_to(cr, 62, 44, 56, 62, 60, 100);
    cairo_close_path(cr);
    SetLinear(cr, 40, 20, 110, 100, {{0.0, Tint(look.hat, 0.25)}, {1.0, Shade(look.hat, 0.35)}});
    FillKeep(cr);
    StrokeInk(cr, Ink);
    cairo_move_to(cr, 60, 40);
    cairo_curve_to(cr, 74, 36, 96, 38, 110, 52);
    SetColor(cr, look.hatTrim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Hat(cairo_t* cr, const BustLook& look)
{
    // There is no default case, which lets a compiler warn when a new Headwear value is not
    // handled here.
    switch (look.headwear)
    {
    case Headwear::Tricorn:
    case Headwear::SkullHat:
        Tricorn(cr, look);
        break;
    case Headwear::Bandana:
        Bandana(cr, look);
        break;
    case Headwear::Headscarf:
        Headscarf(cr, look);
        break;
    case Headwear::Hood:
        Hood(cr, look);
        break;
    case Headwear::None:
        break;
    }
}
} // namespace

void BeginMedallion(cairo_t* cr, double size, const Rgba& backdrop, Rank rank)
{
    // Disc and rim are sized from half the width: at size 150, c is 75 and the disc radius 67.5,
    // which leaves a margin of 7.5 for the outer rim and the glow.
    const double c = size / 2;
    if (rank == Rank::Legend)
    {
        // Painted before the disc, which then covers the middle and leaves the glow showing round
        // the edge.
        Glow(cr, c, c, c, WithAlpha(Palette::Gold, 0.7));
    }
    cairo_arc(cr, c, c, c * 0.9, 0, 2 * Pi);
    SetRadialFocus(cr, c * 0.8, c * 0.6, c, c, c * 0.9,
                   {{0.0, Tint(backdrop, 0.45)}, {0.7, backdrop}, {1.0, Shade(backdrop, 0.4)}});
    cairo_fill(cr);
    if (rank == Rank::Legend)
    {
        for (int i = 0; i < 12; ++i)
        {
            // Rays sit 30 degrees apart and are 0.24 radians, about 14 degrees, wide, so they do
            // not overlap. They end near c, beyond the disc, because the clip is not set yet.
            const double a = i * Pi / 6;
            cairo_move_to(cr, c, c);
            cairo_line_to(cr, c + std::cos(a - 0.12) * c, c + std::sin(a - 0.12) * c);
            cairo_line_to(cr, c + std::cos(a + 0.12) * c, c + std::sin(a + 0.12) * c);
            cairo_close_path(cr);
        }
        SetColor(cr, WithAlpha(Palette::White, 0.16));
        cairo_fill(cr);
    }
    // This save stays open on return. It holds the clip that confines the subject, and
    // EndMedallion pops it.
    cairo_save(cr);
    cairo_arc(cr, c, c, c * 0.9, 0, 2 * Pi);
    cairo_clip(cr);
}

void EndMedallion(cairo_t* cr, double size, Rank rank)
{
    // The clip must go first: the rim is centred on the clip edge, and its outer half would
    // otherwise be cut away.
    cairo_restore(cr);
    const double c = size / 2;
    const Rgba rim = RimColor(rank);
    cairo_arc(cr, c, c, c * 0.9, 0, 2 * Pi);
    SetColor(cr, Palette::Ink);
    // The wide ink ring leaves a border on both sides of the coloured one: at size 150 they are
    // 11.25 and 6.75 wide, so 2.25 of ink shows inside and outside.
    cairo_set_line_width(cr, size * 0.075);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, c * 0.9, 0, 2 * Pi);
    SetLinear(cr, 0, 0, size, size, {{0.0, Tint(rim, 0.45)}, {0.5, rim}, {1.0, Shade(rim, 0.35)}});
    cairo_set_line_width(cr, size * 0.045);
    cairo_stroke(cr);
    if (rank == Rank::Legend)
    {
        // At size 150 the star is centred 11.25 below the top edge with an outer radius of 9, so
        // it overlaps the rim and still fits in the image.
        Star(cr, c, size * 0.075, size * 0.06, size * 0.026, 5, 0);
        SetColor(cr, Palette::Gold);
        FillKeep(cr);
        StrokeInk(cr, 1.5);
    }
}

void DrawBust(cairo_t* cr, double size, const BustLook& look)
{
    BeginMedallion(cr, size, look.backdrop, look.rank);
    // The grid scale has its own save level. It must be closed before EndMedallion, whose restore
    // is meant for the level opened by BeginMedallion and whose measures are in unscaled units.
    cairo_save(cr);
    cairo_scale(cr, size / Grid, size / Grid);
    // The order of these calls is the depth order. Moving Hat before HairFront, for instance,
    // would put the fringe on top of the brim.
    HairBehind(cr, look);
    Coat(cr, look);
    RankInsignia(cr, look);
    NeckAndEar(cr, look);
    Face(cr, look);
    EyesAndBrows(cr, look);
    FaceMarks(cr, look);
    Mouth(cr, look);
    Beard(cr, look);
    HairFront(cr, look);
    Hat(cr, look);
    cairo_restore(cr);
    EndMedallion(cr, size, look.rank);
}
