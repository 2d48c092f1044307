// Temporary entry point of brinmoor: opens the engine window (1280x720, 60 frames per
// second) and runs empty frames until the window is closed. The game's own entry point
// replaces this file.
#include "engine/NEInput.h"
#include "engine/NESystem.h"

namespace
{
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr unsigned kFrameRateCap = 60;
// Show the window normally.
constexpr int kShowNormal = 5;
} // namespace

int main()
{
    if (!NESysInit(nullptr, kShowNormal, kWindowWidth, kWindowHeight, 0, kFrameRateCap, nullptr))
    {
        return 1;
    }
    NESysReset();
    while (NESysDoesWindowExist())
    {
        NESysFrameStart();
        NEInputUpdate();
        NESysFrameEnd();
    }
    NESysExit();
    return 0;
}
