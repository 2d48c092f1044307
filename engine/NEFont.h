#pragma once

#include "engine/NEExport.h"

// Fonts for text: the glyphs of character codes 32 to 127 of a system face at a pixel height
// of the reference window, rasterised at that height times the current screen scale so that
// text grows with the art around it and stays sharp. A font whose scale is out of date is
// rasterised again when it is next drawn or measured (after a fullscreen toggle).

// A font made by NEGfxCreateFont; 0 is no font.
typedef unsigned int NEGfxFont;

// Creates a font from a face name at a pixel height (the height of the em square), bold and
// italic as asked. Face names of the game's reference fonts are mapped to installed look-alikes.
NE_API NEGfxFont NEGfxCreateFont(const char* face, int height, bool bold, bool italic);
// Releases a font; 0 or an already released font does nothing.
NE_API void NEGfxDestroyFont(NEGfxFont font);
// Draws up to 255 characters of text with its baseline starting at the world point (x, y), in
// exactly the given colour. The glyphs follow the screen scale, not the camera zoom.
NE_API void NEGfxPrint(NEGfxFont font, const char* text, int x, int y, float red, float green,
                       float blue);
// The family name of the installed face a font was made from ("" for no font).
NE_API const char* NEGfxFontFamily(NEGfxFont font);

// Where a line of text puts its ink, in reference-window pixels, measured from the pen's
// start on the baseline with y growing upward: the ink spans inkLeft..inkRight across and
// inkBottom..inkTop up (a descender makes inkBottom negative). advance is where the pen ends.
// A line without ink (empty, or only spaces) has its ink box at 0.
struct NEGfxTextExtent
{
    float advance = 0.0f;
    float inkLeft = 0.0f;
    float inkRight = 0.0f;
    float inkBottom = 0.0f;
    float inkTop = 0.0f;
};

// Measures up to 255 characters of text as NEGfxPrint lays them out at the current screen
// scale; no font or no text measures as empty.
NE_API NEGfxTextExtent NEGfxMeasureText(NEGfxFont font, const char* text);
// True when neither the face a font was asked for nor one of its installed look-alikes was
// found, so that fontconfig's nearest face stands in for it.
NE_API bool NEGfxFontIsSubstitute(NEGfxFont font);
