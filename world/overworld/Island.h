#pragma once

#include "entity/Entity.h"
#include "world/island/IslandScene.h"
#include "world/overworld/IslandCircle.h"

#include <string>

// An island of the sea: land the ship bounces off harmlessly, with a landing circle around
// it that leads into the island's own scene, which the island holds and builds on the first
// landing. (On the island's own level, its ground is an IslandGround.)
class Island : public Entity
{
public:
    // The player has landed here; an island allows one landing.
    bool visited = false;
    // The on-foot scene of this island.
    IslandScene islandScene;
    // The island's level file name.
    std::string sceneToLoad;
    // Where the ship may land.
    IslandCircle interactionCircle;

    // An island with no landing circle yet, tagged blocking.
    Island();
    // Called when the overworld deletes its islands: unloads the island scene.
    ~Island() override;

    // Called once by the sea's loader: the landing circle's radius and the island's level.
    void SetUpIsland(float interactionRadius, const std::string& levelFile);
    // Called by the scene's add operation: adds the landing circle to the scene.
    void Enter() override;
    // Called by the scene's remove operation: takes the landing circle out of the scene.
    void Exit() override;
    // Called by the scene every frame: keeps the landing circle on the island.
    void Update() override;
    // Called by the sea right before destroying the island: takes the landing circle out.
    void Unload() override;

private:
    // The scene the island joined last, where its circle lives.
    EntityHost* home = nullptr;
};
