#pragma once

#include <string>

// A connection to the X server that looks at the game's window from the outside and sends
// it what a window manager would. Xlib stays inside GameWindowProbe.cpp, so that its macros
// never meet GoogleTest's names.
class GameWindowProbe
{
public:
    // Opens the display of $DISPLAY.
    GameWindowProbe();
    // Closes the display.
    ~GameWindowProbe();
    GameWindowProbe(const GameWindowProbe&) = delete;
    GameWindowProbe& operator=(const GameWindowProbe&) = delete;

    // True when the display could be opened.
    bool IsOpen() const;
    // The first viewable window named title anywhere under the root, or 0.
    unsigned long FindViewableWindow(const std::string& title);
    // The window's size, and the screen's.
    void GetWindowSize(unsigned long window, int* width, int* height);
    void GetScreenSize(int* width, int* height);
    // The number of 32-bit values of the window's _NET_WM_ICON property (0 without one).
    long GetIconLength(unsigned long window);
    // Sends a WM_PROTOCOLS client message with WM_DELETE_WINDOW: the close button.
    void SendCloseRequest(unsigned long window);

private:
    // Depth-first search for a viewable window named title below parent.
    unsigned long FindBelow(unsigned long parent, const std::string& title);

    void* display;
};
