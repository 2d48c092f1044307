#include "gui/FocusRing.h"

namespace
{
constexpr const char* kCornerPath = "assets/graphics/sprites/gui/GUI_FocusRing_Corner.png";
constexpr const char* kTopEdgePath = "assets/graphics/sprites/gui/GUI_FocusRing_TopEdge.png";
constexpr const char* kLeftEdgePath = "assets/graphics/sprites/gui/GUI_FocusRing_LeftEdge.png";
// The corner image's size: the ring's outer radius, and the depth of an edge piece.
constexpr float kPieceSize = 20.0f;
// The band is seven pixels wide; its inner pixel lies under the button's rim, so the ring
// stands this far out from the button's edges.
constexpr float kReach = 6.0f;

// How a piece is mirrored from its image (the top-left corner, the top or the left edge): a
// negative size mirrors it across that axis.
struct Mirror
{
    float x;
    float y;
};
// In the order of corners and edges.
constexpr Mirror kCornerMirrors[] = {{1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
constexpr Mirror kEdgeMirrors[] = {{1.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}};
} // namespace

void FocusRing::SetUp()
{
    for (int side = 0; side < 4; ++side)
    {
        corners[side].SetTexture(kCornerPath);
        const bool across = side % 2 == 0;
        edges[side].SetTexture(across ? kTopEdgePath : kLeftEdgePath);
    }
    ready = true;
}

void FocusRing::Draw(float left, float top, float width, float height)
{
    if (!ready)
    {
        SetUp();
    }
    const float outerLeft = left - kReach;
    const float outerTop = top - kReach;
    const float outerRight = left + width + kReach;
    const float outerBottom = top + height + kReach;
    const float half = kPieceSize * 0.5f;
    const float nearX = outerLeft + half;
    const float farX = outerRight - half;
    const float nearY = outerTop + half;
    const float farY = outerBottom - half;
    const float middleX = (outerLeft + outerRight) * 0.5f;
    const float middleY = (outerTop + outerBottom) * 0.5f;
    // The edges run between the corners.
    const float across = outerRight - outerLeft - 2.0f * kPieceSize;
    const float down = outerBottom - outerTop - 2.0f * kPieceSize;
    const NEVec2 cornerCentres[] = {{nearX, nearY}, {farX, nearY}, {farX, farY}, {nearX, farY}};
    const NEVec2 edgeCentres[] = {
        {middleX, nearY}, {farX, middleY}, {middleX, farY}, {nearX, middleY}};
    for (int side = 0; side < 4; ++side)
    {
        const bool horizontal = side % 2 == 0;
        Sprite& corner = corners[side];
        corner.offset = cornerCentres[side];
        corner.width = kPieceSize * kCornerMirrors[side].x;
        corner.height = kPieceSize * kCornerMirrors[side].y;
        Sprite& edge = edges[side];
        edge.offset = edgeCentres[side];
        edge.width = (horizontal ? across : kPieceSize) * kEdgeMirrors[side].x;
        edge.height = (horizontal ? kPieceSize : down) * kEdgeMirrors[side].y;
    }
    // The pieces do not overlap, so they are drawn by image: the corners, the top and bottom
    // edges, then the left and right edges, three draw calls where sides in turn took eight.
    for (Sprite& corner : corners)
    {
        corner.Draw();
    }
    for (int side : {0, 2, 1, 3})
    {
        edges[side].Draw();
    }
}
