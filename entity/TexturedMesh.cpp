#include "entity/TexturedMesh.h"

#include <string>

namespace
{
// Moves a texture offset on by one frame's scroll; past 1 it starts again at 0.
float ScrollOffset(float current, float scroll)
{
    const float next = current + scroll;
    return next > 1.0f ? 0.0f : next;
}
} // namespace

void TexturedMesh::Draw()
{
    if (mesh == nullptr)
    {
        return;
    }
    textureOffset.x = ScrollOffset(textureOffset.x, scrollX);
    textureOffset.y = ScrollOffset(textureOffset.y, scrollY);
    DrawQuad(transform, texture, textureOffset);
}

int TexturedMesh::GetType()
{
    return kGraphicsTypeTexturedMesh;
}

void TexturedMesh::SetTexture(const char* path, float newScrollX, float newScrollY, float newTileX,
                              float newTileY)
{
    scrollX = newScrollX;
    scrollY = newScrollY;
    tileX = newTileX;
    tileY = newTileY;
    file = path;
    texture = LoadTexture(file);
    RebuildMesh();
}

void TexturedMesh::SetTileX(float newTileX)
{
    tileX = newTileX;
    RebuildMesh();
}

void TexturedMesh::SetTileY(float newTileY)
{
    tileY = newTileY;
    RebuildMesh();
}

void TexturedMesh::RebuildMesh()
{
    // Let go of the old mesh first so that it is freed before the new one is built.
    ownedMesh.reset();
    ownedMesh = BuildSharedQuadMesh(tileX, tileY);
    mesh = ownedMesh.get();
    quadCorner = {tileX, tileY};
}
