#pragma once

#include "core/Scene.h"

// The pause menu over a play scene; it returns to the scene it paused.
// This class is filled in by the work that builds that screen; until then it behaves as an
// empty scene.
class PauseScene : public Scene
{
};
