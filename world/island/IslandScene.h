#pragma once

#include "core/LevelFiles.h"
#include "engine/NEVec2.h"
#include "world/common/PlayScene.h"

#include <string>
#include <vector>

class Entity;
class IslandEnemy;
class IslandPlayer;

// The on-foot scene of one island, held by value by its overworld Island. It builds the
// island from its level file on the first landing, keeps the camera on the walking captain
// at half zoom, shows the party HUD, runs the hunger clock (standing still while a rune
// opens its door), steps the minions and opens the pause menu on Escape.
class IslandScene : public PlayScene
{
public:
    // File name of the island level, relative to "assets/data/levels/" (the player's copy
    // of it is read instead when there is one).
    std::string levelName;
    // The folder levelName is in: the shipped levels, or another for a level the editor
    // plays.
    std::string levelFolder = kShippedLevelFolder;
    // Load has run: an island is built only once.
    bool loaded = false;
    // Where F on the return point leads: the sea that holds the island (not owned).
    Scene* shipScene = nullptr;
    // The walking captain; the scene owns it, as every entity of the level.
    IslandPlayer* player = nullptr;
    // Everything of the level but the player and the minions, in file order.
    std::vector<Entity*> islandEntities;
    // The minions, in file order.
    std::vector<IslandEnemy*> islandEnemies;

    // An island with nothing loaded.
    IslandScene();
    // Unloads what the island still holds.
    ~IslandScene() override;

    // Called by the landing once: the HUD, the sounds and the level's entities; a second
    // call does nothing.
    void Load() override;
    // Called by the landing after Load: HUD sizes and texts, the camera at the origin.
    void Initialize() override;
    // Called by the main loop when the island becomes current: HUD layout, ambience and
    // music, half zoom.
    void Enter() override;
    // Called by the main loop when another scene becomes current: keeps the camera,
    // pauses the ambience, silences the footsteps, full zoom again.
    void Exit() override;
    // Called by the main loop every frame: HUD, entities, camera and hunger clock (unless a
    // rune sequence runs), the minions' behaviour, Escape.
    void Update() override;
    // Called when the island is destroyed: unloads and destroys every entity of the level.
    // The island stays marked loaded.
    void Unload() override;

private:
    // The HUD back to its resting place with the camera at the origin, the panel hidden.
    void LayoutHud();
};
