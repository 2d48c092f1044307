// Interface pieces. Buttons and bar fills are painted in light neutral greys because the
// game tints them (red and blue buttons, green, red and blue bars); everything that carries
// the game's white captions is dark enough for them to read.

#include "content/images/ImageFamilies.h"
#include "content/images/Lettering.h"
#include "content/images/Paint.h"

#include <cmath>

namespace
{
enum class ButtonLook
{
    Normal,
    Hover,
    Pressed
};

// Gloss along the upper half of a raised plate; a pressed plate gets an inner shadow.
void ButtonShine(cairo_t* cr, double w, double h, ButtonLook look, double inset, double radius,
                 double drop)
{
    // On a 64 pixel high pressed button the dark strip starts at y = 7, while its gradient runs
    // from y = 5 to 24.2, so the shadow has faded out fully before the strip ends at 26.2.
    if (look == ButtonLook::Pressed)
    {
        RoundedRect(cr, inset + 3, inset + drop + 2, w - 2 * inset - 6, h * 0.3, radius - 4);
        SetLinear(cr, 0, inset + drop, 0, inset + drop + h * 0.3,
                  {{0.0, Rgba{0, 0, 0, 0.35}}, {1.0, Rgba{0, 0, 0, 0}}});
        cairo_fill(cr);
    }
    else
    {
        // The gloss covers 42 percent of the inset height, about 24 of 58 pixels. Its gradient
        // ends slightly below the strip, so the lower edge stays faintly visible instead of
        // vanishing.
        RoundedRect(cr, inset + 6, inset + 4, w - 2 * inset - 12, (h - 2 * inset) * 0.42,
                    radius - 6);
        SetLinear(cr, 0, inset + 4, 0, inset + 4 + h * 0.4,
                  {{0.0, Rgba{1, 1, 1, 0.75}}, {1.0, Rgba{1, 1, 1, 0.05}}});
        cairo_fill(cr);
    }
}

// Rivets at both ends, like the studs of a sea chest.
void ButtonRivets(cairo_t* cr, double w, double h, double inset, double drop)
{
    for (double x : {inset + 14.0, w - inset - 14.0})
    {
        // The plate is 2 pixels shorter than the inset area, so its middle lies 1 above h / 2. At
        // h = 64 the rivets sit at y = 31, or at 33 when pressed, which is the middle of the plate
        // in both cases.
        const double y = h / 2.0 + drop - 1.0;
        cairo_arc(cr, x, y, 4.0, 0, 2 * Pi);
        SetRadialFocus(cr, x - 1.5, y - 1.5, x, y, 4.0,
                       {{0.0, Rgba{1, 1, 1, 1}}, {1.0, Rgba{0.55, 0.55, 0.55, 1}}});
        FillKeep(cr);
        StrokeInk(cr, 1.2, Hex(0x303030));
    }
}

// Inset, radius and drop are fixed here and handed to ButtonShine and ButtonRivets, so gloss and
// rivets move with the plate. They are absolute pixels and do not scale with w and h.
void DrawButton(cairo_t* cr, double w, double h, ButtonLook look)
{
    const double inset = 3.0;
    const double radius = 16.0;
    // A pressed plate slides down 2 pixels, from y = 3 to 59 into y = 5 to 61, and loses its
    // shadow, which together make it look pushed in.
    const double drop = look == ButtonLook::Pressed ? 2.0 : 0.0;
    // Soft drop shadow under the raised plate.
    if (look != ButtonLook::Pressed)
    {
        RoundedRect(cr, inset, inset + 2.0, w - 2 * inset, h - 2 * inset, radius);
        SetColor(cr, WithAlpha(Palette::Ink, 0.45));
        cairo_fill(cr);
    }
    // Raised plates go from light to dark, 0.9 to 0.58 normally and 1.0 to 0.72 when hovered. The
    // pressed plate reverses this, 0.62 to 0.78, so that it reads as sunken.
    const double top = look == ButtonLook::Hover ? 1.0 : (look == ButtonLook::Pressed ? 0.62 : 0.9);
    const double bottom =
        look == ButtonLook::Hover ? 0.72 : (look == ButtonLook::Pressed ? 0.78 : 0.58);
    // The extra 2 pixels taken off the height let the shadow, which reaches y = 63 on a 64 pixel
    // button, show below the plate.
    RoundedRect(cr, inset, inset + drop, w - 2 * inset, h - 2 * inset - 2.0, radius);
    SetLinear(cr, 0, inset, 0, h - inset,
              {{0.0, Rgba{top, top, top, 1}},
               {0.5, Rgba{(top + bottom) / 2, (top + bottom) / 2, (top + bottom) / 2, 1}},
               {1.0, Rgba{bottom, bottom, bottom, 1}}});
    FillKeep(cr);
    StrokeInk(cr, 3.0, Hex(0x262626));
    ButtonShine(cr, w, h, look, inset, radius, drop);
    ButtonRivets(cr, w, h, inset, drop);
    // The hovered plate gets a bright rim.
    if (look == ButtonLook::Hover)
    {
        // Subtracting 7 rather than 5 from the height allows for the shorter plate: the rim runs
        // from y = 5.5 to 56.5 inside a plate from 3 to 59, an even gap of 2.5.
        RoundedRect(cr, inset + 2.5, inset + 2.5, w - 2 * inset - 5, h - 2 * inset - 7, radius - 3);
        SetColor(cr, Rgba{1, 1, 1, 0.9});
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
}

// The keyboard focus ring around a button is built from a quarter-ring corner and two
// straight edges, drawn at their own size (and mirrored for the other sides) by the game so
// that the band is equally thick on every button. Across the band, from its inner edge
// (tucked under the plate's dark rim) outward: brass with a bright line along it, a dark ink
// rim that holds it off light grounds, and a soft gold glow that fades into dark ones.
const std::initializer_list<Stop> kFocusBand = {
    {0.0, Palette::GoldDark},
    {0.14, Palette::Gold},
    {0.3, Tint(Palette::Gold, 0.5)},
    {0.44, Palette::Gold},
    {0.52, Palette::GoldDark},
    {0.52, Palette::Ink},
    {0.68, Palette::Ink},
    {0.68, WithAlpha(Palette::Gold, 0.8)},
    {1.0, WithAlpha(Palette::Gold, 0.0)},
};
// The band's width in pixels; the corner image's size is the ring's outer radius.
constexpr double kFocusBandWidth = 7.0;

// The top-left quarter of the ring: the band between the two arcs about the image's
// bottom-right corner.
void DrawFocusCorner(cairo_t* cr, double w, double h)
{
    const double outer = w;
    const double inner = outer - kFocusBandWidth;
    cairo_arc(cr, w, h, outer, Pi, 1.5 * Pi);
    cairo_arc_negative(cr, w, h, inner, 1.5 * Pi, Pi);
    cairo_close_path(cr);
    SetRadial(cr, w, h, inner, outer, kFocusBand);
    cairo_fill(cr);
}

// A stretch of the ring's top edge: the band along the image's top, outer side up.
void DrawFocusTopEdge(cairo_t* cr, double w, double)
{
    cairo_rectangle(cr, 0, 0, w, kFocusBandWidth);
    SetLinear(cr, 0, kFocusBandWidth, 0, 0, kFocusBand);
    cairo_fill(cr);
}

// A stretch of the ring's left edge: the band along the image's left, outer side left.
void DrawFocusLeftEdge(cairo_t* cr, double, double h)
{
    cairo_rectangle(cr, 0, 0, kFocusBandWidth, h);
    SetLinear(cr, kFocusBandWidth, 0, 0, 0, kFocusBand);
    cairo_fill(cr);
}

// A key cap of the How To Play page, painted at twice the size it is shown at: its face is
// a pale, rounded plate kKeyCapFace pixels tall with an ink rim, one pixel in from the image's
// edges. The game builds caps of every width from the left end and a stretched middle.
constexpr double kKeyCapScale = 2.0;
constexpr double kKeyCapFace = 25.0;
constexpr double kKeyCapRadius = 5.0;

// The cap's face with its left edge at left, reaching far enough right to fill the image.
void PaintKeyCapFace(cairo_t* cr, double left)
{
    cairo_scale(cr, kKeyCapScale, kKeyCapScale);
    RoundedRect(cr, left, 1, 4 * kKeyCapFace, kKeyCapFace, kKeyCapRadius);
    SetLinear(cr, 0, 1, 0, 1 + kKeyCapFace, {{0.0, Palette::White}, {1.0, Hex(0xD8CCB0)}});
    FillKeep(cr);
    StrokeInk(cr, 1.8);
}

// The cap's left end: the rounded corners and the start of the straight rims.
void DrawKeyCapEnd(cairo_t* cr, double, double)
{
    PaintKeyCapFace(cr, 1);
}

// A stretch of the cap's middle: face and rims only, the same in every column.
void DrawKeyCapMiddle(cairo_t* cr, double, double)
{
    PaintKeyCapFace(cr, -2 * kKeyCapFace);
}

// The corner radius and the inner shadow follow the height, 9.6 and 11.2 pixels at h = 32, while
// the edge insets are fixed.
void DrawProgressBase(cairo_t* cr, double w, double h)
{
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, h * 0.3);
    SetLinear(cr, 0, 0, 0, h, {{0.0, Hex(0x141B26)}, {1.0, Hex(0x2E3B4F)}});
    FillKeep(cr);
    StrokeInk(cr, 2.0, Hex(0x0C0F14));
    // Inner shadow along the top edge of the trough.
    RoundedRect(cr, 4, 4, w - 8, h * 0.35, h * 0.2);
    SetLinear(cr, 0, 4, 0, 4 + h * 0.35, {{0.0, Rgba{0, 0, 0, 0.45}}, {1.0, Rgba{0, 0, 0, 0}}});
    cairo_fill(cr);
}

void DrawProgressFill(cairo_t* cr, double w, double h)
{
    // Base and fill are registered at the same 128 by 32 size, so with one laid over the other
    // this transparent margin leaves the rim of the trough visible. The fill itself is 120 by 24.
    const double margin = 4.0;
    RoundedRect(cr, margin, margin, w - 2 * margin, h - 2 * margin, 3.0);
    SetLinear(cr, 0, margin, 0, h - margin,
              {{0.0, Rgba{1, 1, 1, 1}},
               {0.45, Rgba{0.86, 0.86, 0.86, 1}},
               {1.0, Rgba{0.62, 0.62, 0.62, 1}}});
    cairo_fill(cr);
    // A hard-edged highlight on the upper third, inset so that it stays within the fill; white at
    // partial alpha keeps the piece free of any hue of its own.
    RoundedRect(cr, margin + 2, margin + 1, w - 2 * margin - 4, (h - 2 * margin) * 0.35, 2.0);
    SetColor(cr, Rgba{1, 1, 1, 0.7});
    cairo_fill(cr);
}

enum class FieldLook
{
    Normal,
    Hover,
    Focused
};

void DrawTextField(cairo_t* cr, double w, double h, FieldLook look)
{
    // Focus is tested first, then hover, and anything else gets the dull border.
    const Rgba border = look == FieldLook::Focused ? Palette::Gold
                        : look == FieldLook::Hover ? Hex(0xC8DCEC)
                                                   : Hex(0x7D91A8);
    if (look == FieldLook::Focused)
    {
        // The halo is painted under the field and reaches 1.5 pixels further out on each side, so
        // only that ring of it remains visible.
        RoundedRect(cr, 1, 1, w - 2, h - 2, 6);
        SetColor(cr, WithAlpha(Palette::Gold, 0.35));
        cairo_fill(cr);
    }
    RoundedRect(cr, 2.5, 2.5, w - 5, h - 5, 5);
    SetLinear(cr, 0, 0, 0, h,
              {{0.0, look == FieldLook::Normal ? Hex(0x141C29) : Hex(0x1B2638)},
               {1.0, look == FieldLook::Normal ? Hex(0x26334A) : Hex(0x2E3E5A)}});
    FillKeep(cr);
    StrokeInk(cr, look == FieldLook::Focused ? 2.5 : 1.8, border);
}

void DrawHungerIcon(cairo_t* cr, double w, double h)
{
    // The drawing is laid out on a 32 by 32 grid and scaled to the requested size. The scale is
    // not undone, which is harmless because every image is rendered on its own cairo context.
    const double s = w / 32.0;
    cairo_scale(cr, s, h / 32.0);
    // A roast drumstick: the bone end, then the meat.
    cairo_save(cr);
    // The origin moves before the turn, so the drumstick rotates about its own middle. With y
    // pointing down, -Pi / 4 swings the bone to the upper right: its end at x = 11.5 lands near
    // (24.4, 7.6).
    cairo_translate(cr, 15, 17);
    cairo_rotate(cr, -Pi / 4);
    cairo_scale(cr, 1.15, 1.15);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 11.5, -2.8, 3.2, 0, 2 * Pi);
    // A new sub-path for each knob avoids a line between the circles. All three shapes wind the
    // same way, so cairo's default rule fills their overlaps instead of cutting holes.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 11.5, 2.8, 3.2, 0, 2 * Pi);
    cairo_rectangle(cr, 3, -2.1, 9, 4.2);
    SetColor(cr, Hex(0xF7EEDB));
    FillKeep(cr);
    StrokeInk(cr, 1.4);
    // Painted after the bone to hide its inner end: the meat reaches x = 7, and the shaft begins
    // at x = 3.
    Ellipse(cr, -3.5, 0, 10.5, 8.5);
    SetRadialFocus(cr, -7, -4, -3.5, 0, 11,
                   {{0.0, Hex(0xE8924A)}, {0.6, Hex(0xB85A24)}, {1.0, Hex(0x7A3414)}});
    FillKeep(cr);
    StrokeInk(cr, 1.5);
    Ellipse(cr, -6.5, -3.5, 3.5, 2);
    SetColor(cr, Rgba{1, 0.9, 0.7, 0.6});
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawHealthIcon(cairo_t* cr, double w, double h)
{
    cairo_scale(cr, w / 32.0, h / 32.0);
    // A ship's wheel with a heart at its hub.
    const double cx = 16;
    const double cy = 16;
    for (int i = 0; i < 8; ++i)
    {
        // Eight spokes at 45 degree steps, from radius 6 to 13.5. With half the ink width as a
        // round cap they reach 15.6, just inside the 16 units available.
        const double a = i * Pi / 4;
        cairo_move_to(cr, cx + std::cos(a) * 6, cy + std::sin(a) * 6);
        cairo_line_to(cr, cx + std::cos(a) * 13.5, cy + std::sin(a) * 13.5);
    }
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, 4.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, Palette::WoodLight);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The rim covers radius 7.5 to 12.5 and is painted over the spokes, so their outer tips stick
    // out as the handles of the wheel.
    cairo_arc(cr, cx, cy, 10, 0, 2 * Pi);
    SetColor(cr, Palette::Ink);
    cairo_set_line_width(cr, 5.0);
    cairo_stroke_preserve(cr);
    SetColor(cr, Palette::Wood);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    // Heart.
    cairo_move_to(cr, cx, cy + 6.5);
    cairo_curve_to(cr, cx - 9, cy + 0.5, cx - 5.5, cy - 7.5, cx, cy - 3.2);
    // The second curve mirrors the first around cx, so the two halves of the heart must be edited
    // together.
    cairo_curve_to(cr, cx + 5.5, cy - 7.5, cx + 9, cy + 0.5, cx, cy + 6.5);
    cairo_close_path(cr);
    SetRadialFocus(
        cr, cx - 2.5, cy - 3, cx, cy, 8,
        {{0.0, Hex(0xFF8A80)}, {0.5, Palette::PirateRed}, {1.0, Palette::PirateRedDark}});
    FillKeep(cr);
    StrokeInk(cr, 1.4);
}

