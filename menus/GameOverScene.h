#pragma once

#include "core/Scene.h"

// The game-over screen, showing why the voyage ended.
// This class is filled in by the work that builds that screen; until then it behaves as an
// empty scene.
class GameOverScene : public Scene
{
};
