/*
 * Gives a widget's images and hit mask one shared size, centred at half of it, tests the cursor
 * against the widget in world pixels and carries it along with the scene camera.
 */
#include "gui/WidgetLayout.h"

#include "engine/NEInput.h"
#include "entity/AABB.h"
#include "entity/Entity.h"
#include "entity/EntityHost.h"
#include "entity/Sprite.h"

void SetWidgetWidth(float width, std::initializer_list<Sprite*> images, AABB& mask)
{
    for (Sprite* image : images)
    {
        image->width = width;
        image->offset.x = width * 0.5f;
    }
    mask.width = width;
    mask.offset.x = width * 0.5f;
    // The other axis is refreshed from the height the mask already has, so the two setters may run
    // in either order: width 200 and height 40 end at offset (100, 20).
    mask.offset.y = mask.height * 0.5f;
}

void SetWidgetHeight(float height, std::initializer_list<Sprite*> images, AABB& mask)
{
    for (Sprite* image : images)
    {
        image->height = height;
        image->offset.y = height * 0.5f;
    }
    mask.height = height;
    mask.offset.y = height * 0.5f;
    mask.offset.x = mask.width * 0.5f;
}

bool IsCursorOver(Entity& widget)
{
    if (widget.scene == nullptr)
    {
        return false;
    }
    // Reference-window pixels (the raw cursor over the screen scales, truncated).
    int cursorX = 0;
    int cursorY = 0;
    NEInputGetCursorPosition(&cursorX, &cursorY);
    // Adding the camera turns window pixels into world pixels: cursor x 100 with the camera at 500
    // tests x 600.
    return widget.ContainsPoint(static_cast<float>(cursorX) + widget.scene->cameraX,
                                static_cast<float>(cursorY) + widget.scene->cameraY);
}

void FollowSceneCamera(Entity& widget, float& lastCameraX, float& lastCameraY)
{
    if (widget.scene == nullptr)
    {
        return;
    }
    // Only the change is added, so a move made elsewhere between calls survives. Storing the
    // camera afterwards keeps the same movement from being added twice.
    widget.position.x += widget.scene->cameraX - lastCameraX;
    widget.position.y += widget.scene->cameraY - lastCameraY;
    lastCameraX = widget.scene->cameraX;
    lastCameraY = widget.scene->cameraY;
}
