/*
 * Turns image files or RGBA pixels in memory into OpenGL textures and sets them up for drawing.
 * Both loaders create a record, then either fill it from the pixels or give it a single
 * transparent pixel, so a failed image still yields a texture that can be bound. Binding comes
 * before choosing a filter, because the filter goes to whichever texture is bound. Changing a
 * filter or unloading a texture first flushes the quads still waiting.
 */
#include "engine/NETexture.h"

#include "engine/NEGraphics.h"
#include "engine/NEGraphicsInternal.h"
#include "engine/NEImage.h"
#include "engine/NEOpaqueAreas.h"
#include "engine/NEQuadBatch.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{

// What a texture holds when its image could not be read: one fully transparent pixel.
constexpr unsigned char kTransparentPixel[4] = {0, 0, 0, 0};

GLuint Upload(const unsigned char* pixels, int width, int height)
{
    GLuint name = 0;
    // The binding is put back at the end, so loading a texture between NEGfxTextureSet and a draw
    // leaves the caller's texture bound.
    GLuint previous = NEGfxBoundTexture();
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // OpenGL's default minifying filter reads mipmaps, and only level 0 is uploaded here; without
    // this the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Rows are tightly packed, whatever the width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, previous);
    return name;
}

bool AllOpaque(const unsigned char* pixels, int width, int height)
{
    constexpr int kChannels = 4;
    constexpr int kAlpha = 3;
    constexpr unsigned char kOpaqueAlpha = 255;
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels;
    // Steps from alpha byte to alpha byte: a 2x1 image has 8 bytes, and bytes 3 and 7 are tested.
    for (size_t i = kAlpha; i < size; i += kChannels)
    {
        if (pixels[i] != kOpaqueAlpha)
        {
            return false;
        }
    }
    return true;
}

NEGfxTexture* NewRecord(const char* path)
{
    // The braces zero the record, so the copied path always ends in a terminator, and the texture
    // counts as neither missing nor opaque until told otherwise.
    auto* texture = new NEGfxTexture{};
    NEGfxTextureInitialize(texture);
    std::strncpy(texture->path, path, NE_GFX_TEXTURE_PATH_SIZE - 1);
    return texture;
}

// Gives the texture its pixels and what of it is opaque.
void Fill(NEGfxTexture* texture, const unsigned char* pixels, int width, int height)
{
    *texture->textureName = Upload(pixels, width, height);
    // The record keeps no copy of the pixels, so their opacity is measured now.
    texture->opaque = AllOpaque(pixels, width, height);
    texture->opaqueAreaCount =
        NEGfxFindOpaqueAreas(pixels, width, height, texture->opaqueAreas, NE_GFX_OPAQUE_AREAS);
}

// Offsets above 1 come down in whole steps to at most 1; smaller ones stay as they are.
// The steps are taken at once, so that even a huge offset costs no time.
float ReduceOffset(float offset)
{
    if (offset > 1.0f)
    {
        // 2.5 loses ceil(1.5) = 2 and becomes 0.5; 3.0 loses 2 and becomes 1.0, not 0.
        offset -= std::ceil(offset - 1.0f);
    }
    return offset;
}

} // namespace

NEGfxTexture* NEGfxTextureLoad(const char* path)
{
    if (path == nullptr || std::strlen(path) >= NE_GFX_TEXTURE_PATH_SIZE)
    {
        return nullptr;
    }
    NEGfxTexture* texture = NewRecord(path);
    NEImage image;
    std::string error;
    if (NEImageLoad(path, &image, &error))
    {
        Fill(texture, image.pixels.data(), image.width, image.height);
    }
    else
    {
        std::fprintf(stderr, "NEGfxTextureLoad: cannot load image \"%s\": %s\n", path,
                     error.c_str());
        *texture->textureName = Upload(kTransparentPixel, 1, 1);
        // The opaque flag and area count stay zero, so this texture is never taken to hide what
        // lies under it.
        texture->missing = true;
    }
    return texture;
}

NEGfxTexture* NEGfxTextureLoadFromMemory(const unsigned char* pixels, int width, int height)
{
    NEGfxTexture* texture = NewRecord("");
    if (pixels == nullptr || width <= 0 || height <= 0)
    {
        *texture->textureName = Upload(kTransparentPixel, 1, 1);
    }
    else
    {
        Fill(texture, pixels, width, height);
    }
    return texture;
}

void NEGfxTextureUnload(NEGfxTexture* texture)
{
    if (texture == nullptr)
    {
        return;
    }
    // Quads still waiting to be drawn may use it.
    NEGfxFlush();
    // OpenGL may hand a deleted name out again, so it must not stay bound.
    if (NEGfxBoundTexture() == *texture->textureName)
    {
        NEGfxBindTexture(0);
    }
    glDeleteTextures(1, texture->textureName);
    // The name slot is its own allocation, read by the delete call above and reachable only
    // through the record, hence this order.
    delete texture->textureName;
    delete texture;
}

void NEGfxTextureSet(const NEGfxTexture* texture, float offsetU, float offsetV)
{
    if (texture == nullptr)
    {
        NEGfxBindTexture(0);
        return;
    }
    NEGfxBindTexture(*texture->textureName);
    NEGfxUploadSampler(0);
    NE_GFX_CHECK_ERRORS();
    NEGfxUploadTextureOffset(ReduceOffset(offsetU), ReduceOffset(offsetV));
    NE_GFX_CHECK_ERRORS();
}

// The filter belongs to the bound texture and stays with it across later binds; other textures
// keep theirs. An unsupported mode returns before anything is flushed or changed.
void NEGfxSetTextureMode(int mode)
{
    GLint filter = GL_NEAREST;
    switch (mode)
    {
    case NE_GFX_TEXTURE_NEAREST:
        filter = GL_NEAREST;
        break;
    case NE_GFX_TEXTURE_LINEAR:
        filter = GL_LINEAR;
        break;
    default:
        std::printf("Unsupported texture mode!\n");
        return;
    }
    // Quads waiting to be drawn keep the filter they were given.
    NEGfxFlush();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Call it once per record: it replaces the pointer without freeing an earlier slot.
void NEGfxTextureInitialize(NEGfxTexture* texture)
{
    texture->textureName = new unsigned int{0};
}

void NEGfxSaveTextureToFile(const NEGfxTexture* texture, const char* fileName)
{
    if (texture != nullptr && fileName != nullptr)
    {
        std::printf("NEGfxSaveTextureToFile not supported in the OpenGL version of the Nimbo "
                    "Engine!\n");
    }
}
