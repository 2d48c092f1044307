#pragma once

#include "entity/Graphics.h"

#include <string>

// A textured quad: the shared unit square scaled to width x height, rotated and placed.
class Sprite : public Graphics
{
public:
    // Texture coordinate offset passed to the engine when drawing.
    NEVec2 textureOffset = {0.0f, 0.0f};
    // The matrices of the last draw.
    QuadTransform transform;
    // Shared through the texture cache; never freed by the sprite.
    NEGfxTexture* texture = nullptr;
    // Path the texture was loaded from.
    std::string file;

    // Called every frame the owner is drawn: the quad with the texture at textureOffset.
    void Draw() override;
    // Called by the level exporter: sprites export as "Sprite".
    int GetType() override;

    // Loads the texture at path through the cache when path is given, and uses the shared
    // unit square in every case.
    void SetTexture(const char* path);
};
