/*
 * Runs one island from loading to unloading. Load has the level built and adds the player, the
 * entities and the enemies; Enter and Exit switch the prompt, play state and zoom on and off.
 * Update runs the entities first, then the camera and the enemies' behaviour. It uses player
 * unchecked, so Load must have succeeded before the first frame.
 */
#include "world/island/IslandScene.h"

#include "core/GameConstants.h"
#include "core/KeyBindings.h"
#include "core/WorldView.h"
#include "entity/Entity.h"
#include "world/common/PlayCamera.h"
#include "world/island/IslandEnemy.h"
#include "world/island/IslandLevelLoader.h"
#include "world/island/IslandPlayer.h"

namespace
{
constexpr const char* kAmbiencePath = "assets/audio/sfx/SFX_IslandAmb_Loop.ogg";
constexpr const char* kMusicPath = "assets/audio/music/Music_Island.ogg";
constexpr const char* kMusicName = "Island";
// The return prompt after "Press <the land key> to".
constexpr const char* kReturnDeed = "return to your ship";
// Island entities use draw layers 0 to 40.
constexpr int kIslandTopLayer = 40;
// The island is seen at half scale.
constexpr float kIslandZoom = 0.5f;
// Where the stats tab and the party panel rest on an island.
constexpr PartyHudHomes kIslandHudHomes = {{-64.0f, 192.0f}, -208.0f};
} // namespace

IslandScene::IslandScene() : PlayScene(kIslandHudHomes) {}

IslandScene::~IslandScene()
{
    // In a destructor this calls this class's own Unload, not an override further down.
    Unload();
}

void IslandScene::Load()
{
    // A second call must not build the level's entities again.
    if (loaded)
    {
        return;
    }
    topLayer = kIslandTopLayer;
    LoadPlay(kAmbiencePath, kMusicPath, kMusicName);
    // Joined as they are, so levelFolder has to end with its separator.
    IslandLevelLoader(*this).Build(levelFolder + levelName);
    AddEntity(player);
    for (Entity* entity : islandEntities)
    {
        AddEntity(entity);
    }
    for (IslandEnemy* enemy : islandEnemies)
    {
        AddEntity(enemy);
    }
    loaded = true;
}

void IslandScene::Initialize()
{
    savedCameraX = 0.0f;
    savedCameraY = 0.0f;
    hud.Initialize(PressKeyTo(Action::Land, kReturnDeed));
    hud.AddBarsTo(*this);
    SetCamera(0.0f, 0.0f);
}

void IslandScene::LayoutHud()
{
    SetCamera(0.0f, 0.0f);
    hud.PlaceAtHome();
}

void IslandScene::Enter()
{
    Scene::Enter();
    if (savedCameraX != 0.0f || savedCameraY != 0.0f)
    {
        SetCamera(savedCameraX, savedCameraY);
    }
    // The land key may have been rebound in the pause menu.
    hud.prompt.text = PressKeyTo(Action::Land, kReturnDeed);
    LayoutHud();
    EnterPlay();
    SetWorldZoom(kIslandZoom, kIslandZoom);
}

void IslandScene::Exit()
{
    ExitPlay();
    if (player != nullptr)
    {
        player->footstepsLoop.Stop();
    }
    // Undoes Enter's half scale, which would otherwise carry over to the next scene.
    SetWorldZoom(1.0f, 1.0f);
}

void IslandScene::Update()
{
    showCursor = false;
    hud.Update();
    Scene::Update();
    // During a rune sequence StepRuneSequence owns the camera; following the player here would
    // pull it back every frame and the pan could not arrive. Hunger rests meanwhile.
    if (!player->cutsceneActive)
    {
        const NEVec2 camera = PlayCameraOn(player->position);
        SetCamera(camera.x, camera.y);
        TickHungerClock();
    }
    for (IslandEnemy* enemy : islandEnemies)
    {
        enemy->StepBehaviour(*player);
    }
    PauseWhenAsked();
}

void IslandScene::Unload()
{
    ClearEntities();
    // These pointers own nothing, so they are dropped together with the entities they point to.
    player = nullptr;
    islandEntities.clear();
    islandEnemies.clear();
    hud.Unload();
    ambienceLoop.Release();
}
