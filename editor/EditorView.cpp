/*
 * Turns the wheel, the mouse and the keys into a zoom step and a camera position, and gives both
 * to the engine while the level is drawn. The zoom step lives here and the camera in the scene;
 * ToWorld combines them, so zooming about the pointer and the grid agree on where a point lies.
 * SetUp must run before the grid is drawn, and DrawGrid belongs between BeginLevelDraw and
 * EndLevelDraw, as its lines are laid out in world pixels.
 */
#include "editor/EditorView.h"

#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/WorldView.h"
#include "editor/EditorEntity.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "entity/CollisionMask.h"
#include "entity/EntityHost.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr Color kGridTint = {1.0f, 1.0f, 1.0f, 0.18f};
// Grid lines lie this many world pixels apart at full size, and are spread further, two
// times at a step, while they would come closer than kMinGridSpacing drawn pixels.
constexpr float kGridStep = 32.0f;
constexpr float kMinGridSpacing = 16.0f;
// Home leaves this many window pixels round the level.
constexpr float kFrameMargin = 64.0f;
constexpr std::size_t kZoomStepCount = std::size(EditorView::kZoomSteps);
constexpr int kPercent = 100;

// The extent of an object about its position: its drawable's size, or its first mask's.
NEVec2 HalfSize(const Entity& object)
{
    // Without fabs a negative width or height would swap the object's low and high edges in
    // FrameAll. An object with neither drawable nor mask counts as a point.
    if (object.graphics != nullptr)
    {
        return {std::fabs(object.graphics->width) * 0.5f,
                std::fabs(object.graphics->height) * 0.5f};
    }
    if (!object.masks.empty())
    {
        return {object.masks.front()->GetWidth() * 0.5f, object.masks.front()->GetHeight() * 0.5f};
    }
    return {0.0f, 0.0f};
}
} // namespace

void EditorView::SetUp()
{
    // A plain quad in the grid's colour: no image has a solid edge to stretch into a line.
    gridLine.SetTexture(nullptr);
    gridLine.renderMode = NE_GFX_RENDER_COLOR;
    gridLine.tint = kGridTint;
    gridLine.ignoreZoom = false;
}

float EditorView::Zoom() const
{
    return kZoomSteps[zoomStep];
}

NEVec2 EditorView::ToWorld(const EntityHost& scene, float windowX, float windowY) const
{
    // The world point at the middle of the view is the camera plus the view centre at every zoom,
    // so the distance from the middle is what gets scaled: 100 window pixels right of it are 50
    // world pixels at zoom 2.
    const NEVec2 delta = ToWorldDelta(windowX - kViewCentreX, windowY - kViewCentreY);
    return {scene.cameraX + kViewCentreX + delta.x, scene.cameraY + kViewCentreY + delta.y};
}

NEVec2 EditorView::ToWorldDelta(float windowDX, float windowDY) const
{
    return {windowDX / Zoom(), windowDY / Zoom()};
}

void EditorView::HandleInput(EntityHost& scene, float speed, const std::vector<Entity*>& entities)
{
    int cursorX = 0;
    int cursorY = 0;
    NEInputGetCursorPosition(&cursorX, &cursorY);
    if (const int notches = NEInputGetWheel(); notches != 0)
    {
        ZoomAbout(scene, notches, static_cast<float>(cursorX), static_cast<float>(cursorY));
    }
    NEVec2 pan = {0.0f, 0.0f};
    // The button must also have been down in the previous frame, so the pointer's movement up to
    // the press does not pan. The signs are reversed so that the level follows the pointer.
    if (NEInputCheckCurr(kNEKeyMiddleMouse) && NEInputCheckPrev(kNEKeyMiddleMouse))
    {
        int dx = 0;
        int dy = 0;
        NEInputGetCursorPositionDelta(&dx, &dy);
        pan = {-static_cast<float>(dx), -static_cast<float>(dy)};
    }
    // Counted in window pixels like the drag; ToWorldDelta converts the sum, so the level passes
    // at the same speed on screen at any zoom.
    const float step = speed * GameFrameTime();
    const bool arrowsFree =
        !NEInputCheckCurr(kNEKeyZ) && !NEInputCheckCurr(kNEKeyX) && !NEInputCheckCurr(kNEKeyC);
    const auto held = [arrowsFree](unsigned letter, unsigned arrow)
    { return NEInputCheckCurr(letter) || (arrowsFree && NEInputCheckCurr(arrow)); };
    pan.x += (held(kNEKeyD, kNEKeyRight) ? step : 0.0f) - (held(kNEKeyA, kNEKeyLeft) ? step : 0.0f);
    pan.y += (held(kNEKeyS, kNEKeyDown) ? step : 0.0f) - (held(kNEKeyW, kNEKeyUp) ? step : 0.0f);
    if (pan.x != 0.0f || pan.y != 0.0f)
    {
        const NEVec2 world = ToWorldDelta(pan.x, pan.y);
        scene.SetCamera(scene.cameraX + world.x, scene.cameraY + world.y);
    }
    if (NEInputCheckTriggered(kNEKeyHome))
    {
        FrameAll(scene, entities);
    }
    if (NEInputCheckTriggered(kNEKeyG))
    {
        gridShown = !gridShown;
    }
}

