/*
 * Chooses the ground's passage tag at construction from the level's flag.
 */
#include "world/island/IslandGround.h"

#include "core/GameConstants.h"

IslandGround::IslandGround(bool walkable)
{
    AddTag(walkable ? kTagPassThroughObstacle : kTagBoundingObstacle);
}
