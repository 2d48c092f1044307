// Title lettering: the game logo, the studio mark of the splash, the pause title and the
// four game-over titles, set in Linux Libertine and Cantarell with painted gold and ink.

#include "content/images/ImageFamilies.h"
#include "content/images/Lettering.h"
#include "content/images/Paint.h"

#include <cmath>

namespace
{
constexpr const char* TitleFamily = "Linux Libertine O";
constexpr const char* StudioFamily = "Cantarell";

// The stops at 0.45 and 0.55 sit close together, so the gold darkens quickly around the middle and
// reads as polished metal. It only sets the source; DrawTextWithSource receives it as a callback.
void GoldFill(cairo_t* cr, double top, double bottom)
{
    SetLinear(cr, 0, top, 0, bottom,
              {{0.0, Hex(0xFFF3C4)},
               {0.45, Palette::Gold},
               {0.55, Hex(0xE0A93A)},
               {1.0, Palette::GoldDark}});
}

void FoamFill(cairo_t* cr, double top, double bottom)
{
    SetLinear(cr, 0, top, 0, bottom, {{0.0, Palette::White}, {1.0, Palette::SeaLagoon}});
}

// The handles of a ship's wheel around the compass: turned spokes with round knobs.
void WheelHandles(cairo_t* cr, double cx, double cy, double r)
{
    for (int i = 0; i < 8; ++i)
    {
        // The extra Pi / 8 puts the handles between the eight points of the rose and keeps them in
        // the picture. In the 475 by 275 logo r is 110, and the highest handle, round cap
        // included, rises about 111 from a centre 112.75 below the top edge. One pointing straight
        // up would need about 119.
        const double a = i * Pi / 4 + Pi / 8;
        const double inner = r * 0.8;
        const double outer = r * 1.02;
        cairo_move_to(cr, cx + std::cos(a) * inner, cy + std::sin(a) * inner);
        cairo_line_to(cr, cx + std::cos(a) * outer, cy + std::sin(a) * outer);
        SetColor(cr, Palette::Ink);
        cairo_set_line_width(cr, r * 0.13);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The path is kept for the narrower wood stroke on top, which leaves an ink border of
        // (0.13 - 0.07) / 2 = 0.03 r on each side.
        cairo_stroke_preserve(cr);
        SetColor(cr, Palette::Wood);
        cairo_set_line_width(cr, r * 0.07);
        cairo_stroke(cr);
    }
    // The rim follows the handles so that it covers their joints: its ink spans 0.79 r to 0.93 r,
    // and the handles start at 0.8 r.
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * Pi);
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, r * 0.14);
    cairo_stroke_preserve(cr);
    SetLinear(cr, cx - r, cy - r, cx + r, cy + r,
              {{0.0, Palette::WoodLight}, {0.5, Palette::Wood}, {1.0, Palette::WoodDark}});
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
}

// A compass rose, the heart of the game logo.
void CompassRose(cairo_t* cr, double cx, double cy, double r)
{
    cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * Pi);
    SetColor(cr, WithAlpha(Palette::Parchment, 0.9));
    FillKeep(cr);
    StrokeInk(cr, r * 0.04);
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * Pi);
    SetColor(cr, WithAlpha(Palette::Ink, 0.5));
    cairo_set_line_width(cr, r * 0.015);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i)
    {
        const double a = i * Pi / 4;
        // The long points reach past the parchment disc at 0.82 r, while the short ones stop
        // inside the thin circle at 0.7 r.
        const double len = i % 2 == 0 ? r : r * 0.62;
        const double side = r * 0.12;
        for (int half = 0; half < 2; ++half)
        {
            const double sa = a + (half == 0 ? Pi / 2 : -Pi / 2);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
            // The shoulder lies one side along the axis and one across it, so 45 degrees off, on
            // the axis of the neighbouring point. For i = 0 and half = 0 that is (0.12 r, 0.12 r).
            // Neighbouring halves thus share a sector, and the one drawn later covers the other.
            cairo_line_to(cr, cx + std::cos(sa) * side + std::cos(a) * side,
                          cy + std::sin(sa) * side + std::sin(a) * side);
            cairo_close_path(cr);
            SetColor(cr, half == 0 ? Palette::PirateRed : Palette::PirateRedDark);
            if (i % 2 == 1)
            {
                SetColor(cr, half == 0 ? Palette::SeaTeal : Palette::SeaDeep);
            }
            FillKeep(cr);
            StrokeInk(cr, r * 0.02);
        }
    }
    cairo_arc(cr, cx, cy, r * 0.07, 0, 2 * Pi);
    SetColor(cr, Palette::Gold);
    FillKeep(cr);
    StrokeInk(cr, r * 0.02);
}

