#pragma once

class ParticleEmitter;

// The images of a ship's spray and of its wake.
inline constexpr const char* kShipSprayImage =
    "assets/graphics/sprites/particles/Particle_Water_Spherical.png";
inline constexpr const char* kShipWakeImage =
    "assets/graphics/sprites/particles/Particle_Water_Wave.png";

// The spray round a ship standing in the water, the same for the player's ship and the
// pirates: short-lived drops thrown out of a ring round the hull.
void SetUpShipSpray(ParticleEmitter& spray);
