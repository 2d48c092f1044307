#pragma once

#include "engine/NEGamepad.h"
#include "engine/NEWindow.h"
#include "engine/platform/NEKeyEvents.h"

#include <cstdint>

// The engine's platform backend on SDL2: the one window, its OpenGL context, the message
// pump, the keyboard, mouse and cursor state, and the tick counter. Every file that includes
// SDL's video, event or GL-context headers lives in engine/platform/; the rest of the engine
// reaches the platform only through these plain functions. This contract is private to the
// engine library: none of it is exported, and no public engine header includes it.

// ---- OpenGL context (used by the graphics module) ----------------------------------------

// Creates the OpenGL 2.0 compatibility context on the game window (double-buffered RGBA
// 8/8/8/8, 24-bit depth, 8-bit stencil) and makes it current. A driver that refuses 2.0
// gets asked for any version, so that the caller can say which one it offers. False when
// there is no window or no context can be created.
bool NEPlatformCreateGLContext();
// Deletes the OpenGL context made by NEPlatformCreateGLContext (nothing when there is none).
void NEPlatformDeleteGLContext();
// Presents the back buffer of the game window.
void NEPlatformSwapBuffers();
// The primary screen's size in pixels (0, 0 when the video system cannot start).
void NEPlatformGetScreenSize(int* width, int* height);
// The part of the primary screen that windows may use (without panels and docks), in
// screen pixels; the whole screen when the platform does not say.
void NEPlatformGetUsableArea(int* x, int* y, int* width, int* height);
// The size in pixels of what the game window shows (its client area, or the whole screen
// while fullscreen); 0, 0 without a window.
void NEPlatformGetDrawableSize(int* width, int* height);

// ---- Window (used by the system module) --------------------------------------------------

// Names the program to the window system (X11 window class, Wayland app id) for windows made
// after the call, unless the environment already names it.
void NEPlatformSetApplicationId(const char* id);
// The window system's description of its last failure (empty when it gave none).
const char* NEPlatformLastError();
// Shows a modal error box with the title and the text over the game window (or alone), and
// returns once it is dismissed; does nothing while the video system is not running (no
// display to show it on).
void NEPlatformShowStopMessage(const char* title, const char* text);

// Starts SDL's video subsystem (once; later calls only report success).
bool NEPlatformInit();
// True while SDL's video subsystem is running (it stops at NEPlatformShutdown, or when the
// game's SDL_Quit takes every subsystem down).
bool NEPlatformIsVideoRunning();
// Sets the OpenGL attributes, then creates the hidden, fixed-size OpenGL window with the
// given caption, client size and client position; messages go to proc. False on failure.
bool NEPlatformCreateWindow(const char* title, int x, int y, int width, int height,
                            NEWindowProc proc);
// Shows the window (show command 0 hides it, 2, 6 and 7 minimise it, anything else shows
// it) and waits until the X server has mapped it, placed at the position it was given.
void NEPlatformShowWindow(int showCommand);
// The SDL_Window* of the game window as an opaque handle (null when there is none).
void* NEPlatformGetWindow();
// Destroys the window (after its context) and stops the video subsystem.
void NEPlatformShutdown();
// Sets the caption; 1 on success, 0 when there is no window.
int NEPlatformSetWindowTitle(const char* title);
// Sets the window icon from 8-bit RGBA rows, top row first; 1 on success.
int NEPlatformSetWindowIcon(const unsigned char* rgba, int width, int height);
// The window manager's decorations around the client area (title bar on top), in pixels;
// all 0 without a window manager or before it has decorated the window.
void NEPlatformGetWindowBorders(int* top, int* left, int* bottom, int* right);
// Windowed presentation: leaves fullscreen, title bar, client area width x height at client
// position (x, y). Waits until the X server has applied position and size. 1 on success.
int NEPlatformSetWindowed(int x, int y, int width, int height);
// Fullscreen presentation covering the primary screen of width x height: the window
// system's own fullscreen state where a window manager runs, or, on a bare X server that
// nobody manages, a borderless window moved over the screen. Never kept above other
// windows. Waits until the X server has applied it. 1 on success.
int NEPlatformSetFullscreen(int width, int height);
// Takes every pending event from SDL's queue and turns window events into messages for the
// window procedure. Does nothing without a window.
void NEPlatformPumpMessages();
// The platform's default message handling: a close request destroys the window (which hides
// it and sends NE_WM_DESTROY to the window procedure); every other message returns 0.
intptr_t NEPlatformDefaultWindowProc(void* window, unsigned int message, uintptr_t wParam,
                                     intptr_t lParam);

