#pragma once

#include "core/SoundRecord.h"
#include "entity/Entity.h"
#include "entity/ParticleEntity.h"

#include <array>
#include <memory>
#include <string>

class Island;
class Overworld;
class Sprite;
class Text;

// The player's ship at sea: a tank-steered boat with momentum. Thrust and reverse (W and S,
// or the left stick) push it along its heading, the turns (A and D) turn it at a rate that grows
// with its speed (and swap when going astern), friction slows it every frame. It bounces off
// blocking obstacles, loses ship health on reefs, marks and the storm wall, shakes the view and
// throws wood chips. It leaves spray and a wake, keeps a swell around the view, plays a waves loop
// that follows its speed, lands on islands with the land action (F) and leads the camera within the
// world's bounds.
class OverworldPlayer : public Entity
{
public:
    // Steps of backing out of an obstacle along the rebound course before the ship is
    // pushed straight out instead.
    static constexpr int kMaxBackOffSteps = 240;

    // Acceleration in pixels per second squared while thrust or reverse is held.
    float forwardThrust = 0.0f;
    float reverseThrust = 0.0f;
    // The sea's landing prompt, shown while the ship touches an island's circle (not owned).
    Text* islandPrompt = nullptr;
    // The island F last asked to land on (not owned). The sea marks it visited only when
    // its scene really follows, so a landing overruled in the same frame (a pirate's
    // battle, the pause menu) leaves the island to land on later.
    Island* landingIsland = nullptr;
    // The sea whose bounds hold the camera (not owned).
    Overworld* world = nullptr;
    SoundRecord wavesLoop;
    // Factor applied to the velocity once per frame.
    float friction = 0.99f;
    // The ship's sprite, also its graphic (the ship owns it); its angle is the heading.
    Sprite* hullSprite = nullptr;
    // Radians of turn per frame per pixel per second of speed, and the least turn.
    float turnRate = 0.0f;
    float minTurnRate = 0.0f;
    ParticleEntity sprayParticles;
    ParticleEntity wakeParticles;
    ParticleEntity swellParticles[2];
    ParticleEntity debrisParticles;
    // Camera shake offset, its size and the seconds it still lasts.
    float shakeX = 0.0f;
    float shakeY = 0.0f;
    float shakeMagnitude = 5.0f;
    float shakeTime = 0.0f;
    // A harmless bump and a damaging hit.
    SoundRecord crashSound;
    SoundRecord damageSound;

    // The ship tagged as the player, bouncing off blocking obstacles.
    OverworldPlayer();

    // Called by the scene's add operation: the tuning values and the particle settings.
    void Initialize() override;
    // Called by the sea's loader after the level: particle images and sounds.
    void Load() override;
    // Called by the sea right before destroying the ship: stops and frees the sounds.
    void Unload() override;
    // Called by the scene's add operation: adds and settles the particles, starts the waves.
    void Enter() override;
    // Called by the scene's remove operation: removes the particles, stops the waves.
    void Exit() override;
    // Called by the scene every frame: steering, sound, particles, landing, shake, debug
    // keys and the camera.
    void Update() override;
    // Called by the scene's motion pass: moves and bounces off obstacles.
    void UpdateMotion() override;

    // Called by the sea's loader: the sprite becomes the graphic and the heading.
    void SetHullSprite(std::unique_ptr<Sprite> sprite);
    // Takes amount off the ship's health (ending the voyage at 0) with chips and a crash.
    void DamageShip(int amount);

private:
    // The scene the ship joined last, where its particles live.
    EntityHost* home = nullptr;

    // The five particle entities that follow the ship, spray first.
    std::array<ParticleEntity*, 5> AllParticles();
    // Which of spray and wake emits, and the wake's direction, for the speed.
    void SteerWater(float speed);
    // Thrust and turning, by how far each action is pushed.
    void Steer(float speed, float dt);
    // The landing prompt and the land action on an island's circle.
    void CheckLanding();
    // The Left Ctrl debug keys of the sea.
    void DebugKeys();
    // The camera toward the ship, within the world's bounds.
    void LeadCamera();
    // The bump, damage and bounce of a hit on a blocking obstacle.
    void HitObstacle(const std::string& tag, Entity* hit);
    // Rebounds off the obstacle hit and backs out along the new course, at most
    // kMaxBackOffSteps steps, then pushes out away from its centre whatever is left.
    void BackOff(const std::string& tag, const Entity& hit);
    // Turns round the part of the velocity that runs into the obstacle hit, along the hit's
    // push-out, and keeps the part along its side; a hit whose push-out does not oppose the
    // motion reverses the whole velocity.
    void Rebound();
};