void EditorView::ZoomAbout(EntityHost& scene, int notches, float windowX, float windowY)
{
    // Taken before the step changes, while offset below is taken after it; the camera then makes
    // up the difference. From zoom 1 to 2 with the pointer 200 pixels right of the middle, offset
    // is 100, so the camera moves 100 to the right and the anchor stays under the pointer.
    const NEVec2 anchor = ToWorld(scene, windowX, windowY);
    // Signed arithmetic lets a turn below the first step go negative and be clamped to 0 instead
    // of wrapping round.
    const long step = std::clamp(static_cast<long>(zoomStep) + notches, 0L,
                                 static_cast<long>(kZoomStepCount) - 1);
    zoomStep = static_cast<std::size_t>(step);
    const NEVec2 offset = ToWorldDelta(windowX - kViewCentreX, windowY - kViewCentreY);
    scene.SetCamera(anchor.x - kViewCentreX - offset.x, anchor.y - kViewCentreY - offset.y);
}

void EditorView::FrameAll(EntityHost& scene, const std::vector<Entity*>& entities)
{
    // Starting with the corners crossed lets the first object set both, and low.x staying above
    // high.x afterwards shows that no editor object was found.
    NEVec2 low = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    NEVec2 high = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Entity* entity : entities)
    {
        if (!entity->HasTag(kEditorEntityTag))
        {
            continue;
        }
        const NEVec2 half = HalfSize(*entity);
        low = {std::min(low.x, entity->position.x - half.x),
               std::min(low.y, entity->position.y - half.y)};
        high = {std::max(high.x, entity->position.x + half.x),
                std::max(high.y, entity->position.y + half.y)};
    }
    if (low.x > high.x)
    {
        zoomStep = kFullSize;
        scene.SetCamera(0.0f, 0.0f);
        return;
    }
    zoomStep = 0;
    // Tries the largest zoom first. The test comes before the decrement, so the unsigned index
    // runs from 4 to 0 and stops without wrapping. When nothing fits, step 0 set above stays.
    for (std::size_t step = kZoomStepCount; step-- > 0;)
    {
        if ((high.x - low.x) * kZoomSteps[step] <= kViewWidth - 2.0f * kFrameMargin &&
            (high.y - low.y) * kZoomSteps[step] <= kViewHeight - 2.0f * kFrameMargin)
        {
            zoomStep = step;
            break;
        }
    }
    scene.SetCamera((low.x + high.x) * 0.5f - kViewCentreX, (low.y + high.y) * 0.5f - kViewCentreY);
}

float EditorView::GridStep() const
{
    float step = kGridStep;
    while (step * Zoom() < kMinGridSpacing)
    {
        step *= 2.0f;
    }
    return step;
}

float EditorView::Snap(float value) const
{
    if (!gridShown)
    {
        return value;
    }
    const float step = GridStep();
    // Halves round away from zero: with a step of 32, 48 goes to 64 and -48 to -64. Zooming far
    // out widens the step and so makes snapping coarser.
    return std::round(value / step) * step;
}

std::string EditorView::Describe() const
{
    // Rounded to a whole percent, so the smallest step, 12.5, shows as 13%.
    const std::string zoom =
        "zoom " + std::to_string(static_cast<int>(std::lround(Zoom() * kPercent))) + "%";
    const std::string grid =
        gridShown ? "grid " + std::to_string(static_cast<int>(GridStep())) : "grid off";
    return zoom + ", " + grid + " (G)";
}

void EditorView::BeginLevelDraw(const EntityHost& scene) const
{
    PlaceEngineCamera(scene, Zoom());
}

void EditorView::EndLevelDraw(const EntityHost& scene) const
{
    PlaceEngineCamera(scene, 1.0f);
}

void EditorView::PlaceEngineCamera(const EntityHost& scene, float zoom)
{
    SetWorldZoom(zoom, zoom);
    // The engine camera is given in drawn pixels, so a scene camera at x 100 becomes 200 at zoom
    // 2. The sign of y is turned because the two count it in opposite directions.
    NEGfxSetCamPosition(zoom * scene.cameraX, -(zoom * scene.cameraY));
    // The engine takes a new camera into its view at the next switch of render mode: this
    // one makes the next draw, whatever its mode, switch and draw under the new view.
    NEGfxSetRenderMode(NE_GFX_RENDER_NONE);
}

void EditorView::DrawGrid(const EntityHost& scene)
{
    if (!gridShown)
    {
        return;
    }
    const float step = GridStep();
    const NEVec2 topLeft = ToWorld(scene, 0.0f, 0.0f);
    const NEVec2 bottomRight = ToWorld(scene, kViewWidth, kViewHeight);
    // The zoom scales the line too, so this keeps it one drawn pixel thick: 4 world pixels at zoom
    // 0.25.
    const float thickness = 1.0f / Zoom();
    gridLine.width = thickness;
    gridLine.height = bottomRight.y - topLeft.y;
    // Starts at the first multiple of step inside the view, also left of the origin: an edge at
    // -50 with step 32 gives -32. Snap rounds to the same multiples.
    for (float x = std::ceil(topLeft.x / step) * step; x < bottomRight.x; x += step)
    {
        gridLine.offset = {x, (topLeft.y + bottomRight.y) * 0.5f};
        gridLine.Draw();
    }
    gridLine.width = bottomRight.x - topLeft.x;
    gridLine.height = thickness;
    for (float y = std::ceil(topLeft.y / step) * step; y < bottomRight.y; y += step)
    {
        gridLine.offset = {(topLeft.x + bottomRight.x) * 0.5f, y};
        gridLine.Draw();
    }
}