// A curling ribbon banner across the width at height y.
void Ribbon(cairo_t* cr, double left, double right, double y, double height)
{
    const double tail = height * 0.9;
    for (double side : {-1.0, 1.0})
    {
        const double edge = side < 0 ? left : right;
        // Multiplying by side mirrors the tail. At a height of 46 the tail is 41.4, so its inner
        // end lies about 58 inside the ribbon's edge, under the body.
        const double inner = edge - side * tail * 1.4;
        cairo_move_to(cr, inner, y - height * 0.2);
        cairo_line_to(cr, edge + side * tail * 0.2, y - height * 0.2);
        cairo_line_to(cr, edge - side * tail * 0.35, y + height * 0.4);
        cairo_line_to(cr, edge + side * tail * 0.2, y + height);
        cairo_line_to(cr, inner, y + height);
        cairo_close_path(cr);
        SetColor(cr, Palette::PirateRedDark);
        FillKeep(cr);
        StrokeInk(cr, 3);
    }
    // The body must follow the tails to cover their inner ends. Both long edges have control
    // points 0.3 height above their ends, so the band arches without changing its height: at 46
    // the middle rises 0.75 * 0.3 * 46, about 10 pixels.
    cairo_move_to(cr, left, y - height / 2);
    cairo_curve_to(cr, left + (right - left) * 0.3, y - height * 0.8, left + (right - left) * 0.7,
                   y - height * 0.8, right, y - height / 2);
    cairo_line_to(cr, right, y + height / 2);
    cairo_curve_to(cr, left + (right - left) * 0.7, y + height * 0.2, left + (right - left) * 0.3,
                   y + height * 0.2, left, y + height / 2);
    cairo_close_path(cr);
    SetLinear(cr, 0, y - height, 0, y + height,
              {{0.0, Hex(0xE0524A)}, {0.5, Palette::PirateRed}, {1.0, Palette::PirateRedDark}});
    FillKeep(cr);
    StrokeInk(cr, 3.5);
}

// Paints from back to front: wheel, rose, name, ribbon, subtitle. Wheel and rose share a centre,
// and the rose's smaller radius, 99 against 110 at a height of 275, leaves the handles showing
// around it.
void DrawGameLogo(cairo_t* cr, double w, double h)
{
    WheelHandles(cr, w / 2, h * 0.41, h * 0.4);
    CompassRose(cr, w / 2, h * 0.41, h * 0.36);
    TextStyle title{
        TitleFamily, "Bold", 104, Palette::Gold, Palette::Ink, 9, WithAlpha(Palette::Ink, 0.55), 5};
    title.size = FitSize(cr, title, "Brinmoor", w - 40);
    DrawTextWithSource(cr, title, w / 2, h * 0.5, "Brinmoor", Align::Center, GoldFill);
    Ribbon(cr, w * 0.2, w * 0.8, h * 0.74, 46);
    TextStyle sub{TitleFamily, "Bold",           38, Palette::Parchment, Palette::Ink,
                  5,           Rgba{0, 0, 0, 0}, 0};
    // At h = 275 this baseline is 210.5, just inside the arched middle of the ribbon, which spans
    // about 170 to 216.
    DrawText(cr, sub, w / 2, h * 0.74 + 7, "VOYAGES", Align::Center);
}

