#pragma once

#include <functional>
#include <initializer_list>

class AABB;
class Entity;
class Sprite;

// Layout and mouse helpers shared by the window-space widgets (buttons and text fields),
// whose position is their top-left corner and whose images and hit box are centred on
// their middle.

// Gives the images and the mask the width, centred at half of it; the mask's y offset
// becomes half its own height.
void SetWidgetWidth(float width, std::initializer_list<Sprite*> images, AABB& mask);
// Gives the images and the mask the height, centred at half of it; the mask's x offset
// becomes half its own width.
void SetWidgetHeight(float height, std::initializer_list<Sprite*> images, AABB& mask);
// True when the widget is in a scene and the cursor, in world pixels of that scene, is
// over it (never while the widget is not collidable).
bool IsCursorOver(Entity& widget);
// Moves the widget by the scene camera's movement since the last call, which is kept in
// lastCameraX and lastCameraY; nothing happens outside a scene.
void FollowSceneCamera(Entity& widget, float& lastCameraX, float& lastCameraY);
// Calls a widget's callback with the widget when it is set. The call goes through a copy,
// so that the callback may rebind or clear its own slot while it runs.
template <class Widget>
void InvokeCallback(const std::function<void(Widget*)>& slot, Widget* widget)
{
    const std::function<void(Widget*)> callback = slot;
    if (callback)
    {
        callback(widget);
    }
}
