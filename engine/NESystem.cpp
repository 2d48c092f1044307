#include "engine/NESystem.h"

#include "engine/NEFrameRate.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"
#include "engine/platform/NEPlatform.h"

#include <algorithm>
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
int gNEScreenOffsetX = 0;
int gNEScreenOffsetY = 0;

namespace
{
// The reference size given to NESysInit; fullscreen scales instead of changing it.
int sWindowWidth = 0;
int sWindowHeight = 0;

constexpr const char* kInitialCaption = "Nimbo Engine";
// The caption of the message box of a stop.
constexpr const char* kStopTitle = "The game cannot start";
// Room for a stop sentence with the window system's reason in it.
constexpr int kStopSentenceSize = 512;

NEStopListener sStopListener = nullptr;
// What the last message pump saw of the focus (see NESysLostFocus).
bool sFocusLost = false;

// The window's pixel size the view was last fitted into (0, 0 before the first fit).
int sDrawableWidth = 0;
int sDrawableHeight = 0;
// The window manager's decorations as last seen around the windowed window: while
// fullscreen there are none to read, and the way back to windowed has to allow for them.
int sBorderTop = 0;
int sBorderLeft = 0;
int sBorderBottom = 0;
int sBorderRight = 0;

// The gap a shrunk window keeps to the edges of the desktop: window managers place frames a
// pixel or so off where they were asked to.
constexpr int kScreenMargin = 8;

// A window's client area on the screen.
struct WindowPlacement
{
    int x;
    int y;
    int width;
    int height;
};

// The centred position of a size on a screen: halves by integer division.
int CentredPosition(int screenSize, int size)
{
    return screenSize / 2 - size / 2;
}

// Scales the reference view uniformly into a window of width x height pixels and centres
// it: the rest of the window is bars (left and right, or above and below).
void FitView(int width, int height)
{
    if (width <= 0 || height <= 0 || sWindowWidth <= 0 || sWindowHeight <= 0)
        return;
    const float scale = std::min(static_cast<float>(width) / static_cast<float>(sWindowWidth),
                                 static_cast<float>(height) / static_cast<float>(sWindowHeight));
    gNEScreenScaleX = scale;
    gNEScreenScaleY = scale;
    gNEScreenOffsetX = (width - static_cast<int>(static_cast<float>(sWindowWidth) * scale)) / 2;
    gNEScreenOffsetY = (height - static_cast<int>(static_cast<float>(sWindowHeight) * scale)) / 2;
    sDrawableWidth = width;
    sDrawableHeight = height;
}

// Fits the view again when the window's pixel size is not the one it was fitted into (the
// window system resized the window, or a fullscreen request was answered late).
void FollowDrawableSize()
{
    int width = 0, height = 0;
    NEPlatformGetDrawableSize(&width, &height);
    if (width != sDrawableWidth || height != sDrawableHeight)
        FitView(width, height);
}

// Keeps the window manager's decorations while the window has them.
void RememberBorders()
{
    int top = 0, left = 0, bottom = 0, right = 0;
    NEPlatformGetWindowBorders(&top, &left, &bottom, &right);
    if (top + left + bottom + right == 0)
        return;
    sBorderTop = top;
    sBorderLeft = left;
    sBorderBottom = bottom;
    sBorderRight = right;
}

// The windowed client area: the reference size when it fits the usable desktop with its
// decorations, else scaled down (keeping its aspect) until it does; centred in the room
// the decorations leave, so the whole window, title bar included, is on the screen.
WindowPlacement FittedWindow()
{
    int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    NEPlatformGetUsableArea(&areaX, &areaY, &areaWidth, &areaHeight);
    const int roomWidth = areaWidth - sBorderLeft - sBorderRight;
    const int roomHeight = areaHeight - sBorderTop - sBorderBottom;
    int width = sWindowWidth;
    int height = sWindowHeight;
    const int shrunkWidth = roomWidth - 2 * kScreenMargin;
    const int shrunkHeight = roomHeight - 2 * kScreenMargin;
    if ((width > roomWidth || height > roomHeight) && shrunkWidth > 0 && shrunkHeight > 0)
    {
        const float scale = std::min(static_cast<float>(shrunkWidth) / static_cast<float>(width),
                                     static_cast<float>(shrunkHeight) / static_cast<float>(height));
        width = static_cast<int>(static_cast<float>(width) * scale);
        height = static_cast<int>(static_cast<float>(height) * scale);
    }
    return {areaX + sBorderLeft + CentredPosition(roomWidth, width),
            areaY + sBorderTop + CentredPosition(roomHeight, height), width, height};
}

// Stops with a sentence that ends with the window system's own reason.
[[noreturn]] void StopWithReason(const char* what)
{
    char sentence[kStopSentenceSize];
    std::snprintf(sentence, sizeof(sentence), "%s: %s.", what, NEPlatformLastError());
    NESysStop(sentence);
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
    if (!NEPlatformInit())
    {
        NESysStop("No display was found to show the game on: neither DISPLAY nor "
                  "WAYLAND_DISPLAY names one that can be reached.");
    }
    const WindowPlacement placement = FittedWindow();
    if (!NEPlatformCreateWindow(kInitialCaption, placement.x, placement.y, placement.width,
                                placement.height, windowProc ? windowProc : NESysDefaultWindowProc))
    {
        StopWithReason("The game window could not be opened");
    }
    gNEWindowHandle = NEPlatformGetWindow();
    NEPlatformShowWindow(showCommand);
    gNEWindowExists = 1;
    FitView(placement.width, placement.height);
    // Only a shown window has its decorations: with them it may have to move or shrink.
    RememberBorders();
    const WindowPlacement fitted = FittedWindow();
    if (fitted.x != placement.x || fitted.y != placement.y || fitted.width != placement.width)
    {
        NEPlatformSetWindowed(fitted.x, fitted.y, fitted.width, fitted.height);
        FitView(fitted.width, fitted.height);
    }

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
    sFocusLost = NEPlatformReadFocusLoss();
    FollowDrawableSize();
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
    gNEScreenOffsetX = 0;
    gNEScreenOffsetY = 0;
    sDrawableWidth = 0;
    sDrawableHeight = 0;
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

bool NESysLostFocus()
{
    return sFocusLost;
}

void NESysGetDrawableSize(int* width, int* height)
{
    *width = sDrawableWidth;
    *height = sDrawableHeight;
}

int NEToogleFullScreen(bool on)
{
    gNEFullScreen = on;
    RememberBorders();
    int result = 0;
    if (on)
    {
        int screenWidth = 0, screenHeight = 0;
        NEPlatformGetScreenSize(&screenWidth, &screenHeight);
        FitView(screenWidth, screenHeight);
        result = NEPlatformSetFullscreen(screenWidth, screenHeight);
    }
    else
    {
        const WindowPlacement placement = FittedWindow();
        FitView(placement.width, placement.height);
        result = NEPlatformSetWindowed(placement.x, placement.y, placement.width, placement.height);
    }
    // The window system may have given the window another size than asked for.
    FollowDrawableSize();
    return result;
}

void NESysSetStopListener(NEStopListener listener)
{
    sStopListener = listener;
}

void NESysStop(const char* sentence)
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", sentence);
    std::fflush(stderr);
    if (sStopListener)
        sStopListener(sentence);
    NEPlatformShowStopMessage(kStopTitle, sentence);
    NEHalt();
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
