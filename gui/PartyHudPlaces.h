#pragma once

#include "engine/NEVec2.h"

// Where the party HUD's bars, icons, party panel and prompt rest while the camera is at
// (0, 0), in view pixels.
// The HUD places its parts by these, and the tests that look at the HUD through the screen
// find them by them.

// The size of the hunger and ship-health bars; each is placed by its centre.
inline constexpr float kHudBarWidth = 128.0f;
inline constexpr float kHudBarHeight = 32.0f;
inline constexpr NEVec2 kHungerBarHome = {128.0f, 48.0f};
inline constexpr NEVec2 kHealthBarHome = {128.0f, 96.0f};
// The bars' icons, placed by their top-left corners.
inline constexpr NEVec2 kHungerIconHome = {64.0f, 48.0f};
inline constexpr NEVec2 kHealthIconHome = {64.0f, 96.0f};
// The party panel: the top of its header line, and its left edge once slid in, measured
// from the health icon's x.
inline constexpr float kHeaderHomeY = 144.0f;
inline constexpr float kShownPanelFromIcon = -48.0f;
// The top of the prompt line, which stands centred across the view.
inline constexpr float kHudPromptTop = 533.3333f;
