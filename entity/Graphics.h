#pragma once

#include "core/Color.h"
#include "engine/NEMtx33.h"
#include "engine/NEVec2.h"

#include <memory>
#include <string>

struct NEGfxVertexList;
struct NEGfxTexture;

// Codes returned by GetType; the level exporter writes the drawable type from them.
inline constexpr int kGraphicsTypeSprite = 0;
inline constexpr int kGraphicsTypeText = 3;
inline constexpr int kGraphicsTypeTexturedMesh = 4;
inline constexpr int kGraphicsTypeOther = 5;

// Half the reference window, used to move world pixels (y down, origin top-left) into the
// engine's centred, y-up drawing space.
inline constexpr float kHalfWindowWidth = 640.0f;
inline constexpr float kHalfWindowHeight = 360.0f;

// The matrices of a quad's last draw: scale, rotation and translation, and the final
// transform built from them (zoom included).
struct QuadTransform
{
    NEMtx33 scale;
    NEMtx33 rotation;
    NEMtx33 translation;
    NEMtx33 matrix;
};

// Base of every drawable component. A component attached to an entity reads the entity's
// position through ownerPosition every draw; a component held directly by a scene or widget
// uses its offset as its position.
class Graphics
{
public:
    // Position of the entity this component is attached to, or null.
    NEVec2* ownerPosition = nullptr;
    // Offset from the owner's position, or the absolute position without an owner.
    NEVec2 offset = {0.0f, 0.0f};
    // Drawn size in pixels; also used by the scene's view culling.
    float width = 0.0f;
    float height = 0.0f;
    // Rotation in radians, counter-clockwise on screen.
    float angle = 0.0f;
    // Engine render mode (0 none, 1 coloured, 2 textured).
    int renderMode = 2;
    // Engine blend mode (0 off, 1 by source opacity, 2 additive).
    int blendMode = 1;
    // Multiplied into the texture colour; fades lower the opacity.
    Color tint;
    // Interface elements ignore the world zoom; world graphics clear this.
    bool ignoreZoom = true;
    // When set, the scene draws the owner even outside the view.
    bool ignoreCulling = false;
    // Owner position plus offset, recomputed at the start of every draw.
    NEVec2 worldPosition = {0.0f, 0.0f};
    // What Draw renders; nothing is drawn while it is null.
    NEGfxVertexList* mesh = nullptr;
    // The texture coordinates at the bottom-right corner of mesh, a quad of BuildSharedQuadMesh
    // or the unit quad (whose coordinates reach 1, 1).
    NEVec2 quadCorner = {1.0f, 1.0f};

    // Called by the holder when the component is destroyed.
    virtual ~Graphics();
    // Called every frame the owner is drawn; the base draws nothing.
    virtual void Draw();
    // Called every frame by the owner's UpdateGraphics; the base does nothing.
    virtual void Update();
    // True when Update changes the graphic (a particle emitter); the base's does nothing.
    virtual bool StepsEachFrame() const;
    // Called by the level exporter to pick the drawable type (kGraphicsType...).
    virtual int GetType();
    // Called by holders that release dynamic storage early; the base has none.
    virtual void Free();

    // Recomputes worldPosition from the owner position and the offset.
    void UpdateWorldPosition();
    // Maps a world point to the engine's drawing space, zoomed unless ignoreZoom is set.
    NEVec2 WorldToDrawing(float x, float y) const;
    // The world zoom that applies to this component: (1, 1) when ignoreZoom is set.
    NEVec2 Zoom() const;
    // The centre the component is drawn about (owner position plus offset) and the half
    // extents it may cover there, turned any way when it is rotated.
    void Reach(NEVec2& centre, NEVec2& halfExtents) const;

protected:
    // Draws mesh as a textured quad: builds the transform into quad, sets the modes, tint and
    // texture, and draws the triangles. Does nothing while mesh is null.
    void DrawQuad(QuadTransform& quad, NEGfxTexture* texture, const NEVec2& textureOffset);
    // Draws mesh as a quad of the texture placed by matrix (the batched path of DrawQuad): the
    // engine draws runs of such quads in one call.
    void BatchQuad(const NEMtx33& matrix, const NEGfxTexture* texture, const NEVec2& textureOffset,
                   const Color& quadTint, float transparency) const;
    // Builds into quad the transform of a unit quad scaled to (scaleX, scaleY), rotated by
    // radians and moved to (x, y) of the drawing space, zoomed unless ignoreZoom is set.
    void BuildTransform(QuadTransform& quad, float scaleX, float scaleY, float radians, float x,
                        float y) const;
};

// The texture for a path, loaded on first use and shared afterwards; null only for a path
// the engine refuses (256 characters or more).
NEGfxTexture* LoadTexture(const std::string& path);
// Deletes every cached texture and empties the cache.
void FreeAllTextures();
// The shared quad covering -0.5..0.5 on both axes, built on first use.
NEGfxVertexList* GetUnitQuadMesh();
// Frees the shared quad when it was built.
void FreeUnitQuadMesh();
// A new quad mesh covering -0.5..0.5 whose texture coordinates reach (maxU, maxV), freed
// when the last holder lets go of it.
std::shared_ptr<NEGfxVertexList> BuildSharedQuadMesh(float maxU, float maxV);
