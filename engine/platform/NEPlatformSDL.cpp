#include "engine/platform/NEPlatform.h"

#include "engine/NEKeys.h"
#include "engine/platform/NEKeyEvents.h"
#include "engine/platform/NEPadDevices.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// The SDL2 backend of the engine: one window with an OpenGL context, its events turned into
// window messages, the keyboard and mouse state mapped onto Windows virtual-key codes, and
// the monotonic clock.

namespace
{
SDL_Window* sWindow = nullptr;
SDL_GLContext sContext = nullptr;
NEWindowProc sProc = nullptr;
// Set when the window was "destroyed" by a close request: it is hidden, no longer shown
// again, and its events are ignored; the GL context stays usable until shut-down.
bool sDestroyed = false;
// True from the window system's report that the window was minimised until it is restored.
bool sMinimised = false;
// True when the current message pump saw the window lose the keyboard focus.
bool sFocusLost = false;
// The pointer display counter: the system pointer is visible while it is >= 0.
int sCursorCounter = 0;

// Longest wait for the X server to apply a window change.
constexpr Uint32 kApplyTimeoutMs = 1000;
// A display that is named but refuses a connection (an X server too busy to take one this
// instant) is tried this many times, this far apart, before the game says there is none.
constexpr int kDisplayTries = 50;
constexpr Uint32 kDisplayRetryMs = 100;

// Pumps SDL's events (without taking them from the queue, so the frame's message pump still
// sees them) until the window's client area is at (x, y) with size (width, height) or the
// timeout has passed. Without a window manager the X server applies changes at once; with
// one, the manager may place the window as it likes, so the wait is bounded.
void WaitForGeometry(int x, int y, int width, int height)
{
    Uint32 start = SDL_GetTicks();
    for (;;)
    {
        SDL_PumpEvents();
        int wx = 0, wy = 0, ww = 0, wh = 0;
        SDL_GetWindowPosition(sWindow, &wx, &wy);
        SDL_GetWindowSize(sWindow, &ww, &wh);
        if (wx == x && wy == y && ww == width && wh == height)
            return;
        if (SDL_GetTicks() - start > kApplyTimeoutMs)
            return;
        SDL_Delay(1);
    }
}

// True unless the window is on an X server that no window manager runs on: a window manager
// announces itself by the _NET_SUPPORTING_WM_CHECK property of the root window. Other window
// systems (Wayland) always have a compositor that manages the window.
bool HasWindowManager()
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool announced =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &remaining, &data) == Success &&
        type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return announced;
}

