#pragma once

// The shared colours of the game's art. Every image picks its colours from here so that the
// sea, the islands, the crew and the interface read as one painted world.

struct Rgba
{
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
};

// Builds a colour from a 0xRRGGBB value and an opacity.
constexpr Rgba Hex(unsigned rgb, double alpha = 1.0)
{
    return Rgba{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
}

// Blends two colours: t = 0 gives a, t = 1 gives b (opacity blends too).
Rgba Mix(const Rgba& a, const Rgba& b, double t);

// The colour darkened toward black by the fraction t.
Rgba Shade(const Rgba& color, double t);

// The colour lightened toward white by the fraction t.
Rgba Tint(const Rgba& color, double t);

// The colour with a new opacity.
Rgba WithAlpha(const Rgba& color, double alpha);

namespace Palette
{
// Outlines and deep shadows: a warm ink rather than black.
constexpr Rgba Ink = Hex(0x2A1E1A);
constexpr Rgba InkSoft = Hex(0x4A3A32);

// Sea, from the open deep to the surf.
constexpr Rgba SeaAbyss = Hex(0x0B2E4A);
constexpr Rgba SeaDeep = Hex(0x135A7A);
constexpr Rgba SeaMid = Hex(0x1E8294);
constexpr Rgba SeaTeal = Hex(0x2FA3A3);
constexpr Rgba SeaShallow = Hex(0x5CC9B8);
constexpr Rgba SeaLagoon = Hex(0x8FE0CB);
constexpr Rgba Foam = Hex(0xEAF8F2);

// Sky.
constexpr Rgba SkyHigh = Hex(0x3E7CB8);
constexpr Rgba SkyLow = Hex(0xA8D8E8);
constexpr Rgba Dusk = Hex(0xF0A35E);
constexpr Rgba DuskRose = Hex(0xD9697A);
constexpr Rgba Night = Hex(0x1A2440);
constexpr Rgba StormCloud = Hex(0x3B4256);
constexpr Rgba Cloud = Hex(0xFFF4E6);

// Sand and earth.
constexpr Rgba SandLight = Hex(0xF6E3B4);
constexpr Rgba Sand = Hex(0xE8C98A);
constexpr Rgba SandDark = Hex(0xC9A263);
constexpr Rgba Dirt = Hex(0x9C7048);
constexpr Rgba DirtDark = Hex(0x6E4A2E);

// Greens.
constexpr Rgba GrassLight = Hex(0x9BD15A);
constexpr Rgba Grass = Hex(0x6BB043);
constexpr Rgba GrassDark = Hex(0x3F7F35);
constexpr Rgba Leaf = Hex(0x4E9A3A);
constexpr Rgba LeafDark = Hex(0x2C6430);
constexpr Rgba Kelp = Hex(0x5B7F2E);

// Wood.
constexpr Rgba WoodLight = Hex(0xC98E55);
constexpr Rgba Wood = Hex(0x9A6236);
constexpr Rgba WoodDark = Hex(0x63391E);
constexpr Rgba Bark = Hex(0x6B4A32);

// Stone.
constexpr Rgba StoneLight = Hex(0xB8B3A6);
constexpr Rgba Stone = Hex(0x8A867C);
constexpr Rgba StoneDark = Hex(0x5C5952);

// Cloth, metal and magic.
constexpr Rgba PirateRed = Hex(0xC23B32);
constexpr Rgba PirateRedDark = Hex(0x7E1F1E);
constexpr Rgba Crimson = Hex(0x9E1B2B);
constexpr Rgba Gold = Hex(0xF2C14E);
constexpr Rgba GoldDark = Hex(0xB07F22);
constexpr Rgba Sail = Hex(0xF3EAD3);
constexpr Rgba SailShade = Hex(0xD2C3A0);
constexpr Rgba Parchment = Hex(0xF1E2BE);
constexpr Rgba ParchmentDark = Hex(0xD7BF8C);
constexpr Rgba Iron = Hex(0x55606A);
constexpr Rgba Steel = Hex(0xC9D3DA);
constexpr Rgba Navy = Hex(0x24365E);
constexpr Rgba NavyDark = Hex(0x162240);
constexpr Rgba Violet = Hex(0x6A4C93);
constexpr Rgba Frost = Hex(0x9FE3FF);
constexpr Rgba Heal = Hex(0x7DF29A);
constexpr Rgba Ember = Hex(0xFF8A3C);
constexpr Rgba Carrot = Hex(0xF08A24);
constexpr Rgba White = Hex(0xFFFFFF);
constexpr Rgba Black = Hex(0x000000);

// Skin tones of the crew and their foes.
constexpr Rgba SkinFair = Hex(0xF2C9A5);
constexpr Rgba SkinTan = Hex(0xD9A273);
constexpr Rgba SkinBrown = Hex(0xA8714A);
constexpr Rgba SkinDeep = Hex(0x7A4E33);
constexpr Rgba SkinGreen = Hex(0x8DB36B);
} // namespace Palette
