// The information pages: how to play (the headings of the game's controls, at sea, ashore,
// anywhere and in the level editor, whose keys the game draws on it), the credits of the free
// software the game is built with, and the loading page shown while a voyage is prepared.

#include "content/images/ImageFamilies.h"
#include "content/images/Lettering.h"
#include "content/images/Paint.h"
#include "content/images/Scenery.h"
#include "core/GameConstants.h"
#include "core/HowToPlayTable.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr const char* BodyFamily = "Gillius ADF";
constexpr const char* HeadFamily = "Linux Libertine O";
// A heading's rule lies this far below its baseline and reaches this far past where the
// lines' words start.
constexpr double RuleDrop = 6;
constexpr double RuleBeyondWords = 230;
// The tip at the foot of the page stands this far above the page's bottom edge.
constexpr double TipRise = 24;

// A sheet of parchment with darkened, slightly torn edges filling the page.
void Parchment(cairo_t* cr, double w, double h, std::uint64_t seed)
{
    // The torn edge and the speckles draw from this one generator in turn, so adding or removing a
    // draw in the loops below also moves the speckles.
    Rng rng(seed);
    std::vector<Point> edge;
    const int perSide = 24;
    for (int i = 0; i < perSide; ++i)
    {
        edge.push_back({8 + (w - 16) * i / perSide, 8 + rng.Range(-3, 3)});
    }
    for (int i = 0; i < perSide; ++i)
    {
        edge.push_back({w - 8 + rng.Range(-3, 3), 8 + (h - 16) * i / perSide});
    }
    for (int i = 0; i < perSide; ++i)
    {
        edge.push_back({w - 8 - (w - 16) * i / perSide, h - 8 + rng.Range(-3, 3)});
    }
    for (int i = 0; i < perSide; ++i)
    {
        edge.push_back({8 + rng.Range(-3, 3), h - 8 - (h - 16) * i / perSide});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, edge[0].x, edge[0].y);
    for (const Point& p : edge)
    {
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    // On an 853 by 497 page the radii are about 149 and 529 pixels. The corners, some 494 pixels
    // from the centre, fall about nine tenths of the way along and so come out darkest, while the
    // middle stays plain parchment behind the text.
    SetRadial(cr, w / 2, h / 2, std::fmin(w, h) * 0.3, std::fmax(w, h) * 0.62,
              {{0.0, Palette::Parchment}, {0.75, Hex(0xE6D1A2)}, {1.0, Hex(0xB89560)}});
    FillKeep(cr);
    StrokeInk(cr, 3, Palette::WoodDark);
    Speckle(cr, rng, w, h, 140, 2, 8, WithAlpha(Hex(0xB89560), 0.25), false);
}

// A group's heading over a faint rule across its column.
void GroupHeading(cairo_t* cr, const HowToPlayColumn& column, const HowToPlayGroup& group,
                  double baseline)
{
    TextStyle title{HeadFamily, "Bold", 23, Palette::PirateRedDark};
    DrawText(cr, title, column.x, baseline, group.title, Align::Left);
    cairo_move_to(cr, column.x, baseline + RuleDrop);
    cairo_line_to(cr, column.wordsX + RuleBeyondWords, baseline + RuleDrop);
    SetColor(cr, WithAlpha(Palette::WoodDark, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Paints the parts of the page that do not depend on key bindings. The parchment goes first
// because it would cover any lettering already there. Group positions come from
// ForEachHowToPlayPlace and are used as image pixels without scaling, so resizing the image moves
// the centred lines and the tip but not the groups.
void DrawHowToPlay(cairo_t* cr, double w, double h)
{
    Parchment(cr, w, h, 501);
    TextStyle heading{
        HeadFamily, "Bold", 36, Palette::Ink, Rgba{0, 0, 0, 0}, 0, WithAlpha(Palette::Gold, 0.6),
        2};
    DrawText(cr, heading, w / 2, 46, "How To Play", Align::Center);
    // What the voyage is for: the boss ship waits at the northern end of the sea.
    TextStyle aim{BodyFamily, "Bold Italic", 17, Palette::PirateRedDark};
    DrawText(cr, aim, w / 2, 74,
             "Your voyage: sail north, find the boss ship and beat it to win the game.",
             Align::Center);
    // The headings; the game draws the lines' key caps and words under them, with the keys
    // as bound.
    ForEachHowToPlayPlace([cr](const HowToPlayColumn& column, const HowToPlayGroup& group,
                               float baseline) { GroupHeading(cr, column, group, baseline); },
                          [](const HowToPlayColumn&, const HowToPlayLine&, float) {});
    TextStyle tip{BodyFamily, "Italic", 16, Palette::InkSoft};
    DrawText(cr, tip, w / 2, h - TipRise,
             "Keep your crew fed: hunger drops every second, and an empty larder costs health.",
             Align::Center);
}

// One entry of the credits: the name stands on the left, with the role beside it and the licence
// under the role.
struct Credit
{
    const char* name;
    const char* role;
    const char* licence;
};

// Lays the entries out in two columns, filled from the top of the left one to the foot of the
// right one in the order of the array.
void DrawCredits(cairo_t* cr, double w, double h)
{
    Parchment(cr, w, h, 503);
    TextStyle title{
        HeadFamily, "Bold", 40, Palette::Ink, Rgba{0, 0, 0, 0}, 0, WithAlpha(Palette::Gold, 0.6),
        2};
    DrawText(cr, title, w / 2, 52, "Brinmoor Voyages", Align::Center);
    TextStyle sub{BodyFamily, "Italic", 17, Palette::InkSoft};
    DrawText(cr, sub, w / 2, 78,
             "Every picture, sound, tune and level is made by the game's own code.", Align::Center);
    DrawText(cr, sub, w / 2, 100,
             "Built with these free libraries, fonts and tools - with thanks:", Align::Center);
    static const Credit credits[] = {
        {"SDL2", "window, input, timing", "zlib licence"},
        {"SDL2_mixer", "sound and music", "zlib licence"},
        {"libepoxy", "OpenGL entry points", "MIT licence"},
        {"OpenGL / Mesa", "drawing", "MIT licence"},
        {"FreeType", "font rendering", "FreeType licence"},
        {"Fontconfig", "font lookup", "MIT-style licence"},
        {"libpng", "image loading", "libpng licence"},
        {"cairo", "painting the art", "LGPL 2.1 / MPL 1.1"},
        {"libogg / libvorbis", "audio encoding", "BSD licence"},
        {"GoogleTest", "testing", "BSD 3-clause"},
        {"Gillius ADF", "interface font", "GPL 2+ with font exception"},
        {"Linux Libertine", "title font", "OFL / GPL"},
        {"Cantarell", "studio font", "SIL Open Font Licence"},
        {"Liberation Mono", "editor font", "SIL Open Font Licence"},
        {"CMake", "build system", "BSD 3-clause"},
    };
    TextStyle name{BodyFamily, "Bold", 18, Palette::PirateRedDark};
    TextStyle role{BodyFamily, "Regular", 16, Palette::Ink};
    TextStyle licence{BodyFamily, "Italic", 15, Palette::InkSoft};
    const int count = static_cast<int>(sizeof(credits) / sizeof(credits[0]));
    // Rounds up so that an odd entry goes to the left column: 15 entries give 8 rows, 8 on the
    // left and 7 on the right. The last licence line then sits at 146 + 7 * 40 + 18 = 444, above
    // the footer at 471 on a 497-pixel page. A 17th entry would need a ninth row, whose licence
    // line at 484 falls below the footer's baseline.
    const int rows = (count + 1) / 2;
    const double step = 40;
    for (int i = 0; i < count; ++i)
    {
        // Entry 8 is the first on the right and i % rows takes it back to the top row. Roles start
        // 170 pixels after the names, so a longer name would run into its role.
        const double x = i < rows ? 56 : w / 2 + 22;
        const double y = 146 + (i % rows) * step;
        DrawText(cr, name, x, y, credits[i].name, Align::Left);
        DrawText(cr, role, x + 170, y, credits[i].role, Align::Left);
        DrawText(cr, licence, x + 170, y + 18, credits[i].licence, Align::Left);
    }
    cairo_move_to(cr, w / 2, 128);
    cairo_line_to(cr, w / 2, 128 + rows * step - 6);
    SetColor(cr, WithAlpha(Palette::WoodDark, 0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    TextStyle foot{BodyFamily, "Regular", 15, Palette::InkSoft};
    DrawText(cr, foot, w / 2, h - 26,
             "Each library and font keeps its own licence; see their packages for the full texts.",
             Align::Center);
}

// Painted from back to front: sky, stars, moon, sea, glints, ship, then lettering. Positions
// follow w and h, but the moon, the text and the dots keep fixed pixel sizes. Stars, sea and
// glints share one generator, so changing the number of stars also changes what comes after them.
void DrawLoadingScreen(cairo_t* cr, double w, double h)
{
    Rng rng(505);
    cairo_rectangle(cr, 0, 0, w, h);
    SetRadial(cr, w / 2, h / 2, 0, w * 0.7, {{0.0, Hex(0x1A3A5A)}, {1.0, Hex(0x08121F)}});
    cairo_fill(cr);
    Speckle(cr, rng, w, h * 0.55, 120, 0.8, 2.2, WithAlpha(Palette::White, 0.7), false);
    // A full moon and its path on the water.
    const double moonX = w * 0.8;
    Glow(cr, moonX, h * 0.18, 150, WithAlpha(Hex(0xCFE4FF), 0.25));
    cairo_arc(cr, moonX, h * 0.18, 42, 0, 2 * Pi);
    SetRadialFocus(cr, moonX - 12, h * 0.18 - 12, moonX, h * 0.18, 42,
                   {{0.0, Hex(0xFFFDF0)}, {1.0, Hex(0xD8DCCB)}});
    cairo_fill(cr);
    // Each dx places one grey patch on a slanting line through the moon's centre and sets its
    // size: -14 gives an offset of (-14, -9.8) and a radius of 10.2, well inside the 42-pixel
    // disc.
    for (double dx : {-14.0, 10.0, 4.0})
    {
        cairo_arc(cr, moonX + dx, h * 0.18 + dx * 0.7, 6 + std::fabs(dx) * 0.3, 0, 2 * Pi);
        SetColor(cr, WithAlpha(Hex(0xB8BCA8), 0.5));
        cairo_fill(cr);
    }
    PaintSea(cr, rng, w, h, h * 0.7, Hex(0x1A3A5A), Hex(0x0A1626), Hex(0x6FA0C0));
    for (int i = 0; i < 80; ++i)
    {
        // Squaring t crowds the glints towards the horizon: t = 0.5 lands a quarter of the way
        // down the water, not half. As t grows from 0 to 1 the path widens from 30 to 150 pixels
        // either side of the moon, and the glints get longer, thicker and fainter.
        const double t = rng.Next();
        const double y = h * 0.7 + 4 + t * t * h * 0.3;
        const double x = moonX + rng.Range(-30 - t * 120, 30 + t * 120);
        cairo_move_to(cr, x - 6 - t * 20, y);
        cairo_line_to(cr, x + 6 + t * 20, y);
        SetColor(cr, WithAlpha(Hex(0xE8F0FF), 0.6 - t * 0.35));
        cairo_set_line_width(cr, 1.5 + t * 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    PaintSideShip(cr, w / 2, h * 0.7 + 24, 0.55, Hex(0x3A2A22), Hex(0xC8C0A8), Palette::SeaTeal);
    TextStyle text{
        HeadFamily, "Bold", 54, Palette::Gold, Palette::Ink, 6, WithAlpha(Palette::Black, 0.5), 4};
    DrawText(cr, text, w / 2, h * 0.3, "Setting sail...", Align::Center);
    TextStyle small{BodyFamily, "Italic", 22, WithAlpha(Palette::Parchment, 0.85)};
    DrawText(cr, small, w / 2, h * 0.3 + 44, "Loading the voyage", Align::Center);
    // The five dots form one path, centred on w / 2 at offsets -48 to 48. Cairo joins successive
    // arcs with straight lines, but here these all lie along the dots' centre line and enclose no
    // area, so the single fill shows separate dots. Stroking the path would reveal them.
    for (int i = 0; i < 5; ++i)
    {
        cairo_arc(cr, w / 2 - 48 + i * 24, h * 0.3 + 80, 5, 0, 2 * Pi);
    }
    SetColor(cr, Palette::Gold);
    cairo_fill(cr);
}
} // namespace

void AddInfoPageImages(ImageCatalog& catalog)
{
    const std::string gui = "assets/graphics/sprites/gui/";
    // Shown at 853.3 by 496.6; drawn at the nearest whole size.
    catalog.Add(gui + "GUI_HowToPlay.png", 853, 497, DrawHowToPlay);
    catalog.Add(gui + "GUI_Credits.png", 853, 497, DrawCredits);
    catalog.Add(gui + "GUI_LoadingScreen.png", kViewWidth, kViewHeight, DrawLoadingScreen);
}
