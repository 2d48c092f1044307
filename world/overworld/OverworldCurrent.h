#pragma once

#include "world/common/Current.h"

// A current of the sea: rapids that push the ship one way, or a maelstrom that swirls it
// clockwise or anticlockwise, throws it outward or draws it in. It may also hurt the ship
// once per damage interval while it is inside.
class OverworldCurrent : public Current
{
public:
    // A current pushing the player's ship by the sea's strength.
    OverworldCurrent();

protected:
    // Hurts the ship inside once per damage interval.
    void Touch(Entity& inside) override;
};
