#pragma once

#include "entity/PatrolWalker.h"
#include "world/common/ElementKind.h"

// How an enemy's battle begins where it patrols.
struct EncounterStyle
{
    // The combat scene draws the battle on the ship's deck (at sea) or not (on an island).
    bool shipBackground;
    // Touching stops the player dead and "Enemy engage with player!" is printed (at sea).
    bool stopsPlayer;
    // Printed before the drawn number of an ordinary battle.
    const char* ordinaryHeading;
    // The enemy shows its standing gait while its battle runs (an island's minion).
    bool standsForBattle;
};

// An enemy on patrol that fights: touching the player starts a battle, after which the
// enemy fades out of its scene for good. The sea's pirates and boss and the islands'
// minions are such enemies.
class PatrolEnemy : public PatrolWalker
{
public:
    // The battle touching the player starts: an ordinary one, the boss's, or none.
    Contact encounter = Contact::kNothing;

    // Called by the scene every frame: after the battle, the fade and then leaving the scene.
    void Update() override;
    // Called by the scene's motion pass: moves, and meets the player.
    void UpdateMotion() override;

    // Stops for the battle of its encounter and requests the combat scene.
    void StartEncounter();
    // The battle file of an ordinary encounter, drawn with rand() % 3 and printed.
    static const char* DrawOrdinaryBattle();

protected:
    // An enemy turning at turnRate that fights what carries playerTag, in the given style.
    PatrolEnemy(float turnRate, const char* playerTag, const EncounterStyle& style);

private:
    EncounterStyle style;
};
