#pragma once

#include "entity/Entity.h"
#include "entity/ParticleEmitter.h"

// An entity that carries one particle emitter so that a scene updates and draws it like any
// other entity. With an anchor it follows that entity every frame. The emitter emits from
// this entity's position.
class ParticleEntity : public Entity
{
public:
    // The entity followed every frame, or null.
    Entity* anchor = nullptr;
    ParticleEmitter emitter;

    // Points the emitter at this entity's position.
    ParticleEntity();
    // The emitter points into this entity, so it is never copied.
    ParticleEntity(const ParticleEntity&) = delete;
    ParticleEntity& operator=(const ParticleEntity&) = delete;
    // Called by the owner when the entity is destroyed.
    ~ParticleEntity() override;

    // Called by the scene every frame: takes the anchor's position when there is one.
    void Update() override;
    // Called by the scene every frame before Update: steps the emitter.
    void UpdateGraphics() override;
    // Called by the scene's draw pass: draws the emitter's particles.
    void Draw() override;
};
