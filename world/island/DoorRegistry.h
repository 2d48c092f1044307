#pragma once

#include <map>
#include <utility>

class IslandObstacle;
class EntityHost;

// The closed doors of the loaded islands by number, for the runes that open them. Every
// island enters its doors under its own scene, and a rune looks only among the doors of
// the island it lies on, so two islands may use the same numbers without opening each
// other's doors.
class DoorRegistry
{
public:
    // Enters a door of the island scene under its number; a later door of the same island
    // under the same number is kept behind the first.
    void Register(const EntityHost* island, unsigned number, IslandObstacle* door);
    // The first door of the island registered under number, or null.
    IslandObstacle* Find(const EntityHost* island, unsigned number) const;
    // Forgets every entry of the door (it is being unloaded).
    void Forget(const IslandObstacle* door);

private:
    // Doors by island and number, each in the order registered.
    std::multimap<std::pair<const EntityHost*, unsigned>, IslandObstacle*> doors;
};

// The one registry, shared by every island.
extern DoorRegistry gDoorRegistry;
