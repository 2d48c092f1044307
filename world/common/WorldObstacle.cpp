/*
 * Turns a level element's flags and numbers into an obstacle's contact behaviour and passage tag,
 * and prints a lesson sign's words over its board. LetterSign reads the graphic, so the graphic
 * must be set before it is called.
 */
#include "world/common/WorldObstacle.h"

#include "core/GameConstants.h"
#include "entity/LevelSchema.h"

void WorldObstacle::SetUpObstacle(float interval, bool passThrough, int damage, bool destroy)
{
    damageInterval = interval;
    canPassThrough = passThrough;
    damageOnHit = damage;
    destroyOnCollide = destroy;
    // Adds one tag and takes none away, so a second call with the other flag would leave the
    // obstacle with both.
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

void WorldObstacle::LetterSign()
{
    lettering = SignLettering::ForBoard(graphics);
}

void WorldObstacle::Draw()
{
    Entity::Draw();
    if (visible && graphics != nullptr && lettering != nullptr)
    {
        lettering->Draw(*graphics);
    }
}
