/*
 * Pushes a tagged entity that is inside a water current and shows the flow with particles.
 * ReadLevel sets the radius, damage values, kind and push vector; each Update then advances the
 * emitter, runs down the damage cooldown, steers the flow and, on a hit, calls Touch before Push.
 * SteerFlow and PushAt both branch on currentKind, so a new kind needs handling in each as well as
 * in KindFromText. The damage values are only stored here, for Touch overrides to use.
 */
#include "world/common/Current.h"

#include "core/GameClock.h"
#include "core/GameMath.h"
#include "entity/CollisionMask.h"
#include "entity/LevelSchema.h"

#include <cmath>

namespace
{
constexpr const char* kFlowImage = "assets/graphics/sprites/particles/Particle_Water_Wave.png";
constexpr int kFlowRate = 20;
constexpr float kFlowSpawnRate = 20.0f;
constexpr double kFullTurn = 360.0;
} // namespace

Current::Current(const char* tag, float strength, bool onlyStraight)
    : pushedTag(tag), flowsOnlyStraight(onlyStraight)
{
    pushStrength = strength;
}

int Current::KindFromText(const std::string& type)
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
    if (type == "inward")
    {
        return kInward;
    }
    return kStraight;
}

void Current::Load()
{
    flowEmitter.SetTexture(kFlowImage);
    flowEmitter.ignoreCulling = true;
}

void Current::SetCurrentKind(int kind)
{
    currentKind = kind;
    flowRate = kFlowRate;
    // The emitter holds the address of this object's own position, so the current must not be
    // moved in memory while the emitter is in use.
    flowEmitter.ownerPosition = &position;
    flowEmitter.scaleStartMin = 1.0;
    flowEmitter.scaleEndMin = 1.1;
    flowEmitter.scaleRange = 0.0;
    flowEmitter.scaleXStartMin = 48.0;
    flowEmitter.scaleXEndMin = 48.0;
    flowEmitter.scaleXRange = 12.0;
    flowEmitter.scaleYStartMin = 48.0;
    flowEmitter.scaleYEndMin = 48.0;
    flowEmitter.scaleYRange = 12.0;
    flowEmitter.lifetimeMin = 2.0;
    flowEmitter.lifetimeRange = 0.0;
    flowEmitter.SetFades(0.5, 0.25, 0.75, 0.25);
}

void Current::Update()
{
    const float dt = GameFrameTime();
    flowEmitter.Update();
    if (damageCooldown > 0.0f)
    {
        damageCooldown -= dt;
    }
    if (currentKind == kStraight || !flowsOnlyStraight)
    {
        flowEmitter.spawnRate = kFlowSpawnRate;
    }
    SteerFlow(dt);

    Entity* inside = nullptr;
    if (CheckCollisionWithTag(pushedTag, nullptr, &inside))
    {
        Touch(*inside);
        Push(*inside, dt);
    }
}

void Current::Touch(Entity&) {}

// Adds to the velocity instead of replacing it, so the push builds up for as long as the entity
// stays inside.
void Current::Push(Entity& inside, float dt) const
{
    const NEVec2 push = PushAt(inside.position, dt);
    inside.velocity.x += push.x;
    inside.velocity.y += push.y;
}

void Current::SteerFlow(float dt)
{
    const double r = pullRadius;
    if (currentKind == kStraight)
    {
        const double a = std::atan2(pushY, pushX) * kScreenDegreesPerRadian;
        flowEmitter.spawnShape = ParticleEmitter::kSpawnInBox;
        flowEmitter.boxWidth = static_cast<float>(2.0 * r);
        flowEmitter.boxHeight = static_cast<float>(2.0 * r);
        flowEmitter.SetRotation(a + 180.0, 15.0, 0.0, 0.0, 0.0, 0.0);
        flowEmitter.SetEmission(a - 15.0, 30.0, 30.0, 10.0, 3.0, 3.0);
        return;
    }
    const double u = RandomUnit();
    const double alpha = u * kFullTurn;
    if (currentKind == kOutward)
    {
        flowEmitter.SetRotation(alpha + 180.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        flowEmitter.SetEmission(alpha, 0.0, 30.0, 15.0, 5.0, 5.0);
        return;
    }
    flowClock += dt;
    // At flowRate 20 a particle is due every 0.05 seconds. The clock restarts from zero and drops
    // the excess: with frames of 0.02 seconds it fires at 0.06, on every third frame.
    if (flowClock < 1.0f / static_cast<float>(flowRate))
    {
        return;
    }
    flowClock = 0.0f;
    // Swirls spiral along the rim; an inward current draws its particles in from the rim.
    const double beta = -alpha * M_PI / 180.0;
    double facing = alpha + 90.0;
    if (currentKind == kClockwise)
    {
        facing = alpha + 180.0;
    }
    else if (currentKind == kAnticlockwise)
    {
        facing = alpha;
    }
    flowEmitter.SetRotation(facing, 0.0, 0.0, 0.0, 0.0, 0.0);
    flowEmitter.SetEmission(facing, 0.0, -30.0, -15.0, -5.0, -5.0);
    double reachX = r;
    double reachY = r;
    // An inward particle keeps the full radius on both axes and so starts on the circle itself; a
    // swirl's particle has each axis scaled by its own random draw.
    if (currentKind != kInward)
    {
        const double u1 = RandomUnit();
        const double u2 = RandomUnit();
        reachX = u2 * r;
        reachY = u1 * r;
    }
    flowEmitter.EmitBurst(static_cast<float>(position.x + std::sin(beta) * reachX),
                          static_cast<float>(position.y - std::cos(beta) * reachY), 1);
}

// The unit vector n points from the centre to the point, so distance does not change the strength
// of the push. Right of the centre n is (1, 0): clockwise gives (0, s), anticlockwise (0, -s),
// inward (-s, 0). A straight push ignores n and keeps the length of its vector: (3, 4) with s =
// 0.2 gives (0.6, 0.8).
NEVec2 Current::PushAt(const NEVec2& point, float dt) const
{
    const float s = dt * pushStrength;
    const NEVec2 n = NormalizeOrZero(point.x - position.x, point.y - position.y);
    switch (currentKind)
    {
    case kStraight:
        return {s * pushX, s * pushY};
    case kClockwise:
        return {s * -n.y, s * n.x};
    case kAnticlockwise:
        return {s * n.y, s * -n.x};
    case kOutward:
        return {s * n.x, s * n.y};
    default:
        return {s * -n.x, s * -n.y};
    }
}

void Current::Draw()
{
    if (visible && graphics != nullptr)
    {
        graphics->Draw();
    }
    flowEmitter.Draw();
}

void Current::Unload()
{
    flowEmitter.Free();
}

void Current::ReadLevel(const LevelElement& element)
{
    // Without a mask pullRadius keeps its earlier value. A box 80 wide gives 40, whatever its
    // height.
    if (!masks.empty())
    {
        CollisionMask& mask = *masks.front();
        pullRadius = mask.GetType() == MASK_TYPE_CIRCLE ? mask.GetRadius() : mask.GetWidth() * 0.5f;
    }
    const int flow = KindFromText(element.Text("type"));
    damageInterval = element.Number("dmgIntervalTime");
    damageOnHit = element.Integer("dmgOnHit");
    Load();
    SetCurrentKind(flow);
    if (flow == kStraight)
    {
        pushX = element.Number("pushVectorX");
        pushY = element.Number("pushVectorY");
    }
}
