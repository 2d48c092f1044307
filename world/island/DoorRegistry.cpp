/*
 * Maps an island and a door number to doors it does not own, so a door has to be forgotten before
 * it is destroyed.
 */
#include "world/island/DoorRegistry.h"

DoorRegistry gDoorRegistry;

void DoorRegistry::Register(const EntityHost* island, unsigned number, IslandObstacle* door)
{
    // A multimap keeps entries of equal keys in insertion order.
    doors.emplace(std::make_pair(island, number), door);
}

IslandObstacle* DoorRegistry::Find(const EntityHost* island, unsigned number) const
{
    // lower_bound may land on a later key: with doors 2 and 5, looking for 3 lands on 5, hence the
    // comparison.
    auto found = doors.lower_bound(std::make_pair(island, number));
    if (found == doors.end() || found->first != std::make_pair(island, number))
    {
        return nullptr;
    }
    return found->second;
}

void DoorRegistry::Forget(const IslandObstacle* door)
{
    std::erase_if(doors, [door](const auto& entry) { return entry.second == door; });
}