// True for SDL's video drivers that draw into memory only.
bool ShowsNothing(const char* driver)
{
    return driver != nullptr &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// True when the environment names an X11 or Wayland display to connect to.
bool NamesADisplay()
{
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Starts SDL's video on a driver that shows something, or on the one SDL_VIDEODRIVER asks
// for; false when only a driver that shows nothing could start.
bool StartVisibleVideo()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    if (!ShowsNothing(SDL_GetCurrentVideoDriver()) || SDL_getenv("SDL_VIDEODRIVER") != nullptr)
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// Dispatches one message to the installed window procedure.
intptr_t Dispatch(unsigned int message, uintptr_t wParam, intptr_t lParam)
{
    if (sProc)
        return sProc(sWindow, message, wParam, lParam);
    return NEPlatformDefaultWindowProc(sWindow, message, wParam, lParam);
}

intptr_t PackPoint(int x, int y)
{
    return static_cast<intptr_t>((static_cast<uint32_t>(x) & 0xFFFF) |
                                 ((static_cast<uint32_t>(y) & 0xFFFF) << 16));
}

// One entry of the scancode -> virtual-key table, with the generic code it also sets
// (kNEKeyShift, kNEKeyControl or kNEKeyAlt), or 0.
struct KeyMapping
{
    SDL_Scancode scancode;
    unsigned char vk;
    unsigned char generic;
};

// Every key the engine knows, by physical position (the US layout names of the keys).
constexpr KeyMapping kKeyMappings[] = {
    {SDL_SCANCODE_BACKSPACE, kNEKeyBackspace, 0},
    {SDL_SCANCODE_TAB, kNEKeyTab, 0},
    {SDL_SCANCODE_CLEAR, kNEKeyClear, 0},
    {SDL_SCANCODE_RETURN, kNEKeyEnter, 0},
    {SDL_SCANCODE_KP_ENTER, kNEKeyEnter, 0},
    {SDL_SCANCODE_LSHIFT, kNEKeyLeftShift, kNEKeyShift},
    {SDL_SCANCODE_RSHIFT, kNEKeyRightShift, kNEKeyShift},
    {SDL_SCANCODE_LCTRL, kNEKeyLeftControl, kNEKeyControl},
    {SDL_SCANCODE_RCTRL, kNEKeyRightControl, kNEKeyControl},
    {SDL_SCANCODE_LALT, kNEKeyLeftAlt, kNEKeyAlt},
    {SDL_SCANCODE_RALT, kNEKeyRightAlt, kNEKeyAlt},
    {SDL_SCANCODE_PAUSE, kNEKeyPause, 0},
    {SDL_SCANCODE_CAPSLOCK, kNEKeyCapsLock, 0},
    {SDL_SCANCODE_ESCAPE, kNEKeyEscape, 0},
    {SDL_SCANCODE_SPACE, kNEKeySpace, 0},
    {SDL_SCANCODE_PAGEUP, kNEKeyPageUp, 0},
    {SDL_SCANCODE_PAGEDOWN, kNEKeyPageDown, 0},
    {SDL_SCANCODE_END, kNEKeyEnd, 0},
    {SDL_SCANCODE_HOME, kNEKeyHome, 0},
    {SDL_SCANCODE_LEFT, kNEKeyLeft, 0},
    {SDL_SCANCODE_UP, kNEKeyUp, 0},
    {SDL_SCANCODE_RIGHT, kNEKeyRight, 0},
    {SDL_SCANCODE_DOWN, kNEKeyDown, 0},
    {SDL_SCANCODE_SELECT, kNEKeySelect, 0},
    {SDL_SCANCODE_EXECUTE, kNEKeyExecute, 0},
    {SDL_SCANCODE_PRINTSCREEN, kNEKeyPrintScreen, 0},
    {SDL_SCANCODE_INSERT, kNEKeyInsert, 0},
    {SDL_SCANCODE_DELETE, kNEKeyDelete, 0},
    {SDL_SCANCODE_HELP, kNEKeyHelp, 0},
    {SDL_SCANCODE_0, kNEKey0, 0},
    {SDL_SCANCODE_1, kNEKey1, 0},
    {SDL_SCANCODE_2, kNEKey2, 0},
    {SDL_SCANCODE_3, kNEKey3, 0},
    {SDL_SCANCODE_4, kNEKey4, 0},
    {SDL_SCANCODE_5, kNEKey5, 0},
    {SDL_SCANCODE_6, kNEKey6, 0},
    {SDL_SCANCODE_7, kNEKey7, 0},
    {SDL_SCANCODE_8, kNEKey8, 0},
    {SDL_SCANCODE_9, kNEKey9, 0},
    {SDL_SCANCODE_A, kNEKeyA, 0},
    {SDL_SCANCODE_B, kNEKeyB, 0},
    {SDL_SCANCODE_C, kNEKeyC, 0},
    {SDL_SCANCODE_D, kNEKeyD, 0},
    {SDL_SCANCODE_E, kNEKeyE, 0},
    {SDL_SCANCODE_F, kNEKeyF, 0},
    {SDL_SCANCODE_G, kNEKeyG, 0},
    {SDL_SCANCODE_H, kNEKeyH, 0},
    {SDL_SCANCODE_I, kNEKeyI, 0},
    {SDL_SCANCODE_J, kNEKeyJ, 0},
    {SDL_SCANCODE_K, kNEKeyK, 0},
    {SDL_SCANCODE_L, kNEKeyL, 0},
    {SDL_SCANCODE_M, kNEKeyM, 0},
    {SDL_SCANCODE_N, kNEKeyN, 0},
    {SDL_SCANCODE_O, kNEKeyO, 0},
    {SDL_SCANCODE_P, kNEKeyP, 0},
    {SDL_SCANCODE_Q, kNEKeyQ, 0},
    {SDL_SCANCODE_R, kNEKeyR, 0},
    {SDL_SCANCODE_S, kNEKeyS, 0},
    {SDL_SCANCODE_T, kNEKeyT, 0},
    {SDL_SCANCODE_U, kNEKeyU, 0},
    {SDL_SCANCODE_V, kNEKeyV, 0},
    {SDL_SCANCODE_W, kNEKeyW, 0},
    {SDL_SCANCODE_X, kNEKeyX, 0},
    {SDL_SCANCODE_Y, kNEKeyY, 0},
    {SDL_SCANCODE_Z, kNEKeyZ, 0},
    {SDL_SCANCODE_LGUI, kNEKeyLeftSystem, 0},
    {SDL_SCANCODE_RGUI, kNEKeyRightSystem, 0},
    {SDL_SCANCODE_APPLICATION, kNEKeyMenu, 0},
    {SDL_SCANCODE_SLEEP, kNEKeySleep, 0},
    {SDL_SCANCODE_KP_0, kNEKeyKeypad0, 0},
    {SDL_SCANCODE_KP_1, kNEKeyKeypad1, 0},
    {SDL_SCANCODE_KP_2, kNEKeyKeypad2, 0},
    {SDL_SCANCODE_KP_3, kNEKeyKeypad3, 0},
    {SDL_SCANCODE_KP_4, kNEKeyKeypad4, 0},
    {SDL_SCANCODE_KP_5, kNEKeyKeypad5, 0},
    {SDL_SCANCODE_KP_6, kNEKeyKeypad6, 0},
    {SDL_SCANCODE_KP_7, kNEKeyKeypad7, 0},
    {SDL_SCANCODE_KP_8, kNEKeyKeypad8, 0},
    {SDL_SCANCODE_KP_9, kNEKeyKeypad9, 0},
    {SDL_SCANCODE_KP_MULTIPLY, kNEKeyKeypadMultiply, 0},
    {SDL_SCANCODE_KP_PLUS, kNEKeyKeypadPlus, 0},
    {SDL_SCANCODE_KP_MINUS, kNEKeyKeypadMinus, 0},
    {SDL_SCANCODE_KP_PERIOD, kNEKeyKeypadDecimal, 0},
    {SDL_SCANCODE_KP_DECIMAL, kNEKeyKeypadDecimal, 0},
    {SDL_SCANCODE_KP_DIVIDE, kNEKeyKeypadDivide, 0},
    {SDL_SCANCODE_F1, kNEKeyF1, 0},
    {SDL_SCANCODE_F2, kNEKeyF2, 0},
    {SDL_SCANCODE_F3, kNEKeyF3, 0},
    {SDL_SCANCODE_F4, kNEKeyF4, 0},
    {SDL_SCANCODE_F5, kNEKeyF5, 0},
    {SDL_SCANCODE_F6, kNEKeyF6, 0},
    {SDL_SCANCODE_F7, kNEKeyF7, 0},
    {SDL_SCANCODE_F8, kNEKeyF8, 0},
    {SDL_SCANCODE_F9, kNEKeyF9, 0},
    {SDL_SCANCODE_F10, kNEKeyF10, 0},
    {SDL_SCANCODE_F11, kNEKeyF11, 0},
    {SDL_SCANCODE_F12, kNEKeyF12, 0},
    {SDL_SCANCODE_F13, kNEKeyF13, 0},
    {SDL_SCANCODE_F14, kNEKeyF14, 0},
    {SDL_SCANCODE_F15, kNEKeyF15, 0},
    {SDL_SCANCODE_F16, kNEKeyF16, 0},
    {SDL_SCANCODE_F17, kNEKeyF17, 0},
    {SDL_SCANCODE_F18, kNEKeyF18, 0},
    {SDL_SCANCODE_F19, kNEKeyF19, 0},
    {SDL_SCANCODE_F20, kNEKeyF20, 0},
    {SDL_SCANCODE_F21, kNEKeyF21, 0},
    {SDL_SCANCODE_F22, kNEKeyF22, 0},
    {SDL_SCANCODE_F23, kNEKeyF23, 0},
    {SDL_SCANCODE_F24, kNEKeyF24, 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, kNEKeyNumLock, 0},
    {SDL_SCANCODE_SCROLLLOCK, kNEKeyScrollLock, 0},
    {SDL_SCANCODE_AC_BACK, kNEKeyBrowserBack, 0},
    {SDL_SCANCODE_AC_FORWARD, kNEKeyBrowserForward, 0},
    {SDL_SCANCODE_AC_REFRESH, kNEKeyBrowserRefresh, 0},
    {SDL_SCANCODE_AC_STOP, kNEKeyBrowserStop, 0},
    {SDL_SCANCODE_AC_SEARCH, kNEKeyBrowserSearch, 0},
    {SDL_SCANCODE_AC_BOOKMARKS, kNEKeyBrowserFavorites, 0},
    {SDL_SCANCODE_AC_HOME, kNEKeyBrowserHome, 0},
    {SDL_SCANCODE_MUTE, kNEKeyVolumeMute, 0},
    {SDL_SCANCODE_VOLUMEDOWN, kNEKeyVolumeDown, 0},
    {SDL_SCANCODE_VOLUMEUP, kNEKeyVolumeUp, 0},
    {SDL_SCANCODE_AUDIONEXT, kNEKeyMediaNext, 0},
    {SDL_SCANCODE_AUDIOPREV, kNEKeyMediaPrevious, 0},
    {SDL_SCANCODE_AUDIOSTOP, kNEKeyMediaStop, 0},
    {SDL_SCANCODE_AUDIOPLAY, kNEKeyMediaPlay, 0},
    {SDL_SCANCODE_MAIL, kNEKeyLaunchMail, 0},
    {SDL_SCANCODE_MEDIASELECT, kNEKeyLaunchMedia, 0},
    {SDL_SCANCODE_SEMICOLON, kNEKeySemicolon, 0},
    {SDL_SCANCODE_EQUALS, kNEKeyEquals, 0},
    {SDL_SCANCODE_COMMA, kNEKeyComma, 0},
    {SDL_SCANCODE_MINUS, kNEKeyMinus, 0},
    {SDL_SCANCODE_PERIOD, kNEKeyPeriod, 0},
    {SDL_SCANCODE_SLASH, kNEKeySlash, 0},
    {SDL_SCANCODE_GRAVE, kNEKeyGrave, 0},
    {SDL_SCANCODE_LEFTBRACKET, kNEKeyLeftBracket, 0},
    {SDL_SCANCODE_BACKSLASH, kNEKeyBackslash, 0},
    {SDL_SCANCODE_RIGHTBRACKET, kNEKeyRightBracket, 0},
    {SDL_SCANCODE_APOSTROPHE, kNEKeyApostrophe, 0},
    {SDL_SCANCODE_NONUSBACKSLASH, kNEKeyNonUsBackslash, 0},
    {SDL_SCANCODE_NONUSHASH, kNEKeyBackslash, 0},
};
// The keys and buttons as SDL's events report them, and which physical keys are down (one
// virtual key may stand for several, as Shift for both Shift keys).
NEKeyEvents sKeyEvents = {};
bool sScancodeDown[SDL_NUM_SCANCODES] = {};
// Wheel notches gathered from SDL's events since the input last read them.
int sWheelNotches = 0;

// The virtual-key code of each mouse button SDL numbers (1 left, 2 middle, 3 right, 4 and 5
// the side buttons); 0 for none.
constexpr unsigned char kButtonKeys[] = {
    0, kNEKeyLeftMouse, kNEKeyMiddleMouse, kNEKeyRightMouse, kNEKeyX1Mouse, kNEKeyX2Mouse};

// True while any physical key that sets the virtual key (itself or as its generic code) is
// down.
bool VirtualKeyDown(unsigned char vk)
{
    for (const KeyMapping& mapping : kKeyMappings)
    {
        if ((mapping.vk == vk || mapping.generic == vk) && sScancodeDown[mapping.scancode])
            return true;
    }
    return false;
}

// Records a key press or release for every virtual key of the physical key.
void OnKeyEvent(const SDL_KeyboardEvent& key)
{
    if (key.repeat || key.keysym.scancode >= SDL_NUM_SCANCODES)
        return;
    sScancodeDown[key.keysym.scancode] = key.state == SDL_PRESSED;
    for (const KeyMapping& mapping : kKeyMappings)
    {
        if (mapping.scancode != key.keysym.scancode)
            continue;
        NEKeyEventsSet(sKeyEvents, mapping.vk, VirtualKeyDown(mapping.vk));
        if (mapping.generic)
            NEKeyEventsSet(sKeyEvents, mapping.generic, VirtualKeyDown(mapping.generic));
    }
}

// Records a mouse button press or release.
void OnButtonEvent(const SDL_MouseButtonEvent& button)
{
    if (button.button < sizeof(kButtonKeys) && kButtonKeys[button.button] != 0)
        NEKeyEventsSet(sKeyEvents, kButtonKeys[button.button], button.state == SDL_PRESSED);
}

// Takes the input events of the game window into the key table; false for other events.
bool TakeInputEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKeyEvent(event.key);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnButtonEvent(event.button);
        return true;
    case SDL_MOUSEWHEEL:
        sWheelNotches +=
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        return true;
    default:
        return false;
    }
}
} // namespace

