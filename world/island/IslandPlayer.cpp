/*
 * Moves the walking figure and shows what happens to it. Update damps the velocity, adds the held
 * keys' acceleration and sets animation, footsteps, facing and footprints; UpdateMotion then takes
 * the step and undoes it on a blocking obstacle. The speed measured at the start of Update drives
 * animation and sound, while the facing follows the velocity after the keys. Load must come before
 * Enter, which uses the figure it made. Island obstacles act on the player through cutsceneActive,
 * the Show methods and PickupBurst.
 */
#include "world/island/IslandPlayer.h"

#include "core/Audio.h"
#include "core/Controls.h"
#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/GlobalData.h"
#include "core/SceneSwitch.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "entity/EntityHost.h"
#include "gui/TextFeedBack.h"
#include "world/island/IslandObstacle.h"
#include "world/island/WalkerSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
constexpr const char* kFootstepsSound = "assets/audio/sfx/SFX_Footsteps.ogg";
constexpr const char* kBodySheet = "assets/graphics/sprites/entity/Spritesheet_Player.png";
constexpr const char* kSparkleImage = "assets/graphics/sprites/particles/Particle_Combat_Sfx4.png";
// The walking figure's drawn size.
constexpr float kBodySize = 150.0f;
// Speed in pixels per second from which the player walks, leaves prints and sounds.
constexpr float kWalkSpeed = 20.0f;
// The footstep volume is this many times the speed, held within the mixer's scale.
constexpr float kFootstepVolumePerSpeed = 2.0f;
// The captain's footprints: their size, how long they lie and fade.
constexpr Footprints::Look kFootprintLook = {40.0, 5.0, 0.25, 2.0};
// The pickup sparkle: a short burst of glints around the player.
constexpr unsigned kSparkleLayer = 10;
constexpr double kSparkleLifetime = 0.45;
constexpr double kSparkleLifetimeRange = 0.25;
constexpr int kSparkleCount = 50;
constexpr int kSparkleRadius = 30;
constexpr double kSparkleSize = 28.0;
constexpr double kSparkleSizeRange = 16.0;
constexpr double kSparkleSpeed = 60.0;
constexpr double kSparkleSpeedRange = 80.0;
constexpr double kSparkleFadeOut = 0.3;
// What a blocked step leaves of the velocity.
constexpr float kBlockedVelocityFactor = 1e-5f;
// Colours of the pickup messages.
constexpr Color kHungerColour = {0.25f, 1.0f, 0.25f, 1.0f};
constexpr Color kRepairColour = {0.25f, 0.25f, 1.0f, 1.0f};

// True when the record's sound still plays or stands paused on some channel.
bool IsSounding(SoundRecord& sound)
{
    // Finished channels are dropped first, otherwise a sound that has ended would still count.
    sound.PruneChannels();
    return !sound.channels.empty();
}
} // namespace

IslandPlayer::IslandPlayer()
{
    name = "Player";
    AddTag(kTagIslandPlayer);
    collideWithTags.push_back("BoundingObstacle");
}

void IslandPlayer::Initialize()
{
    // Both accelerations start equal; ApplyMovementKeys uses the first for Thrust and the second
    // for the other three directions.
    upAcceleration = GetGlobalDataFloat("Player_Velocity");
    walkAcceleration = upAcceleration;
    // Walkers do not turn, but the table must hold the rotation values.
    GetGlobalDataFloat("Player_RotationSpeed");
    GetGlobalDataFloat("Player_MinRotationSpeed");
    friction = GetGlobalDataFloat("Player_Friction");

    footprints.SetUp(*this, kFootprintLook);

    // The glints shrink to size 0. Their lifetime is not set here: PickupBurst sets it just before
    // it emits.
    ParticleEmitter& sparkle = pickupSparkle.emitter;
    sparkle.scaleXStartMin = sparkle.scaleYStartMin = kSparkleSize;
    sparkle.scaleXEndMin = sparkle.scaleYEndMin = 0.0;
    sparkle.scaleRange = 0.0;
    sparkle.scaleXRange = sparkle.scaleYRange = kSparkleSizeRange;
    sparkle.SetEmission(0.0, 360.0, kSparkleSpeed, kSparkleSpeedRange, 0.0, 0.0);
    sparkle.SetFades(0.0, 0.0, kSparkleFadeOut, 0.0);
    sparkle.particleBlendMode = 2;
    pickupSparkle.anchor = this;
}

