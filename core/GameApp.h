#pragma once

#include "core/Color.h"
#include "core/Settings.h"

#include <memory>
#include <string>

class CombatCompletionScene;
class CombatScene;
class GameOverScene;
class LevelEditor;
class MainMenu;
class Overworld;
class PauseScene;
class PlayHandOvers;
class Scene;
class StartupScene;

// The application object: one instance for the whole run, reached through gGameApp.
// It owns the permanent scenes and the run-time state every scene shares. What reaches
// the scenes themselves (making them, start-up, frames, debug keys, shut-down) is in
// app/GameAppRun.cpp, the one unit above every scene folder.
class GameApp
{
public:
    // Modes of WriteWholeFile. Any value other than create-new and append creates the
    // file or replaces an existing one.
    static constexpr int kWriteCreateNew = 0;
    static constexpr int kWriteCreateOrTruncate = 1;
    static constexpr int kWriteAppend = 2;

    // The permanent scenes, made with the application object and kept until it goes. The
    // editor is initialised on the first Left Ctrl+F1; the overworld is loaded when a game
    // starts from the main menu. Code that uses a scene includes that scene's header.
    std::unique_ptr<LevelEditor> levelEditor;
    std::unique_ptr<CombatScene> combatScene;
    std::unique_ptr<Overworld> overworld;
    std::unique_ptr<StartupScene> startupScene;
    std::unique_ptr<MainMenu> mainMenu;
    std::unique_ptr<GameOverScene> gameOverScene;
    std::unique_ptr<CombatCompletionScene> combatCompletionScene;
    std::unique_ptr<PauseScene> pauseScene;
    // How the play scenes reach the pause menu and the game-over scene above them.
    std::unique_ptr<PlayHandOvers> playHandOvers;

    // Every motion and timer step uses frameTime x timeScale.
    double timeScale = 1.0;
    // The main loop ends after the frame in which this becomes true.
    bool exitRequested = false;
    // Camera zoom of the world; islands show at 0.5.
    float zoomX = 1.0f;
    float zoomY = 1.0f;
    // Seconds the previous frame took, refreshed at the top of every frame.
    double frameTime = 0.0;
    // Fullscreen presentation (the game starts in it unless the player chose a window).
    bool fullscreen = false;
    // Left Ctrl+F2: the player's side takes no damage.
    bool debugInvulnerable = false;
    // Left Ctrl+F3: player-side attacks deal five times their attack power.
    bool debugHeavyHits = false;
    // The menus' and battles' focus ring is drawn: true at start, false from a movement of
    // the mouse until a menu key is used again. One setting for every screen, so that a
    // player using the mouse sees no ring on the next screen either.
    bool focusRingShown = true;

    // Log lines not yet written to the log file, each ending with "\n".
    std::string logBuffer;
    // The log file: log.txt in the player's state folder ($XDG_STATE_HOME/brinmoor), made
    // on the first write; empty when there is no such folder, and the lines then go to
    // standard error.
    std::string logPath = DefaultLogPath();
    // True only while FlushLog writes the buffer; stops a nested flush.
    bool logFlushing = false;

    // The scene running now, and the one the next frame switches to (neither owned).
    Scene* currentScene = nullptr;
    Scene* requestedScene = nullptr;

    // The working directory at start-up followed by "/"; relative file paths resolve
    // against it on request.
    std::string gameDirectory;

    // Colour the frame is cleared to (its opacity is ignored: the clear is opaque).
    Color clearColor = {0.0f, 0.0f, 0.0f, 0.0f};

    // Gates informational log lines, file success messages and console echo.
    bool logEnabled = false;

    // Sound effects play only while this is false.
    bool muted = false;

    // The player's settings, kept between runs in the player's config folder; GameInit
    // reads them.
    Settings settings{Settings::DefaultPath()};

    // Makes every permanent scene; nothing is loaded before GameInit.
    GameApp();
    // Destroys the scenes (after GameExit has released what they hold).
    ~GameApp();

    // Starts the engine, data, audio and the scenes; false when the window or the graphics
    // cannot be started.
    bool GameInit(void* instance, int showCommand);
    // Runs one frame: input, scene switch, the current scene, debug keys, present.
    void GameFrame();
    // Frees and unloads every permanent scene, flushes the log, releases textures, audio and the
    // window; returns 0.
    int GameExit();

    // Unmutes sound effects and sets the sound and music volumes back to their defaults.
    void ResetVolume();
    // A copy of gameDirectory.
    std::string GetGameDirectory() const;
    // The frame time scaled by timeScale, as the float every motion step uses.
    float ScaledFrameTime() const;

    // Buffers an informational line (dropped entirely while logEnabled is false).
    void Log(std::string message);
    // Buffers "ERROR: " + message; echoes it to standard output only while logEnabled.
    void LogError(std::string message);
    // Buffers "WARNING: " + message, like LogError.
    void LogWarning(std::string message);
    // Appends the buffered lines to the log file and empties the buffer; lines that cannot
    // be written there go to standard error.
    void FlushLog();
    // log.txt in the player's state folder, or empty text when there is none.
    static std::string DefaultLogPath();

    // The whole content of a file (any bytes), or empty text when it cannot be read.
    std::string ReadWholeFile(std::string path, bool relative);
    // The same into content; false (with content empty) when the file cannot be read.
    bool ReadWholeFile(std::string path, bool relative, std::string& content);
    // Writes data to a file in one of the kWrite modes; true when every byte was written.
    bool WriteWholeFile(std::string data, std::string path, int mode, bool relative);

private:
    // The path to open: gameDirectory + path when relative, else path unchanged.
    std::string ResolvePath(const std::string& path, bool relative) const;
    // Loads and initialises the menu and combat scenes and requests the splash.
    void StartScenes();
    // Frees and unloads every permanent scene, at exit.
    void ReleaseScenes();
    // Reads the Left Ctrl debug keys (F1 editor, F2 invulnerability, F3 heavy hits): at
    // most one acts per frame.
    void HandleDebugKeys();
};

// The application object, set by GameInit; null until then.
extern GameApp* gGameApp;