void DrawPausedLogo(cairo_t* cr, double w, double h)
{
    // An anchor above the word.
    const double cx = w / 2;
    const double top = h * 0.08;
    // Ring, shaft, stock and arms form one path, with each cairo_move_to starting a separate
    // piece. Stroking all of it in ink and then in gold leaves a 3 pixel border outside and no ink
    // across the joints, which stroking part by part would.
    cairo_arc(cr, cx, top + 10, 9, 0, 2 * Pi);
    cairo_move_to(cr, cx, top + 19);
    cairo_line_to(cr, cx, top + 86);
    cairo_move_to(cr, cx - 22, top + 34);
    cairo_line_to(cr, cx + 22, top + 34);
    cairo_move_to(cr, cx - 36, top + 60);
    cairo_curve_to(cr, cx - 30, top + 86, cx + 30, top + 86, cx + 36, top + 60);
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, Palette::Gold);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    TextStyle title{TitleFamily,
                    "Bold",
                    132,
                    Palette::Gold,
                    Palette::Ink,
                    10,
                    WithAlpha(Palette::Ink, 0.55),
                    6};
    title.size = FitSize(cr, title, "Paused", w - 40);
    DrawTextWithSource(cr, title, cx, h * 0.78, "Paused", Align::Center, GoldFill);
    for (double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, cx + side * 60, h * 0.9);
        cairo_line_to(cr, cx + side * (w / 2 - 30), h * 0.9);
    }
    SetColor(cr, Palette::Gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Star(cr, cx, h * 0.9, 12, 4, 4, 0);
    SetColor(cr, Palette::Gold);
    cairo_fill(cr);
}

// A lighthouse inside a ring: the studio's emblem.
void LighthouseEmblem(cairo_t* cr, double cx, double cy, double r)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    SetLinear(cr, 0, cy - r, 0, cy + r, {{0.0, Palette::Navy}, {1.0, Palette::SeaDeep}});
    FillKeep(cr);
    StrokeInk(cr, r * 0.08, Palette::Foam);
    // The clip keeps the beams and the sea, whose corners lie outside the circle, within the ring.
    // A clip lasts until the state is restored, so without this save and the restore below, the
    // studio name drawn next would be cut off as well.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r * 0.92, 0, 2 * Pi);
    cairo_clip(cr);
    // Beams of light.
    for (double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, cx, cy - r * 0.42);
        cairo_line_to(cr, cx + side * r, cy - r * 0.75);
        cairo_line_to(cr, cx + side * r, cy - r * 0.2);
        cairo_close_path(cr);
    }
    SetColor(cr, Rgba{1.0, 0.95, 0.7, 0.35});
    cairo_fill(cr);
    // Tower.
    cairo_move_to(cr, cx - r * 0.16, cy + r * 0.55);
    cairo_line_to(cr, cx - r * 0.1, cy - r * 0.3);
    cairo_line_to(cr, cx + r * 0.1, cy - r * 0.3);
    cairo_line_to(cr, cx + r * 0.16, cy + r * 0.55);
    cairo_close_path(cr);
    SetColor(cr, Palette::Foam);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - r * 0.14, cy + r * 0.05, r * 0.28, r * 0.12);
    SetColor(cr, Palette::PirateRed);
    cairo_fill(cr);
    // The lamp is centred where the beams start, hiding their tips, and its lower edge, 0.42 -
    // 0.12 = 0.30 r above the centre, just meets the top of the tower.
    cairo_arc(cr, cx, cy - r * 0.42, r * 0.12, 0, 2 * Pi);
    SetColor(cr, Palette::Gold);
    cairo_fill(cr);
    // Sea.
    cairo_move_to(cr, cx - r, cy + r * 0.5);
    // Four waves of 0.5 r span the full 2 r, each curve starting where the last one ended. They
    // swing only about 0.035 r around 0.5 r, so the water, painted last, covers the tower's foot
    // at 0.55 r.
    for (int i = 0; i < 4; ++i)
    {
        const double x0 = cx - r + i * r * 0.5;
        cairo_curve_to(cr, x0 + r * 0.12, cy + r * 0.38, x0 + r * 0.38, cy + r * 0.62, x0 + r * 0.5,
                       cy + r * 0.5);
    }
    cairo_line_to(cr, cx + r, cy + r);
    cairo_line_to(cr, cx - r, cy + r);
    cairo_close_path(cr);
    SetColor(cr, Palette::SeaTeal);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawStudioMark(cairo_t* cr, double w, double h)
{
    const double r = h * 0.3;
    const double gap = r * 0.35;
    const std::string word = "Halvern";
    TextStyle name{
        StudioFamily, "Extra Bold", 150, Palette::Foam, Rgba{0, 0, 0, 0}, 0, Rgba{0, 0, 0, 0}, 0};
    name.size = FitSize(cr, name, word, w - 2 * r - gap - 80);
    const double textWidth = TextWidth(cr, name, word);
    // Emblem, gap and word are centred as one group, so the width has to be measured after the
    // size is fitted. At 853 by 288 the emblem and gap take 203; a word 500 wide would make the
    // group 703 and start it at 75.
    const double left = (w - (2 * r + gap + textWidth)) / 2;
    // Text is placed by its baseline, so it is lowered by 0.36 of the font size to bring the
    // middle of the letters near the emblem's centre.
    const double baseline = h * 0.46 + name.size * 0.36;
    LighthouseEmblem(cr, left + r, h * 0.46, r);
    DrawTextWithSource(cr, name, left + 2 * r + gap, baseline, word, Align::Left, FoamFill);
    TextStyle tag{StudioFamily, "Regular", 26, WithAlpha(Palette::SeaLagoon, 0.85)};
    DrawText(cr, tag, left + 2 * r + gap + textWidth / 2, baseline + 48, "g a m e   s t u d i o",
             Align::Center);
}

