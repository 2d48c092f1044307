#include "world/overworld/OverworldPlayer.h"

#include "core/Audio.h"
#include "core/Controls.h"
#include "core/DebugFlags.h"
#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/GameMath.h"
#include "core/GlobalData.h"
#include "core/PlayHandOvers.h"
#include "core/SceneSwitch.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "entity/GameState.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/TextFeedBack.h"
#include "world/common/PlayCamera.h"
#include "world/overworld/Island.h"
#include "world/overworld/IslandCircle.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldObstacle.h"
#include "world/overworld/ShipSpray.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
constexpr const char* kSwellImages[2] = {
    "assets/graphics/sprites/particles/Particle_Water_Wave2.png",
    "assets/graphics/sprites/particles/Particle_Water_Wave3.png"};
constexpr const char* kDebrisImage = "assets/graphics/sprites/particles/Particle_Wood.png";
constexpr const char* kWavesLoopPath = "assets/audio/sfx/SFX_BoatWaves_Loop.ogg";
constexpr const char* kCrashPath = "assets/audio/sfx/SFX_BoatCrash_1.ogg";
constexpr const char* kDamagePath = "assets/audio/sfx/SFX_BoatCrash_3.ogg";

// Reversing thrust as a share of the forward thrust.
constexpr float kReverseShare = 0.8f;
// Below this speed the ship idles in spray; above it leaves a wake.
constexpr float kWakeSpeed = 50.0f;
constexpr float kWaterSpawnRate = 8.0f;
constexpr float kSettledSprayRate = 4.0f;
// The waves loop's volume per pixel per second of speed.
constexpr float kWavesVolumePerSpeed = 0.5f;
// Seconds the particles run ahead when the ship enters, so the sea looks settled.
constexpr float kPrewarmSeconds = 5.0f;
// Ambient swell in a box twice the view around the ship.
constexpr float kSwellBoxWidth = 2.0f * kViewWidth;
constexpr float kSwellBoxHeight = 2.0f * kViewHeight;
constexpr float kSwellSpawnRate = 2.0f;
// Layers of the particles relative to the ship's (higher layers draw first).
constexpr unsigned kWaterBelowShip = 9;
// One layer further back than the spray and wake, so the swell is drawn before them and lies
// underneath.
constexpr unsigned kSwellBelowShip = 10;

constexpr float kShakeSeconds = 0.25f;
// Wood chips of a bump and of a damaging hit.
constexpr double kBumpChipLife = 0.15;
constexpr int kBumpChips = 15;
constexpr int kBumpChipSpread = 15;
constexpr double kHitChipLife = 0.45;
constexpr double kHitChipLifeRange = 0.25;
constexpr int kHitChips = 50;
constexpr int kHitChipSpread = 30;

// The camera closes this share of its distance to the target each frame.
constexpr double kCameraCatchUp = 1.0 / 25.0;
// Where Left Ctrl+F4 puts the ship: beside the boss of the shipped sea.
constexpr NEVec2 kBossWaters = {492.0f, -5042.0f};

// Pixels per step of the final push out of an obstacle, and the most steps it takes.
constexpr float kPushOutStep = 2.0f;
// Together with the step size this limits the push to 8192 pixels, so the loop ends even if the
// ship never gets clear.
constexpr int kMaxPushOutSteps = 4096;

constexpr Color kDamageTextColour = {1.0f, 0.25f, 0.25f, 1.0f};

// Runs an emitter for some seconds of simulated frames of the current frame time.
void Prewarm(ParticleEmitter& emitter)
{
    const float dt = GameFrameTime();
    if (dt <= 0.0f)
    {
        return;
    }
    for (float left = kPrewarmSeconds; left > 0.0f; left -= dt)
    {
        emitter.Update();
    }
}

// Plays a looping sound unless one of its channels still plays it.
void KeepLooping(SoundRecord& sound)
{
    // Finished channels have to be dropped first, or the list would not be empty and the sound
    // would not start again.
    sound.PruneChannels();
    if (sound.channels.empty())
    {
        sound.Play(SoundRecord::kLoopForever);
    }
}
} // namespace

OverworldPlayer::OverworldPlayer()
{
    // Currents, obstacles and enemies find the ship by this tag. The ship itself looks only for
    // bounding obstacles, which is why pass-through ones never bounce it.
    AddTag(kTagPlayer);
    collideWithTags.push_back(kTagBoundingObstacle);
}

std::array<ParticleEntity*, 5> OverworldPlayer::AllParticles()
{
    return {&sprayParticles, &wakeParticles, &swellParticles[0], &swellParticles[1],
            &debrisParticles};
}

