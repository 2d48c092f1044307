#pragma once

#include <memory>

class AnimatedSprite;

// The figure of someone walking on an island, from a sheet of eight cells in one row: the
// first cell standing ("Idle", shown at first), the other seven a step ("Walk"), both at
// ten frames per second.
std::unique_ptr<AnimatedSprite> MakeWalkerSprite(const char* sheet, float size);
