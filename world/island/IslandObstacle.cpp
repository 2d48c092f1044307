/*
 * Lets island obstacles answer the player's touch: each frame Update may step a rune's sequence,
 * remove the obstacle and give a pickup, in that order. A rune finds its door through the shared
 * door registry and holds the player still with cutsceneActive until the door is gone. Pickups
 * change the global game state and have the player show the text and sparkle.
 */
#include "world/island/IslandObstacle.h"

#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/GameLog.h"
#include "entity/EntityHost.h"
#include "entity/GameState.h"
#include "entity/Graphics.h"
#include "world/common/PlayCamera.h"
#include "world/island/DoorRegistry.h"
#include "world/island/IslandPlayer.h"

#include <algorithm>

namespace
{
constexpr const char* kShipPartsSound = "assets/audio/sfx/SFX_ShipParts_Pickup.ogg";
constexpr const char* kFoodSound = "assets/audio/sfx/SFX_Food_Pickup.ogg";
// Seconds the camera pan and the door's fade each take at most.
constexpr float kSequenceSeconds = 3.0f;
// Hunger and healing of a food pickup are this many times its amount.
constexpr int kPickupMultiplier = 4;

// The opacity of a door: its graphic's tint, or 0 for a door drawn by nothing.
float DoorOpacity(const IslandObstacle& door)
{
    return door.graphics != nullptr ? door.graphics->tint.a : 0.0f;
}
} // namespace

void IslandObstacle::Load()
{
    // Every contact but kRepairsShip gets the food sound, the level prize included.
    pickupSound.Load(contact == Contact::kRepairsShip ? kShipPartsSound : kFoodSound);
}

void IslandObstacle::Enter()
{
    if (graphics != nullptr)
    {
        graphics->ignoreZoom = false;
    }
}

void IslandObstacle::Update()
{
    Entity* hit = nullptr;
    if (!CheckCollisionWithTag(kTagIslandPlayer, nullptr, &hit))
    {
        return;
    }
    auto* player = dynamic_cast<IslandPlayer*>(hit);
    if (player == nullptr)
    {
        return;
    }
    if (contact == Contact::kOpensDoor)
    {
        StepRuneSequence(*player);
    }
    // Update goes on using this obstacle below, so it relies on RemoveEntity not destroying it on
    // the spot.
    if (destroyOnCollide && scene != nullptr)
    {
        scene->RemoveEntity(this);
    }
    if (damageOnHit < 0)
    {
        GivePickup(*player);
    }
}

// Advances only in frames where the player touches the rune; cutsceneActive keeps the player
// standing there until the end.
void IslandObstacle::StepRuneSequence(IslandPlayer& player)
{
    IslandObstacle* door = gDoorRegistry.Find(scene, static_cast<unsigned>(targetDoor));
    if (door == nullptr)
    {
        if (!missingDoorReported)
        {
            GameLogError("Rune at (" + std::to_string(position.x) + ", " +
                         std::to_string(position.y) + ") has no door " +
                         std::to_string(targetDoor) + " on its island");
            missingDoorReported = true;
        }
        return;
    }
    player.cutsceneActive = true;
    const float dt = GameFrameTime();
    const NEVec2 target = PlayCameraOn(door->position);
    const NEVec2 current = {scene->cameraX, scene->cameraY};

    // Each frame covers a share of the distance still left, so the pan speeds up: with frames of
    // 0.3 s the first covers 10% and the second 20% of the remaining 90%, 28% in all. From
    // progress 1 the target itself is set, which the exact comparison below needs.
    panProgress += dt / kSequenceSeconds;
    NEVec2 camera = current;
    if (panProgress >= 1.0f)
    {
        camera = target;
    }
    else if (panProgress > 0.0f)
    {
        camera.x += (target.x - current.x) * panProgress;
        camera.y += (target.y - current.y) * panProgress;
    }
    scene->SetCamera(camera.x, camera.y);
    if (scene->cameraX != target.x || scene->cameraY != target.y)
    {
        return;
    }

    // Tested before this frame's fade, so the door goes one frame after its opacity reaches 0. A
    // door without a graphic goes as soon as the pan ends.
    if (DoorOpacity(*door) == 0.0f)
    {
        scene->RemoveEntity(door);
        scene->RemoveEntity(this);
        player.cutsceneActive = false;
    }
    // The factor works on the opacity already faded: with frames of 0.3 s it falls from 1 to 0.9,
    // then to 0.72.
    fadeProgress += dt / kSequenceSeconds;
    if (door->graphics != nullptr)
    {
        // The fade ends once the opacity reaches 0: any frame time finishes it.
        const float opacity = door->graphics->tint.a * (1.0f - fadeProgress);
        door->graphics->tint.a = std::max(opacity, 0.0f);
    }
}

void IslandObstacle::GivePickup(IslandPlayer& player)
{
    const int amount = -damageOnHit;
    if (contact == Contact::kFeeds)
    {
        gGameState.hunger =
            std::min(gGameState.maxHunger, gGameState.hunger + kPickupMultiplier * amount);
        HealPartyPercent(amount);
        // Scaled only for the message: at -5 the hunger rises by 20 and the text reads 20, even
        // where the maximum cut the gain.
        damageOnHit *= kPickupMultiplier;
        player.ShowHungerGain(*this);
    }
    else if (contact == Contact::kRepairsShip)
    {
        // A repair is one point whatever the amount.
        gGameState.shipHealth = std::min(gGameState.maxShipHealth, gGameState.shipHealth + 1);
        player.ShowShipRepair();
    }
    else if (contact == Contact::kRaisesLevel)
    {
        HealPartyPercent(amount);
        damageOnHit *= kPickupMultiplier;
        player.ShowLevelGain();
    }
    else
    {
        return;
    }
    player.PickupBurst();
    pickupSound.Play(0);
    if (contact == Contact::kRaisesLevel)
    {
        for (Character& member : gGameState.party)
        {
            member.AddExperience(member.xpToNextLevel);
        }
    }
}

void IslandObstacle::Unload()
{
    gDoorRegistry.Forget(this);
    pickupSound.Release();
}
