#pragma once

#include "core/Scene.h"

// The pause menu over a play scene; it returns to the scene it paused.
// Placeholder while the menu is being built: returnScene is final.
class PauseScene : public Scene
{
public:
    // The scene that opened the menu (not owned); Resume and Escape go back to it.
    Scene* returnScene = nullptr;
};
