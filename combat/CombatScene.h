#pragma once

#include "core/Scene.h"

// The turn-based battle: the party against the enemies of a combat definition file.
// This class is filled in by the work that builds that screen; until then it behaves as an
// empty scene.
class CombatScene : public Scene
{
};
