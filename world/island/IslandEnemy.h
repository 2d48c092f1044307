#pragma once

#include "entity/AnimatedSprite.h"
#include "world/common/PatrolEnemy.h"
#include "world/island/Footprints.h"

#include <memory>

// A minion on an island: it walks back and forth between two points, notices the player
// within its detection radius, turns toward it and chases it within a leash around where
// the chase began, and otherwise walks back to its start. Touching the player starts a
// battle, after which the minion fades away for good.
class IslandEnemy : public PatrolEnemy
{
public:
    // The walking figure; the graphic while in the scene. Its angle is the facing, its tint
    // opacity the fade after the battle.
    std::unique_ptr<AnimatedSprite> bodySprite;
    Footprints footprints;

    // A minion tagged "IslandEnemy" that looks for the island player.
    IslandEnemy();

    // Called when the island scene adds the minion and again when its battle starts: the
    // footprints' settings.
    void Initialize() override;
    // Called by the loader after the element is read: the animated figure and the prints.
    void Load() override;
    // Called when the island scene adds the minion: the figure replaces the level's sprite.
    void Enter() override;
    // Called when the minion leaves the scene: takes its footprints along.
    void Exit() override;
    // Called every frame: footprints and, after the battle, the fade and the removal.
    void Update() override;

protected:
    // Called by every patrol step: "Walk" on the move, "Idle" while turning.
    void ShowGait(bool moving) override;
    // Called whenever the minion turns: its walking figure.
    Graphics* FacingGraphic() const override;
};
