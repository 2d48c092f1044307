#pragma once

#include <string>

// A second connection to the X server the tests run on, to look at the game window from the
// outside and to send it what the window system would. Xlib stays inside XServer.cpp, so its
// macros do not meet GoogleTest's names.

// The client area of a window in root (screen) coordinates, as the X server has it.
struct XClientArea
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// True when the display of $DISPLAY can be opened.
bool XServerAvailable();
// The client area of the X window.
XClientArea XGetClientArea(unsigned long window);
// True while the window is mapped and viewable.
bool XIsViewable(unsigned long window);
// The window's caption (WM_NAME), empty when it has none.
std::string XGetWindowName(unsigned long window);
// The minimum and maximum size hints of the window (WM_NORMAL_HINTS); false without them.
bool XGetSizeLimits(unsigned long window, int* minWidth, int* minHeight, int* maxWidth,
                    int* maxHeight);
// The number of 32-bit values of the window's _NET_WM_ICON property (0 when it has none).
long XGetIconLength(unsigned long window);
// Sends the window system's close request: a WM_PROTOCOLS client message with
// WM_DELETE_WINDOW, as a window manager does when the user clicks the close button.
void XSendCloseRequest(unsigned long window);
// Gives the keyboard focus to the root window, away from the game window.
void XFocusRoot();
// Moves the pointer to a screen position (through the XTEST extension, as real hardware).
void XMovePointer(int x, int y);
// Presses or releases the key of an X keysym name ("a", "Control_R", "KP_Add") through the
// XTEST extension, alone (no modifier is pressed with it).
void XSetKey(const std::string& keysymName, bool down);
// Presses or releases a mouse button (1 left, 2 middle, 3 right).
void XSetButton(int button, bool down);
