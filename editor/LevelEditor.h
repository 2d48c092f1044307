#pragma once

#include "core/Scene.h"

// The built-in level editor: places, edits and saves the objects of a level.
// This class is filled in by the work that builds that screen; until then it behaves as an
// empty scene.
class LevelEditor : public Scene
{
public:
    // Set by Initialize, which the application runs only on the first Left Ctrl+F1.
    bool initialized = false;

    // Called by the application on the first Left Ctrl+F1: builds the editor.
    void Initialize() override;
};
