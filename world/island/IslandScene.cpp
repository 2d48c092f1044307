#include "world/island/IslandScene.h"

#include "core/Audio.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "entity/Entity.h"
#include "menus/GameOverScene.h"
#include "menus/PauseScene.h"
#include "world/island/IslandEnemy.h"
#include "world/island/IslandLevelLoader.h"
#include "world/island/IslandPlayer.h"

#include <cmath>

namespace
{
constexpr const char* kLevelFolder = "assets/data/levels/";
constexpr const char* kAmbiencePath = "assets/audio/sfx/SFX_IslandAmb_Loop.ogg";
constexpr const char* kMusicPath = "assets/audio/music/Music_Island.ogg";
constexpr const char* kMusicName = "Island";
constexpr const char* kReturnPromptText = "Press F to return to your ship";
// Island entities use draw layers 0 to 40.
constexpr int kIslandTopLayer = 40;
// The island is seen at half scale.
constexpr float kIslandZoom = 0.5f;
constexpr double kEnterFrameTime = 1.0 / 60.0;
// Where the stats tab and the party panel rest on an island.
constexpr PartyHudHomes kIslandHudHomes = {{-64.0f, 192.0f}, -208.0f};
// The captain stands this far right of the view's middle.
constexpr float kCameraLeadX = 25.0f;
} // namespace

IslandScene::IslandScene() : hud(kIslandHudHomes) {}

IslandScene::~IslandScene()
{
    Unload();
}

NEVec2 IslandScene::CameraOn(const NEVec2& point)
{
    return {std::floor(point.x - kViewCentreX + kCameraLeadX), std::floor(point.y - kViewCentreY)};
}

void IslandScene::Load()
{
    if (loaded)
    {
        return;
    }
    topLayer = kIslandTopLayer;
    hud.Load();
    ambienceLoop.Load(kAmbiencePath);
    islandMusic = RegisterMusic(kMusicPath, kMusicName);
    IslandLevelLoader(*this).Build(kLevelFolder + levelName);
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
    hud.Initialize(kReturnPromptText);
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
    LayoutHud();
    ambienceLoop.PruneChannels();
    if (ambienceLoop.channels.empty())
    {
        ambienceLoop.Play(SoundRecord::kLoopForever);
    }
    if (ambienceLoop.paused)
    {
        ambienceLoop.Resume();
    }
    PlayMusic(islandMusic);
    gGameApp->zoomX = kIslandZoom;
    gGameApp->zoomY = kIslandZoom;
    gGameApp->frameTime = kEnterFrameTime;
}

void IslandScene::Exit()
{
    savedCameraX = cameraX;
    savedCameraY = cameraY;
    ambienceLoop.Pause();
    if (player != nullptr)
    {
        player->footstepsLoop.Stop();
    }
    gGameApp->zoomX = 1.0f;
    gGameApp->zoomY = 1.0f;
}

void IslandScene::Update()
{
    showCursor = false;
    hud.Update();
    Scene::Update();
    if (!player->cutsceneActive)
    {
        const NEVec2 camera = CameraOn(player->position);
        SetCamera(camera.x, camera.y);
        if (TickHunger())
        {
            ShowGameOver(kGameOverDied);
        }
    }
    for (IslandEnemy* enemy : islandEnemies)
    {
        enemy->StepBehaviour(*player);
    }
    if (NEInputCheckTriggered(kNEKeyEscape))
    {
        gGameApp->pauseScene->returnScene = gGameApp->currentScene;
        gGameApp->requestedScene = gGameApp->pauseScene.get();
    }
}

void IslandScene::Draw()
{
    Scene::Draw();
    hud.Draw();
    if (showCursor)
    {
        cursorSprite.Draw();
    }
}

void IslandScene::SetCamera(float x, float y)
{
    // The HUD does not scale with the zoom, but the view moves by the zoomed camera: the
    // HUD follows by as much to stay in place on the screen.
    hud.Move((x - cameraX) * gGameApp->zoomX, (y - cameraY) * gGameApp->zoomY);
    Scene::SetCamera(x, y);
}

void IslandScene::Unload()
{
    ClearEntities();
    if (player != nullptr)
    {
        player->Unload();
        delete player;
        player = nullptr;
    }
    for (Entity* entity : islandEntities)
    {
        entity->Unload();
        delete entity;
    }
    islandEntities.clear();
    for (IslandEnemy* enemy : islandEnemies)
    {
        enemy->Unload();
        delete enemy;
    }
    islandEnemies.clear();
    hud.Unload();
    ambienceLoop.Release();
}
