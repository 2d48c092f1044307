#pragma once

#include "engine/NEVec2.h"
#include "entity/Sprite.h"

#include <string>
#include <vector>

class Entity;
class EntityHost;

// The level editor's view of the level: a zoom in fixed steps turned by the mouse wheel
// about the pointer, panning with the middle button, the arrow keys and W, A, S, D, Home to
// frame the whole level, and a grid at the current zoom (G shows it) that placed and
// dragged objects snap to. The scene's camera is the world point at the view's top-left
// corner at full size; the zoom scales the level about the middle of the view, while the
// editor's widgets stay at full size in window pixels.
class EditorView
{
public:
    // The zoom steps, smallest first; the view starts at full size.
    static constexpr float kZoomSteps[] = {0.125f, 0.25f, 0.5f, 1.0f, 2.0f};
    static constexpr std::size_t kFullSize = 3;

    std::size_t zoomStep = kFullSize;
    // The grid is shown and snapped to.
    bool gridShown = false;
    // One line of the grid, drawn once per line.
    Sprite gridLine;

    // Called once by the editor: the grid line's look.
    void SetUp();
    // The zoom now: drawn pixels per world pixel.
    float Zoom() const;
    // The world point drawn at a point of the window (reference-window pixels).
    NEVec2 ToWorld(const EntityHost& scene, float windowX, float windowY) const;
    // A movement of the pointer in the window as a movement in the world.
    NEVec2 ToWorldDelta(float windowDX, float windowDY) const;

    // Called every frame the level keys are free: the wheel, middle-button panning, the
    // arrows (unless Z, X or C hold them for resizing and turning), W, A, S, D at speed
    // pixels per second of the window, Home over the objects of entities, and G.
    void HandleInput(EntityHost& scene, float speed, const std::vector<Entity*>& entities);
    // Turns the zoom by notches (positive zooms in) keeping the world point under the
    // window point where it is.
    void ZoomAbout(EntityHost& scene, int notches, float windowX, float windowY);
    // Centres the editor objects among entities in the view at the largest zoom step that
    // shows them all; the origin at full size when there are none.
    void FrameAll(EntityHost& scene, const std::vector<Entity*>& entities);

    // World pixels between two lines of the grid at this zoom.
    float GridStep() const;
    // value on the nearest grid line while the grid is shown, else value itself.
    float Snap(float value) const;
    // The zoom and the grid as the status line shows them.
    std::string Describe() const;

    // Called by the editor's draw around the level: the zoom and the engine camera of the
    // level, then back to full size for the widgets.
    void BeginLevelDraw(const EntityHost& scene) const;
    void EndLevelDraw(const EntityHost& scene) const;
    // Draws the grid lines over the view, under the objects, while it is shown.
    void DrawGrid(const EntityHost& scene);

private:
    // Puts the engine camera where the scene's camera shows the world at zoom.
    static void PlaceEngineCamera(const EntityHost& scene, float zoom);
};
