#pragma once

#include "entity/Entity.h"
#include "world/common/SignLettering.h"

#include <memory>

class LevelElement;

// A thing of a level that stays where it is and that the ship or the walker meets: it
// blocks them or lets them over it, may hurt them, and may leave when touched. The sea's
// and the island's obstacles build on it; an island's lesson sign is one as it stands.
class WorldObstacle : public Entity
{
public:
    // The mover goes over it instead of being stopped.
    bool canPassThrough = false;
    // The obstacle leaves the scene when touched.
    bool destroyOnCollide = false;
    // Health lost per damage tick; 0 is harmless (a pickup's is the negative amount it gives).
    int damageOnHit = 0;
    // Least seconds between two damage ticks.
    float damageInterval = 0.0f;
    // A lesson sign's words, printed over its board; null for every other obstacle.
    std::unique_ptr<SignLettering> lettering;

    // Called by the level loaders after Load: stores the behaviour and tags the obstacle
    // as pass-through or blocking.
    void SetUpObstacle(float interval, bool passThrough, int damage, bool destroy);
    // SetUpObstacle with the element's "dmgIntervalTime", "canPassThrough", "dmgOnHit" and
    // "destroyOnCollide"; a harmless one (a sign) reads only the two flags.
    void SetUpFromLevel(const LevelElement& element, bool harmless = false);
    // Called by the level loaders for a lesson sign: its words go over its board picture
    // when the picture is a lesson's board.
    void LetterSign();
    // Called by the scene's draw pass: the picture, then a lesson sign's words over it.
    void Draw() override;
};
