#pragma once

#include "engine/NEVec2.h"

#include <vector>

// The keys a player holds to follow a route: the ship's tank steering at sea and the
// captain's four-way walk on an island. Each call gives the keys for one frame.

// Keys held down this frame (virtual-key codes).
using HeldKeys = std::vector<unsigned>;

// The ship at position with the heading of its sprite (radians, 0 east, growing
// anticlockwise on screen) and its speed, making for target: turn toward it with A or D,
// and give way with W once the bow points near enough.
HeldKeys HelmKeys(NEVec2 position, float heading, float speed, NEVec2 target);
// The captain at position walking toward target with W, A, S and D.
HeldKeys WalkKeys(NEVec2 position, NEVec2 target);
// The angle in (-pi, pi] equal to angle modulo a full turn.
float WrapAngle(float angle);