void OverworldPlayer::Initialize()
{
    forwardThrust = GetGlobalDataFloat("Ship_Velocity");
    reverseThrust = kReverseShare * forwardThrust;
    turnRate = GetGlobalDataFloat("Ship_RotationSpeed");
    friction = GetGlobalDataFloat("Ship_Friction");
    minTurnRate = GetGlobalDataFloat("Ship_MinRotationSpeed");
    for (ParticleEntity* particles : AllParticles())
    {
        particles->anchor = this;
        particles->position = position;
    }

    SetUpShipSpray(sprayParticles.emitter);

    ParticleEmitter& wake = wakeParticles.emitter;
    wake.lifetimeMin = 1.2;
    wake.lifetimeRange = 0.4;
    wake.scaleXStartMin = wake.scaleYStartMin = 20.0;
    wake.scaleXEndMin = wake.scaleYEndMin = 44.0;
    wake.scaleXRange = wake.scaleYRange = 8.0;
    wake.SetFades(0.1, 0.1, 0.6, 0.3);

    for (ParticleEntity& swell : swellParticles)
    {
        ParticleEmitter& emitter = swell.emitter;
        emitter.spawnShape = ParticleEmitter::kSpawnInBox;
        emitter.boxWidth = kSwellBoxWidth;
        emitter.boxHeight = kSwellBoxHeight;
        emitter.spawnRate = kSwellSpawnRate;
        emitter.lifetimeMin = 4.0;
        emitter.lifetimeRange = 2.0;
        emitter.scaleXStartMin = emitter.scaleYStartMin = 40.0;
        emitter.scaleXEndMin = emitter.scaleYEndMin = 56.0;
        emitter.scaleXRange = emitter.scaleYRange = 16.0;
        emitter.SetEmission(0.0, 360.0, 4.0, 6.0, 0.0, 0.0);
        emitter.SetRotation(0.0, 360.0, -10.0, 20.0, 0.0, 0.0);
        emitter.SetFades(1.5, 0.5, 1.5, 0.5);
    }

    ParticleEmitter& debris = debrisParticles.emitter;
    debris.scaleXStartMin = debris.scaleYStartMin = 8.0;
    debris.scaleXEndMin = debris.scaleYEndMin = 6.0;
    debris.scaleXRange = debris.scaleYRange = 6.0;
    debris.SetEmission(0.0, 360.0, 60.0, 80.0, 2.0, 1.0);
    debris.SetRotation(0.0, 360.0, -360.0, 720.0, 0.0, 0.0);
    debris.SetFades(0.0, 0.0, 0.2, 0.1);
}

void OverworldPlayer::Load()
{
    sprayParticles.emitter.SetTexture(kShipSprayImage);
    wakeParticles.emitter.SetTexture(kShipWakeImage);
    swellParticles[0].emitter.SetTexture(kSwellImages[0]);
    swellParticles[1].emitter.SetTexture(kSwellImages[1]);
    debrisParticles.emitter.SetTexture(kDebrisImage);
    wavesLoop.Load(kWavesLoopPath);
    crashSound.Load(kCrashPath);
    damageSound.Load(kDamagePath);
}

void OverworldPlayer::Unload()
{
    for (SoundRecord* sound : {&wavesLoop, &crashSound, &damageSound})
    {
        sound->Stop();
        sound->Release();
    }
}

void OverworldPlayer::Enter()
{
    home = scene;
    sprayParticles.SetLayer(layer + kWaterBelowShip);
    wakeParticles.SetLayer(layer + kWaterBelowShip);
    swellParticles[0].SetLayer(layer + kSwellBelowShip);
    swellParticles[1].SetLayer(layer + kSwellBelowShip);
    debrisParticles.SetLayer(layer > 0 ? layer - 1 : 0);
    sprayParticles.emitter.spawnRate = kSettledSprayRate;
    for (ParticleEntity* particles : {&sprayParticles, &swellParticles[0], &swellParticles[1]})
    {
        Prewarm(particles->emitter);
    }
    for (ParticleEntity* particles : AllParticles())
    {
        home->AddEntity(particles);
    }
    // The sea's Enter may have started the loop already: one channel plays it.
    KeepLooping(wavesLoop);
}

void OverworldPlayer::Exit()
{
    if (home != nullptr)
    {
        for (ParticleEntity* particles : AllParticles())
        {
            home->RemoveEntity(particles);
        }
        home = nullptr;
    }
    wavesLoop.Stop();
}

void OverworldPlayer::SetHullSprite(std::unique_ptr<Sprite> sprite)
{
    hullSprite = sprite.get();
    SetGraphics(std::move(sprite));
}

