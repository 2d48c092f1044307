#include "engine/NETestSeam.h"

#include "engine/NEKeys.h"
#include "engine/platform/NEPlatform.h"
#include "engine/platform/NEPlatformSeam.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>
#include <cstring>

// The test seam: scripted input, the virtual clock and posted close requests (see
// engine/NETestSeam.h). The platform backend reads this state in NEPlatformReadKeys,
// NEPlatformReadCursor and NEPlatformGetCounter.

namespace
{
// Ticks per second of the counter the virtual clock stands in for.
double TicksPerSecond()
{
    return static_cast<double>(NEPlatformGetCounterFrequency());
}

int64_t SecondsToTicks(double seconds)
{
    return static_cast<int64_t>(std::llround(seconds * TicksPerSecond()));
}

void EnsureScripted()
{
    NEPlatformSeamState& seam = NEPlatformSeam();
    if (seam.scriptedInput)
        return;
    seam.scriptedInput = true;
    std::memset(seam.keys, 0, sizeof(seam.keys));
    seam.cursorX = 0;
    seam.cursorY = 0;
}
} // namespace

NEPlatformSeamState& NEPlatformSeam()
{
    static NEPlatformSeamState state;
    return state;
}

void NETestSetKey(unsigned int key, bool down)
{
    EnsureScripted();
    NEPlatformSeam().keys[key & 0xFF] = down ? 0x80 : 0;
}

void NETestSetMouseButton(int button, bool down)
{
    static const unsigned kButtonKeys[] = {
        0, kNEKeyLeftMouse, kNEKeyRightMouse, kNEKeyMiddleMouse, kNEKeyX1Mouse, kNEKeyX2Mouse};
    if (button < 1 || button > 5)
        return;
    NETestSetKey(kButtonKeys[button], down);
}

void NETestSetCursorPosition(int x, int y)
{
    EnsureScripted();
    NEPlatformSeam().cursorX = x;
    NEPlatformSeam().cursorY = y;
}

void NETestReleaseAllKeys()
{
    EnsureScripted();
    std::memset(NEPlatformSeam().keys, 0, sizeof(NEPlatformSeam().keys));
}

void NETestUseScriptedInput()
{
    EnsureScripted();
}

void NETestUseRealInput()
{
    NEPlatformSeam().scriptedInput = false;
}

bool NETestIsScriptedInput()
{
    return NEPlatformSeam().scriptedInput;
}

void NETestUseVirtualClock(double startSeconds)
{
    NEPlatformSeamState& seam = NEPlatformSeam();
    seam.virtualClock = true;
    seam.virtualTicks = SecondsToTicks(startSeconds);
}

void NETestAdvanceClock(double seconds)
{
    if (seconds > 0.0)
        NEPlatformSeam().virtualTicks += SecondsToTicks(seconds);
}

double NETestGetVirtualClock()
{
    return static_cast<double>(NEPlatformSeam().virtualTicks) / TicksPerSecond();
}

void NETestUseRealClock()
{
    NEPlatformSeam().virtualClock = false;
}

bool NETestIsVirtualClock()
{
    return NEPlatformSeam().virtualClock;
}

void NETestPostWindowClose()
{
    SDL_Window* window = static_cast<SDL_Window*>(NEPlatformGetWindow());
    if (!window || !NEPlatformIsVideoRunning())
        return;
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

unsigned long NETestGetNativeWindow()
{
    SDL_Window* window = static_cast<SDL_Window*>(NEPlatformGetWindow());
    if (!window)
        return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return 0;
    return static_cast<unsigned long>(info.info.x11.window);
}