void IslandPlayer::Load()
{
    footstepsLoop.Load(kFootstepsSound);
    bodySprite = MakeWalkerSprite(kBodySheet, kBodySize);
    pickupSparkle.emitter.SetTexture(kSparkleImage);
    footprints.LoadImage();
}

void IslandPlayer::Enter()
{
    // The entity only borrows the figure, which bodySprite goes on owning.
    SetGraphics(bodySprite.get());
    bodySprite->ignoreZoom = false;
    // These are members handed over by address, so the scene must let go of them before the player
    // is destroyed; Exit sees to that.
    scene->AddEntity(&pickupSparkle);
    scene->AddEntity(&footprints);
    pickupSparkle.SetLayer(kSparkleLayer);
}

void IslandPlayer::Exit()
{
    footstepsLoop.Stop();
    // The cast gives both list entries one type, which the braced list needs.
    for (ParticleEntity* particles : {&pickupSparkle, static_cast<ParticleEntity*>(&footprints)})
    {
        // Particles already out of a scene are skipped, so a repeated Exit does no harm.
        if (particles->scene != nullptr)
        {
            particles->scene->RemoveEntity(particles);
        }
    }
}

void IslandPlayer::Unload()
{
    footstepsLoop.Release();
}

void IslandPlayer::Update()
{
    const float dt = GameFrameTime();
    // Taken before friction and keys, so it is the speed the last frame ended with, after any
    // blocked step.
    const float speed = std::hypot(velocity.x, velocity.y);
    // Friction also limits the top speed: with a factor of 0.9 and 10 added per frame, the
    // velocity would settle at 100.
    velocity.x *= friction;
    velocity.y *= friction;

    // The loop is started only when silent, so copies do not pile up. Standing still turns it down
    // to volume 0 rather than stopping it.
    if (!IsSounding(footstepsLoop))
    {
        footstepsLoop.Play(SoundRecord::kLoopForever);
    }
    bodySprite->PlayAnimation(speed >= kWalkSpeed ? "Walk" : "Idle");
    // A speed of 30 asks for volume 60; the clamp holds faster walking at the mixer's maximum.
    const int volume =
        std::clamp(static_cast<int>(speed * kFootstepVolumePerSpeed), 0, kMixerMaxVolume);
    footstepsLoop.SetVolume(SoundMuted() ? 0 : volume);

    // During a rune sequence the keys are not even read, and walking is false, which stops the
    // player below.
    const bool walking = !cutsceneActive && ApplyMovementKeys(dt);
    // Runs before the velocity is zeroed, and a zero velocity is skipped, so a standing player
    // keeps the last facing. The y is negated because it grows downward on screen: walking up
    // gives a quarter turn, not minus one.
    if (velocity.x != 0.0f || velocity.y != 0.0f)
    {
        bodySprite->angle = std::atan2(-velocity.y, velocity.x);
    }
    // No key (or a rune sequence): the player stands still at once.
    if (!walking)
    {
        velocity = {0.0f, 0.0f};
    }
    CheckReturnPoint();
    // Each press doubles again, so three presses make the accelerations eight times as large.
    if (NEInputCheckCurr(kNEKeyLeftControl) && NEInputCheckTriggered(kNEKeyF5))
    {
        upAcceleration *= 2.0f;
        walkAcceleration *= 2.0f;
    }
    footprints.Follow(velocity, speed);
}