// One ending and its two gradient colours. The strings are plain pointers, so they must outlive
// each copy of the struct; the table below uses literals, which last for the whole program.
struct GameOverTitle
{
    const char* file;
    const char* word;
    const char* line;
    Rgba top;
    Rgba bottom;
};

void DrawGameOverTitle(cairo_t* cr, double w, double h, const GameOverTitle& title)
{
    TextStyle word{
        TitleFamily, "Bold", 110, title.top, Palette::Ink, 10, WithAlpha(Palette::Black, 0.5), 6};
    word.size = FitSize(cr, word, title.word, w - 40);
    DrawTextWithSource(cr, word, w / 2, h * 0.6, title.word, Align::Center,
                       [&title](cairo_t* c, double top, double bottom) {
                           SetLinear(c, 0, top, 0, bottom, {{0.0, title.top}, {1.0, title.bottom}});
                       });
    TextStyle line{TitleFamily, "Italic",         30, Palette::Parchment, Palette::Ink,
                   5,           Rgba{0, 0, 0, 0}, 0};
    line.size = FitSize(cr, line, title.line, w - 30);
    DrawText(cr, line, w / 2, h * 0.86, title.line, Align::Center);
}
} // namespace

void AddTitleImages(ImageCatalog& catalog)
{
    catalog.Add("assets/graphics/sprites/logo/Logo_Game.png", 475, 275, DrawGameLogo);
    catalog.Add("assets/graphics/sprites/logo/Logo_Paused.png", 525, 300, DrawPausedLogo);
    catalog.Add("assets/graphics/sprites/gui/Logo_halvern.png", 853, 288, DrawStudioMark);
    // The file part is separate from the word because lettering may hold spaces and punctuation:
    // "Victory!" goes to Text_GameOver_Victory.png.
    static const GameOverTitle titles[] = {
        {"Starved", "Starved", "Your crew ran out of food", Hex(0xFFD9A0), Hex(0xC8641E)},
        {"Dehydrated", "Dehydrated", "Your crew ran out of water", Hex(0xFFF1B0), Hex(0xD09A2A)},
        {"Died", "You Died", "Your voyage ends beneath the waves", Hex(0xFF9A8A), Palette::Crimson},
        {"Victory", "Victory!", "The pirate flagship is sunk", Hex(0xFFF6C8), Palette::GoldDark},
    };
    for (const GameOverTitle& title : titles)
    {
        // The lambda holds its own copy of the entry, so it does not depend on the loop variable
        // whenever it is run.
        catalog.Add(
            std::string("assets/graphics/sprites/gui/Text_GameOver_") + title.file + ".png", 512,
            256, [title](cairo_t* cr, double w, double h) { DrawGameOverTitle(cr, w, h, title); });
    }
}
