#pragma once

#include "engine/NEVec2.h"
#include "entity/Entity.h"

class Graphics;

// An enemy on patrol: it goes back and forth between two points, turning on the spot at
// each end, notices the player within its detection radius, turns toward it and chases it
// as long as it stays within that radius of where the chase began, then turns and heads
// back to the start of its patrol. The sea's pirate ships and the islands' minions patrol
// this way; they differ in how fast they turn and in what shows they are on the move.
class PatrolWalker : public Entity
{
public:
    // States of the patrol.
    enum State
    {
        kTurning = 0,
        kWalking = 1,
        kChasing = 2,
    };

    // One of State; any other value is reported and the walker stands still.
    int patrolState = kTurning;
    // The two ends of the patrol line.
    NEVec2 patrolStart = {0.0f, 0.0f};
    NEVec2 patrolEnd = {0.0f, 0.0f};
    // Where the walker goes while walking.
    NEVec2 moveTarget = {0.0f, 0.0f};
    // Where the chase began; the walker gives up beyond detectionRadius of it.
    NEVec2 chaseOrigin = {0.0f, 0.0f};
    // Pixels per second.
    float speed = 70.0f;
    // How near the player must come to be noticed, in pixels.
    float detectionRadius = 180.0f;
    // Direction of travel, radians with y down.
    float heading = 3.5f;
    // The player was noticed; the chase begins at the next step.
    bool alerted = false;
    // The battle has started; the walker never fights again and its patrol stops.
    bool engaged = false;

    // One step of the patrol with the player, run by the scene every frame before its
    // entities; nothing once engaged.
    void StepBehaviour(const Entity& player);

protected:
    // A walker whose facing eases toward its target by turnRate times the frame time.
    explicit PatrolWalker(float turnRate);

    // Called by every step not engaged, before the step's work: whether the walker is on
    // the move (walking or chasing) or stands turning.
    virtual void ShowGait(bool moving) = 0;
    // Called whenever the walker turns: the graphic whose angle is its visible facing, or
    // null while it has none (it then turns at once).
    virtual Graphics* FacingGraphic() const = 0;

private:
    float turnRate;

    // Eases the facing toward the point and aims the heading at it; true once it faces it.
    bool TurnToward(const NEVec2& point);
    // Sets off along the heading at full speed into the given state.
    void SetOff(int state);
    // Walking: notices the player, and stops on arriving at the target.
    void Walk(const Entity& player);
    // The first step of a chase: stands and turns toward the player, then runs.
    void StartChase(const Entity& player);
    // Chasing: follows the player, or gives up and heads back to the patrol start.
    void Chase(const Entity& player);
};
