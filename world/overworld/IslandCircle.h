#pragma once

#include "entity/Entity.h"

#include <string>

class Island;

// The landing circle around an island: the ship near enough to land touches it. It has
// no graphic and no behaviour of its own; its island moves it and the ship reads it.
class IslandCircle : public Entity
{
public:
    // The tag the ship looks for.
    static constexpr const char* kTag = "IslandInteractionCircle";

    // The island's level file name.
    std::string sceneToLoad;
    // The island this circle belongs to (not owned).
    Island* island = nullptr;

    // A circle tagged for the ship, belonging to no island yet.
    IslandCircle();
};
