#pragma once

#include "entity/ParticleEntity.h"
#include "world/common/PatrolEnemy.h"

#include <memory>

class EntityHost;
class Sprite;

// A pirate ship of the sea, or the boss ship. It sails back and forth between two points,
// notices the player's ship within its detection radius, turns toward it and chases it as
// long as it stays within that radius of where the chase began, then turns back to its
// patrol. Touching the player's ship stops it and starts a battle; the pirate then fades
// out of the sea for good.
class OverworldEnemy : public PatrolEnemy
{
public:
    // At sea the walking state of the patrol is sailing.
    static constexpr int kSailing = kWalking;

    // The ship's sprite, also its graphic (the ship owns it); its angle is the visible
    // facing and its tint fades after the battle.
    Sprite* hullSprite = nullptr;
    ParticleEntity idleSpray;
    ParticleEntity sailWake;

    // A pirate that collides with the player's ship.
    OverworldEnemy();

    // Called by the scene's add operation (and again by StartEncounter): particle set-up.
    void Initialize() override;
    // Called by the scene's add operation: adds the particles.
    void Enter() override;
    // Called by the scene's remove operation: removes the particles.
    void Exit() override;
    // Called by the sea right before destroying the ship: drops the particles.
    void Unload() override;

    // Called by the sea's loader: the sprite becomes the graphic and the facing.
    void SetEnemySprite(std::unique_ptr<Sprite> sprite);

protected:
    // Called by every patrol step: the spray of a standing ship or the wake of a sailing one.
    void ShowGait(bool moving) override;
    // Called whenever the ship turns: its sprite.
    Graphics* FacingGraphic() const override;

private:
    // The scene the ship joined last, where its particles live.
    EntityHost* home = nullptr;
};
