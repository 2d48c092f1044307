#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a player's desktop offers the end-to-end test: the screen's pixels, the pointer and
// its buttons as real input (XTEST), and the windows on it. Xlib stays inside Desktop.cpp,
// so that its macros never meet GoogleTest's names.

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

class Desktop
{
public:
    // Opens the display of $DISPLAY.
    Desktop();
    // Closes the display.
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // True when the display could be opened and has the XTEST extension.
    bool IsOpen() const;
    // The screen's size.
    void GetScreenSize(int* width, int* height) const;
    // True while a viewable window named title covers the whole screen.
    bool HasFullscreenWindow(const std::string& title) const;
    // The whole screen as it is now.
    Screenshot Capture() const;
    // Moves the pointer to a screen position.
    void MovePointer(int x, int y) const;
    // Presses or releases a pointer button (1 left).
    void SetButton(int button, bool down) const;

private:
    // The first viewable window named title below parent, or 0.
    unsigned long FindBelow(unsigned long parent, const std::string& title) const;

    void* display;
};
