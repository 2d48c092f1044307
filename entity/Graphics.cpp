/*
 * Places drawable components in the engine's drawing space, draws them as scaled unit quads, and
 * holds the textures and the quad mesh they share. DrawQuad refreshes the world position, builds
 * the transform, and then either hands the quad to the engine's batch or sets the engine state and
 * draws the mesh directly. World points have y down from the top-left corner, while drawing points
 * have y up from the centre. Shared textures and the unit quad live until their free functions
 * run, after which pointers handed out earlier must not be used.
 */
#include "entity/Graphics.h"

#include "core/GameLog.h"
#include "core/WorldView.h"
#include "engine/NEGraphics.h"
#include "engine/NEMesh.h"
#include "engine/NEQuadBatch.h"
#include "engine/NETexture.h"

#include <cmath>
#include <map>

namespace
{
// Every vertex of the quads is opaque white; the tint colours them.
constexpr unsigned int kOpaqueWhite = 0xFFFFFFFFu;

// Textures by exact path, kept until the application exits.
std::map<std::string, NEGfxTexture*> textureCache;
// The quad every plain sprite draws, built on first use.
NEGfxVertexList* unitQuadMesh = nullptr;

// Two triangles covering -0.5..0.5, texture coordinates from (0, 0) at the top-left to
// (maxU, maxV) at the bottom-right.
NEGfxVertexList* BuildQuadMesh(float maxU, float maxV)
{
    NEGfxMeshStart();
    // The lower vertices get maxV because y points up here while the texture's v grows downward.
    NEGfxTriAdd(-0.5f, -0.5f, kOpaqueWhite, 0.0f, maxV, 0.5f, -0.5f, kOpaqueWhite, maxU, maxV,
                -0.5f, 0.5f, kOpaqueWhite, 0.0f, 0.0f);
    NEGfxTriAdd(0.5f, -0.5f, kOpaqueWhite, maxU, maxV, 0.5f, 0.5f, kOpaqueWhite, maxU, 0.0f, -0.5f,
                0.5f, kOpaqueWhite, 0.0f, 0.0f);
    return NEGfxMeshEnd();
}
} // namespace

Graphics::~Graphics() = default;

void Graphics::Draw() {}

void Graphics::Update() {}

bool Graphics::StepsEachFrame() const
{
    return false;
}

int Graphics::GetType()
{
    return kGraphicsTypeOther;
}

void Graphics::Free() {}

void Graphics::UpdateWorldPosition()
{
    worldPosition = offset;
    if (ownerPosition != nullptr)
    {
        worldPosition.x += ownerPosition->x;
        worldPosition.y += ownerPosition->y;
    }
}

NEVec2 Graphics::Zoom() const
{
    if (ignoreZoom)
    {
        return {1.0f, 1.0f};
    }
    return {WorldZoomX(), WorldZoomY()};
}

void Graphics::Reach(NEVec2& centre, NEVec2& halfExtents) const
{
    // Worked out afresh because worldPosition is only as recent as the last update, and the owner
    // may have moved since.
    centre = offset;
    if (ownerPosition != nullptr)
    {
        centre.x += ownerPosition->x;
        centre.y += ownerPosition->y;
    }
    // Half the diagonal covers the quad at any angle. A 30 by 40 graphic reaches 15 and 20
    // unturned, but 25 both ways once rotated.
    const float halfDiagonal = 0.5f * std::hypot(width, height);
    const bool turned = angle != 0.0f;
    halfExtents.x = turned ? halfDiagonal : 0.5f * std::fabs(width);
    halfExtents.y = turned ? halfDiagonal : 0.5f * std::fabs(height);
}

NEVec2 Graphics::WorldToDrawing(float x, float y) const
{
    const NEVec2 zoom = Zoom();
    // The centre is subtracted before zooming, so the middle of the view stays put. At zoom 2 the
    // point (840, 260) becomes (400, 200).
    return {(x - kHalfWindowWidth) * zoom.x, (kHalfWindowHeight - y) * zoom.y};
}

