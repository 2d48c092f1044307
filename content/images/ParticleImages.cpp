// Particle images: small, soft-edged and mostly pale, since the emitters colour and fade
// them. Water effects are white and foam; combat effects carry their own colours.

#include "content/images/ImageFamilies.h"
#include "content/images/Paint.h"

#include <cmath>

namespace
{
// A wide glow with a small lit ball on top: for w = 32 the glow reaches 16 from the centre and the
// ball 7.04. The highlight sits about 3.6 off centre, inside the ball, so the gradient covers all
// of it.
void DrawDroplet(cairo_t* cr, double w, double h)
{
    Glow(cr, w / 2, h / 2, w / 2, Rgba{0.85, 0.97, 1.0, 0.9});
    cairo_arc(cr, w / 2, h / 2, w * 0.22, 0, 2 * Pi);
    SetRadialFocus(cr, w * 0.42, h * 0.42, w / 2, h / 2, w * 0.22,
                   {{0.0, Rgba{1, 1, 1, 1}}, {1.0, Rgba{0.8, 0.95, 1.0, 0.85}}});
    cairo_fill(cr);
}

// A curved crest of foam, bowed toward +x so that it trails behind a moving ship.
void DrawWaveCrest(cairo_t* cr, double w, double h)
{
    for (int pass = 0; pass < 3; ++pass)
    {
        // Widest and faintest comes first, so the narrow bright core lands on top. The curve is
        // built again in each pass because cairo_stroke clears it.
        const double widths[] = {w * 0.28, w * 0.17, w * 0.08};
        const double alphas[] = {0.18, 0.45, 0.95};
        cairo_move_to(cr, w * 0.3, h * 0.12);
        cairo_curve_to(cr, w * 0.78, h * 0.3, w * 0.78, h * 0.7, w * 0.3, h * 0.88);
        SetColor(cr, Rgba{1, 1, 1, alphas[pass]});
        cairo_set_line_width(cr, widths[pass]);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// A soft horizontal glint of light on a swell.
void DrawSwellGlint(cairo_t* cr, double w, double h, int streaks)
{
    for (int i = 0; i < streaks; ++i)
    {
        // One streak sits at half height; two sit at 0.36 h and 0.64 h, the second shorter and
        // shifted right.
        const double y = h * (streaks == 1 ? 0.5 : 0.36 + 0.28 * i);
        const double len = w * (i == 0 ? 0.42 : 0.3);
        const double cx = w * (i == 0 ? 0.5 : 0.58);
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        // Flattens circle and fade together: for w = 64 the first streak reaches 26.88 sideways
        // and about 4.3 up and down.
        cairo_scale(cr, 1.0, 0.16);
        SetRadial(
            cr, 0, 0, 0, len,
            {{0.0, Rgba{1, 1, 1, 0.95}}, {0.5, Rgba{0.9, 1, 1, 0.45}}, {1.0, Rgba{0.9, 1, 1, 0}}});
        cairo_arc(cr, 0, 0, len, 0, 2 * Pi);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void DrawWoodChip(cairo_t* cr, double w, double h)
{
    cairo_move_to(cr, w * 0.12, h * 0.55);
    cairo_line_to(cr, w * 0.4, h * 0.3);
    cairo_line_to(cr, w * 0.9, h * 0.36);
    cairo_line_to(cr, w * 0.7, h * 0.62);
    cairo_line_to(cr, w * 0.3, h * 0.72);
    cairo_close_path(cr);
    // The gradient runs from the highest corner to the lowest, 0.3 h to 0.72 h, so the chip shows
    // both end colours.
    SetLinear(cr, 0, h * 0.3, 0, h * 0.72, {{0.0, Palette::WoodLight}, {1.0, Palette::WoodDark}});
    FillKeep(cr);
    // Needs the path kept by FillKeep, then clears it, so the grain line below starts afresh. Both
    // line widths are fixed and do not grow with w.
    StrokeInk(cr, 1.5);
    cairo_move_to(cr, w * 0.3, h * 0.5);
    cairo_line_to(cr, w * 0.72, h * 0.46);
    SetColor(cr, WithAlpha(Palette::Ink, 0.6));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void DrawCasterOrb(cairo_t* cr, double w, double h)
{
    Glow(cr, w / 2, h / 2, w / 2, Rgba{1.0, 0.85, 0.45, 0.75});
    // The eighth of a turn points the four rays at the image corners; the last glow covers the
    // place where they meet.
    Star(cr, w / 2, h / 2, w * 0.46, w * 0.08, 4, Pi / 4);
    SetColor(cr, Rgba{1.0, 0.95, 0.75, 0.55});
    cairo_fill(cr);
    Glow(cr, w / 2, h / 2, w * 0.22, Rgba{1, 1, 0.92, 1});
}

void DrawSlash(cairo_t* cr, double w, double h)
{
    // A steel-blue crescent of a blade's swing.
    cairo_move_to(cr, w * 0.12, h * 0.85);
    cairo_curve_to(cr, w * 0.25, h * 0.3, w * 0.6, h * 0.1, w * 0.92, h * 0.12);
    // Returns to the start along a curve nearer the straight line between the ends, which leaves a
    // blade that is pointed at both ends.
    cairo_curve_to(cr, w * 0.6, h * 0.22, w * 0.35, h * 0.45, w * 0.12, h * 0.85);
    cairo_close_path(cr);
    SetLinear(cr, w * 0.1, h * 0.9, w * 0.9, h * 0.1,
              {{0.0, Rgba{0.7, 0.85, 1.0, 0.0}},
               {0.5, Rgba{0.85, 0.95, 1.0, 0.9}},
               {1.0, Rgba{1, 1, 1, 1}}});
    cairo_fill(cr);
    Glow(cr, w * 0.55, h * 0.35, w * 0.35, Rgba{0.75, 0.9, 1.0, 0.3});
}

void DrawSnowflake(cairo_t* cr, double w, double h)
{
    Glow(cr, w / 2, h / 2, w / 2, WithAlpha(Palette::Frost, 0.5));
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    for (int i = 0; i < 6; ++i)
    {
        // Restoring undoes the arm's 60 degree turn but not the path, so the six arms gather in
        // one path and are stroked together.
        cairo_save(cr);
        cairo_rotate(cr, i * Pi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -w * 0.4);
        cairo_move_to(cr, 0, -w * 0.24);
        cairo_line_to(cr, -w * 0.09, -w * 0.32);
        cairo_move_to(cr, 0, -w * 0.24);
        cairo_line_to(cr, w * 0.09, -w * 0.32);
        cairo_restore(cr);
    }
    SetColor(cr, Rgba{0.2, 0.5, 0.8, 0.6});
    cairo_set_line_width(cr, w * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept and stroked again at half the width, which leaves a blue rim: for w = 64,
    // 2.24 over 4.48 shows 1.12 on each side.
    cairo_stroke_preserve(cr);
    SetColor(cr, Rgba{0.9, 0.98, 1.0, 1});
    cairo_set_line_width(cr, w * 0.035);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawStunStar(cairo_t* cr, double w, double h)
{
    Glow(cr, w / 2, h / 2, w / 2, Rgba{1.0, 0.9, 0.3, 0.55});
    Star(cr, w / 2, h / 2, w * 0.36, w * 0.16, 5, 0);
    // The gradient ends at the star's outer radius, so full gold is reached at the tips, with the
    // highlight up and to the left.
    SetRadialFocus(cr, w * 0.45, h * 0.4, w / 2, h / 2, w * 0.36,
                   {{0.0, Rgba{1, 1, 0.85, 1}}, {1.0, Palette::Gold}});
    FillKeep(cr);
    StrokeInk(cr, w * 0.03, Palette::GoldDark);
}

void DrawHealSparkle(cairo_t* cr, double w, double h)
{
    Glow(cr, w / 2, h / 2, w / 2, WithAlpha(Palette::Heal, 0.6));
    Star(cr, w / 2, h / 2, w * 0.45, w * 0.07, 4, 0);
    SetColor(cr, Rgba{0.9, 1.0, 0.85, 0.95});
    cairo_fill(cr);
    // Turned by an eighth of a full turn, the small star's rays fall between the long ones.
    Star(cr, w / 2, h / 2, w * 0.22, w * 0.05, 4, Pi / 4);
    SetColor(cr, Rgba{1, 1, 0.8, 0.8});
    cairo_fill(cr);
}

void DrawFireBurst(cairo_t* cr, double w, double h)
{
    Glow(cr, w / 2, h / 2, w / 2, Rgba{1.0, 0.45, 0.1, 0.7});
    Star(cr, w / 2, h / 2, w * 0.44, w * 0.2, 8, 0.2);
    // Ember is reached at 0.22 w, just outside the notches at 0.2 w, so the rays fade from there
    // towards the tips.
    SetRadial(cr, w / 2, h / 2, 0, w * 0.44,
              {{0.0, Rgba{1, 1, 0.8, 1}}, {0.5, Palette::Ember}, {1.0, Rgba{0.8, 0.2, 0.05, 0.4}}});
    cairo_fill(cr);
}

void DrawHitSpark(cairo_t* cr, double w, double h)
{
    Glow(cr, w / 2, h / 2, w / 2, Rgba{1.0, 0.35, 0.2, 0.6});
    // The tips end at 0.46 w, inside the glow's 0.5 w: 14.72 against 16 for w = 32.
    Star(cr, w / 2, h / 2, w * 0.46, w * 0.12, 6, 0.3);
    SetColor(cr, Rgba{1.0, 0.9, 0.75, 1});
    cairo_fill(cr);
}
} // namespace

void AddParticleImages(ImageCatalog& catalog)
{
    // The closing slash is needed because the file names are appended directly.
    const std::string dir = "assets/graphics/sprites/particles/";
    catalog.Add(dir + "Particle_Water_Spherical.png", 32, 32, DrawDroplet);
    catalog.Add(dir + "Particle_Water_Wave.png", 64, 64, DrawWaveCrest);
    // DrawSwellGlint takes a streak count besides the context and size, so a lambda supplies it.
    catalog.Add(dir + "Particle_Water_Wave2.png", 64, 64,
                [](cairo_t* cr, double w, double h) { DrawSwellGlint(cr, w, h, 1); });
    catalog.Add(dir + "Particle_Water_Wave3.png", 64, 64,
                [](cairo_t* cr, double w, double h) { DrawSwellGlint(cr, w, h, 2); });
    catalog.Add(dir + "Particle_Wood.png", 32, 32, DrawWoodChip);
    catalog.Add(dir + "Particle_Combat_CasterSfx.png", 64, 64, DrawCasterOrb);
    catalog.Add(dir + "Particle_Combat_Sfx1.png", 64, 64, DrawSlash);
    catalog.Add(dir + "Particle_Combat_Sfx2.png", 64, 64, DrawSnowflake);
    catalog.Add(dir + "Particle_Combat_Sfx3.png", 64, 64, DrawStunStar);
    catalog.Add(dir + "Particle_Combat_Sfx4.png", 64, 64, DrawHealSparkle);
    catalog.Add(dir + "Particle_Combat_Sfx5.png", 64, 64, DrawFireBurst);
    catalog.Add(dir + "Particle_Combat_Sfx6.png", 32, 32, DrawHitSpark);
}
