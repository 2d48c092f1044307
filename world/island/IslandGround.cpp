#include "world/island/IslandGround.h"

#include "core/GameConstants.h"
#include "world/common/WorldObstacle.h"

IslandGround::IslandGround(bool walkable)
{
    AddTag(walkable ? kTagPassThroughObstacle : kTagBoundingObstacle);
}

void IslandGround::Unload()
{
    DeleteLevelParts(*this);
}
