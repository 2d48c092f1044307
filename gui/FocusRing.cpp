#include "gui/FocusRing.h"

namespace
{
constexpr const char* kCornerPath = "assets/graphics/sprites/gui/GUI_FocusRing_Corner.png";
constexpr const char* kEdgePath = "assets/graphics/sprites/gui/GUI_FocusRing_Edge.png";
// The corner image's size: the ring's outer radius, and the depth of an edge piece.
constexpr float kPieceSize = 20.0f;
// The band is seven pixels wide; its inner pixel lies under the button's rim, so the ring
// stands this far out from the button's edges.
constexpr float kReach = 6.0f;
constexpr float kQuarterTurn = 1.5707963f;
// The pieces' turns, counter-clockwise, in the order of corners and edges: both images show
// the top-left and top side, outer side up.
constexpr float kTurns[] = {0.0f, -kQuarterTurn, 2.0f * kQuarterTurn, kQuarterTurn};
} // namespace

void FocusRing::SetUp()
{
    for (int side = 0; side < 4; ++side)
    {
        corners[side].SetTexture(kCornerPath);
        edges[side].SetTexture(kEdgePath);
        corners[side].angle = edges[side].angle = kTurns[side];
        corners[side].width = corners[side].height = kPieceSize;
        edges[side].height = kPieceSize;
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
    corners[0].offset = {outerLeft + half, outerTop + half};
    corners[1].offset = {outerRight - half, outerTop + half};
    corners[2].offset = {outerRight - half, outerBottom - half};
    corners[3].offset = {outerLeft + half, outerBottom - half};
    // An edge piece's width runs along its side, between the corners.
    const float across = outerRight - outerLeft - 2.0f * kPieceSize;
    const float down = outerBottom - outerTop - 2.0f * kPieceSize;
    const float middleX = (outerLeft + outerRight) * 0.5f;
    const float middleY = (outerTop + outerBottom) * 0.5f;
    edges[0].offset = {middleX, outerTop + half};
    edges[1].offset = {outerRight - half, middleY};
    edges[2].offset = {middleX, outerBottom - half};
    edges[3].offset = {outerLeft + half, middleY};
    edges[0].width = edges[2].width = across;
    edges[1].width = edges[3].width = down;
    for (int side = 0; side < 4; ++side)
    {
        corners[side].Draw();
        edges[side].Draw();
    }
}
