#pragma once

#include "world/common/Current.h"

// A rapid on an island: a current that pushes the walking player, three times as hard as
// the sea's, and deals no damage. Only a straight rapid emits flow particles on its own;
// the swirling and inward ones show their hand-placed particles and an outward one shows
// none.
class IslandCurrent : public Current
{
public:
    // A rapid with the island's push strength.
    IslandCurrent();

    // Called when the island scene adds the rapid: its graphic and flow scale with the zoom.
    void Enter() override;
};
