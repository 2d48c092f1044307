#pragma once

#include "core/SoundRecord.h"
#include "entity/AnimatedSprite.h"
#include "entity/Entity.h"
#include "entity/ParticleEntity.h"
#include "entity/Text.h"
#include "world/island/Footprints.h"

#include <memory>

class IslandObstacle;
class Scene;

// The captain walking on an island: the movement actions (W, A, S, D or the left stick by
// default) move it with a short acceleration and it stops dead when none is held; it faces where it
// goes, plays its idle or walking animation, leaves footprints and footsteps, cannot walk into
// blocking obstacles, and on the return point the land action (F) takes it back to the ship. It
// also shows the island pickups' texts and sparkle.
class IslandPlayer : public Entity
{
public:
    // Acceleration in pixels per second squared while W, and while S, A or D, is held.
    float upAcceleration = 0.0f;
    float walkAcceleration = 0.0f;
    // The island scene's "Press F to return to your ship" line (not owned).
    Text* returnPrompt = nullptr;
    // Where F on the return point leads (not owned).
    Scene* overworldScene = nullptr;
    SoundRecord footstepsLoop;
    // A rune sequence is running: the keys do nothing and the player stands still.
    bool cutsceneActive = false;
    // The walking figure; also the entity's graphic once in the scene.
    std::unique_ptr<AnimatedSprite> bodySprite;
    ParticleEntity pickupSparkle;
    Footprints footprints;
    // Factor the velocity is multiplied by once per frame.
    float friction = 0.0f;

    // A player tagged "IslandPlayer" that is blocked by "BoundingObstacle".
    IslandPlayer();

    // Called when the island scene adds the player: tuning values and particle settings.
    void Initialize() override;
    // Called by the loader right after creation: footsteps, the animated figure, particles.
    void Load() override;
    // Called when the island scene adds the player: attaches the figure, adds the particles.
    void Enter() override;
    // Called when the player leaves the scene: silences the footsteps, removes the particles.
    void Exit() override;
    // Called by the island scene right before destroying the player: frees the sound.
    void Unload() override;
    // Called every frame: friction, animation and footsteps, the keys, facing, the return
    // point, the debug key and the footprints.
    void Update() override;
    // Called every frame after Update: the step, undone when it runs into an obstacle.
    void UpdateMotion() override;

    // Shows the food an obstacle gave ("+20 hunger!").
    void ShowHungerGain(const IslandObstacle& obstacle);
    // Shows a ship repair.
    void ShowShipRepair();
    // Shows the prize's level for everyone.
    void ShowLevelGain();
    // A burst of sparkles around the player.
    void PickupBurst();

private:
    // Adds the held movement actions' accelerations to the velocity; true when any is held.
    bool ApplyMovementKeys(float dt);
    // Shows the return prompt on the return point and leads to the ship when the land
    // action is let go.
    void CheckReturnPoint();
    // A floating pickup message at the player in colour.
    void ShowFeedback(const std::string& text, const Color& colour);
};