void DrawStatsTab(cairo_t* cr, double w, double h)
{
    const double handle = 30.0;
    // Panel body behind the crew lines.
    RoundedRect(cr, 2, 6, w - handle + 8, h - 12, 14);
    SetLinear(cr, 0, 0, 0, h,
              {{0.0, WithAlpha(Palette::NavyDark, 0.92)}, {1.0, WithAlpha(Palette::Navy, 0.92)}});
    FillKeep(cr);
    StrokeInk(cr, 2.5, Palette::GoldDark);
    // This thin inner line ends at x = 295 on a 320 wide image, so the handle painted later covers
    // the middle part of its right side.
    RoundedRect(cr, 7, 11, w - handle - 2, h - 22, 10);
    SetColor(cr, WithAlpha(Palette::Gold, 0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The pull handle on the right, a wooden tab with a chevron.
    const double hx = w - handle - 2;
    // The handle starts at x = 288, while the panel body runs to x = 300. The 12 pixel overlap
    // leaves no gap between them, and the handle has to be painted second to lie on top.
    RoundedRect(cr, hx, 24, handle, h - 48, 10);
    SetLinear(cr, hx, 0, hx + handle, 0,
              {{0.0, Palette::WoodDark}, {0.5, Palette::WoodLight}, {1.0, Palette::Wood}});
    FillKeep(cr);
    StrokeInk(cr, 2.5);
    const double cx = hx + handle / 2;
    // Two chevrons of 14 pixels each, centred 9 above and below the middle. Both are gathered into
    // one path and stroked once.
    for (double dy : {-9.0, 9.0})
    {
        cairo_move_to(cr, cx - 5, h / 2 + dy - 7);
        cairo_line_to(cr, cx + 4, h / 2 + dy);
        cairo_line_to(cr, cx - 5, h / 2 + dy + 7);
    }
    SetColor(cr, Palette::Parchment);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void DrawMenuPanel(cairo_t* cr, double w, double h)
{
    RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
    // The gradient is symmetrical, dark at top and bottom and lighter in the middle.
    SetLinear(cr, 0, 0, 0, h, {{0.0, Hex(0x0E1830)}, {0.5, Hex(0x1A2A4C)}, {1.0, Hex(0x0E1830)}});
    FillKeep(cr);
    StrokeInk(cr, 6, Palette::GoldDark);
    RoundedRect(cr, 18, 18, w - 36, h - 36, 18);
    SetColor(cr, WithAlpha(Palette::Gold, 0.7));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Rope-knot corners.
    for (double x : {18.0, w - 18.0})
    {
        // The stars sit on the square corners of the inner frame, where its rounded line bends
        // away, and are painted last so that they lie over that bend.
        for (double y : {18.0, h - 18.0})
        {
            Star(cr, x, y, 14, 5, 4, 0);
            SetColor(cr, Palette::Gold);
            FillKeep(cr);
            StrokeInk(cr, 2);
        }
    }
}

void DrawArrow(cairo_t* cr, double w, double h)
{
    // Points up; the combat screen turns it a quarter to point at the rows.
    Glow(cr, w / 2, h / 2, w / 2, Rgba{1, 1, 1, 0.35});
    cairo_move_to(cr, w / 2, 2);
    cairo_line_to(cr, w - 3, h * 0.55);
    // The shaft runs between 34 and 66 percent of the width, 8.5 to 16.5 on the 25 pixel image,
    // and the head spreads from 3 to 22 at its base.
    cairo_line_to(cr, w * 0.66, h * 0.55);
    cairo_line_to(cr, w * 0.66, h - 3);
    cairo_line_to(cr, w * 0.34, h - 3);
    cairo_line_to(cr, w * 0.34, h * 0.55);
    cairo_line_to(cr, 3, h * 0.55);
    cairo_close_path(cr);
    SetLinear(cr, 0, 0, 0, h, {{0.0, Rgba{1, 1, 1, 1}}, {1.0, Rgba{0.75, 0.75, 0.75, 1}}});
    cairo_fill(cr);
}

void DrawCursor(cairo_t* cr, double w, double h)
{
    cairo_scale(cr, w / 32.0, h / 32.0);
    // The tip sits on the image's top-left corner, where the game puts the pointer.
    cairo_move_to(cr, 1.5, 1.5);
    cairo_line_to(cr, 1.5, 24);
    cairo_line_to(cr, 7.5, 18.5);
    cairo_line_to(cr, 12, 28);
    cairo_line_to(cr, 16.5, 26);
    cairo_line_to(cr, 12.2, 16.8);
    cairo_line_to(cr, 20.5, 16.5);
    cairo_close_path(cr);
    // The gradient runs diagonally from the tip, so the pale end marks the point of the cursor.
    SetLinear(cr, 0, 0, 16, 28,
              {{0.0, Hex(0xFFF8E0)}, {0.6, Palette::Gold}, {1.0, Palette::GoldDark}});
    FillKeep(cr);
    StrokeInk(cr, 1.8);
}

void DrawSelectionBox(cairo_t* cr, double w, double h)
{
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, Rgba{0.4, 0.9, 1.0, 0.18});
    cairo_fill(cr);
    // A 4 pixel line centred 2 pixels inside the edge covers exactly the outer 4 pixels. Drawn on
    // the edge itself, half of it would be cut off.
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    SetColor(cr, Rgba{0.45, 0.95, 1.0, 1.0});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void DrawMapCross(cairo_t* cr, double w, double h)
{
    // The red X of a treasure map, painted as two brush strokes.
    const double m = w * 0.16;
    // Each stroke gets its ink and its red before the next one begins, so the second crosses
    // visibly over the first. Inking both first would merge them into one flat X.
    for (int stroke = 0; stroke < 2; ++stroke)
    {
        const double x0 = stroke == 0 ? m : w - m;
        const double x1 = stroke == 0 ? w - m : m;
        cairo_move_to(cr, x0, m);
        // Both strokes share the same control points although their ends are swapped, so the
        // second bends differently and is no mirror image of the first.
        cairo_curve_to(cr, w * 0.45, h * 0.4, w * 0.55, h * 0.55, x1, h - m);
        SetColor(cr, Palette::Ink);
        cairo_set_line_width(cr, w * 0.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, Palette::PirateRed);
        // At 64 pixels the red is 8.3 wide over 12.8 of ink, which leaves a rim of about 2.2 on
        // each side.
        cairo_set_line_width(cr, w * 0.13);
        cairo_stroke(cr);
    }
}

void DrawMapDot(cairo_t* cr, double w, double h)
{
    cairo_arc(cr, w / 2, h / 2, w * 0.085, 0, 2 * Pi);
    SetColor(cr, Palette::PirateRedDark);
    cairo_fill(cr);
    // The glow is painted over the dot and reaches further, radius 7.7 against 5.4 at 64 pixels,
    // so it tints the dot as well as surrounding it.
    Glow(cr, w / 2, h / 2, w * 0.12, WithAlpha(Palette::PirateRed, 0.5));
}
} // namespace

void AddGuiImages(ImageCatalog& catalog)
{
    const std::string gui = "assets/graphics/sprites/gui/";
    catalog.Add(gui + "GUI_Button.png", 256, 64,
                [](cairo_t* cr, double w, double h) { DrawButton(cr, w, h, ButtonLook::Normal); });
    catalog.Add(gui + "GUI_Button_MouseOver.png", 256, 64,
                [](cairo_t* cr, double w, double h) { DrawButton(cr, w, h, ButtonLook::Hover); });
    catalog.Add(gui + "GUI_Button_Pressed.png", 256, 64,
                [](cairo_t* cr, double w, double h) { DrawButton(cr, w, h, ButtonLook::Pressed); });
    catalog.Add(gui + "GUI_ProgressBar_Base.png", 128, 32, DrawProgressBase);
    catalog.Add(gui + "GUI_ProgressBar_Fill.png", 128, 32, DrawProgressFill);
    catalog.Add(gui + "GUI_TextInput.png", 192, 32,
                [](cairo_t* cr, double w, double h)
                { DrawTextField(cr, w, h, FieldLook::Normal); });
    catalog.Add(gui + "GUI_TextInput_MouseOver.png", 192, 32,
                [](cairo_t* cr, double w, double h) { DrawTextField(cr, w, h, FieldLook::Hover); });
    catalog.Add(gui + "GUI_TextInput_Focused.png", 192, 32,
                [](cairo_t* cr, double w, double h)
                { DrawTextField(cr, w, h, FieldLook::Focused); });
    catalog.Add(gui + "GUI_Hunger_Icon.png", 32, 32, DrawHungerIcon);
    catalog.Add(gui + "GUI_Health_Icon.png", 32, 32, DrawHealthIcon);
    catalog.Add(gui + "GUI_CharStats_PulloutIndicator.png", 320, 128, DrawStatsTab);
    catalog.Add(gui + "GUI_Background.png", 512, 900, DrawMenuPanel);
    catalog.Add(gui + "GUI_Arrow.png", 25, 25, DrawArrow);
    catalog.Add(gui + "GUI_Cursor.png", 32, 32, DrawCursor);
    catalog.Add(gui + "GUI_FocusRing_Corner.png", 20, 20, DrawFocusCorner);
    catalog.Add(gui + "GUI_FocusRing_TopEdge.png", 4, 20, DrawFocusTopEdge);
    catalog.Add(gui + "GUI_FocusRing_LeftEdge.png", 20, 4, DrawFocusLeftEdge);
    catalog.Add(gui + "GUI_Editor_SelectionBox.png", 128, 128, DrawSelectionBox);
    catalog.Add(gui + "GUI_KeyCap_End.png", 16, 54, DrawKeyCapEnd);
    catalog.Add(gui + "GUI_KeyCap_Middle.png", 4, 54, DrawKeyCapMiddle);
    catalog.Add(gui + "MainMenu_Cross.png", 64, 64, DrawMapCross);
    catalog.Add(gui + "MainMenu_Dot.png", 64, 64, DrawMapDot);
}
