#pragma once

#include "core/Scene.h"

// The rewards screen after a won battle; Continue returns to the scene the battle came from.
// This class is filled in by the work that builds that screen; until then it behaves as an
// empty scene.
class CombatCompletionScene : public Scene
{
};
