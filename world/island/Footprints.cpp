#include "world/island/Footprints.h"

#include "core/GameMath.h"

#include <cmath>

namespace
{
constexpr const char* kFootprintImage =
    "assets/graphics/sprites/entity/island_player_foot_left.png";
// Prints lie above the ground and below the walkers (higher layers draw first).
constexpr unsigned kFootprintLayer = 13;
// From this speed in pixels per second a walker walks and leaves prints, this many a second.
constexpr float kWalkSpeed = 20.0f;
constexpr float kFootprintRate = 3.5f;
} // namespace

void Footprints::SetUp(Entity& walker, const Look& look)
{
    emitter.scaleXStartMin = emitter.scaleXEndMin = look.size;
    emitter.scaleYStartMin = emitter.scaleYEndMin = look.size;
    emitter.lifetimeMin = look.lifetime;
    emitter.lifetimeRange = look.lifetimeRange;
    emitter.SetFades(0.0, 0.0, look.fadeOut, 0.0);
    anchor = &walker;
    SetLayer(kFootprintLayer);
}

void Footprints::LoadImage()
{
    emitter.SetTexture(kFootprintImage);
}

void Footprints::Follow(const NEVec2& velocity, float speed)
{
    emitter.SetRotation(std::atan2(velocity.y, velocity.x) * kScreenDegreesPerRadian, 0.0, 0.0, 0.0,
                        0.0, 0.0);
    emitter.ignoreZoom = false;
    emitter.spawnRate = speed >= kWalkSpeed ? kFootprintRate : 0.0f;
}
