#include "engine/NETestSeam.h"

#include "engine/NEGamepad.h"
#include "engine/NEGraphicsInternal.h"
#include "engine/NEKeys.h"
#include "engine/platform/NEKeyEvents.h"
#include "engine/platform/NEPlatform.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>

// The test seam: scripted input, the virtual clock and posted close requests (see
// engine/NETestSeam.h). Switching either on replaces the matching pair of the platform's
// devices in use with the scripted ones below; switching it off puts the SDL backend's back.

namespace
{
// The scripted state the seam's devices read.
struct SeamState
{
    // Presses and releases in virtual-key codes, gathered as the real keyboard's are.
    NEKeyEvents keys = {};
    // Cursor in window client pixels.
    int cursorX = 0;
    int cursorY = 0;
    // A focus loss posted for the next message pump.
    bool focusLost = false;
    // Wheel notches scrolled since the input last read them.
    int wheelNotches = 0;
    // The virtual clock in ticks of NEPlatformGetCounterFrequency.
    int64_t virtualTicks = 0;
};

SeamState sSeam;

void ReadScriptedKeys(unsigned char keys[256], NEKeyPresses& presses)
{
    NEKeyEventsRead(sSeam.keys, keys, presses);
}

void ReadScriptedCursor(int* x, int* y)
{
    if (x)
        *x = sSeam.cursorX;
    if (y)
        *y = sSeam.cursorY;
}

// The posted focus loss, taken by the message pump that reads it.
bool ReadScriptedFocusLoss()
{
    const bool lost = sSeam.focusLost;
    sSeam.focusLost = false;
    return lost;
}

int ReadScriptedWheel()
{
    const int notches = sSeam.wheelNotches;
    sSeam.wheelNotches = 0;
    return notches;
}

int64_t ReadVirtualClock()
{
    return sSeam.virtualTicks;
}

// Moves the virtual clock to target (at least one tick on), so that a wait never spins.
void AdvanceVirtualClockTo(int64_t target)
{
    sSeam.virtualTicks = target > sSeam.virtualTicks ? target : sSeam.virtualTicks + 1;
}

// Ticks per second of the counter the virtual clock stands in for.
double TicksPerSecond()
{
    return static_cast<double>(NEPlatformGetCounterFrequency());
}

int64_t SecondsToTicks(double seconds)
{
    return static_cast<int64_t>(std::llround(seconds * TicksPerSecond()));
}

// Switches scripted input on, with every key up and the cursor at (0, 0), unless it is on.
void EnsureScripted()
{
    NEPlatformDevices& devices = NEPlatformDevicesInUse();
    if (devices.readKeys == ReadScriptedKeys)
        return;
    devices.readKeys = ReadScriptedKeys;
    devices.readCursor = ReadScriptedCursor;
    devices.readFocusLoss = ReadScriptedFocusLoss;
    devices.readWheel = ReadScriptedWheel;
    NEKeyEventsClear(sSeam.keys);
    sSeam.focusLost = false;
    sSeam.wheelNotches = 0;
    sSeam.cursorX = 0;
    sSeam.cursorY = 0;
}
} // namespace

void NETestSetKey(unsigned int key, bool down)
{
    EnsureScripted();
    NEKeyEventsSet(sSeam.keys, static_cast<unsigned char>(key & 0xFF), down);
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
    sSeam.cursorX = x;
    sSeam.cursorY = y;
}

void NETestScrollWheel(int notches)
{
    EnsureScripted();
    sSeam.wheelNotches += notches;
}

void NETestReleaseAllKeys()
{
    EnsureScripted();
    for (unsigned key = 0; key < 256; ++key)
    {
        NEKeyEventsSet(sSeam.keys, static_cast<unsigned char>(key), false);
    }
}

void NETestUseScriptedInput()
{
    EnsureScripted();
}

