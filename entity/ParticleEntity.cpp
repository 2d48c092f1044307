/*
 * Ties one emitter to the entity's position by pointer, so a move in Update reaches it without a
 * copy.
 */
#include "entity/ParticleEntity.h"

ParticleEntity::ParticleEntity()
{
    emitter.ownerPosition = &position;
}

ParticleEntity::~ParticleEntity() = default;

void ParticleEntity::Update()
{
    if (anchor != nullptr)
    {
        position = anchor->position;
    }
}

void ParticleEntity::UpdateGraphics()
{
    emitter.Update();
}

void ParticleEntity::Draw()
{
    emitter.Draw();
}
