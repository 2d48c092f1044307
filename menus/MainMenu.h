#pragma once

#include "core/Scene.h"

// The main menu with its options, credits and how-to-play pages.
// This class is filled in by the work that builds that screen; until then it behaves as an
// empty scene.
class MainMenu : public Scene
{
};
