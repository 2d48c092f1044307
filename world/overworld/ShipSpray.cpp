/*
 * Gives a particle emitter the shape, lifetime, size, motion and fades of a ship's spray.
 */
#include "world/overworld/ShipSpray.h"

#include "entity/ParticleEmitter.h"

namespace
{
// The ring the drops start on, round the ship's centre.
constexpr int kSprayRadius = 40;
} // namespace

// Spawn rate and texture stay untouched; the player's ship sets them itself.
void SetUpShipSpray(ParticleEmitter& spray)
{
    spray.spawnShape = ParticleEmitter::kSpawnRadial;
    spray.radius = kSprayRadius;
    spray.lifetimeMin = 0.5;
    spray.lifetimeRange = 0.4;
    // Drops grow as they age, from a base of 10 to 18.
    spray.scaleXStartMin = spray.scaleYStartMin = 10.0;
    spray.scaleXEndMin = spray.scaleYEndMin = 18.0;
    spray.scaleXRange = spray.scaleYRange = 6.0;
    spray.SetEmission(0.0, 360.0, 10.0, 20.0, 1.0, 0.5);
    spray.SetFades(0.15, 0.1, 0.3, 0.2);
}
