#pragma once

#include "entity/Entity.h"
#include "entity/ParticleEntity.h"

class Sprite;

// A pirate ship of the sea, or the boss ship. It sails back and forth between two points,
// notices the player's ship within its detection radius, turns toward it and chases it as
// long as it stays within that radius of where the chase began, then turns back to its
// patrol. Touching the player's ship stops it and starts a battle; the pirate then fades
// out of the sea for good.
class OverworldEnemy : public Entity
{
public:
    // States of the patrol.
    enum State
    {
        kTurning = 0,
        kSailing = 1,
        kChasing = 2,
    };

    // The level element names of an ordinary pirate and of the boss.
    static constexpr const char* kPirateName = "EnemyShip";
    static constexpr const char* kBossName = "BossShip";
    // The boss's battle.
    static constexpr const char* kBossBattle = "assets/data/Combat_boss.arc";

    // One of State; any other value is reported and the ship stands still.
    int patrolState = kTurning;
    // The two ends of the patrol line.
    NEVec2 patrolStart = {0.0f, 0.0f};
    NEVec2 patrolEnd = {0.0f, 0.0f};
    // Where the ship sails while sailing.
    NEVec2 moveTarget = {0.0f, 0.0f};
    // Where the chase began; the ship gives up beyond detectionRadius of it.
    NEVec2 chaseOrigin = {0.0f, 0.0f};
    // Pixels per second.
    float speed = 70.0f;
    // How near the player must come to be noticed, in pixels.
    float detectionRadius = 180.0f;
    // Direction of travel, radians with y down.
    float heading = 3.5f;
    // The player was noticed; the chase begins at the next step.
    bool alerted = false;
    // The ship's sprite, also its graphic; its angle is the visible facing and its tint
    // fades after the battle (owned).
    Sprite* hullSprite = nullptr;
    ParticleEntity idleSpray;
    ParticleEntity sailWake;
    // The battle has started; the ship never fights again.
    bool engaged = false;

    // A pirate that collides with the player's ship.
    OverworldEnemy();

    // One step of the patrol with the player's ship, run by the sea before its entities.
    void StepBehaviour(Entity& player);
    // Called by the scene's add operation (and again by StartEncounter): particle set-up.
    void Initialize() override;
    // Called by the scene's add operation: adds the particles.
    void Enter() override;
    // Called by the scene's remove operation: removes the particles.
    void Exit() override;
    // Called by the scene every frame: the fade after the battle, then leaving the sea.
    void Update() override;
    // Called by the scene's motion pass: moves, and meets the player's ship.
    void UpdateMotion() override;
    // Called by the sea's unloading code: deletes the sprite and masks, drops particles.
    void Unload() override;

    // Called by the sea's loader: the sprite becomes the graphic and the facing.
    void SetEnemySprite(Sprite* sprite);
    // Stops for a battle: picks the battle by name and requests the combat scene.
    void StartEncounter();
    // The battle file of an ordinary encounter, drawn with rand() % 3 and printed; island
    // minions draw theirs the same way.
    static const char* DrawOrdinaryBattle();

private:
    // The scene the ship joined last, where its particles live.
    Scene* home = nullptr;

    // The spray and wake rates of standing or sailing.
    void SetWater(bool sailing);
    // Eases the sprite toward facing the point and aims the heading at it; true once it
    // faces the point.
    bool TurnToward(const NEVec2& point);
    // Sets off along the heading at full speed.
    void SetOff();
    // The chase start from turning or sailing once alerted.
    void StartChase(const Entity& player);
    // Chasing: follow the player, or give up and head back to the patrol start.
    void Chase(const Entity& player);
};
