// The brinmoor program: enters the folder of the game's data, starts the game, runs its frames
// until exit is requested (the main menu's Quit, or the window was closed), then shuts it down.
#include "core/DataDirectory.h"
#include "core/GameApp.h"

namespace
{
// Show the window normally.
constexpr int kShowNormal = 5;
// Exit code when the game's data, the window or the graphics cannot be found or started.
constexpr int kStartFailed = 1;

// The one application object of the run; it outlives every frame.
GameApp gameApp;
} // namespace

int main()
{
    if (!EnterDataDirectory() || !gameApp.GameInit(nullptr, kShowNormal))
    {
        return kStartFailed;
    }
    while (!gameApp.exitRequested)
    {
        gameApp.GameFrame();
    }
    return gameApp.GameExit();
}
