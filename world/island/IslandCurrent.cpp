#include "world/island/IslandCurrent.h"

#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "world/overworld/OverworldObstacle.h"

namespace
{
constexpr float kRapidPushStrength = 300.0f;
// Particles per second of a straight rapid's own emission.
constexpr float kStraightFlowRate = 20.0f;
} // namespace

IslandCurrent::IslandCurrent()
{
    pushStrength = kRapidPushStrength;
}

void IslandCurrent::Enter()
{
    if (graphics != nullptr)
    {
        graphics->ignoreZoom = false;
    }
    flowEmitter.ignoreZoom = false;
}

void IslandCurrent::Update()
{
    const float dt = gGameApp->ScaledFrameTime();
    flowEmitter.Update();
    // The emitter's own rate stays 0 for every other kind.
    if (currentKind == kStraight)
    {
        flowEmitter.spawnRate = kStraightFlowRate;
    }
    SteerFlow(dt);

    Entity* player = nullptr;
    if (CheckCollisionWithTag(kTagIslandPlayer, nullptr, &player))
    {
        Push(*player, dt);
    }
}

void IslandCurrent::Unload()
{
    DeleteLevelParts(*this);
    flowEmitter.Free();
}