void NETestUseRealInput()
{
    NEPlatformDevices& devices = NEPlatformDevicesInUse();
    devices.readKeys = NEPlatformBackendDevices().readKeys;
    devices.readCursor = NEPlatformBackendDevices().readCursor;
    devices.readFocusLoss = NEPlatformBackendDevices().readFocusLoss;
    devices.readWheel = NEPlatformBackendDevices().readWheel;
}

bool NETestIsScriptedInput()
{
    return NEPlatformDevicesInUse().readKeys == ReadScriptedKeys;
}

namespace
{
// The plugged-in virtual controller's joystick instance, opened by the seam; by instance,
// since SDL frees its joysticks when the game shuts its controller support down.
SDL_JoystickID sVirtualPad = -1;
// SDL's axis values run from -32768 to 32767.
constexpr float kAxisScale = 32767.0f;

// The seam's handle of the virtual controller, or null when none is plugged in.
SDL_Joystick* VirtualPad()
{
    return sVirtualPad < 0 ? nullptr : SDL_JoystickFromInstanceID(sVirtualPad);
}

// The device index of the virtual controller among SDL's joysticks, or -1.
int VirtualPadIndex()
{
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
    {
        if (SDL_JoystickGetDeviceInstanceID(index) == sVirtualPad)
            return index;
    }
    return -1;
}
} // namespace

bool NETestAttachGamepad()
{
    if (VirtualPad() != nullptr)
        return true;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return false;
    // Other windows on the test screen take the focus at will.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kNEPadAxisCount,
                                                kNEPadButtonCount, 0);
    if (index < 0)
        return false;
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    if (pad == nullptr)
    {
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    sVirtualPad = SDL_JoystickInstanceID(pad);
    return true;
}

void NETestSetGamepadButton(unsigned button, bool down)
{
    if (SDL_Joystick* pad = VirtualPad())
        SDL_JoystickSetVirtualButton(pad, static_cast<int>(button), down ? 1 : 0);
}

void NETestSetGamepadAxis(unsigned axis, float value)
{
    SDL_Joystick* pad = VirtualPad();
    if (pad == nullptr)
        return;
    const float clamped = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
    SDL_JoystickSetVirtualAxis(pad, static_cast<int>(axis),
                               static_cast<Sint16>(std::lround(clamped * kAxisScale)));
}

void NETestDetachGamepad()
{
    if (SDL_Joystick* pad = VirtualPad())
    {
        const int index = VirtualPadIndex();
        SDL_JoystickClose(pad);
        if (index >= 0)
            SDL_JoystickDetachVirtual(index);
    }
    sVirtualPad = -1;
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
}

void NETestUseVirtualClock(double startSeconds)
{
    NEPlatformDevices& devices = NEPlatformDevicesInUse();
    devices.getCounter = ReadVirtualClock;
    devices.waitForCounter = AdvanceVirtualClockTo;
    sSeam.virtualTicks = SecondsToTicks(startSeconds);
}

void NETestAdvanceClock(double seconds)
{
    if (seconds > 0.0)
        sSeam.virtualTicks += SecondsToTicks(seconds);
}

double NETestGetVirtualClock()
{
    return static_cast<double>(sSeam.virtualTicks) / TicksPerSecond();
}

void NETestUseRealClock()
{
    NEPlatformDevices& devices = NEPlatformDevicesInUse();
    devices.getCounter = NEPlatformBackendDevices().getCounter;
    devices.waitForCounter = NEPlatformBackendDevices().waitForCounter;
}

bool NETestIsVirtualClock()
{
    return NEPlatformDevicesInUse().getCounter == ReadVirtualClock;
}

void NETestSetFramePresentation(bool present)
{
    NEGfxSetFramePresentation(present);
}

bool NETestIsFramePresentation()
{
    return NEGfxIsFramePresentation();
}

void NETestSetQuadBatching(bool on)
{
    NEGfxSetQuadBatching(on);
}

void NETestPostFocusLoss()
{
    EnsureScripted();
    sSeam.focusLost = true;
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
