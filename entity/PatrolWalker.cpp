/*
 * Runs a patrol as three states, where a step turns the walker, walks it or chases the player by
 * setting velocity, heading and visible facing. TurnToward gates every departure: SetOff runs only
 * once it returns true, and until then the state stays put and the same turn is tried again next
 * step. Position is written only when a walk arrives.
 */
#include "entity/PatrolWalker.h"

#include "core/GameClock.h"
#include "entity/Graphics.h"

#include <cmath>
#include <cstdio>

namespace
{
// A facing within this of its target has finished turning (pi / 100).
constexpr float kFacingTolerance = 0.031415924f;
// Within this of its target on both axes a walker has arrived.
constexpr double kArrivalTolerance = 1.5;

bool SamePoint(const NEVec2& a, const NEVec2& b)
{
    return a.x == b.x && a.y == b.y;
}

float Distance(const NEVec2& a, const NEVec2& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}
} // namespace

PatrolWalker::PatrolWalker(float turnRate) : turnRate(turnRate) {}

void PatrolWalker::StepBehaviour(const Entity& player)
{
    if (engaged)
    {
        return;
    }
    switch (patrolState)
    {
    case kTurning:
        ShowGait(false);
        if (alerted)
        {
            StartChase(player);
        }
        else if (TurnToward(SamePoint(position, patrolEnd) ? patrolStart : patrolEnd))
        {
            moveTarget = SamePoint(position, patrolStart) ? patrolEnd : patrolStart;
            SetOff(kWalking);
        }
        return;
    case kWalking:
        ShowGait(true);
        Walk(player);
        return;
    case kChasing:
        ShowGait(true);
        Chase(player);
        return;
    default:
        std::printf("Error in Enum OverworldcurrState, state not declared.\n");
        return;
    }
}

bool PatrolWalker::TurnToward(const NEVec2& point)
{
    const float dx = point.x - position.x;
    const float dy = point.y - position.y;
    heading = std::atan2(dy, dx);
    Graphics* body = FacingGraphic();
    if (body == nullptr)
    {
        return true;
    }
    // The graphic's angle runs with y up, the heading with y down: for a point straight below,
    // heading is pi/2 and facing is -pi/2.
    const float facing = std::atan2(-dy, dx);
    // Closes a share of the remaining gap: turnRate 5 and a frame time of 0.02 take a gap of 1
    // radian to 0.9.
    body->angle += (facing - body->angle) * GameFrameTime() * turnRate;
    return std::fabs(body->angle - facing) <= kFacingTolerance;
}

void PatrolWalker::SetOff(int state)
{
    // Adds to the velocity, so callers count on a standstill; arriving, starting a chase and
    // giving one up each zero it first.
    velocity.x += std::cos(heading) * speed;
    velocity.y += std::sin(heading) * speed;
    patrolState = state;
}

void PatrolWalker::Walk(const Entity& player)
{
    if (alerted)
    {
        StartChase(player);
        return;
    }
    if (Distance(position, player.position) < detectionRadius)
    {
        // Only a flag: the arrival check below still runs, and both the walking and the turning
        // state start the chase from it.
        alerted = true;
    }
    if (std::fabs(static_cast<double>(position.x) - moveTarget.x) < kArrivalTolerance &&
        std::fabs(static_cast<double>(position.y) - moveTarget.y) < kArrivalTolerance)
    {
        // Snaps exactly, because the turning step compares the position with the patrol ends by
        // equality.
        position = moveTarget;
        velocity = {0.0f, 0.0f};
        patrolState = kTurning;
    }
}

void PatrolWalker::StartChase(const Entity& player)
{
    // Set again on each step of the turn, but the velocity is zeroed here too, so the origin does
    // not drift.
    chaseOrigin = position;
    velocity = {0.0f, 0.0f};
    if (TurnToward(player.position))
    {
        SetOff(kChasing);
    }
}

void PatrolWalker::Chase(const Entity& player)
{
    // Measured from the walker, not the player: with a radius of 180 it still chases at 179 and
    // gives up at 180.
    if (detectionRadius > Distance(position, chaseOrigin))
    {
        const float dx = player.position.x - position.x;
        const float dy = player.position.y - position.y;
        heading = std::atan2(dy, dx);
        velocity = {std::cos(heading) * speed, std::sin(heading) * speed};
        if (Graphics* body = FacingGraphic())
        {
            body->angle = std::atan2(-dy, dx);
        }
        return;
    }
    // Strayed too far from where the chase began: back to the start of the patrol.
    alerted = false;
    velocity = {0.0f, 0.0f};
    moveTarget = patrolStart;
    if (TurnToward(patrolStart))
    {
        SetOff(kWalking);
    }
}