void NEPlatformSetApplicationId(const char* id)
{
    // SDL reads the class of new windows from these variables (the Wayland backend falls
    // back on the X11 one); without them it takes the program's file name.
    constexpr int kKeepExisting = 0;
    setenv("SDL_VIDEO_X11_WMCLASS", id, kKeepExisting);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", id, kKeepExisting);
}

bool NEPlatformInit()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // Interrupt and terminate signals end the process as usual instead of becoming close
    // requests: only the window system closes the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that activates the window also counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a display SDL falls back on drivers that show nothing; only a run that asks
    // for one of them by name gets it. A named display gets a few tries.
    for (int tries = NamesADisplay() ? kDisplayTries : 1; tries > 0; --tries)
    {
        if (StartVisibleVideo())
        {
            // Without controller support the game is played with the keyboard alone.
            NEPadDevicesInit();
            return true;
        }
        if (tries > 1)
            SDL_Delay(kDisplayRetryMs);
    }
    SDL_SetError("there is no X11 or Wayland display to connect to");
    return false;
}

bool NEPlatformIsVideoRunning()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool NEPlatformCreateWindow(const char* title, int x, int y, int width, int height,
                            NEWindowProc proc)
{
    if (!NEPlatformInit())
        return false;
    // The pixel format the engine draws with: OpenGL 2.0 without a core profile,
    // double-buffered RGBA 8/8/8/8, 24-bit depth, 8-bit stencil.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // Fixed size (not resizable, so no maximise); minimising stays allowed.
    sWindow = SDL_CreateWindow(title, x, y, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!sWindow)
        return false;
    sProc = proc;
    sDestroyed = false;
    sMinimised = false;
    NEKeyEventsClear(sKeyEvents);
    std::memset(sScancodeDown, 0, sizeof(sScancodeDown));
    Dispatch(NE_WM_CREATE, 0, 0);
    return true;
}

