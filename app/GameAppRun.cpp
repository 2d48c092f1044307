// The application's run: it makes the permanent scenes, starts the game, runs its frames
// and shuts it down. This is the one unit that sees every scene folder.
#include "core/GameApp.h"

#include "app/MenuHandOvers.h"
#include "combat/CombatCompletionScene.h"
#include "combat/CombatScene.h"
#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/GameLog.h"
#include "core/GameMath.h"
#include "core/GlobalData.h"
#include "core/KeyBindings.h"
#include "core/PlayerOptions.h"
#include "editor/LevelEditor.h"
#include "engine/NEFrameRate.h"
#include "engine/NEGraphics.h"
#include "engine/NEImage.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "engine/NESystem.h"
#include "entity/GameState.h"
#include "entity/Graphics.h"
#include "entity/Scene.h"
#include "entity/Sprite.h"
#include "menus/GameOverScene.h"
#include "menus/MainMenu.h"
#include "menus/PauseScene.h"
#include "menus/StartupScene.h"
#include "world/overworld/Overworld.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
constexpr unsigned kFrameRateCap = 60;
constexpr const char* kWindowTitle = "Brinmoor Voyages";
constexpr const char* kIconPath = "assets/graphics/icon.png";
constexpr const char* kCursorPath = "assets/graphics/sprites/gui/GUI_Cursor.png";
constexpr float kCursorSize = 32.0f;

// Sets the window icon from the game's own icon image; the window keeps the platform's
// default when the image cannot be read.
void SetGameIcon()
{
    NEImage icon;
    if (NEImageLoad(kIconPath, &icon, nullptr))
    {
        NESysSetWindowIcon(icon.pixels.data(), icon.width, icon.height);
    }
}

// Keeps the sentence of an engine stop in log.txt.
void LogStop(const char* sentence)
{
    GameLogError(sentence);
    GameFlushLog();
}

// The working directory followed by the path separator, or empty when it cannot be read.
std::string ReadWorkingDirectory()
{
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    if (error)
    {
        return std::string();
    }
    return directory.string() + "/";
}
} // namespace

GameApp::GameApp()
    : levelEditor(std::make_unique<LevelEditor>()), combatScene(std::make_unique<CombatScene>()),
      overworld(std::make_unique<Overworld>()), startupScene(std::make_unique<StartupScene>()),
      mainMenu(std::make_unique<MainMenu>()), gameOverScene(std::make_unique<GameOverScene>()),
      combatCompletionScene(std::make_unique<CombatCompletionScene>()),
      pauseScene(std::make_unique<PauseScene>()),
      playHandOvers(std::make_unique<MenuHandOvers>(*this))
{
}

GameApp::~GameApp() = default;

bool GameApp::GameInit(void* instance, int showCommand)
{
    NESysSetApplicationId(kApplicationId);
    // A start that stops (no display, an OpenGL too old) says why in log.txt too.
    gGameApp = this;
    NESysSetStopListener(LogStop);
    if (!NESysInit(instance, showCommand, kViewWidth, kViewHeight, 0, kFrameRateCap, nullptr))
    {
        return false;
    }
    SetGameIcon();
    logEnabled = false;
    NESysSetWindowTitle(kWindowTitle);
    NESysReset();
    gameDirectory = ReadWorkingDirectory();
    if (logEnabled)
    {
        Log("\nEngine initialized.\n");
        Log("Game Dir: " + gameDirectory);
    }
    NEGfxSetBackgroundColor(clearColor.r, clearColor.g, clearColor.b);
    LoadRequiredGlobalData(kGlobalDataPath);
    ResetGameState();
    // Both generators start from the clock, so that every run meets its own sparks, swell
    // and battles: the game's RandomUnit and the C library's rand, which draws encounters.
    randomSeed = static_cast<int>(NEGetTime(nullptr));
    std::srand(static_cast<unsigned>(randomSeed));
    AudioOpen();
    ResetVolume();
    settings.Load();
    ApplySavedOptions();
    gKeyBindings.Load(settings);
    StartScenes();
    zoomX = 1.0f;
    zoomY = 1.0f;
    cursorSprite.SetTexture(kCursorPath);
    cursorSprite.width = kCursorSize;
    cursorSprite.height = kCursorSize;
    NEToogleFullScreen(fullscreen);
    // What went wrong at start-up (no sound device, a missing asset) is in log.txt at once,
    // even if the run is cut short.
    FlushLog();
    return true;
}

void GameApp::StartScenes()
{
    // Only the scenes that have something to load are loaded; the others set themselves up
    // in Initialize.
    combatCompletionScene->Load();
    mainMenu->Initialize();
    pauseScene->Initialize();
    startupScene->Initialize();
    startupScene->nextScene = mainMenu.get();
    gameOverScene->Initialize();
    requestedScene = startupScene.get();
}

void GameApp::GameFrame()
{
    NESysFrameStart();
    NEInputShowCursor(false);
    frameTime = NEFrameRateControllerGetFrameTime();
    NEInputUpdate();
    if (requestedScene != currentScene)
    {
        if (currentScene != nullptr)
        {
            currentScene->Exit();
        }
        if (requestedScene != nullptr)
        {
            requestedScene->Enter();
        }
        currentScene = requestedScene;
    }
    if (currentScene != nullptr)
    {
        currentScene->Update();
        currentScene->UpdateMotion();
        currentScene->Draw();
    }
    HandleDebugKeys();
    if (!NESysDoesWindowExist())
    {
        exitRequested = true;
    }
    NESysFrameEnd();
}

void GameApp::HandleDebugKeys()
{
    if (!NEInputCheckCurr(kNEKeyLeftControl))
    {
        return;
    }
    if (NEInputCheckTriggered(kNEKeyF1))
    {
        if (!levelEditor->initialized)
        {
            levelEditor->Initialize();
        }
        requestedScene = levelEditor.get();
    }
    else if (NEInputCheckTriggered(kNEKeyF2))
    {
        debugInvulnerable = !debugInvulnerable;
    }
    else if (NEInputCheckTriggered(kNEKeyF3))
    {
        debugHeavyHits = !debugHeavyHits;
    }
}

int GameApp::GameExit()
{
    Log("Game has exited.\n");
    ReleaseScenes();
    gGameState.party.clear();
    FlushLog();
    FreeAllTextures();
    FreeUnitQuadMesh();
    ClearGlobalData();
    AudioFreeAll();
    AudioClose();
    NESysExit();
    return 0;
}

void GameApp::ReleaseScenes()
{
    Scene* const released[] = {
        combatCompletionScene.get(), combatScene.get(), mainMenu.get(),   startupScene.get(),
        gameOverScene.get(),         overworld.get(),   pauseScene.get(), levelEditor.get()};
    for (Scene* scene : released)
    {
        scene->Free();
        scene->Unload();
    }
}
