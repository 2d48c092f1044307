#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <cstring>

namespace
{
// One connection for the whole test program.
Display* Connection()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}
} // namespace

bool XServerAvailable()
{
    return Connection() != nullptr;
}

XClientArea XGetClientArea(unsigned long window)
{
    XClientArea area;
    Display* display = Connection();
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return area;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &area.x, &area.y,
                          &child);
    area.width = attributes.width;
    area.height = attributes.height;
    return area;
}

bool XIsViewable(unsigned long window)
{
    Display* display = Connection();
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    return attributes.map_state == IsViewable;
}

std::string XGetWindowName(unsigned long window)
{
    Display* display = Connection();
    XSync(display, False);
    char* name = nullptr;
    std::string result;
    if (XFetchName(display, window, &name) && name)
    {
        result = name;
        XFree(name);
    }
    return result;
}

bool XGetSizeLimits(unsigned long window, int* minWidth, int* minHeight, int* maxWidth,
                    int* maxHeight)
{
    Display* display = Connection();
    XSync(display, False);
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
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
    Display* display = Connection();
    XSync(display, False);
    Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) != Success)
        return 0;
    if (data)
        XFree(data);
    return static_cast<long>(count);
}

void XSendCloseRequest(unsigned long window)
{
    Display* display = Connection();
    XEvent event;
    std::memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

void XFocusRoot()
{
    Display* display = Connection();
    XSetInputFocus(display, DefaultRootWindow(display), RevertToParent, CurrentTime);
    XSync(display, False);
}

void XMovePointer(int x, int y)
{
    Display* display = Connection();
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XSync(display, False);
}

void XSetKey(const std::string& keysymName, bool down)
{
    Display* display = Connection();
    KeySym keysym = XStringToKeysym(keysymName.c_str());
    KeyCode keycode = XKeysymToKeycode(display, keysym);
    if (keycode == 0)
        return;
    XTestFakeKeyEvent(display, keycode, down ? True : False, CurrentTime);
    XSync(display, False);
}

void XSetButton(int button, bool down)
{
    Display* display = Connection();
    XTestFakeButtonEvent(display, static_cast<unsigned>(button), down ? True : False, CurrentTime);
    XSync(display, False);
}
