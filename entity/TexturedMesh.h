#pragma once

#include "entity/Graphics.h"

#include <memory>
#include <string>

// A quad whose texture repeats tileX x tileY times and scrolls every drawn frame.
// It owns its mesh; copies share it.
class TexturedMesh : public Graphics
{
public:
    // Texture coordinate offset, advanced by the scroll every draw.
    NEVec2 textureOffset = {0.0f, 0.0f};
    // How many times the texture repeats across the quad.
    float tileX = 1.0f;
    float tileY = 1.0f;
    // Texture coordinate change per drawn frame.
    float scrollX = 0.0f;
    float scrollY = 0.0f;
    // The matrices of the last draw.
    QuadTransform transform;
    // Shared through the texture cache.
    NEGfxTexture* texture = nullptr;
    // Path the texture was loaded from.
    std::string file;

    // Called every frame the owner is drawn: scrolls the texture, then draws the quad.
    void Draw() override;
    // Called by the level exporter: exports as "TexturedMesh".
    int GetType() override;

    // Loads the texture at path and builds the tiled mesh.
    void SetTexture(const char* path, float newScrollX, float newScrollY, float newTileX,
                    float newTileY);
    // Rebuilds the mesh for a new horizontal repeat count.
    void SetTileX(float newTileX);
    // Rebuilds the mesh for a new vertical repeat count.
    void SetTileY(float newTileY);

private:
    // Keeps the tiled mesh alive while any copy of this component uses it.
    std::shared_ptr<NEGfxVertexList> ownedMesh;

    // Replaces the owned mesh with one for the current tiling.
    void RebuildMesh();
};
