/*
 * Draws a cached texture on the shared unit square; a null path in SetTexture keeps the earlier
 * texture and file.
 */
#include "entity/Sprite.h"

void Sprite::Draw()
{
    DrawQuad(transform, texture, textureOffset);
}

int Sprite::GetType()
{
    return kGraphicsTypeSprite;
}

void Sprite::SetTexture(const char* path)
{
    if (path != nullptr)
    {
        file = path;
        texture = LoadTexture(file);
    }
    mesh = GetUnitQuadMesh();
}
