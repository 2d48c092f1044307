#pragma once

#include "engine/NEVec2.h"

// Where the play scenes put their camera: the player stands this far left of the view's
// middle, at sea and on the islands alike.
inline constexpr float kPlayCameraLeadX = 25.0f;

// The camera's top-left corner, in whole pixels, that puts point where the player stands in
// the view.
NEVec2 PlayCameraOn(const NEVec2& point);
