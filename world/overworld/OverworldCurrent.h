#pragma once

#include "entity/Entity.h"
#include "entity/ParticleEmitter.h"

#include <string>

// A current of the sea: rapids that push the ship one way, or a maelstrom that swirls it
// clockwise or anticlockwise, throws it outward or draws it in. It may also hurt the ship
// once per damage interval while it is inside. Flow particles show which way it runs.
// The island's rapids are currents of the same kinds (IslandCurrent builds on this class).
class OverworldCurrent : public Entity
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
    float pushStrength = 100.0f;
    // Ship health lost per damage tick; 0 is harmless.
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

    // Called by the sea's loader: loads the flow image.
    void Load() override;
    // Called by the sea's loader after Load: stores the kind and gives the flow particles
    // their base settings.
    void SetCurrentKind(int kind);
    // Called by the scene every frame: flow particles, damage and the push on the ship.
    void Update() override;
    // Called by the scene's draw pass: the graphic when there is one, then the flow.
    void Draw() override;
    // Called by the owning scene's unloading code: deletes the graphic and the masks.
    void Unload() override;

protected:
    // This frame's emission settings of the flow, by kind, and the hand-placed particles of
    // the swirling and inward kinds.
    void SteerFlow(float dt);
    // Adds the push this frame's dt gives to what is inside the current.
    void Push(Entity& inside, float dt) const;

private:
    // The push this frame's dt gives something at the point.
    NEVec2 PushAt(const NEVec2& point, float dt) const;
};
