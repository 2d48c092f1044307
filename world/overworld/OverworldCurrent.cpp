#include "world/overworld/OverworldCurrent.h"

#include "core/GameConstants.h"
#include "world/overworld/OverworldPlayer.h"

namespace
{
constexpr float kSeaPushStrength = 100.0f;
} // namespace

OverworldCurrent::OverworldCurrent() : Current(kTagPlayer, kSeaPushStrength, false) {}

void OverworldCurrent::Touch(Entity& inside)
{
    // Currents hurt even an invulnerable ship: only bumps spare it.
    auto* ship = dynamic_cast<OverworldPlayer*>(&inside);
    if (damageOnHit > 0 && damageCooldown <= 0.0f && ship != nullptr)
    {
        ship->DamageShip(damageOnHit);
        damageCooldown = damageInterval;
    }
}
