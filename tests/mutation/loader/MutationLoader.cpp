// Loads one data file through the game's own loaders, for the mutation test: exits 0 when
// the file loaded, or is stopped by the loaders' fatal data error (which prints its one
// message). Usage: mutation_loader global|combat|level FILE (run from the build folder,
// where the game's assets are).
#include "combat/CombatScene.h"
#include "core/GameApp.h"
#include "core/GlobalData.h"
#include "engine/NETestSeam.h"
#include "entity/GameState.h"
#include "entity/LevelSchema.h"
#include "world/island/IslandScene.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace
{

constexpr int kExitLoaded = 0;
constexpr int kExitUsage = 2;
constexpr int kExitNoGame = 3;
// Show command that shows the window normally.
constexpr int kShowNormal = 5;
// Frames the battle runs after it was set up, and the shipped battle the global data's
// party fights.
constexpr int kBattleFrames = 5;
constexpr const char* kShippedBattle = "assets/data/Combat1.arc";
// Where the island scene finds its levels.
constexpr const char* kLevelFolder = "assets/data/levels/";

// Starts the game on the X screen with scripted input, the virtual clock and unpresented
// frames (only what loads is checked, never the picture); false (with a message) when it
// cannot start.
bool StartGame(GameApp& app)
{
    NETestUseVirtualClock(100.0);
    NETestUseScriptedInput();
    NETestSetFramePresentation(false);
    if (app.GameInit(nullptr, kShowNormal))
    {
        return true;
    }
    std::fprintf(stderr, "mutation_loader: the game did not start\n");
    return false;
}

// Sets up a battle of the combat file (relative to the game directory) and runs it for a
// few frames.
void RunBattle(GameApp& app, const std::string& relativePath)
{
    app.combatScene->StartCombat(relativePath);
    app.requestedScene = app.combatScene.get();
    for (int frame = 0; frame < kBattleFrames; ++frame)
    {
        app.GameFrame();
        NETestAdvanceClock(0.1);
    }
}

// The running game reads the global data table from the file instead of the shipped one,
// builds the party from it and fights a shipped battle with that party.
int LoadGlobal(const std::string& file)
{
    GameApp app;
    if (!StartGame(app))
    {
        return kExitNoGame;
    }
    ClearGlobalData();
    LoadRequiredGlobalData(file);
    ResetGameState();
    RunBattle(app, kShippedBattle);
    app.GameExit();
    return kExitLoaded;
}

// The running game fights a battle of the combat file.
int LoadCombat(const std::string& file)
{
    GameApp app;
    if (!StartGame(app))
    {
        return kExitNoGame;
    }
    RunBattle(app, std::filesystem::relative(file, app.gameDirectory).string());
    app.GameExit();
    return kExitLoaded;
}

// The running game lands on an island built from the level file and walks it for a few
// frames.
int LoadIsland(const std::string& file)
{
    GameApp app;
    if (!StartGame(app))
    {
        return kExitNoGame;
    }
    IslandScene island;
    // The island reads its level relative to the game's level folder.
    island.levelName = std::filesystem::relative(file, app.gameDirectory + kLevelFolder).string();
    island.Load();
    island.Initialize();
    app.requestedScene = &island;
    for (int frame = 0; frame < kBattleFrames; ++frame)
    {
        app.GameFrame();
        NETestAdvanceClock(0.1);
    }
    app.requestedScene = nullptr;
    app.GameFrame();
    island.Unload();
    app.GameExit();
    return kExitLoaded;
}

// A level file through the level schema: every element's position and layer.
int LoadLevel(const std::string& file)
{
    GameApp app;
    gGameApp = &app;
    LevelFile level;
    level.OpenRequired(file);
    const ArcNodes& elements = level.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const LevelElement element(*elements[i], file, i);
        element.Position();
        element.Layer();
    }
    return kExitLoaded;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view kind = argc == 3 ? argv[1] : "";
    if (kind == "global")
    {
        return LoadGlobal(argv[2]);
    }
    if (kind == "combat")
    {
        return LoadCombat(argv[2]);
    }
    if (kind == "island")
    {
        return LoadIsland(argv[2]);
    }
    if (kind == "level")
    {
        return LoadLevel(argv[2]);
    }
    std::fputs("usage: mutation_loader global|combat|island|level FILE\n", stderr);
    return kExitUsage;
}
