#pragma once

#include "engine/NEExport.h"
#include "engine/NEMtx33.h"

struct NEGfxTexture;

// Textured quads drawn together. Quads that follow each other with the same texture, blend
// mode and blend colour wait in one vertex buffer and reach the renderer in one draw call, at
// the next draw of another kind, mode change or the frame's end; the order of drawing is kept.
// Each quad draws the pixels the texture program would give it: its texel mixed with the blend
// colour by the colour's fourth component, times the tint, opacity times the transparency.
// Quads of fully opaque textures at full opacity are drawn without blending, which gives the
// same pixels for less work, and through a program that only samples the texture when nothing
// colours them.

// One quad: the unit square (-0.5 to 0.5 on both axes) placed in the drawing space by transform,
// with texture coordinates from (0, 0) at its top-left corner to (maxU, maxV) at its
// bottom-right, moved by the offset (as NEGfxTextureSet brings it into range).
struct NEGfxTexturedQuad
{
    NEMtx33 transform;
    float maxU = 1.0f;
    float maxV = 1.0f;
    float offsetU = 0.0f;
    float offsetV = 0.0f;
    float tint[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float transparency = 1.0f;
};

// Draws a quad of the texture under the current blend mode and the texture program's blend
// colour; selects the texture program. A null texture draws nothing.
NE_API void NEGfxQuadDraw(const NEGfxTexture* texture, const NEGfxTexturedQuad& quad);
// Draws the quads that wait to be drawn together. Every other kind of draw, mode change and the
// frame's end does this first; call it before reading the frame's pixels back.
NE_API void NEGfxFlush();
