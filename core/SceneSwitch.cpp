/*
 * Stores and returns the requested scene on gGameApp, doing nothing while that is null.
 */
#include "core/SceneSwitch.h"

#include "core/GameApp.h"

void RequestScene(Scene* scene)
{
    if (gGameApp != nullptr)
    {
        gGameApp->requestedScene = scene;
    }
}

Scene* RequestedScene()
{
    return gGameApp != nullptr ? gGameApp->requestedScene : nullptr;
}
