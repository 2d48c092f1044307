#pragma once

#include "entity/Entity.h"
#include "entity/ParticleEmitter.h"

#include <string>

class LevelElement;

// Water that pushes what is in it: one way, or swirling clockwise or anticlockwise, outward
// or inward. Flow particles show which way it runs. The sea's currents push the ship (and
// may hurt it, see OverworldCurrent), the island's rapids the walking captain
// (IslandCurrent).
class Current : public Entity
{
public:
    // What a current does to a ship inside it.
    enum Kind
    {
        kStraight = 0,
        kClockwise = 1,
        kAnticlockwise = 2,
        kOutward = 3,
        kInward = 4,
    };

    // Push vector of a straight current.
    float pushX = 0.0f;
    float pushY = 0.0f;
    // Multiplier of the push.
    float pushStrength = 0.0f;
    // Health lost per damage tick of a current that hurts; 0 is harmless.
    int damageOnHit = 0;
    // Least seconds between two damage ticks.
    float damageInterval = 1.0f;
    // Radius of the current: half an AABB mask's width or a Circle mask's radius.
    float pullRadius = 0.0f;
    // One of Kind.
    int currentKind = kStraight;
    // Seconds left until the current may hurt again.
    float damageCooldown = 0.0f;
    // The flow particles, emitted around the current's position.
    ParticleEmitter flowEmitter;
    // Hand-placed flow particles per second of the swirling kinds.
    int flowRate = 0;
    // Seconds since the last hand-placed flow particle.
    float flowClock = 0.0f;

    // The kind named by a level's "type" text (whole, case-sensitive); anything else is
    // straight.
    static int KindFromText(const std::string& type);

    // Called by the level loaders after the element's masks are made: the pull radius from
    // the first mask, the damage, the kind and its flow (Load and SetCurrentKind), and a
    // straight current's push vector.
    void ReadLevel(const LevelElement& element);
    // Called by the level loaders: loads the flow image.
    void Load() override;
    // Called by the level loaders after Load: stores the kind and gives the flow particles
    // their base settings.
    void SetCurrentKind(int kind);
    // Called by the scene every frame: flow particles, and the push on what is inside.
    void Update() override;
    // Called by the scene's draw pass: the graphic when there is one, then the flow.
    void Draw() override;
    // Called by the owning scene right before destroying the current: drops the flow particles.
    void Unload() override;

protected:
    // A current pushing what carries the tag, by pushStrength; flowsOnlyStraight leaves the
    // emitter's own emission off but for a straight current (the swirls show only their
    // hand-placed particles).
    Current(const char* pushedTag, float strength, bool flowsOnlyStraight);

    // Called every frame something is inside, before the push.
    virtual void Touch(Entity& inside);
    // This frame's emission settings of the flow, by kind, and the hand-placed particles of
    // the swirling and inward kinds.
    void SteerFlow(float dt);
    // Adds the push this frame's dt gives to what is inside the current.
    void Push(Entity& inside, float dt) const;

private:
    const char* pushedTag;
    bool flowsOnlyStraight;

    // The push this frame's dt gives something at the point.
    NEVec2 PushAt(const NEVec2& point, float dt) const;
};
