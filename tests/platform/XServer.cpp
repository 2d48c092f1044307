/*
 * Looks at and drives windows over one X connection that belongs to the tests, separate from the
 * game's. The calls made here fetch the display through Connection(), give up with an empty result
 * when it is null, and use XSync so that their requests are processed before they return or read
 * state; the others are handed to the shared XDesktop. A sync orders only this connection's
 * requests, so what the game sent on its own may still be on its way.
 */
#include "XServer.h"
#include "tests/support/XDesktop.h"

// GoogleTest before Xlib, whose macros (None, Bool, Status) would otherwise rename its code.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>

namespace
{
// One connection for the whole test program.
const XDesktop& Desktop()
{
    // Built on the first call and kept until the program exits, so the Display pointers handed out
    // are borrowed and callers must not close them.
    static const XDesktop desktop;
    return desktop;
}

// The connection for a call that needs it; without an X server the test fails saying so and
// the call does nothing.
Display* Connection()
{
    auto* display = static_cast<Display*>(Desktop().Handle());
    if (display == nullptr)
    {
        // ADD_FAILURE is not fatal and does not leave the caller, so each caller still has to test
        // for null.
        ADD_FAILURE() << "no X server to talk to ($DISPLAY is \""
                      << (std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "not set")
                      << "\"; run the tests under tools/headless.sh)";
    }
    return display;
}
} // namespace

bool XServerAvailable()
{
    return Desktop().IsOpen();
}

XClientArea XGetClientArea(unsigned long window)
{
    XClientArea area;
    Display* display = Connection();
    if (display == nullptr)
        return area;
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return area;
    Window child;
    // The x and y in the attributes are relative to the parent window, which can be a window
    // manager's frame, so the window's own origin (0, 0) is translated to the root instead.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &area.x, &area.y,
                          &child);
    area.width = attributes.width;
    area.height = attributes.height;
    return area;
}

bool XIsViewable(unsigned long window)
{
    Display* display = Connection();
    if (display == nullptr)
        return false;
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    // A mapped window with an unmapped ancestor is IsUnviewable and counts as false here.
    return attributes.map_state == IsViewable;
}

std::string XGetWindowName(unsigned long window)
{
    Display* display = Connection();
    if (display == nullptr)
        return std::string();
    XSync(display, False);
    char* name = nullptr;
    std::string result;
    if (XFetchName(display, window, &name) && name)
    {
        // Xlib allocated the name, so it is copied before being freed.
        result = name;
        XFree(name);
    }
    return result;
}

bool XGetSizeLimits(unsigned long window, int* minWidth, int* minHeight, int* maxWidth,
                    int* maxHeight)
{
    Display* display = Connection();
    if (display == nullptr)
        return false;
    XSync(display, False);
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    // Both flags must be set, because a hints property may leave either size out; otherwise the
    // outputs stay untouched.
    bool found = XGetWMNormalHints(display, window, hints, &supplied) &&
                 (hints->flags & PMinSize) && (hints->flags & PMaxSize);
    if (found)
    {
        *minWidth = hints->min_width;
        *minHeight = hints->min_height;
        *maxWidth = hints->max_width;
        *maxHeight = hints->max_height;
    }
    XFree(hints);
    return found;
}

long XGetIconLength(unsigned long window)
{
    return Desktop().GetIconLength(window);
}

void XSendCloseRequest(unsigned long window)
{
    Desktop().SendCloseRequest(window);
}

void XFocusRoot()
{
    Display* display = Connection();
    if (display == nullptr)
        return;
    XSetInputFocus(display, DefaultRootWindow(display), RevertToParent, CurrentTime);
    XSync(display, False);
}

void XMovePointer(int x, int y)
{
    Desktop().MovePointer(x, y);
}

void XSetKey(const std::string& keysymName, bool down)
{
    Display* display = Connection();
    if (display == nullptr)
        return;
    KeySym keysym = XStringToKeysym(keysymName.c_str());
    KeyCode keycode = XKeysymToKeycode(display, keysym);
    // Zero means that the name is unknown or that no key of the current layout carries the keysym;
    // the call then sends nothing and reports no failure.
    if (keycode == 0)
        return;
    // The event names no window: the server delivers it by keyboard focus, as with a real key.
    XTestFakeKeyEvent(display, keycode, down ? True : False, CurrentTime);
    XSync(display, False);
}

void XSetButton(int button, bool down)
{
    Desktop().SetButton(button, down);
}
