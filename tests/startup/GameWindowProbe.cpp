/*
 * Finds a window by its title in the X server's window tree, reads its size and icon, and sends it
 * a close request, all over one connection that is opened in the constructor and closed in the
 * destructor. The methods hand that connection to Xlib unchecked, so a caller asks IsOpen first.
 * The window id that the search returns is what the other window methods take.
 */
#include "GameWindowProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
Display* AsDisplay(void* display)
{
    return static_cast<Display*>(display);
}
} // namespace

GameWindowProbe::GameWindowProbe() : display(XOpenDisplay(nullptr)) {}

GameWindowProbe::~GameWindowProbe()
{
    if (display != nullptr)
    {
        XCloseDisplay(AsDisplay(display));
    }
}

bool GameWindowProbe::IsOpen() const
{
    return display != nullptr;
}

unsigned long GameWindowProbe::FindViewableWindow(const std::string& title)
{
    return FindBelow(DefaultRootWindow(AsDisplay(display)), title);
}

unsigned long GameWindowProbe::FindBelow(unsigned long parent, const std::string& title)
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
    // Each child is tested before its own subtree, and the first match ends the search at every
    // level. The search goes below the root's children because a window manager may put the game's
    // window inside a frame of its own.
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
    if (children != nullptr)
    {
        XFree(children);
    }
    return found;
}

void GameWindowProbe::GetWindowSize(unsigned long window, int* width, int* height)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(AsDisplay(display), window, &attributes);
    *width = attributes.width;
    *height = attributes.height;
}

void GameWindowProbe::GetScreenSize(int* width, int* height)
{
    Display* d = AsDisplay(display);
    *width = DisplayWidth(d, DefaultScreen(d));
    *height = DisplayHeight(d, DefaultScreen(d));
}

long GameWindowProbe::GetIconLength(unsigned long window)
{
    Display* d = AsDisplay(display);
    Atom icon = XInternAtom(d, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so this asks for the whole property at once. A window
    // without the property still gives Success, with items left at 0.
    if (XGetWindowProperty(d, window, icon, 0, 0x7fffffff, False, XA_CARDINAL, &type, &format,
                           &items, &remaining, &data) != Success)
    {
        return 0;
    }
    if (data != nullptr)
    {
        XFree(data);
    }
    return static_cast<long>(items);
}

void GameWindowProbe::SendCloseRequest(unsigned long window)
{
    Display* d = AsDisplay(display);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it selected.
    XSendEvent(d, window, False, NoEventMask, &event);
    // The request waits in Xlib's buffer until it is flushed, and no reply is read here that would
    // push it out.
    XFlush(d);
}
