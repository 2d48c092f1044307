#pragma once

#include "world/overworld/OverworldCurrent.h"

// A rapid on an island: a current of the sea's kinds that pushes the walking player, three
// times as hard as the sea's by default, and deals no damage. Only a straight rapid emits
// flow particles on its own; the swirling and inward ones show their hand-placed particles
// and an outward one shows none.
class IslandCurrent : public OverworldCurrent
{
public:
    // A rapid with the island's push strength.
    IslandCurrent();

    // Called when the island scene adds the rapid: its graphic and flow scale with the zoom.
    void Enter() override;
    // Called every frame: the flow particles and the push on the player.
    void Update() override;
    // Called by the island scene's unloading: deletes the graphic and the masks, drops the
    // flow particles.
    void Unload() override;
};
