#pragma once

#include "content/images/Paint.h"

// A painted head-and-shoulders portrait in a round medallion, three-quarter view facing
// right (the party's side faces the enemies on the right; enemies are mirrored). One
// parametric figure covers the whole crew and the human foes.

enum class Headwear
{
    None,
    Tricorn,
    Bandana,
    Headscarf,
    Hood,
    SkullHat
};

enum class HairStyle
{
    Bald,
    Short,
    Ponytail,
    Long
};

// The three ranks of a party member, and how grand a foe looks.
enum class Rank
{
    Deckhand,
    Veteran,
    Legend
};

struct BustLook
{
    Rgba backdrop = Palette::SeaTeal;
    Rgba skin = Palette::SkinTan;
    Rgba hair = Palette::Ink;
    HairStyle hairStyle = HairStyle::Short;
    Rgba coat = Palette::Navy;
    Rgba shirt = Palette::Sail;
    Rgba sash = Palette::PirateRed;
    Headwear headwear = Headwear::None;
    Rgba hat = Palette::Ink;
    Rgba hatTrim = Palette::Gold;
    Rgba eyes = Palette::Ink;
    bool beard = false;
    bool eyepatch = false;
    bool scar = false;
    bool glowingEyes = false;
    bool spectacles = false;
    bool burly = false;
    Rank rank = Rank::Deckhand;
};

// Draws the portrait into a square of the given size.
void DrawBust(cairo_t* cr, double size, const BustLook& look);

// Draws the round medallion frame and backdrop behind any portrait subject; the subject is
// then drawn clipped to the disc by the caller between BeginMedallion and EndMedallion.
void BeginMedallion(cairo_t* cr, double size, const Rgba& backdrop, Rank rank);

// Closes the medallion: removes the clip and draws the rim for the rank.
void EndMedallion(cairo_t* cr, double size, Rank rank);
