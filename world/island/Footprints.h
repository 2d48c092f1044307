#pragma once

#include "engine/NEVec2.h"
#include "entity/ParticleEntity.h"

class Entity;

// The prints someone walking on an island leaves: laid while they walk, turned the way they
// go, lying a while and fading. The captain and the minions leave them, in their own sizes.
class Footprints : public ParticleEntity
{
public:
    // How the prints of one walker look and last.
    struct Look
    {
        double size;
        // Seconds a print lies, at least and at most this much longer.
        double lifetime;
        double lifetimeRange;
        // Seconds of its fade at the end.
        double fadeOut;
    };

    // Called by the walker's Initialize: the prints follow walker and look as look says.
    void SetUp(Entity& walker, const Look& look);
    // Called by the walker's Load: the print image.
    void LoadImage();
    // Called every frame: the prints turn along velocity and are laid while speed is a walk.
    void Follow(const NEVec2& velocity, float speed);
};
