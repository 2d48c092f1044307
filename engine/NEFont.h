#pragma once

#include "engine/NEExport.h"

// Fonts for text: the glyphs of character codes 32 to 127 of a system face, rasterised once at
// a pixel height, and drawn at world positions in screen-pixel sizes.

// A font made by NEGfxCreateFont; 0 is no font.
typedef unsigned int NEGfxFont;

// Creates a font from a face name at a pixel height (the height of the em square), bold and
// italic as asked. Face names of the game's reference fonts are mapped to installed look-alikes.
NE_API NEGfxFont NEGfxCreateFont(const char* face, int height, bool bold, bool italic);
// Releases a font; 0 or an already released font does nothing.
NE_API void NEGfxDestroyFont(NEGfxFont font);
// Draws up to 255 characters of text with its baseline starting at the world point (x, y), in
// exactly the given colour. The glyphs keep their pixel size whatever the zoom and screen scale.
NE_API void NEGfxPrint(NEGfxFont font, const char* text, int x, int y, float red, float green,
                       float blue);
// The family name of the installed face a font was made from ("" for no font).
NE_API const char* NEGfxFontFamily(NEGfxFont font);
