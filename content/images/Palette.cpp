/*
 * Derives colours by plain arithmetic, without clamping; Shade and Tint give Mix a target with the
 * input's own opacity, so the opacity stays unchanged.
 */
#include "content/images/Palette.h"

Rgba Mix(const Rgba& a, const Rgba& b, double t)
{
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
}

Rgba Shade(const Rgba& color, double t)
{
    return Mix(color, Rgba{0.0, 0.0, 0.0, color.a}, t);
}

Rgba Tint(const Rgba& color, double t)
{
    return Mix(color, Rgba{1.0, 1.0, 1.0, color.a}, t);
}

Rgba WithAlpha(const Rgba& color, double alpha)
{
    return Rgba{color.r, color.g, color.b, alpha};
}