void OverworldPlayer::Update()
{
    const float dt = GameFrameTime();
    const float speed = std::hypot(velocity.x, velocity.y);
    velocity.x *= friction;
    velocity.y *= friction;

    KeepLooping(wavesLoop);
    const int loudness = static_cast<int>(speed * kWavesVolumePerSpeed) & 0xFF;
    wavesLoop.SetVolume(SoundMuted() ? 0 : loudness);

    SteerWater(speed);
    Steer(speed, dt);
    CheckLanding();
    if (shakeTime > 0.0f)
    {
        shakeX = static_cast<float>(RandomUnit()) * shakeMagnitude;
        shakeY = static_cast<float>(RandomUnit()) * shakeMagnitude;
        shakeTime -= dt;
    }
    else
    {
        shakeX = 0.0f;
        shakeY = 0.0f;
    }
    DebugKeys();
    LeadCamera();
}

void OverworldPlayer::SteerWater(float speed)
{
    const bool idling = speed <= kWakeSpeed;
    sprayParticles.emitter.spawnRate = idling ? kWaterSpawnRate : 0.0f;
    wakeParticles.emitter.spawnRate = idling ? 0.0f : kWaterSpawnRate;
    // The wake leaves backwards from the direction of travel.
    const double travel = std::atan2(velocity.y, velocity.x) * kScreenDegreesPerRadian;
    ParticleEmitter& wake = wakeParticles.emitter;
    wake.SetRotation(travel - 15.0, 30.0, 0.0, 0.0, 0.0, 0.0);
    wake.SetEmission(travel + 135.0, 90.0, 0.75 * speed, 20.0, 1.0, 0.5);
}

void OverworldPlayer::Steer(float speed, float dt)
{
    if (hullSprite == nullptr)
    {
        return;
    }
    const float heading = hullSprite->angle;
    const float ahead = ActionAmount(Action::Thrust);
    const float astern = ActionAmount(Action::Reverse);
    velocity.x += dt * forwardThrust * ahead * std::cos(heading);
    velocity.y += dt * forwardThrust * ahead * -std::sin(heading);
    velocity.x += dt * reverseThrust * astern * -std::cos(heading);
    velocity.y += dt * reverseThrust * astern * std::sin(heading);
    // Going astern swaps the turn, as a boat's rudder does. A stick pushed part of the way
    // turns and thrusts part of the way.
    const float turn = std::max(turnRate * speed, minTurnRate);
    const float rudder = astern > 0.0f ? -turn : turn;
    hullSprite->angle += rudder * ActionAmount(Action::TurnLeft);
    hullSprite->angle -= rudder * ActionAmount(Action::TurnRight);
}

void OverworldPlayer::CheckLanding()
{
    Entity* hit = nullptr;
    const bool near = CheckCollisionWithTag(IslandCircle::kTag, nullptr, &hit);
    auto* circle = dynamic_cast<IslandCircle*>(hit);
    Island* island = near && circle != nullptr ? circle->island : nullptr;
    const bool canLand = island != nullptr && !island->visited;
    if (islandPrompt != nullptr)
    {
        islandPrompt->color.a = canLand ? 1.0f : 0.0f;
    }
    if (!canLand || !ActionReleased(Action::Land))
    {
        return;
    }
    island->islandScene.levelName = circle->sceneToLoad;
    landingIsland = island;
    island->islandScene.Load();
    island->islandScene.Initialize();
    RequestScene(&island->islandScene);
}

void OverworldPlayer::DebugKeys()
{
    if (NEInputCheckCurr(kNEKeyLeftControl) == 0)
    {
        return;
    }
    if (NEInputCheckTriggered(kNEKeyF5))
    {
        // Each press doubles the thrust again, so two presses give four times the value. Reverse
        // thrust is unaffected, and the next Initialize restores the forward value.
        forwardThrust *= 2.0f;
    }
    if (NEInputCheckTriggered(kNEKeyF4))
    {
        position = kBossWaters;
    }
}

