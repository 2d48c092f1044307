#pragma once

#include <cstdint>

// The window messages and the window procedure type that the engine's system module hands
// to the game (NESysInit, NESysDefaultWindowProc).

// The window messages a window procedure receives, with Win32's numbers.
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
