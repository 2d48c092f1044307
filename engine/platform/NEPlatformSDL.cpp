#include "engine/platform/NEPlatform.h"

#include "engine/platform/NEPadDevices.h"
#include "engine/platform/NESDLKeys.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

// The SDL2 backend of the engine: one window with an OpenGL context, its events turned into
// window messages (the keys and buttons go to engine/platform/NESDLKeys), the pointer, and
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
    NESDLKeysClear();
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
    if (NESDLKeysTakeEvent(event) || NEPadDevicesTakeEvent(event))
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

// The monotonic clock in nanoseconds.
int64_t ReadMonotonicClock()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The real clock cannot be waited on: the frame-rate controller sleeps, then spins on it.
void NoWait(int64_t) {}

constexpr NEPlatformDevices kSDLDevices = {NESDLKeysRead,      ReadSDLCursor,      ReadSDLFocusLoss,
                                           NESDLKeysTakeWheel, ReadMonotonicClock, NoWait};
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
