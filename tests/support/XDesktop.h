#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A connection to the X server the tests run on, to look at the game's window from the
// outside, to send it what a window manager would, to give real pointer input (XTEST) and to
// take screenshots. Xlib stays inside XDesktop.cpp, so that its macros never meet
// GoogleTest's names. Without a reachable X server every call fails the running test with a
// message saying so and does nothing (finding nothing, an empty screenshot). The windows it
// looks at belong to other programs and may vanish between two calls: an X error about a
// window that is gone makes the call find nothing instead of ending the test's process.

// A picture of the whole screen, 8-bit RGB, top row first.
struct Screenshot
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    // The pixel at (x, y): red, green and blue.
    const std::uint8_t* At(int x, int y) const
    {
        return &rgb[(static_cast<size_t>(y) * width + x) * 3];
    }
    // Writes the picture as a PNG file; false when it cannot be written.
    bool SavePng(const std::string& path) const;
};

// A screen rectangle in pixels.
struct ScreenRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class XDesktop
{
public:
    // Opens the display of $DISPLAY.
    XDesktop();
    // Opens the named display, such as ":5".
    explicit XDesktop(const std::string& displayName);
    // Lets go of the keys and pointer buttons it still holds down, then closes the display.
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // True when the display could be opened.
    bool IsOpen() const;
    // True when the X server has the XTEST extension, which MovePointer and SetButton use.
    bool HasXTest() const;
    // The connection's Xlib Display, for tests that make Xlib calls of their own.
    void* Handle() const;
    // The screen's size.
    void GetScreenSize(int* width, int* height) const;
    // The first viewable window named title that covers the whole screen, or 0. With an owner
    // other than 0, only a window of that process (its _NET_WM_PID) counts, so that a window
    // of a program that has just ended is never taken for the one of the program started
    // after it.
    unsigned long FindFullscreenWindow(const std::string& title, long owner = 0) const;
    // The first viewable window named title (of the owner, when not 0), or 0.
    unsigned long FindWindow(const std::string& title, long owner = 0) const;
    // Asks the window manager to minimise the window, as its minimise button does.
    void Minimise(unsigned long window) const;
    // True while a viewable window named title (of the owner, when not 0) covers the whole
    // screen.
    bool HasFullscreenWindow(const std::string& title, long owner = 0) const
    {
        return FindFullscreenWindow(title, owner) != 0;
    }
    // The window's client area in screen coordinates (all 0 when it is gone).
    ScreenRect ClientArea(unsigned long window) const;
    // The window's client area grown by the decorations its window manager puts around it
    // (_NET_FRAME_EXTENTS); the client area itself without a window manager.
    ScreenRect FrameArea(unsigned long window) const;
    // The names of the states in the window's _NET_WM_STATE ("_NET_WM_STATE_FULLSCREEN").
    std::set<std::string> WindowStates(unsigned long window) const;
    // True once a window manager has announced itself (_NET_SUPPORTING_WM_CHECK on the root).
    bool HasWindowManager() const;
    // The number of 32-bit values of the window's _NET_WM_ICON property (0 without one).
    long GetIconLength(unsigned long window) const;
    // The class of the window's WM_CLASS property, by which desktops match it with its
    // program's desktop entry; empty without one.
    std::string GetWindowClass(unsigned long window) const;
    // Sends a WM_PROTOCOLS client message with WM_DELETE_WINDOW, as a window manager does
    // when the user clicks the close button.
    void SendCloseRequest(unsigned long window) const;
    // The whole screen as it is now.
    Screenshot Capture() const;
    // Moves the pointer to a screen position in one motion event.
    void MovePointer(int x, int y) const;
    // Moves the pointer from one screen position to another as a hand moves a mouse: a
    // motion event at every step of the straight path, a few milliseconds apart.
    void GlidePointer(int fromX, int fromY, int toX, int toY) const;
    // Presses or releases a pointer button (1 left, 2 middle, 3 right).
    void SetButton(int button, bool down) const;
    // Presses or releases the key of an X key name ("Control_L", "F4", "Escape"); a name the
    // keyboard has no key for does nothing.
    void SetKey(const std::string& keyName, bool down) const;

private:
    // Depth-first search for the first viewable window named title (of the owner, when not 0)
    // below parent, or 0.
    unsigned long FindBelow(unsigned long parent, const std::string& title, long owner) const;
    // The process that made the window (its _NET_WM_PID), or 0 when it does not say.
    long WindowOwner(unsigned long window) const;
    // The connection for a call that needs it; without one, fails the test saying what could
    // not be done and returns null.
    void* Connected(const char* what) const;

    void* display;
    // The display's name as it was asked for, for the failure message.
    std::string name;
    // What this connection holds down: X key codes and pointer buttons, let go at the end, so
    // that a test that stops half-way leaves no key pressed for the next one.
    mutable std::set<unsigned> heldKeys;
    mutable std::set<int> heldButtons;
};
