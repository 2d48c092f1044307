#pragma once

#include "engine/NEVec2.h"

// Where the sea's bar of the distance to the boss ship rests while the camera is at (0, 0),
// in view pixels: its centre and its size. The sea places the bar by these, and the tests
// that look at the sea through the screen find it by them.
inline constexpr float kBossBarWidth = 384.0f;
inline constexpr float kBossBarHeight = 24.0f;
inline constexpr NEVec2 kBossBarHome = {608.0f, 48.0f};