void NEPlatformShowWindow(int showCommand)
{
    if (!sWindow || sDestroyed)
        return;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(sWindow, &x, &y);
    SDL_GetWindowSize(sWindow, &width, &height);
    switch (showCommand)
    {
    case 0: // hide
        SDL_HideWindow(sWindow);
        return;
    case 2: // show minimised
    case 6: // minimise
    case 7: // show minimised, not active
        SDL_ShowWindow(sWindow);
        SDL_MinimizeWindow(sWindow);
        return;
    default:
        SDL_ShowWindow(sWindow);
        break;
    }
    // Mapping is where a window manager would place the window; put it back explicitly.
    SDL_SetWindowPosition(sWindow, x, y);
    WaitForGeometry(x, y, width, height);
    // A shown window becomes the active one, with the keyboard focus (also without a window
    // manager, which would otherwise give it out).
    SDL_RaiseWindow(sWindow);
    SDL_SetWindowInputFocus(sWindow);
}

void* NEPlatformGetWindow()
{
    return sWindow;
}

void NEPlatformShutdown()
{
    if (!NEPlatformIsVideoRunning())
    {
        // SDL_Quit already took the window and its context down.
        NEPadDevicesShutdown();
        sWindow = nullptr;
        sContext = nullptr;
        sProc = nullptr;
        return;
    }
    NEPlatformDeleteGLContext();
    if (sWindow)
        SDL_DestroyWindow(sWindow);
    sWindow = nullptr;
    sProc = nullptr;
    sDestroyed = false;
    NEPadDevicesShutdown();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* NEPlatformLastError()
{
    return SDL_GetError();
}

void NEPlatformShowStopMessage(const char* title, const char* text)
{
    // Without a display there is nothing to show a box on; and should the display come
    // back meanwhile, a box nobody sees would hold the stop open for ever.
    if (!NEPlatformIsVideoRunning())
        return;
    SDL_Window* parent = sWindow && !sDestroyed ? sWindow : nullptr;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, parent) != 0 && parent)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
}

