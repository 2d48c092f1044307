#pragma once

#include "engine/NEUncovered.h"

// How the drawing space of the camera in effect lands on window pixels, and boxes carried over
// onto them, for keeping draws to the pixels they reach.

// The drawing space on window pixels: x and y each scaled and moved on their own, and the
// viewport's window pixels, outside which nothing is drawn.
struct NEGfxWindowMap
{
    float scaleX = 1.0f;
    float moveX = 0.0f;
    float scaleY = 1.0f;
    float moveY = 0.0f;
    NEGfxBox view = {};
};

// The window's map under the camera and viewport in effect; false when the camera turns or
// leans the drawing space, which leaves boxes no longer boxes on the window.
bool NEGfxMapToWindow(NEGfxWindowMap& map);
// A box of the drawing space on the window.
NEGfxBox NEGfxOnWindow(const NEGfxBox& box, const NEGfxWindowMap& map);
// The window pixels a box may touch, in whole pixels.
NEGfxBox NEGfxPixelsTouched(const NEGfxBox& box);
// The window pixels whose centres lie inside a box, in whole pixels (empty boxes may come out
// inside out).
NEGfxBox NEGfxPixelsInside(const NEGfxBox& box);
// The part of a box inside another (inside out when they do not meet).
NEGfxBox NEGfxBoxWithin(const NEGfxBox& box, const NEGfxBox& bounds);
// A box's area; none for an empty or inside-out box.
float NEGfxBoxArea(const NEGfxBox& box);
