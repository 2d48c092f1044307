// Walking figures from above, facing +x: the captain's sheet, the pirate minion's sheet and
// the boot print both leave behind. Sheets have eight cells in one row: cell 0 stands idle,
// cells 1 to 7 are one stride of the walk.

#include "content/images/ImageFamilies.h"
#include "content/images/Paint.h"

#include <cmath>

namespace
{
constexpr int SheetCells = 8;
constexpr int WalkFrames = 7;
// How much of a cell the figure spans, arms and feet included.
constexpr double FigureScale = 1.22;

struct WalkerLook
{
    Rgba coat;
    Rgba sleeve;
    Rgba skin;
    Rgba boots;
    Rgba hat;
    Rgba hatTrim;
    Rgba sash;
    bool tricorn = true;
    bool cutlass = false;
    bool coatTails = false;
};

// A three-cornered hat seen from above: one point forward, the brim turned up so that its
// edges bow inward, a gold trim and the dome of the crown.
void TricornPath(cairo_t* cr, double s, double scale)
{
    const Point tips[] = {{0.21 * s * scale, 0},
                          {-0.13 * s * scale, -0.19 * s * scale},
                          {-0.13 * s * scale, 0.19 * s * scale}};
    cairo_move_to(cr, tips[0].x, tips[0].y);
    for (int i = 0; i < 3; ++i)
    {
        const Point& a = tips[i];
        const Point& b = tips[(i + 1) % 3];
        const double pull = 0.8;
        cairo_curve_to(cr, (a.x * 2 + b.x) / 3 * pull, (a.y * 2 + b.y) / 3 * pull,
                       (a.x + b.x * 2) / 3 * pull, (a.y + b.y * 2) / 3 * pull, b.x, b.y);
    }
    cairo_close_path(cr);
}

void TricornFromAbove(cairo_t* cr, double s, const WalkerLook& look, double ink)
{
    TricornPath(cr, s, 1.0);
    SetRadialFocus(cr, -s * 0.05, -s * 0.06, 0, 0, s * 0.24,
                   {{0.0, Tint(look.hat, 0.3)}, {1.0, Shade(look.hat, 0.2)}});
    FillKeep(cr);
    StrokeInk(cr, ink * 1.2);
    TricornPath(cr, s, 0.82);
    SetColor(cr, look.hatTrim);
    cairo_set_line_width(cr, ink * 1.1);
    cairo_stroke(cr);
    Ellipse(cr, -s * 0.02, 0, s * 0.075, s * 0.085);
    SetRadialFocus(cr, -s * 0.05, -s * 0.04, -s * 0.02, 0, s * 0.1,
                   {{0.0, Tint(look.hat, 0.45)}, {1.0, look.hat}});
    FillKeep(cr);
    StrokeInk(cr, ink);
}

// One figure in a cell of size s centred at (cx, cy); phase runs over one stride, and
// idle figures stand with their feet together.
void DrawWalker(cairo_t* cr, double cx, double cy, double s, const WalkerLook& look, double phase,
                bool idle)
{
    const double stride = idle ? 0.0 : std::sin(phase) * s * 0.17;
    const double bob = idle ? 0.0 : std::fabs(std::cos(phase)) * s * 0.01;
    const double ink = s / 48.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    GroundShadow(cr, s * 0.03, s * 0.04, s * 0.3, s * 0.3, 0.35);
    // Feet, one ahead and one behind.
    for (double side : {-1.0, 1.0})
    {
        const double fx = side * stride;
        Ellipse(cr, fx + s * 0.04, side * s * 0.1, s * 0.1, s * 0.055);
        SetColor(cr, look.boots);
        FillKeep(cr);
        StrokeInk(cr, ink);
    }
    // Arms swing against the feet.
    for (double side : {-1.0, 1.0})
    {
        const double ax = -side * stride * 0.8;
        Ellipse(cr, ax, side * s * 0.23, s * 0.085, s * 0.06);
        SetColor(cr, look.sleeve);
        FillKeep(cr);
        StrokeInk(cr, ink);
        cairo_arc(cr, ax + s * 0.08, side * s * 0.23, s * 0.04, 0, 2 * Pi);
        SetColor(cr, look.skin);
        FillKeep(cr);
        StrokeInk(cr, ink * 0.8);
        if (look.cutlass && side > 0)
        {
            // The blade is held out to the side and a little forward.
            cairo_move_to(cr, ax + s * 0.09, side * s * 0.24);
            cairo_curve_to(cr, ax + s * 0.16, side * s * 0.26, ax + s * 0.22, side * s * 0.29,
                           ax + s * 0.25, side * s * 0.33);
            SetColor(cr, Palette::Ink);
            cairo_set_line_width(cr, s * 0.05);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
            SetColor(cr, Palette::Steel);
            cairo_set_line_width(cr, s * 0.025);
            cairo_stroke(cr);
        }
    }
    if (look.coatTails)
    {
        // The long coat's tails flap behind.
        for (double side : {-1.0, 1.0})
        {
            Ellipse(cr, -s * 0.16, side * s * 0.08 + stride * 0.15, s * 0.1, s * 0.07);
        }
        SetColor(cr, Shade(look.coat, 0.2));
        FillKeep(cr);
        StrokeInk(cr, ink);
    }
    // Shoulders and back, with a sash across them.
    Ellipse(cr, -s * 0.02 + bob, 0, s * 0.15, s * 0.24);
    SetRadialFocus(cr, -s * 0.06, -s * 0.08, 0, 0, s * 0.26,
                   {{0.0, Tint(look.coat, 0.25)}, {1.0, Shade(look.coat, 0.3)}});
    FillKeep(cr);
    StrokeInk(cr, ink * 1.2);
    cairo_save(cr);
    Ellipse(cr, -s * 0.02 + bob, 0, s * 0.15, s * 0.24);
    cairo_clip(cr);
    cairo_move_to(cr, -s * 0.1, -s * 0.24);
    cairo_line_to(cr, s * 0.06, s * 0.24);
    SetColor(cr, look.sash);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Head and hat.
    if (look.tricorn)
    {
        TricornFromAbove(cr, s, look, ink);
    }
    else
    {
        cairo_arc(cr, s * 0.01, 0, s * 0.12, 0, 2 * Pi);
        SetRadialFocus(cr, -s * 0.03, -s * 0.04, 0, 0, s * 0.12,
                       {{0.0, Tint(look.hat, 0.3)}, {1.0, look.hat}});
        FillKeep(cr);
        StrokeInk(cr, ink);
        // Bandana knot trailing behind.
        cairo_move_to(cr, -s * 0.1, 0);
        cairo_line_to(cr, -s * 0.2, -s * 0.05);
        cairo_line_to(cr, -s * 0.19, s * 0.04);
        cairo_close_path(cr);
        SetColor(cr, look.hat);
        FillKeep(cr);
        StrokeInk(cr, ink * 0.8);
        // Nose peeking out in front.
        cairo_arc(cr, s * 0.12, 0, s * 0.03, 0, 2 * Pi);
        SetColor(cr, look.skin);
        FillKeep(cr);
        StrokeInk(cr, ink * 0.7);
    }
    cairo_restore(cr);
}

void DrawSheet(cairo_t* cr, double w, double h, const WalkerLook& look)
{
    const double cell = w / SheetCells;
    for (int i = 0; i < SheetCells; ++i)
    {
        // Each figure stays inside its own cell so that no neighbour bleeds into a frame.
        cairo_save(cr);
        cairo_rectangle(cr, cell * i, 0, cell, h);
        cairo_clip(cr);
        const double phase = 2 * Pi * (i - 1) / WalkFrames;
        DrawWalker(cr, cell * i + cell / 2, h / 2, std::fmin(cell, h) * FigureScale, look, phase,
                   i == 0);
        cairo_restore(cr);
    }
}

// The captain in a long navy coat with a red sash and a gold-trimmed tricorn.
WalkerLook Captain()
{
    WalkerLook look;
    look.coat = Palette::Navy;
    look.sleeve = Hex(0x2E4A7A);
    look.skin = Palette::SkinTan;
    look.boots = Hex(0x3A2A22);
    look.hat = Hex(0x2A2026);
    look.hatTrim = Palette::Gold;
    look.sash = Palette::PirateRed;
    look.coatTails = true;
    return look;
}

// A pirate minion in a striped shirt and red bandana, cutlass in hand.
WalkerLook Minion()
{
    WalkerLook look;
    look.coat = Hex(0xD8D0C0);
    look.sleeve = Palette::PirateRed;
    look.skin = Palette::SkinBrown;
    look.boots = Hex(0x3A2A22);
    look.hat = Palette::PirateRed;
    look.hatTrim = Palette::Ink;
    look.sash = Hex(0x3A3A48);
    look.tricorn = false;
    look.cutlass = true;
    return look;
}

// A boot print pointing toward +x, soft and half transparent like a print in sand.
void DrawFootprint(cairo_t* cr, double w, double h)
{
    Ellipse(cr, w * 0.62, h * 0.5, w * 0.22, h * 0.16);
    Ellipse(cr, w * 0.26, h * 0.5, w * 0.12, h * 0.13);
    SetColor(cr, WithAlpha(Palette::DirtDark, 0.55));
    cairo_fill(cr);
}
} // namespace

void AddWalkerImages(ImageCatalog& catalog)
{
    const std::string dir = "assets/graphics/sprites/entity/";
    catalog.Add(dir + "Spritesheet_Player.png", 96 * SheetCells, 96,
                [](cairo_t* cr, double w, double h) { DrawSheet(cr, w, h, Captain()); });
    catalog.Add(dir + "Spritesheet_Enemy.png", 80 * SheetCells, 80,
                [](cairo_t* cr, double w, double h) { DrawSheet(cr, w, h, Minion()); });
    catalog.Add(dir + "island_player_foot_left.png", 32, 32, DrawFootprint);
}