bool NEPlatformCreateGLContext()
{
    if (!sWindow)
        return false;
    if (!sContext)
        sContext = SDL_GL_CreateContext(sWindow);
    if (!sContext)
    {
        // The oldest version there is: whatever the driver has.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        sContext = SDL_GL_CreateContext(sWindow);
    }
    if (!sContext)
        return false;
    if (SDL_GL_MakeCurrent(sWindow, sContext) != 0)
    {
        SDL_GL_DeleteContext(sContext);
        sContext = nullptr;
        return false;
    }
    // Presentation does not wait for the display; the frame-rate controller paces frames.
    SDL_GL_SetSwapInterval(0);
    return true;
}

void NEPlatformDeleteGLContext()
{
    if (!sContext)
        return;
    if (NEPlatformIsVideoRunning())
    {
        SDL_GL_MakeCurrent(sWindow, nullptr);
        SDL_GL_DeleteContext(sContext);
    }
    sContext = nullptr;
}

void NEPlatformSwapBuffers()
{
    if (sWindow && sContext && NEPlatformIsVideoRunning())
        SDL_GL_SwapWindow(sWindow);
}

void NEPlatformGetUsableArea(int* x, int* y, int* width, int* height)
{
    SDL_Rect area = {0, 0, 0, 0};
    if (!NEPlatformInit() || SDL_GetDisplayUsableBounds(0, &area) != 0)
        NEPlatformGetScreenSize(&area.w, &area.h);
    *x = area.x;
    *y = area.y;
    *width = area.w;
    *height = area.h;
}

