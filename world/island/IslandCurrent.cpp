#include "world/island/IslandCurrent.h"

#include "core/GameApp.h"
#include "world/overworld/OverworldObstacle.h"

#include <cmath>

namespace
{
constexpr const char* kFlowImage = "assets/graphics/sprites/particles/Particle_Water_Wave.png";
// Particles per second of a straight rapid's own emission.
constexpr float kStraightFlowRate = 20.0f;
constexpr int kHandFlowRate = 20;
constexpr double kDegreesPerRadian = 57.29578;
constexpr double kPi = 3.14159265358979323846;
} // namespace

int IslandCurrent::KindFromType(const std::string& type)
{
    if (type == "clockwise")
    {
        return kClockwise;
    }
    if (type == "antiClockwise")
    {
        return kAnticlockwise;
    }
    if (type == "outward")
    {
        return kOutward;
    }
    return type == "inward" ? kInward : kStraight;
}

void IslandCurrent::Load()
{
    flowEmitter.SetTexture(kFlowImage);
    flowEmitter.ignoreCulling = true;
}

void IslandCurrent::Enter()
{
    if (graphics != nullptr)
    {
        graphics->ignoreZoom = false;
    }
    flowEmitter.ignoreZoom = false;
}

void IslandCurrent::SetCurrentKind(int kind)
{
    currentKind = kind;
    flowRate = kHandFlowRate;
    flowEmitter.ownerPosition = &position;
    flowEmitter.scaleStartMin = 1.0;
    flowEmitter.scaleEndMin = 1.1;
    flowEmitter.scaleRange = 0.0;
    flowEmitter.scaleXStartMin = flowEmitter.scaleXEndMin = 48.0;
    flowEmitter.scaleXRange = 12.0;
    flowEmitter.scaleYStartMin = flowEmitter.scaleYEndMin = 48.0;
    flowEmitter.scaleYRange = 12.0;
    flowEmitter.lifetimeMin = 2.0;
    flowEmitter.lifetimeRange = 0.0;
    flowEmitter.SetFades(0.5, 0.25, 0.75, 0.25);
}

void IslandCurrent::Update()
{
    const float dt = gGameApp->ScaledFrameTime();
    flowEmitter.Update();
    UpdateFlow(dt);

    Entity* player = nullptr;
    if (!CheckCollisionWithTag("IslandPlayer", nullptr, &player))
    {
        return;
    }
    const NEVec2 direction = PushDirection(player->position);
    const float strength = dt * pushStrength;
    player->velocity.x += strength * direction.x;
    player->velocity.y += strength * direction.y;
}

void IslandCurrent::UpdateFlow(float dt)
{
    const double alpha = RandomUnit() * 360.0;
    switch (currentKind)
    {
    case kStraight:
    {
        // Only a straight rapid emits on its own: in a square over the water, against the
        // push so that the waves drift with it.
        const double push = std::atan2(pushY, pushX) * -kDegreesPerRadian;
        flowEmitter.spawnRate = kStraightFlowRate;
        flowEmitter.spawnShape = ParticleEmitter::kSpawnInBox;
        flowEmitter.boxWidth = flowEmitter.boxHeight = 2.0f * pullRadius;
        flowEmitter.SetRotation(push + 180.0, 15.0, 0.0, 0.0, 0.0, 0.0);
        flowEmitter.SetEmission(push - 15.0, 30.0, 30.0, 10.0, 3.0, 3.0);
        break;
    }
    case kOutward:
        // Outward rapids show no flow of their own.
        break;
    default:
        flowClock += dt;
        if (flowClock >= 1.0f / static_cast<float>(flowRate))
        {
            flowClock = 0.0f;
            PlaceFlowParticle(alpha);
        }
        break;
    }
}

void IslandCurrent::PlaceFlowParticle(double alphaDegrees)
{
    double turn = alphaDegrees;
    if (currentKind == kClockwise)
    {
        turn += 180.0;
    }
    else if (currentKind == kInward)
    {
        turn += 90.0;
    }
    flowEmitter.SetRotation(turn, 0.0, 0.0, 0.0, 0.0, 0.0);
    flowEmitter.SetEmission(turn, 0.0, -30.0, -15.0, -5.0, -5.0);
    const double beta = -alphaDegrees * kPi / 180.0;
    const double r = pullRadius;
    if (currentKind == kInward)
    {
        flowEmitter.EmitBurst(static_cast<float>(position.x + std::sin(beta) * r),
                              static_cast<float>(position.y - std::cos(beta) * r), 1);
        return;
    }
    const double along = RandomUnit();
    const double across = RandomUnit();
    flowEmitter.EmitBurst(static_cast<float>(position.x + std::sin(beta) * across * r),
                          static_cast<float>(position.y - std::cos(beta) * along * r), 1);
}

NEVec2 IslandCurrent::PushDirection(const NEVec2& point) const
{
    const NEVec2 n = NormalizeOrZero(point.x - position.x, point.y - position.y);
    switch (currentKind)
    {
    case kClockwise:
        return {-n.y, n.x};
    case kAnticlockwise:
        return {n.y, -n.x};
    case kOutward:
        return n;
    case kInward:
        return {-n.x, -n.y};
    default:
        return {pushX, pushY};
    }
}

void IslandCurrent::Draw()
{
    if (visible && graphics != nullptr)
    {
        graphics->Draw();
    }
    flowEmitter.Draw();
}

void IslandCurrent::Unload()
{
    DeleteLevelParts(*this);
    flowEmitter.Free();
}
