#pragma once

#include "entity/Entity.h"

// A passive thing of the sea that the ship reacts to: a reef, a sea mark, seaweed, the
// storm wall, a floating sign, or a tile of the sea itself. Blocking obstacles bounce the
// ship (it backs out in its own motion step); pass-through ones let it sail over them and
// hurt it at most once per damage interval while it stays on them.
class OverworldObstacle : public Entity
{
public:
    // The ship sails through instead of bouncing.
    bool canPassThrough = false;
    // The obstacle leaves the scene when the ship touches it.
    bool destroyOnCollide = false;
    // Ship health lost per damage tick; 0 is harmless.
    int damageOnHit = 0;
    // Least seconds between two damage ticks.
    float damageInterval = 0.0f;
    // Seconds left until the obstacle may hurt again.
    float damageCooldown = 0.0f;
    // A bump hurts the ship by damageOnHit (reefs, marks, the storm wall), not only a stay.
    bool hurtsOnBump = false;

    // Called by the level loaders after Load: stores the behaviour and tags the obstacle
    // as pass-through or blocking.
    void SetUpObstacle(float newDamageInterval, bool newCanPassThrough, int newDamageOnHit,
                       bool newDestroyOnCollide);
    // Called by the scene every frame: damage over time to the ship on it, and the
    // removal of an obstacle destroyed by touch.
    void Update() override;
    // Called by the owning scene's unloading code: deletes the graphic and the masks.
    void Unload() override;
};

// Deletes an entity's attached graphic and every mask it carries, which the level loaders
// made for it; the entity keeps neither afterwards.
void DeleteLevelParts(Entity& entity);
