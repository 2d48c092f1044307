#pragma once

#include "engine/NEExport.h"

// GPU textures made from image files or from pixels in memory. Texture coordinate (0, 0) is
// the image's top-left corner and v grows downward.

// Characters a texture's path may hold, terminator included.
inline constexpr int NE_GFX_TEXTURE_PATH_SIZE = 256;

// Sampling filters of NEGfxSetTextureMode.
enum NEGfxTextureMode
{
    NE_GFX_TEXTURE_NEAREST = 0,
    NE_GFX_TEXTURE_LINEAR = 1,
};

// Most boxes of a texture's opaque areas it keeps.
inline constexpr int NE_GFX_OPAQUE_AREAS = 16;

// A box of texture coordinates: (u0, v0) its top-left corner, (u1, v1) its bottom-right.
struct NEGfxTextureBox
{
    float u0;
    float v0;
    float u1;
    float v1;
};

// A texture: the slot holding its GPU texture name, the path it was loaded from, whether that
// image could not be read or decoded (the texture then draws fully transparent), whether
// every one of its texels is fully opaque (it then hides what lies under it, blended or not),
// and the largest boxes of it that hide what lies under them (the whole texture when opaque).
struct NEGfxTexture
{
    unsigned int* textureName;
    char path[NE_GFX_TEXTURE_PATH_SIZE];
    bool missing;
    bool opaque;
    NEGfxTextureBox opaqueAreas[NE_GFX_OPAQUE_AREAS];
    int opaqueAreaCount;
};

// Loads a PNG file into a new texture. Null for a path of 256 characters or more. A file that
// cannot be read or decoded is reported on standard error and gives a fully transparent texture.
NE_API NEGfxTexture* NEGfxTextureLoad(const char* path);
// Makes a new texture from tightly packed 8-bit RGBA rows, top row first; its path is empty.
NE_API NEGfxTexture* NEGfxTextureLoadFromMemory(const unsigned char* pixels, int width, int height);
// Deletes the GPU texture and the record; a null texture does nothing.
NE_API void NEGfxTextureUnload(NEGfxTexture* texture);
// Binds a texture for the texture program with a coordinate offset (each component above 1 is
// brought down to at most 1); null unbinds.
NE_API void NEGfxTextureSet(const NEGfxTexture* texture, float offsetU, float offsetV);
// Sampling of the bound texture (NEGfxTextureMode); other values are refused with a message.
NE_API void NEGfxSetTextureMode(int mode);
// Gives a texture record a fresh texture-name slot holding 0.
NE_API void NEGfxTextureInitialize(NEGfxTexture* texture);
// Saving textures is not supported; says so when given a texture and a file name.
NE_API void NEGfxSaveTextureToFile(const NEGfxTexture* texture, const char* fileName);
