#include "engine/NESystem.h"

#include "engine/NEFrameRate.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"
#include "engine/platform/NEPlatform.h"

#include <cstdio>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

void* gNEInstance = nullptr;
void* gNEWindowHandle = nullptr;
int gNEWindowExists = 0;
int gNESysAppActive = 0;
bool gNEFullScreen = false;
float gNEScreenScaleX = 1.0f;
float gNEScreenScaleY = 1.0f;

namespace
{
// The reference size given to NESysInit; fullscreen scales instead of changing it.
int sWindowWidth = 0;
int sWindowHeight = 0;

constexpr const char* kInitialCaption = "Nimbo Engine";

// The centred position of a size on a screen: halves by integer division.
int CentredPosition(int screenSize, int size)
{
    return screenSize / 2 - size / 2;
}
} // namespace

intptr_t NESysDefaultWindowProc(void* window, unsigned int message, uintptr_t wParam,
                                intptr_t lParam)
{
    switch (message)
    {
    case NE_WM_CREATE:
        return 0;
    case NE_WM_DESTROY:
        // No quit message: the game notices through NESysDoesWindowExist.
        gNEWindowExists = 0;
        return 0;
    case NE_WM_MOVE:
        // Drawing happens only in the frame loop; nothing to repaint here.
        return 0;
    case NE_WM_ACTIVATE:
        gNESysAppActive = (wParam & 0xFFFF) != 0 ? 1 : 0;
        return 0;
    case NE_WM_PAINT:
        return 0;
    default:
        return NEPlatformDefaultWindowProc(window, message, wParam, lParam);
    }
}

int NESysInit(void* instance, int showCommand, int width, int height, int createConsole,
              unsigned int maxFrameRate, NEWindowProc windowProc)
{
    gNEInstance = instance;
    // There is no separate console on this platform: standard output is the console.
    (void)createConsole;
    std::printf("Nimbo Engine version: %2.2f\n\n", NE_ENGINE_VERSION);
    std::fflush(stdout);

    sWindowWidth = width;
    sWindowHeight = height;
    int screenWidth = 0, screenHeight = 0;
    NEPlatformGetScreenSize(&screenWidth, &screenHeight);
    int x = CentredPosition(screenWidth, width);
    int y = CentredPosition(screenHeight, height);
    if (!NEPlatformCreateWindow(kInitialCaption, x, y, width, height,
                                windowProc ? windowProc : NESysDefaultWindowProc))
    {
        return 0;
    }
    gNEWindowHandle = NEPlatformGetWindow();
    NEPlatformShowWindow(showCommand);
    gNEWindowExists = 1;

    if (!NEGfxInit(width, height))
        return 0;
    NEFrameRateControllerInit(maxFrameRate);
    return 1;
}

void NESysReset()
{
    NEFrameRateControllerReset();
    NEInputReset();
}

void NESysUpdate()
{
    NEPlatformPumpMessages();
}

void NESysExit()
{
    // When the game's SDL_Quit has already stopped the video subsystem, the window and its
    // OpenGL context are gone with it and there is nothing left to release.
    if (NEPlatformIsVideoRunning())
        NEGfxExit();
    NEPlatformShutdown();
    gNEWindowHandle = nullptr;
    gNEWindowExists = 0;
}

void NESysFrameStart()
{
    NEFrameRateControllerStart();
    NEGfxStart();
}

int NESysFrameEnd()
{
    NEGfxEnd();
    NEFrameRateControllerEnd();
    NESysUpdate();
    return 0;
}

void* NESysGetWindowHandle()
{
    return gNEWindowHandle;
}

void NESysSetApplicationId(const char* id)
{
    NEPlatformSetApplicationId(id);
}

int NESysSetWindowTitle(const char* title)
{
    return NEPlatformSetWindowTitle(title);
}

int NESysSetWindowIcon(const unsigned char* rgba, int width, int height)
{
    return NEPlatformSetWindowIcon(rgba, width, height);
}

int NESysDoesWindowExist()
{
    return gNEWindowExists;
}

int NEToogleFullScreen(bool on)
{
    gNEFullScreen = on;
    int screenWidth = 0, screenHeight = 0;
    NEPlatformGetScreenSize(&screenWidth, &screenHeight);
    if (on)
    {
        if (sWindowWidth > 0 && sWindowHeight > 0)
        {
            gNEScreenScaleX = static_cast<float>(screenWidth) / static_cast<float>(sWindowWidth);
            gNEScreenScaleY = static_cast<float>(screenHeight) / static_cast<float>(sWindowHeight);
        }
        return NEPlatformSetBorderlessTopmost(screenWidth, screenHeight);
    }
    gNEScreenScaleX = 1.0f;
    gNEScreenScaleY = 1.0f;
    return NEPlatformSetWindowed(CentredPosition(screenWidth, sWindowWidth),
                                 CentredPosition(screenHeight, sWindowHeight), sWindowWidth,
                                 sWindowHeight);
}

void NEHalt()
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (isatty(STDIN_FILENO))
    {
        // One key press, without waiting for Enter and without echo.
        termios saved;
        bool raw = tcgetattr(STDIN_FILENO, &saved) == 0;
        if (raw)
        {
            termios single = saved;
            single.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
            single.c_cc[VMIN] = 1;
            single.c_cc[VTIME] = 0;
            tcsetattr(STDIN_FILENO, TCSANOW, &single);
        }
        char key = 0;
        ssize_t got = read(STDIN_FILENO, &key, 1);
        (void)got;
        if (raw)
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }
    std::_Exit(1);
}
