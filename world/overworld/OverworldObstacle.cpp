/*
 * Damages a ship that stays on an obstacle, at most once per interval, and takes the obstacle out
 * of the scene after a touch if it is marked so.
 */
#include "world/overworld/OverworldObstacle.h"

#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "entity/EntityHost.h"
#include "world/overworld/OverworldPlayer.h"

OverworldObstacle::OverworldObstacle()
{
    fixture = true;
    wakeTag = kTagPlayer;
}

// A running cooldown counts as activity, because only Update counts it down.
bool OverworldObstacle::AtRest() const
{
    return damageCooldown <= 0.0f && WorldObstacle::AtRest();
}

void OverworldObstacle::Update()
{
    if (damageCooldown > 0.0f)
    {
        damageCooldown -= GameFrameTime();
    }
    if (damageCooldown > 0.0f)
    {
        return;
    }
    Entity* hit = nullptr;
    if (!CheckCollisionWithTag(kTagPlayer, nullptr, &hit))
    {
        return;
    }
    // Ticks from the sea's own hazards hurt even an invulnerable ship: only bumps spare it.
    auto* ship = dynamic_cast<OverworldPlayer*>(hit);
    if (damageOnHit > 0 && ship != nullptr)
    {
        ship->DamageShip(damageOnHit);
    }
    // The interval starts on any touch, even one that did no damage.
    damageCooldown = damageInterval;
    if (destroyOnCollide && scene != nullptr)
    {
        scene->RemoveEntity(this);
    }
}
