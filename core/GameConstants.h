#pragma once

#include "core/Color.h"

// Names the whole game shares: the reference view, the interface font and why a
// voyage can end.

// The reference view every scene is laid out in, in pixels; it is stretched to the window.
constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;
// Its centre, where full-screen pictures and centred texts stand.
constexpr float kViewCentreX = kViewWidth / 2.0f;
constexpr float kViewCentreY = kViewHeight / 2.0f;

// The game's name to the desktop: its desktop entry, icons and metainfo are named after it,
// and its windows carry it as their class, so that menus and docks match them up.
constexpr const char* kApplicationId = "net.brinmoor.Voyages";

// The font of every interface text.
constexpr const char* kInterfaceFont = "Gill Sans MT";
// The dark brown ink of the words the game prints on parchment: the lesson signs and the
// How To Play page.
constexpr Color kParchmentInk = {0x2A / 255.0f, 0x1E / 255.0f, 0x1A / 255.0f, 1.0f};

// Why a voyage ended: the value of GameOverScene::reason.
constexpr int kGameOverStarved = 0;
constexpr int kGameOverDehydrated = 1;
constexpr int kGameOverDied = 2;
constexpr int kGameOverVictory = 3;

// Collision tags the play scenes share: the player's own tag (the ship's at sea, the
// walker's on an island), and the tags of obstacles that bounce it and that it walks or
// sails through.
constexpr const char* kTagPlayer = "Player";
constexpr const char* kTagIslandPlayer = "IslandPlayer";
constexpr const char* kTagBoundingObstacle = "BoundingObstacle";
constexpr const char* kTagPassThroughObstacle = "PassThroughObstacle";