void NEPlatformGetDrawableSize(int* width, int* height)
{
    int w = 0, h = 0;
    if (sWindow && NEPlatformIsVideoRunning())
        SDL_GL_GetDrawableSize(sWindow, &w, &h);
    *width = w;
    *height = h;
}

void NEPlatformGetScreenSize(int* width, int* height)
{
    int w = 0, h = 0;
    if (NEPlatformInit())
    {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(0, &bounds) == 0)
        {
            w = bounds.w;
            h = bounds.h;
        }
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
}

int NEPlatformSetWindowTitle(const char* title)
{
    if (!sWindow)
        return 0;
    SDL_SetWindowTitle(sWindow, title ? title : "");
    return 1;
}

int NEPlatformSetWindowIcon(const unsigned char* rgba, int width, int height)
{
    if (!sWindow || !rgba || width <= 0 || height <= 0)
        return 0;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return 0;
    SDL_SetWindowIcon(sWindow, surface);
    SDL_FreeSurface(surface);
    return 1;
}

void NEPlatformGetWindowBorders(int* top, int* left, int* bottom, int* right)
{
    int t = 0, l = 0, b = 0, r = 0;
    if (sWindow && SDL_GetWindowBordersSize(sWindow, &t, &l, &b, &r) != 0)
        t = l = b = r = 0;
    *top = t;
    *left = l;
    *bottom = b;
    *right = r;
}