void Graphics::BuildTransform(QuadTransform& quad, float scaleX, float scaleY, float radians,
                              float x, float y) const
{
    NEMtx33Scale(&quad.scale, scaleX, scaleY);
    NEMtx33Rot(&quad.rotation, radians);
    NEMtx33Trans(&quad.translation, x, y);
    // Scale applies first, then rotation, then the move. Scaling after the rotation would skew a
    // quad that is not square, and moving first would swing it around the view centre.
    NEMtx33Concat(&quad.matrix, &quad.rotation, &quad.scale);
    NEMtx33Concat(&quad.matrix, &quad.translation, &quad.matrix);
    // The zoom scales the whole placement: size and distance from the view centre.
    const NEVec2 zoom = Zoom();
    // This row produces the final x, translation included. An unrotated quad 40 wide at x 200
    // becomes 60 wide at x 300 with a zoom of 1.5.
    for (float& element : quad.matrix.m[0])
    {
        element *= zoom.x;
    }
    for (float& element : quad.matrix.m[1])
    {
        element *= zoom.y;
    }
}

void Graphics::DrawQuad(QuadTransform& quad, NEGfxTexture* texture, const NEVec2& textureOffset)
{
    if (mesh == nullptr)
    {
        return;
    }
    // Must come before BuildTransform, which is given worldPosition and would otherwise place the
    // quad where the owner was earlier.
    UpdateWorldPosition();
    BuildTransform(quad, width, height, angle, worldPosition.x - kHalfWindowWidth,
                   kHalfWindowHeight - worldPosition.y);
    // Both modes are set before the paths split, because BatchQuad is not given them.
    NEGfxSetBlendMode(blendMode);
    NEGfxSetRenderMode(renderMode);
    if (renderMode == NE_GFX_RENDER_TEXTURE && texture != nullptr)
    {
        BatchQuad(quad.matrix, texture, textureOffset, tint, 1.0f);
        return;
    }
    // Quads without a texture or in another render mode are drawn one by one from the mesh itself.
    NEGfxSetTransform(&quad.matrix);
    NEGfxSetTintColor(tint.r, tint.g, tint.b, tint.a);
    NEGfxTextureSet(texture, textureOffset.x, textureOffset.y);
    NEGfxSetTransparency(1.0f);
    NEGfxMeshDraw(mesh, NE_GFX_TRIANGLES);
}

void Graphics::BatchQuad(const NEMtx33& matrix, const NEGfxTexture* texture,
                         const NEVec2& textureOffset, const Color& quadTint,
                         float transparency) const
{
    NEGfxTexturedQuad drawn;
    drawn.transform = matrix;
    // The batch is given texture corners instead of the mesh, so quadCorner must match the mesh's
    // own coordinates or the two paths would show different parts of the texture.
    drawn.maxU = quadCorner.x;
    drawn.maxV = quadCorner.y;
    drawn.offsetU = textureOffset.x;
    drawn.offsetV = textureOffset.y;
    drawn.tint[0] = quadTint.r;
    drawn.tint[1] = quadTint.g;
    drawn.tint[2] = quadTint.b;
    drawn.tint[3] = quadTint.a;
    drawn.transparency = transparency;
    NEGfxQuadDraw(texture, drawn);
}

NEGfxTexture* LoadTexture(const std::string& path)
{
    auto cached = textureCache.find(path);
    if (cached != textureCache.end())
    {
        return cached->second;
    }
    NEGfxTexture* texture = NEGfxTextureLoad(path.c_str());
    if (texture == nullptr)
    {
        // A refused path is not cached, so asking for it again goes back to the engine.
        return nullptr;
    }
    // A missing image is still cached and returned, so its error is logged once and not at every
    // request.
    if (texture->missing)
    {
        GameLogError("Cannot load image " + path);
    }
    textureCache[path] = texture;
    return texture;
}

void FreeAllTextures()
{
    for (auto& [path, texture] : textureCache)
    {
        NEGfxTextureUnload(texture);
    }
    // Emptied so that a later LoadTexture loads again and does not return an unloaded texture.
    textureCache.clear();
}

NEGfxVertexList* GetUnitQuadMesh()
{
    if (unitQuadMesh == nullptr)
    {
        unitQuadMesh = BuildQuadMesh(1.0f, 1.0f);
    }
    return unitQuadMesh;
}

void FreeUnitQuadMesh()
{
    if (unitQuadMesh != nullptr)
    {
        NEGfxMeshFree(unitQuadMesh);
        // Reset so that the next GetUnitQuadMesh builds a new quad and a second call here does
        // nothing.
        unitQuadMesh = nullptr;
    }
}

std::shared_ptr<NEGfxVertexList> BuildSharedQuadMesh(float maxU, float maxV)
{
    // The mesh is released through NEGfxMeshFree, not delete. Graphics::mesh is a plain pointer,
    // so a holder must keep the shared one for as long as the component draws.
    return std::shared_ptr<NEGfxVertexList>(BuildQuadMesh(maxU, maxV), NEGfxMeshFree);
}