// ---- Input and tick counter (used by the input and timing modules) ---------------------

// Where the engine reads the keyboard, the mouse and the tick counter: by default the SDL
// backend's devices; the test seam (engine/NETestSeam.h) replaces the input pair, the clock
// pair or both with scripted ones while a test drives the frames.
struct NEPlatformDevices
{
    // Fills the 256-entry table of virtual-key codes (engine/NEKeys.h) with the keyboard and
    // mouse button state (0x80 = down, 0 = up), and presses with the keys pressed since the
    // last read, in order.
    void (*readKeys)(unsigned char keys[256], NEKeyPresses& presses);
    // The cursor in the window's client pixels (may be negative or beyond the window).
    void (*readCursor)(int* x, int* y);
    // True when the last message pump saw the window lose the keyboard focus.
    bool (*readFocusLoss)();
    // The mouse wheel's notches since the last read (positive away from the user), taken.
    int (*readWheel)();
    // The monotonic tick counter, in ticks of NEPlatformGetCounterFrequency.
    int64_t (*getCounter)();
    // Called while the frame-rate controller waits for the counter to reach target: nothing
    // on the real clock (the controller sleeps, then spins); a virtual clock moves itself to
    // target.
    void (*waitForCounter)(int64_t target);
};

// The SDL backend's own devices.
const NEPlatformDevices& NEPlatformBackendDevices();
// The devices in use now (the backend's until the test seam replaces some).
NEPlatformDevices& NEPlatformDevicesInUse();

// The key table as of the last message pump, from the devices in use.
inline void NEPlatformReadKeys(unsigned char keys[256], NEKeyPresses& presses)
{
    NEPlatformDevicesInUse().readKeys(keys, presses);
}
// The cursor in the window's client pixels, from the devices in use.
inline void NEPlatformReadCursor(int* x, int* y)
{
    NEPlatformDevicesInUse().readCursor(x, y);
}
// True when the last message pump saw the window lose the focus, from the devices in use.
inline bool NEPlatformReadFocusLoss()
{
    return NEPlatformDevicesInUse().readFocusLoss();
}
// The wheel notches since the last read, from the devices in use.
inline int NEPlatformReadWheel()
{
    return NEPlatformDevicesInUse().readWheel();
}
// The tick counter, from the devices in use.
inline int64_t NEPlatformGetCounter()
{
    return NEPlatformDevicesInUse().getCounter();
}
// Waits for the counter on the devices in use (see NEPlatformDevices::waitForCounter).
inline void NEPlatformWaitForCounter(int64_t target)
{
    NEPlatformDevicesInUse().waitForCounter(target);
}
// Ticks per second of NEPlatformGetCounter (the same for the real and a virtual clock).
int64_t NEPlatformGetCounterFrequency();

// The name of the key with the virtual-key code (see NEInputKeyName), valid until the next
// call.
const char* NEPlatformKeyName(unsigned char vk);

// ---- Game controllers (used by the gamepad module) -------------------------------------

// Fills the button table (0x80 = down) of all open controllers together, taking one change
// per button of those gathered from the controllers' events since the last read.
void NEPlatformReadPadButtons(unsigned char buttons[kNEPadButtonCount]);
// Fills each axis with the open controller's value furthest from rest (sticks -1 to 1,
// triggers 0 to 1); all 0 without a controller.
void NEPlatformReadPadAxes(float axes[kNEPadAxisCount]);
// How many controllers are open.
int NEPlatformPadCount();

// Shows or hides the system pointer with a display counter as the platform keeps it: the
// pointer is visible while the counter is >= 0; returns the new counter.
int NEPlatformShowCursor(bool show);