int NEPlatformSetWindowed(int x, int y, int width, int height)
{
    if (!sWindow || sDestroyed)
        return 0;
    if (SDL_GetWindowFlags(sWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP)
        SDL_SetWindowFullscreen(sWindow, 0);
    SDL_SetWindowBordered(sWindow, SDL_TRUE);
    SDL_SetWindowSize(sWindow, width, height);
    SDL_SetWindowPosition(sWindow, x, y);
    if (SDL_GetWindowFlags(sWindow) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(sWindow);
    SDL_ShowWindow(sWindow);
    WaitForGeometry(x, y, width, height);
    return 1;
}

int NEPlatformSetFullscreen(int width, int height)
{
    if (!sWindow || sDestroyed)
        return 0;
    if (HasWindowManager())
    {
        // The window manager takes the decorations away and gives the window the screen.
        SDL_SetWindowFullscreen(sWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return 1;
    }
    // Nobody would answer the fullscreen request: cover the screen by hand.
    SDL_SetWindowBordered(sWindow, SDL_FALSE);
    SDL_SetWindowSize(sWindow, width, height);
    SDL_SetWindowPosition(sWindow, 0, 0);
    WaitForGeometry(0, 0, width, height);
    return 1;
}

namespace
{
// Turns one of the game window's window events into its message.
void DispatchWindowEvent(const SDL_WindowEvent& window)
{
    switch (window.event)
    {
    case SDL_WINDOWEVENT_CLOSE:
        Dispatch(NE_WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Dispatch(NE_WM_ACTIVATE, 1, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        sFocusLost = true;
        Dispatch(NE_WM_ACTIVATE, 0, 0);
        break;
    case SDL_WINDOWEVENT_MOVED:
        Dispatch(NE_WM_MOVE, 0, PackPoint(window.data1, window.data2));
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Dispatch(NE_WM_SIZE, 0, PackPoint(window.data1, window.data2));
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Dispatch(NE_WM_PAINT, 0, 0);
        break;
    case SDL_WINDOWEVENT_SHOWN:
        Dispatch(NE_WM_SHOWWINDOW, 1, 0);
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        Dispatch(NE_WM_SHOWWINDOW, 0, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        sMinimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        sMinimised = false;
        break;
    default:
        break;
    }
}

// Handles one event from SDL's queue.
void HandleEvent(const SDL_Event& event, Uint32 ourId)
{
    if (sDestroyed)
        return; // a destroyed window receives nothing more
    if (event.type == SDL_QUIT)
    {
        Dispatch(NE_WM_CLOSE, 0, 0);
        return;
    }
    if (TakeInputEvent(event) || NEPadDevicesTakeEvent(event))
        return;
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == ourId)
        DispatchWindowEvent(event.window);
}
} // namespace

void NEPlatformPumpMessages()
{
    if (!sWindow || !NEPlatformIsVideoRunning())
        return;
    const Uint32 ourId = SDL_GetWindowID(sWindow);
    sFocusLost = false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event, ourId);
    // Nobody sees the frames of a minimised window: sleep until an event brings it back (or
    // closes it) instead of running them.
    while (sMinimised && !sDestroyed && SDL_WaitEvent(&event))
        HandleEvent(event, ourId);
}

intptr_t NEPlatformDefaultWindowProc(void* window, unsigned int message, uintptr_t wParam,
                                     intptr_t lParam)
{
    (void)window;
    (void)wParam;
    (void)lParam;
    if (message == NE_WM_CLOSE && sWindow && !sDestroyed)
    {
        // Closing destroys the window: it disappears from the screen and the window
        // procedure hears of it; the process goes on.
        SDL_HideWindow(sWindow);
        sDestroyed = true;
        if (sProc)
            sProc(sWindow, NE_WM_DESTROY, 0, 0);
    }
    return 0;
}

namespace
{
// The keyboard and mouse buttons as gathered from SDL's events by the message pump.
void ReadSDLKeys(unsigned char keys[256], NEKeyPresses& presses)
{
    NEKeyEventsRead(sKeyEvents, keys, presses);
}

// The pointer in the window's client pixels, as SDL's mouse events last placed it (0, 0
// without a window).
void ReadSDLCursor(int* x, int* y)
{
    int cx = 0, cy = 0;
    if (sWindow && NEPlatformIsVideoRunning())
        SDL_GetMouseState(&cx, &cy);
    if (x)
        *x = cx;
    if (y)
        *y = cy;
}

bool ReadSDLFocusLoss()
{
    return sFocusLost;
}

int ReadSDLWheel()
{
    const int notches = sWheelNotches;
    sWheelNotches = 0;
    return notches;
}

// The monotonic clock in nanoseconds.
int64_t ReadMonotonicClock()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The real clock cannot be waited on: the frame-rate controller sleeps, then spins on it.
void NoWait(int64_t) {}

constexpr NEPlatformDevices kSDLDevices = {ReadSDLKeys,  ReadSDLCursor,      ReadSDLFocusLoss,
                                           ReadSDLWheel, ReadMonotonicClock, NoWait};
} // namespace

const NEPlatformDevices& NEPlatformBackendDevices()
{
    return kSDLDevices;
}

NEPlatformDevices& NEPlatformDevicesInUse()
{
    static NEPlatformDevices devices = kSDLDevices;
    return devices;
}

namespace
{
// The names of the codes that no single physical key has.
struct CodeName
{
    unsigned char vk;
    const char* name;
};
constexpr CodeName kCodeNames[] = {{kNEKeyLeftMouse, "Left Mouse"},
                                   {kNEKeyRightMouse, "Right Mouse"},
                                   {kNEKeyMiddleMouse, "Middle Mouse"},
                                   {kNEKeyX1Mouse, "Mouse 4"},
                                   {kNEKeyX2Mouse, "Mouse 5"},
                                   {kNEKeyShift, "Shift"},
                                   {kNEKeyControl, "Ctrl"},
                                   {kNEKeyAlt, "Alt"}};
constexpr std::size_t kLongestKeyName = 64;
} // namespace

const char* NEPlatformKeyName(unsigned char vk)
{
    static char name[kLongestKeyName];
    for (const CodeName& code : kCodeNames)
    {
        if (code.vk == vk)
            return code.name;
    }
    for (const KeyMapping& mapping : kKeyMappings)
    {
        if (mapping.vk != vk)
            continue;
        // The layout's label where the keyboard has one, else the key's US name.
        const char* label = NEPlatformIsVideoRunning()
                                ? SDL_GetKeyName(SDL_GetKeyFromScancode(mapping.scancode))
                                : "";
        const char* chosen = label[0] != '\0' ? label : SDL_GetScancodeName(mapping.scancode);
        std::snprintf(name, sizeof(name), "%s", chosen);
        return name;
    }
    std::snprintf(name, sizeof(name), "Key %u", static_cast<unsigned>(vk));
    return name;
}

int NEPlatformShowCursor(bool show)
{
    sCursorCounter += show ? 1 : -1;
    const int visible = sCursorCounter >= 0 ? SDL_ENABLE : SDL_DISABLE;
    // The game hides the pointer once per frame: tell SDL only when visibility changes.
    if (NEPlatformIsVideoRunning() && SDL_ShowCursor(SDL_QUERY) != visible)
        SDL_ShowCursor(visible);
    return sCursorCounter;
}

int64_t NEPlatformGetCounterFrequency()
{
    return 1000000000LL;
}
