#pragma once

#include "entity/Entity.h"
#include "entity/ParticleEmitter.h"

// A rapid on an island: water that pushes the walking player straight along a vector,
// round its centre (clockwise or anticlockwise), outward or inward, and shows its flow
// with wave particles.
class IslandCurrent : public Entity
{
public:
    // The kinds of flow, from the element's "type".
    static constexpr int kStraight = 0;
    static constexpr int kClockwise = 1;
    static constexpr int kAnticlockwise = 2;
    static constexpr int kOutward = 3;
    static constexpr int kInward = 4;

    // Push vector of a straight rapid.
    float pushX = 0.0f;
    float pushY = 0.0f;
    // Multiplier of every push.
    float pushStrength = 300.0f;
    // Kept from the level; rapids deal no damage.
    int damageOnHit = 0;
    float damageInterval = 1.0f;
    // Radius of the rapid, from its mask.
    float pullRadius = 0.0f;
    int currentKind = kStraight;
    float damageCooldown = 0.0f;
    // The wave particles of the flow; they follow the rapid.
    ParticleEmitter flowEmitter;
    // Hand-placed flow particles per second, and seconds since the last one.
    int flowRate = 20;
    float flowClock = 0.0f;

    // The kind named by a "type" text; anything unknown is a straight rapid.
    static int KindFromType(const std::string& type);

    // Called by the loader: the flow image.
    void Load() override;
    // Called when the island scene adds the rapid: its graphic scales with the zoom.
    void Enter() override;
    // Called every frame: the flow particles and the push on the player.
    void Update() override;
    // Called by the scene's draw pass: the water, then its flow.
    void Draw() override;
    // Called by the island scene's unloading: deletes the graphic and the masks, drops the
    // flow particles.
    void Unload() override;

    // Stores the kind and gives the flow its base settings.
    void SetCurrentKind(int kind);

private:
    // This frame's flow particles for the kind.
    void UpdateFlow(float dt);
    // Places one flow particle by hand for a rotating or inward rapid.
    void PlaceFlowParticle(double alphaDegrees);
    // The push of this rapid on something at point, per unit of strength and time.
    NEVec2 PushDirection(const NEVec2& point) const;
};
