#pragma once

#include "core/Scene.h"

#include <string>

// The turn-based battle: the party against the enemies of a combat definition file.
// Placeholder while the battle is being built: the encounter interface is final.
class CombatScene : public Scene
{
public:
    // Draw the ship's deck behind the battle (sea encounters) instead of the island ground.
    bool shipBackground = false;
    // The scene of the entity that started the battle; flight and Continue go back to it.
    Scene* returnScene = nullptr;

    // Called by an encounter before it requests this scene: sets up the battle of the
    // combat file at path.
    void StartCombat(const std::string& path) { (void)path; }
};
