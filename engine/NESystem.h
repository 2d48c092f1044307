#pragma once

#include "engine/NEExport.h"
#include "engine/NEWindow.h"

// The engine's system module: the single game window, its message pump, the frame bracket
// that drives the frame-rate controller and the graphics frame, the switch between windowed
// and fullscreen presentation, and the fatal halt.

// The engine version printed in the start-up banner.
inline constexpr double NE_ENGINE_VERSION = 3.05;

// The instance handle passed to NESysInit (kept, unused on this platform).
NE_API extern void* gNEInstance;
// The game window as an opaque handle (the backend's window), null before NESysInit.
NE_API extern void* gNEWindowHandle;
// 0 before NESysInit; 1 once the window is shown; 0 again once the window is destroyed.
NE_API extern int gNEWindowExists;
// 1 while the window is the active (focused) window, 0 after it lost activation.
NE_API extern int gNESysAppActive;
// The state last passed to NEToogleFullScreen (false until then).
NE_API extern bool gNEFullScreen;
// The view's magnification on the screen: the window's pixel size over the reference size,
// the same in both directions (the smaller of the two ratios), so that the view keeps its
// aspect. 1.0 for a windowed window of the reference size; 1.5 fullscreen on 1920x1080.
NE_API extern float gNEScreenScaleX;
NE_API extern float gNEScreenScaleY;
// Where the scaled view starts in the window, in window pixels from its top-left corner: the
// width of the bar on the left and the height of the bar on top (0 when the window has the
// view's aspect). The bars are drawn black.
NE_API extern int gNEScreenOffsetX;
NE_API extern int gNEScreenOffsetY;

// Names the program to the desktop: the window class on X11 and the app id on Wayland, which
// desktops match with the program's desktop entry to show its name and icon. Call it before
// NESysInit; the environment's own SDL_VIDEO_X11_WMCLASS or SDL_VIDEO_WAYLAND_WMCLASS, when
// set, wins.
NE_API void NESysSetApplicationId(const char* id);
// Opens the window "Nimbo Engine" with a client area of width x height centred on the
// usable desktop (scaled down to fit a smaller one), starts the graphics (NEGfxInit) and the
// frame-rate controller with the given maximum. The create-console argument is accepted; the banner
// goes to standard output. A null window procedure installs NESysDefaultWindowProc. 1 on success;
// without a display, a window or an OpenGL 2.0 context the program stops (NESysStop).
NE_API int NESysInit(void* instance, int showCommand, int width, int height, int createConsole,
                     unsigned int maxFrameRate, NEWindowProc windowProc);
// Resets the frame-rate controller and the input state.
NE_API void NESysReset();
// Processes every pending window message.
NE_API void NESysUpdate();
// Shuts the graphics down (programs and OpenGL context), then destroys the window.
NE_API void NESysExit();
// Starts the frame timer, then the graphics frame (clear, viewport).
NE_API void NESysFrameStart();
// Ends the graphics frame (present), waits out the minimum frame time, counts the frame and
// processes every pending window message. Always 0.
NE_API int NESysFrameEnd();
// The game window handle.
NE_API void* NESysGetWindowHandle();
// Sets the window caption; 1 on success.
NE_API int NESysSetWindowTitle(const char* title);
// Sets the window icon from 8-bit RGBA rows, top row first; 1 on success.
NE_API int NESysSetWindowIcon(const unsigned char* rgba, int width, int height);
// gNEWindowExists.
NE_API int NESysDoesWindowExist();
// True when the last message pump (at the end of the previous frame) saw the window lose
// the keyboard focus: to another window, or by being minimised.
NE_API bool NESysLostFocus();
// The window's size in pixels that the view is fitted into (see gNEScreenScaleX).
NE_API void NESysGetDrawableSize(int* width, int* height);
// On: the window system's fullscreen over the primary screen. Off: title bar again, client
// area of the reference size centred on the usable desktop, or scaled down to fit it with
// its decorations. Either way the view is fitted into the window (gNEScreenScaleX and
// gNEScreenOffsetX). Returns the platform's result (1 on success).
NE_API int NEToogleFullScreen(bool on);

// The engine's default window procedure: destroy clears gNEWindowExists, activate sets
// gNESysAppActive from the low word of wParam, create, move and paint do nothing, and every
// other message gets the platform's default handling (a close request destroys the window).
NE_API intptr_t NESysDefaultWindowProc(void* window, unsigned int message, uintptr_t wParam,
                                       intptr_t lParam);

// Receives the sentence of a stop (see NESysStop) before the process ends, so that the game
// can keep it in its own log.
typedef void (*NEStopListener)(const char* sentence);
// Sets the listener told of a stop (null for none).
NE_API void NESysSetStopListener(NEStopListener listener);
// Stops the program because something it cannot run without is missing (a display, an
// OpenGL 2.0 context): the plain sentence saying what goes to standard error, to the stop
// listener and, where the window system can show one, into a message box; then NEHalt.
[[noreturn]] NE_API void NESysStop(const char* sentence);

// Ends the process with exit code 1 after a fatal report. Waits for one key press first, but
// only when standard input is a terminal, so an unattended run never hangs.
[[noreturn]] NE_API void NEHalt();
