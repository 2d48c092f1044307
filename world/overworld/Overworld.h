#pragma once

#include "core/LevelFiles.h"
#include "engine/NEVec2.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/ProgressBar.h"
#include "world/common/PlayScene.h"
#include "world/overworld/SeaKinds.h"

#include <string>
#include <vector>

class AABB;
class Entity;
class LevelElement;
class OverworldEnemy;
class OverworldPlayer;

// The sea, the hub of the game: the player's ship sails a tiled sea among islands, reefs,
// currents and pirate ships, read from one level file. The scene keeps the party HUD with
// a bar of how far north the ship has come toward the boss, runs the hunger clock, steps
// the pirates' patrols and opens the pause menu on Escape.
class Overworld : public PlayScene
{
public:
    // The shipped sea, relative to the working directory.
    static constexpr const char* kDefaultLevel = kShippedSeaLevel;

    // The level Load reads (the player's copy of a shipped level when there is one); tests
    // point it at a level of their own.
    std::string levelPath = kDefaultLevel;
    // Extent of the "Boundary" and "Boundary2" elements: the camera stays inside it.
    float boundsMaxX = 0.0f;
    float boundsMaxY = 0.0f;
    float boundsMinX = 0.0f;
    float boundsMinY = 0.0f;
    // The player's ship; the scene owns it, as every entity of the level.
    OverworldPlayer* ship = nullptr;
    // The boss among enemyShips.
    OverworldEnemy* bossShip = nullptr;
    // The ship's sprite and box, owned by the ship.
    Sprite* shipSprite = nullptr;
    AABB* shipBox = nullptr;
    // Where the boss was loaded, and the left end of the boss-distance bar.
    NEVec2 bossPosition = {0.0f, 0.0f};
    NEVec2 bossTrackStart = {0.0f, 0.0f};
    // Sea tiles, islands, obstacles, signs and currents, in file order.
    std::vector<Entity*> seaEntities;
    // Pirates and the boss, in file order.
    std::vector<OverworldEnemy*> enemyShips;

    // Over the party HUD: the boss-distance bar and its icons and caption.
    ProgressBar bossDistanceBar;
    Sprite bossIcon;
    Sprite shipIcon;
    Text bossDistanceLabel;

    // A sea with nothing loaded.
    Overworld();
    // Called at exit: unloads and destroys what Load made.
    ~Overworld() override;

    // Called when a game starts: builds the level and the HUD; a level without a "Ship" or
    // a "BossShip" is a fatal data error.
    void Load() override;
    // Called after Load when a game starts: HUD texts and layout, the starting camera.
    void Initialize() override;
    // Called by the owner at exit and by Load: removes, unloads and destroys every entity.
    void Unload() override;
    // Called when the sea becomes current: HUD layout, sounds, music, camera.
    void Enter() override;
    // Called when another scene becomes current: keeps the camera, marks the island landed
    // on when its scene is the one that follows, quiets the sea.
    void Exit() override;
    // Called every frame while current: HUD, hunger, pirates, entities, Escape.
    void Update() override;
    // Called to place the camera: the HUD and the boss-distance bar move with it.
    void SetCamera(float x, float y) override;

    // Places the camera at (0, 0) and every HUD element at its home, the panel hidden.
    void LayoutHud();
    // Refreshes the HUD from the play state and the ship's progress north.
    void UpdateHud();
    // The ship's progress toward the boss: ship y / boss y, 0 without a boss y.
    float BossProgress() const;

protected:
    // Called by Draw over the HUD: the boss-distance bar's icons and caption.
    void DrawOverHud() override;

private:
    // Builds the entity of one level element as its kind's builder does.
    void LoadElement(const LevelElement& element, const SeaKind& kind);
    void LoadShip(const LevelElement& element, const SeaKind& kind);
    void LoadEnemy(const LevelElement& element, const SeaKind& kind);
    void LoadIsland(const LevelElement& element, const SeaKind& kind);
    // A reef, mark, seaweed, storm wall or sign.
    void LoadObstacle(const LevelElement& element, const SeaKind& kind);
    void LoadCurrent(const LevelElement& element, const SeaKind& kind);
    void LoadSea(const LevelElement& element, const SeaKind& kind);
    // Widens the bounds by a boundary element's position.
    void WidenBounds(const NEVec2& point);
};
