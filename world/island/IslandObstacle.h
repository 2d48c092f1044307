#pragma once

#include "core/SoundRecord.h"
#include "world/common/ElementKind.h"
#include "world/common/WorldObstacle.h"

class IslandPlayer;

// A passive object of an island: trees, rocks, walls, the beach, ground tiles, the return
// point, the pickups (carrots for food, trunks for ship repairs, the prize that raises the
// whole party a level), the runes and the doors they open. It reacts to the island player
// only; what it does is its kind's contact.
class IslandObstacle : public WorldObstacle
{
public:
    // The player's F key leads back to the ship only on such an obstacle.
    bool isReturnPoint = false;
    // What touching it does: a pickup's gift, or a rune's opening of its door.
    Contact contact = Contact::kNothing;
    // A rune (named "Rune0"): the number of the door it opens.
    int targetDoor = 0;
    // A closed door (named "Door0"): its number among the island's doors.
    int doorNum = 0;
    // A damageOnHit below zero makes the obstacle a pickup of -damageOnHit units; other
    // values do nothing.
    // Progress of a rune's sequence: the camera pan to its door, then the door's fade.
    float panProgress = 0.0f;
    float fadeProgress = 0.0f;
    SoundRecord pickupSound;
    // A rune without a door has said so in the log.
    bool missingDoorReported = false;

    // Called by the loader once the contact is set: the pickup sound that suits it.
    void Load() override;
    // Called when the island scene adds the obstacle: its graphic scales with the zoom.
    void Enter() override;
    // Called every frame: the rune sequence, the removal on touch and the pickups.
    void Update() override;
    // Called by the island scene right before destroying the obstacle: takes the door out of
    // the registry and frees the sound.
    void Unload() override;

private:
    // One frame of a rune's sequence: pans the camera to the door, then fades it out and
    // removes it and the rune, handing control back to the player.
    void StepRuneSequence(IslandPlayer& player);
    // Applies a pickup of the obstacle's kind to the play state and shows it.
    void GivePickup(IslandPlayer& player);
};
