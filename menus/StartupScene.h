#pragma once

#include "core/Scene.h"

// The startup splash: the studio logo fades in and out, then the next scene is requested.
// This class is filled in by the work that builds that screen; until then it behaves as an
// empty scene.
class StartupScene : public Scene
{
public:
    // Scene requested when the splash ends; the application sets it to the main menu.
    Scene* nextScene = nullptr;
};
