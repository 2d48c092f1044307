/*
 * Watches and drives an X11 display: finds windows by title, copies the screen into RGB bytes,
 * sends pointer input through XTEST and writes pictures as PNG. One connection, opened by the
 * constructor and closed by the destructor, serves all the Desktop methods. Those that query the
 * screen or send input need it open, so IsOpen has to be asked first.
 */
#include "Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>

#include <cstdio>

namespace
{
Display* AsDisplay(void* display)
{
    return static_cast<Display*>(display);
}

// The 8-bit value of a colour channel of a pixel under the image's channel mask.
std::uint8_t Channel(unsigned long pixel, unsigned long mask)
{
    // With no bit set in the mask, the search for its lowest bit below would find nothing to stop
    // at.
    if (mask == 0)
    {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1u) == 0)
    {
        ++shift;
    }
    // Scales the field so that its largest value becomes 255. For the mask 0xF800 the shift is 11
    // and the maximum 31, so a field of 16 gives 16 * 255 / 31 = 131.
    const unsigned long maximum = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255u / maximum);
}
} // namespace

bool Screenshot::SavePng(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool written = false;
    // An error inside a later libpng call jumps back here with a non-zero value. The block is then
    // skipped with written still false, and the clean-up below runs as usual.
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0)
    {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
        {
            png_write_row(png, const_cast<png_bytep>(At(0, y)));
        }
        png_write_end(png, nullptr);
        written = true;
    }
    // Reached after success, after an error jump and after a failed create call; libpng accepts
    // null structures here.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return written;
}

Desktop::Desktop() : display(XOpenDisplay(nullptr)) {}

Desktop::~Desktop()
{
    if (display != nullptr)
    {
        XCloseDisplay(AsDisplay(display));
    }
}

bool Desktop::IsOpen() const
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return display != nullptr &&
           XTestQueryExtension(AsDisplay(display), &eventBase, &errorBase, &major, &minor);
}

void Desktop::GetScreenSize(int* width, int* height) const
{
    Display* d = AsDisplay(display);
    *width = DisplayWidth(d, DefaultScreen(d));
    *height = DisplayHeight(d, DefaultScreen(d));
}

bool Desktop::HasFullscreenWindow(const std::string& title) const
{
    const unsigned long window = FindBelow(DefaultRootWindow(AsDisplay(display)), title);
    if (window == 0)
    {
        return false;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(AsDisplay(display), window, &attributes) == 0)
    {
        return false;
    }
    int width = 0;
    int height = 0;
    GetScreenSize(&width, &height);
    return attributes.width == width && attributes.height == height;
}

// Searches depth first, testing each child before its own children and stopping at the first
// match. Looking only at the root's children would not be enough, because window managers commonly
// put an application's window inside a frame window of their own.
unsigned long Desktop::FindBelow(unsigned long parent, const std::string& title) const
{
    Display* d = AsDisplay(display);
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(d, parent, &root, &parentOfParent, &children, &count) == 0)
    {
        return 0;
    }
    unsigned long found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
    {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(d, children[i], &name) != 0 && name != nullptr)
        {
            if (title == name && XGetWindowAttributes(d, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable)
            {
                found = children[i];
            }
            XFree(name);
        }
        if (found == 0)
        {
            found = FindBelow(children[i], title);
        }
    }
    // Xlib allocates the child list for the caller, and leaves it null when the window has no
    // children.
    if (children != nullptr)
    {
        XFree(children);
    }
    return found;
}

Screenshot Desktop::Capture() const
{
    Display* d = AsDisplay(display);
    Screenshot shot;
    GetScreenSize(&shot.width, &shot.height);
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(shot.width),
                              static_cast<unsigned>(shot.height), AllPlanes, ZPixmap);
    // A failed capture comes back as a 0 x 0 picture with no bytes, so callers must check the size
    // before using At.
    if (image == nullptr)
    {
        shot.width = 0;
        shot.height = 0;
        return shot;
    }
    shot.rgb.resize(static_cast<size_t>(shot.width) * shot.height * 3);
    for (int y = 0; y < shot.height; ++y)
    {
        for (int x = 0; x < shot.width; ++x)
        {
            // XGetPixel takes care of the image's byte order and depth, leaving only the channel
            // masks to apply.
            const unsigned long pixel = XGetPixel(image, x, y);
            std::uint8_t* out = &shot.rgb[(static_cast<size_t>(y) * shot.width + x) * 3];
            out[0] = Channel(pixel, image->red_mask);
            out[1] = Channel(pixel, image->green_mask);
            out[2] = Channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return shot;
}

void Desktop::MovePointer(int x, int y) const
{
    Display* d = AsDisplay(display);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    // Sends the buffered request and waits until the server has processed it, so a following press
    // happens at the new position. False keeps events already queued.
    XSync(d, False);
}

void Desktop::SetButton(int button, bool down) const
{
    Display* d = AsDisplay(display);
    XTestFakeButtonEvent(d, static_cast<unsigned>(button), down ? True : False, CurrentTime);
    XSync(d, False);
}
