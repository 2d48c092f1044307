#pragma once

#include "world/common/WorldObstacle.h"

// A passive thing of the sea that the ship reacts to: a reef, a sea mark, seaweed, the
// storm wall, a floating sign, or a tile of the sea itself. Blocking obstacles bounce the
// ship (it backs out in its own motion step); pass-through ones let it sail over them and
// hurt it at most once per damage interval while it stays on them. Each is a fixture that
// the ship's touch wakes: a sea of many costs a frame what lies about the ship.
class OverworldObstacle : public WorldObstacle
{
public:
    // A fixture woken by the player's ship.
    OverworldObstacle();

    // Seconds left until the obstacle may hurt again.
    float damageCooldown = 0.0f;
    // A bump hurts the ship by damageOnHit (reefs, marks, the storm wall), not only a stay.
    bool hurtsOnBump = false;

    // Called by the scene every frame: damage over time to the ship on it, and the
    // removal of an obstacle destroyed by touch.
    void Update() override;
    // True while no damage interval runs and the entity itself is at rest.
    bool AtRest() const override;
};
