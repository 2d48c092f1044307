#pragma once

#include "entity/Sprite.h"

#include <array>

// The ring drawn around the button that has the keyboard focus: a brass band with a dark rim
// and a soft glow, just outside the button's plate. It is put together from four corner
// pieces and four stretched edge pieces drawn at their images' own size and mirrored, never
// turned, for the other sides, so that the band is equally thick and crisp around buttons of
// every size and at every screen scale.
class FocusRing
{
public:
    // Called by the focus's owner before the button is drawn: the ring around a rectangle
    // given by its top-left corner and size in world pixels. The images load at the first
    // draw.
    void Draw(float left, float top, float width, float height);

private:
    // Loads the images into the eight pieces and mirrors each to its side.
    void SetUp();

    // Top-left, top-right, bottom-right, bottom-left.
    std::array<Sprite, 4> corners;
    // Top, right, bottom, left.
    std::array<Sprite, 4> edges;
    bool ready = false;
};
