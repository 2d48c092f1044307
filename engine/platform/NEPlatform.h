#pragma once

#include "engine/NEExport.h"

#include <cstdint>

// The engine's platform backend on SDL2: the one window, its OpenGL context, the message
// pump, the keyboard, mouse and cursor state, and the tick counter. Every file that includes
// SDL's video, event or GL-context headers lives in engine/platform/; the rest of the engine
// reaches the platform only through these plain functions.

// ---- OpenGL context (used by the graphics module) ----------------------------------------

// Creates the OpenGL 2.0 compatibility context on the game window (double-buffered RGBA
// 8/8/8/8, 24-bit depth, 8-bit stencil) and makes it current. False when there is no window
// or the context cannot be created.
NE_API bool NEPlatformCreateGLContext();
// Deletes the OpenGL context made by NEPlatformCreateGLContext (nothing when there is none).
NE_API void NEPlatformDeleteGLContext();
// Presents the back buffer of the game window.
NE_API void NEPlatformSwapBuffers();
// The primary screen's size in pixels (0, 0 when the video system cannot start).
NE_API void NEPlatformGetScreenSize(int* width, int* height);

// ---- Window (used by the system module) --------------------------------------------------

// The window messages the backend hands to the window procedure, with Win32's numbers.
enum NEWindowMessage : unsigned int
{
    NE_WM_CREATE = 0x0001,     // the window was created
    NE_WM_DESTROY = 0x0002,    // the window is gone (hidden and no longer usable by the game)
    NE_WM_MOVE = 0x0003,       // the window moved; lParam = x | y << 16 of the client area
    NE_WM_SIZE = 0x0005,       // the client area changed size; lParam = width | height << 16
    NE_WM_ACTIVATE = 0x0006,   // focus changed; low word of wParam 1 = gained, 0 = lost
    NE_WM_PAINT = 0x000F,      // the window must be repainted
    NE_WM_CLOSE = 0x0010,      // the window system asks the window to close
    NE_WM_SHOWWINDOW = 0x0018, // the window was shown (wParam 1) or hidden (wParam 0)
};

// A window procedure: receives every message the pump dispatches and returns its result.
typedef intptr_t (*NEWindowProc)(void* window, unsigned int message, uintptr_t wParam,
                                 intptr_t lParam);

// Starts SDL's video subsystem (once; later calls only report success).
NE_API bool NEPlatformInit();
// True while SDL's video subsystem is running (it stops at NEPlatformShutdown, or when the
// game's SDL_Quit takes every subsystem down).
NE_API bool NEPlatformIsVideoRunning();
// Sets the OpenGL attributes, then creates the hidden, fixed-size OpenGL window with the
// given caption, client size and client position; messages go to proc. False on failure.
NE_API bool NEPlatformCreateWindow(const char* title, int x, int y, int width, int height,
                                   NEWindowProc proc);
// Shows the window (show command 0 hides it, 2, 6 and 7 minimise it, anything else shows
// it) and waits until the X server has mapped it, placed at the position it was given.
NE_API void NEPlatformShowWindow(int showCommand);
// The SDL_Window* of the game window as an opaque handle (null when there is none).
NE_API void* NEPlatformGetWindow();
// Destroys the window (after its context) and stops the video subsystem.
NE_API void NEPlatformShutdown();
// Sets the caption; 1 on success, 0 when there is no window.
NE_API int NEPlatformSetWindowTitle(const char* title);
// Sets the window icon from 8-bit RGBA rows, top row first; 1 on success.
NE_API int NEPlatformSetWindowIcon(const unsigned char* rgba, int width, int height);
// Windowed presentation: title bar, client area width x height at client position (x, y).
// Waits until the X server has applied position and size. 1 on success.
NE_API int NEPlatformSetWindowed(int x, int y, int width, int height);
// Fullscreen presentation: borderless, topmost, covering (0, 0, width, height). Waits until
// the X server has applied it. 1 on success.
NE_API int NEPlatformSetBorderlessTopmost(int width, int height);
// Takes every pending event from SDL's queue and turns window events into messages for the
// window procedure. Does nothing without a window.
NE_API void NEPlatformPumpMessages();
// The platform's default message handling: a close request destroys the window (which hides
// it and sends NE_WM_DESTROY to the window procedure); every other message returns 0.
NE_API intptr_t NEPlatformDefaultWindowProc(void* window, unsigned int message, uintptr_t wParam,
                                            intptr_t lParam);

// ---- Input (used by the input module) ----------------------------------------------------

// Fills the 256-entry table of Windows virtual-key codes with the keyboard and mouse button
// state (0x80 = down, 0 = up) as of the last message pump, or with the test seam's scripted
// state while that is on.
NE_API void NEPlatformReadKeys(unsigned char keys[256]);
// The cursor in the window's client pixels (may be negative or beyond the window), or the
// test seam's scripted position while scripted input is on.
NE_API void NEPlatformReadCursor(int* x, int* y);
// Shows or hides the system pointer with a display counter as the platform keeps it: the
// pointer is visible while the counter is >= 0; returns the new counter.
NE_API int NEPlatformShowCursor(bool show);

// ---- Tick counter (used by the timing module) --------------------------------------------

// The monotonic tick counter (nanoseconds), or the test seam's virtual clock while it is on.
NE_API int64_t NEPlatformGetCounter();
// Ticks per second of NEPlatformGetCounter.
NE_API int64_t NEPlatformGetCounterFrequency();
// Called while the frame-rate controller waits for the counter to reach target: nothing on
// the real clock (the controller spins); on the virtual clock it moves the clock to target
// (at least one tick on), so a wait never spins.
NE_API void NEPlatformWaitForCounter(int64_t target);
