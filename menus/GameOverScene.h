#pragma once

#include "core/Scene.h"

// The game-over screen, showing why the voyage ended.
// This class is filled in by the work that builds that screen; until then it behaves as an
// empty scene.
class GameOverScene : public Scene
{
public:
    // Why the game ended, written by the scene that ends it before requesting this one:
    // 0 starved, 1 dehydrated, 2 died, 3 won.
    int reason = 0;
};
