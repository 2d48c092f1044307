#pragma once

#include "engine/NEVec2.h"
#include "entity/AnimatedSprite.h"
#include "entity/Entity.h"
#include "entity/ParticleEntity.h"

// A minion on an island: it walks back and forth between two points, notices the player
// within its detection radius, turns toward it and chases it within a leash around where
// the chase began, and otherwise walks back to its start. Touching the player starts a
// battle, after which the minion fades away for good.
class IslandEnemy : public Entity
{
public:
    // The state machine: turning at a patrol point, walking to moveTarget, chasing.
    static constexpr int kTurning = 0;
    static constexpr int kWalking = 1;
    static constexpr int kChasing = 2;

    int patrolState = kTurning;
    NEVec2 patrolStart = {0.0f, 0.0f};
    NEVec2 patrolEnd = {0.0f, 0.0f};
    NEVec2 moveTarget = {0.0f, 0.0f};
    NEVec2 chaseOrigin = {0.0f, 0.0f};
    // Pixels per second, and how near the player must come to be noticed.
    float speed = 70.0f;
    float detectionRadius = 180.0f;
    // Direction of travel in radians, y down.
    float heading = 3.5f;
    bool alerted = false;
    // The walking figure; the graphic while in the scene (owned). Its angle is the facing,
    // its tint opacity the fade after the battle.
    AnimatedSprite* bodySprite = nullptr;
    ParticleEntity footprints;
    // The battle has started: the minion fades and never fights again.
    bool engaged = false;

    // A minion tagged "IslandEnemy" that looks for "IslandPlayer".
    IslandEnemy();
    // Deletes the figure if Unload has not run.
    ~IslandEnemy() override;

    // Called when the island scene adds the minion and again when its battle starts: the
    // footprints' settings.
    void Initialize() override;
    // Called by the loader after the element is read: the animated figure and the prints.
    void Load() override;
    // Called when the island scene adds the minion: the figure replaces the level's sprite.
    void Enter() override;
    // Called when the minion leaves the scene: takes its footprints along.
    void Exit() override;
    // Called by the island scene's unloading: deletes the figure, the level's graphic and
    // the masks.
    void Unload() override;
    // Called every frame: footprints and, after the battle, the fade and the removal.
    void Update() override;
    // Called every frame after Update: the step and the battle on touching the player.
    void UpdateMotion() override;

    // One step of the patrol, alert and chase, run by the island scene every frame.
    void StepBehaviour(const Entity& player);
    // Starts the battle of a drawn combat file and switches to it.
    void StartEncounter();

private:
    // Turns the facing toward point by a step; true when the turn is complete.
    bool TurnToward(const NEVec2& point);
    // Sets off along the heading at walking speed into the given state.
    void SetOff(int state);
    // The first step of a chase: stands and turns toward the player, then runs.
    void StartChase(const Entity& player);
};
