#pragma once

struct NEGfxTextureBox;

// The boxes of an image that hide whatever is drawn under them: every texel inside a box and
// every texel next to one is fully opaque, so that even filtered sampling inside the box gives
// opaque pixels. An image opaque throughout is one box over all of it.

// Writes at most maxBoxes boxes of tightly packed 8-bit RGBA rows (top row first) to boxes,
// the largest first, and returns how many it wrote.
int NEGfxFindOpaqueAreas(const unsigned char* rgba, int width, int height, NEGfxTextureBox* boxes,
                         int maxBoxes);
