#include "world/common/WorldObstacle.h"

#include "core/GameConstants.h"
#include "entity/CollisionMask.h"
#include "entity/Graphics.h"
#include "entity/LevelSchema.h"

void WorldObstacle::SetUpObstacle(float interval, bool passThrough, int damage, bool destroy)
{
    damageInterval = interval;
    canPassThrough = passThrough;
    damageOnHit = damage;
    destroyOnCollide = destroy;
    AddTag(canPassThrough ? kTagPassThroughObstacle : kTagBoundingObstacle);
}

void WorldObstacle::SetUpFromLevel(const LevelElement& element, bool harmless)
{
    const bool passThrough = LevelFlagByLength(element.Text("canPassThrough"));
    const bool destroy = LevelFlagByLength(element.Text("destroyOnCollide"));
    if (harmless)
    {
        SetUpObstacle(0.0f, passThrough, 0, destroy);
        return;
    }
    SetUpObstacle(element.Number("dmgIntervalTime"), passThrough, element.Integer("dmgOnHit"),
                  destroy);
}

void WorldObstacle::Unload()
{
    DeleteLevelParts(*this);
}

void DeleteLevelParts(Entity& entity)
{
    delete entity.graphics;
    entity.graphics = nullptr;
    for (CollisionMask* mask : entity.masks)
    {
        delete mask;
    }
    entity.masks.clear();
}
