/*
 * Queues entity additions and removals without touching the entity list itself, files entities by
 * tag, and steps the camera.
 */
#include "entity/EntityHost.h"

#include "core/GameMath.h"
#include "entity/CollisionGrid.h"
#include "entity/Entity.h"

EntityHost::~EntityHost() = default;

void EntityHost::FileTag(const std::string& tag, Entity* entity)
{
    tagIndex[tag].push_back(entity);
    ++tagChanges[tag];
}

void EntityHost::AddEntity(Entity* entity)
{
    pendingAdds.push_back(entity);
}

void EntityHost::RemoveEntity(Entity* entity)
{
    pendingRemoves.push_back(entity);
}

void EntityHost::FollowCamera(float x, float y, float step)
{
    const float newX = static_cast<float>(Approach(cameraX, x, step));
    const float newY = static_cast<float>(Approach(cameraY, y, step));
    // SetCamera is virtual, so the scene decides how the new position is applied.
    SetCamera(newX, newY);
}