bool IslandPlayer::ApplyMovementKeys(float dt)
{
    struct Direction
    {
        Action action;
        float x;
        float y;
    };
    // Each direction is added on its own, so two keys together give a diagonal. Opposite keys held
    // equally cancel out but still count as held, leaving friction to slow the player instead of a
    // dead stop.
    static const Direction directions[] = {{Action::Thrust, 0.0f, -1.0f},
                                           {Action::Reverse, 0.0f, 1.0f},
                                           {Action::TurnLeft, -1.0f, 0.0f},
                                           {Action::TurnRight, 1.0f, 0.0f}};
    bool held = false;
    for (const Direction& direction : directions)
    {
        // The amount scales the acceleration, so an action held halfway accelerates half as much.
        const float amount = ActionAmount(direction.action);
        if (amount <= 0.0f)
        {
            continue;
        }
        const float acceleration =
            direction.action == Action::Thrust ? upAcceleration : walkAcceleration;
        velocity.x += dt * acceleration * amount * direction.x;
        velocity.y += dt * acceleration * amount * direction.y;
        held = true;
    }
    return held;
}

void IslandPlayer::CheckReturnPoint()
{
    Entity* hit = nullptr;
    // The tag alone brings up the prompt; leaving also needs an IslandObstacle with isReturnPoint
    // set.
    if (!CheckCollisionWithTag("OverworldReturn", nullptr, &hit))
    {
        if (returnPrompt != nullptr)
        {
            returnPrompt->color.a = 0.0f;
        }
        return;
    }
    if (returnPrompt != nullptr)
    {
        returnPrompt->color.a = 1.0f;
    }
    if (!ActionReleased(Action::Land))
    {
        return;
    }
    std::printf("Transition to Island\n");
    std::fflush(stdout);
    auto* point = dynamic_cast<IslandObstacle*>(hit);
    if (point != nullptr && point->isReturnPoint)
    {
        RequestScene(overworldScene);
    }
}

void IslandPlayer::UpdateMotion()
{
    const float dt = GameFrameTime();
    // Kept so that exactly this movement can be taken back.
    const NEVec2 step = {velocity.x * dt, velocity.y * dt};
    position.x += step.x;
    position.y += step.y;
    if (!collidable)
    {
        return;
    }
    // The step is taken back once per tag that is hit, which is right while the constructor lists
    // a single one.
    for (const std::string& tag : collideWithTags)
    {
        if (CheckCollisionWithTag(tag, &pushVector, nullptr))
        {
            position.x -= step.x;
            position.y -= step.y;
            // Next frame's speed is then almost 0 (300 becomes 0.003), so pushing against a wall
            // shows the idle figure and silences the footsteps.
            velocity.x *= kBlockedVelocityFactor;
            velocity.y *= kBlockedVelocityFactor;
        }
    }
}

void IslandPlayer::ShowFeedback(const std::string& text, const Color& colour)
{
    // The scene destroys the message once it has faded.
    scene->AddEntity(std::make_unique<TextFeedBack>(text, &position, colour, false));
}

void IslandPlayer::ShowHungerGain(const IslandObstacle& obstacle)
{
    // The obstacle's value is negative and already multiplied by GivePickup, hence only the sign
    // changes.
    ShowFeedback("+" + std::to_string(-obstacle.damageOnHit) + " hunger!", kHungerColour);
}

void IslandPlayer::ShowShipRepair()
{
    ShowFeedback("+ 1 ship health!", kRepairColour);
}

void IslandPlayer::ShowLevelGain()
{
    ShowFeedback("+ 1 levels to all characters!", kRepairColour);
}

void IslandPlayer::PickupBurst()
{
    ParticleEmitter& sparkle = pickupSparkle.emitter;
    sparkle.lifetimeMin = kSparkleLifetime;
    sparkle.lifetimeRange = kSparkleLifetimeRange;
    sparkle.EmitRadial(kSparkleCount, kSparkleRadius);
    sparkle.ignoreZoom = false;
}
