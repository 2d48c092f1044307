#pragma once

#include "content/images/ImageCatalog.h"

// The image families of the game; each adds its images to the catalog and lives in a
// source file of its own.

// Full-window backgrounds of the menus, battles and end screens.
void AddBackgroundImages(ImageCatalog& catalog);

// Buttons, bars, text fields, HUD icons, the pointer and the other interface pieces.
void AddGuiImages(ImageCatalog& catalog);

// The game logo, the studio mark, the pause title and the four game-over titles.
void AddTitleImages(ImageCatalog& catalog);

// The how-to-play, credits and loading pages.
void AddInfoPageImages(ImageCatalog& catalog);

// The four party members at their three ranks.
void AddPartyPortraits(ImageCatalog& catalog);

// The pirates, sea creatures and the boss of the battles.
void AddEnemyPortraits(ImageCatalog& catalog);

// The player's ship, the pirate ships, the boss ship, the beached wreck and their icons.
void AddShipImages(ImageCatalog& catalog);

// Sea tiles, reefs, marks, seaweed, islands seen from the sea and the tutorial signs.
void AddSeaImages(ImageCatalog& catalog);

// Island grounds, trees, rocks, pickups, runes, doors and rapids.
void AddIslandImages(ImageCatalog& catalog);

// The walking captain and minion sheets and the footprint.
void AddWalkerImages(ImageCatalog& catalog);

// Water, wood and combat particles.
void AddParticleImages(ImageCatalog& catalog);

// The window icons.
void AddIconImages(ImageCatalog& catalog);
