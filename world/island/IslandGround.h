#pragma once

#include "entity/Entity.h"

// The ground of an island level: the land the captain walks about on, or a block of it in
// the way, as the level says. It has no behaviour; the walker reads its tag.
class IslandGround : public Entity
{
public:
    // Ground tagged pass-through when the captain may walk over it, else blocking.
    explicit IslandGround(bool walkable);
};