void OverworldPlayer::LeadCamera()
{
    if (scene == nullptr || world == nullptr)
    {
        return;
    }
    float targetX = std::floor(position.x - kViewCentreX + kPlayCameraLeadX + shakeX);
    float targetY = std::floor(position.y - kViewCentreY + shakeY);
    // A sea without a storm wall has no bounds to hold the camera in.
    if (world->boundsMinX <= world->boundsMaxX)
    {
        targetX = std::max(targetX, world->boundsMinX);
        targetY = std::max(targetY, world->boundsMinY);
        // The right and bottom edges win over the left and top ones in a world smaller
        // than the view.
        if (targetX + kViewWidth > world->boundsMaxX)
        {
            targetX = world->boundsMaxX - kViewWidth;
        }
        if (targetY + kViewHeight > world->boundsMaxY)
        {
            targetY = world->boundsMaxY - kViewHeight;
        }
    }
    const double distance = std::hypot(static_cast<double>(targetX) - scene->cameraX,
                                       static_cast<double>(targetY) - scene->cameraY);
    scene->FollowCamera(targetX, targetY, static_cast<float>(distance * kCameraCatchUp));
}

void OverworldPlayer::UpdateMotion()
{
    const float dt = GameFrameTime();
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    if (!collidable)
    {
        return;
    }
    for (const std::string& tag : collideWithTags)
    {
        Entity* hit = nullptr;
        if (CheckCollisionWithTag(tag, &pushVector, &hit))
        {
            HitObstacle(tag, hit);
        }
    }
}

void OverworldPlayer::HitObstacle(const std::string& tag, Entity* hit)
{
    auto* obstacle = dynamic_cast<OverworldObstacle*>(hit);
    // Hits on obstacles that hurt on a bump cost health; anything else blocking only bumps.
    const bool hurts = obstacle != nullptr && obstacle->hurtsOnBump;
    const int damage = obstacle != nullptr ? obstacle->damageOnHit : 0;
    if (hurts)
    {
        std::printf("Ent: %s\n", hit->name.c_str());
    }
    if (hurts && damage >= 1 && !DebugInvulnerable())
    {
        DamageShip(damage);
        scene->AddEntity(std::make_unique<TextFeedBack>(
            "-" + std::to_string(damage) + " ship health!", &position, kDamageTextColour, true));
    }
    else
    {
        crashSound.Play(0);
    }
    if (obstacle != nullptr && obstacle->destroyOnCollide && hit->scene != nullptr)
    {
        hit->scene->RemoveEntity(hit);
    }
    BackOff(tag, *hit);
}

void OverworldPlayer::BackOff(const std::string& tag, const Entity& hit)
{
    shakeTime = kShakeSeconds;
    debrisParticles.emitter.lifetimeMin = kBumpChipLife;
    debrisParticles.emitter.lifetimeRange = kBumpChipLife;
    debrisParticles.emitter.EmitRadial(kBumpChips, kBumpChipSpread);
    Rebound();
    const float dt = GameFrameTime();
    const bool moving = (velocity.x != 0.0f || velocity.y != 0.0f) && dt > 0.0f;
    for (int step = 0;
         moving && step < kMaxBackOffSteps && CheckCollisionWithTag(tag, &pushVector, nullptr);
         ++step)
    {
        position.x += velocity.x * dt;
        position.y += velocity.y * dt;
    }
    // A ship that stands still, or is still inside after its steps, is pushed straight out,
    // away from the obstacle's centre: that way always leads out of it.
    NEVec2 out = NormalizeOrZero(position.x - hit.position.x, position.y - hit.position.y);
    if (out.x == 0.0f && out.y == 0.0f)
    {
        out = {0.0f, 1.0f};
    }
    for (int step = 0; step < kMaxPushOutSteps && CheckCollisionWithTag(tag, &pushVector, nullptr);
         ++step)
    {
        position.x += out.x * kPushOutStep;
        position.y += out.y * kPushOutStep;
    }
}

void OverworldPlayer::Rebound()
{
    // The push-out of the hit points away from the side of the obstacle the ship struck.
    const NEVec2 out = NormalizeOrZero(pushVector.x, pushVector.y);
    const float into = velocity.x * out.x + velocity.y * out.y;
    if (into >= 0.0f)
    {
        velocity.x = -velocity.x;
        velocity.y = -velocity.y;
        return;
    }
    // Only the part of the velocity into that side turns round; the part along it stays, so
    // a ship held on thrust against a shore slides along it and can turn away, instead of
    // being thrown back along its whole course every frame and pinned where it struck.
    velocity.x -= 2.0f * into * out.x;
    velocity.y -= 2.0f * into * out.y;
}

void OverworldPlayer::DamageShip(int amount)
{
    gGameState.shipHealth -= amount;
    if (gGameState.shipHealth <= 0)
    {
        ShowGameOver(kGameOverDied);
    }
    debrisParticles.emitter.lifetimeMin = kHitChipLife;
    debrisParticles.emitter.lifetimeRange = kHitChipLifeRange;
    debrisParticles.emitter.EmitRadial(kHitChips, kHitChipSpread);
    damageSound.Play(0);
}
