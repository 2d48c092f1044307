#pragma once

#include "core/Scene.h"

// The sea: the player's ship, enemy ships, hazards and islands of the overworld level.
// This class is filled in by the work that builds that screen; until then it behaves as an
// empty scene.
class Overworld : public Scene
{
};
