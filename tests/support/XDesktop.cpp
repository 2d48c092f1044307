/*
 * Finds other programs' windows by title and process, reads their properties, captures the screen
 * and plays pointer and key input through XTest. Calls such as Capture or SetKey fetch the
 * connection through Connected, which records a test failure and yields null when there is none;
 * the call then gives back an empty result or does nothing. Lookups on windows that may vanish
 * midway run while a VanishingWindowsTolerated object lives. SetKey and SetButton note what they
 * hold down, and the destructor releases it before the connection closes.
 */
#include "tests/support/XDesktop.h"

// GoogleTest before Xlib, whose macros (None, Bool, Status) would otherwise rename its code.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{
// Pause between the motion events of a glide, and the pixels covered by one of them.
constexpr auto kGlideStepPause = std::chrono::milliseconds(4);
constexpr int kGlideStepPixels = 12;

// The class passes its connection around as an untyped pointer, so Xlib calls get the type back
// here. Null stays null, which lets callers test the result after the cast.
Display* AsDisplay(void* display)
{
    return static_cast<Display*>(display);
}

// Lets an X error pass instead of ending the process as Xlib's own handler does. A request
// about another program's window fails with BadWindow when that window has gone since it was
// listed; the call that made it returns a failure, which the caller takes as a miss.
int PassOverXError(Display*, XErrorEvent*)
{
    return 0;
}

// While it lives, X errors are passed over rather than fatal: for calls about windows of other
// programs, which may vanish at any moment. At its end the errors of the calls made meanwhile
// are collected and the handler that was there before comes back, so the process's own
// handling of errors elsewhere stays as it was.
class VanishingWindowsTolerated
{
public:
    // Xlib keeps one error handler for the whole process, not one per connection, so errors on
    // other connections are passed over too while this object lives.
    explicit VanishingWindowsTolerated(Display* connection)
        : display(connection), previous(XSetErrorHandler(PassOverXError))
    {
    }
    ~VanishingWindowsTolerated()
    {
        // Requests without a reply fail later than the call that made them. Waiting for the server
        // here lets those errors arrive while PassOverXError is still set; restored first, the
        // previous handler would get them.
        XSync(display, False);
        XSetErrorHandler(previous);
    }
    VanishingWindowsTolerated(const VanishingWindowsTolerated&) = delete;
    VanishingWindowsTolerated& operator=(const VanishingWindowsTolerated&) = delete;

private:
    Display* display;
    XErrorHandler previous;
};

// The display a name means: $DISPLAY for an empty name.
std::string DisplayName(const std::string& name)
{
    if (!name.empty())
    {
        return name;
    }
    // An unset variable gives an empty name, which Connected words as "$DISPLAY is not set" in its
    // failure message.
    const char* variable = std::getenv("DISPLAY");
    return variable != nullptr ? variable : "";
}

// The 8-bit value of a colour channel of a pixel under the image's channel mask.
std::uint8_t Channel(unsigned long pixel, unsigned long mask)
{
    // A mask without a set bit would keep the search below shifting past the width of the type.
    if (mask == 0)
    {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1u) == 0)
    {
        ++shift;
    }
    // Scales the channel's own range to 0..255. With mask 0xf800 the shift is 11 and the maximum
    // 31, so pixel 0x8000 gives 16 * 255 / 31 = 131; an 8-bit channel has maximum 255 and keeps
    // its value.
    const unsigned long maximum = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255u / maximum);
}

// The 32-bit values of a window's CARDINAL property, at most maxValues of them; none when
// the window has no such property (or is gone). Xlib hands 32-bit values over as longs.
std::vector<long> CardinalProperty(Display* d, unsigned long window, const char* name,
                                   long maxValues)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    // Success does not mean that the property is there: a missing one, or one of another type,
    // also succeeds but brings no items, so the result is empty as well.
    if (XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, maxValues, False, XA_CARDINAL,
                           &type, &format, &items, &remaining, &data) != Success)
    {
        return values;
    }
    // Values of 8 or 16 bits are packed more tightly than longs and would be misread by the cast,
    // so they are left out; their buffer is still freed below.
    if (data != nullptr && format == 32)
    {
        const long* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + items);
    }
    if (data != nullptr)
    {
        XFree(data);
    }
    return values;
}

// The window's WM_NAME as its bytes, whatever text encoding the window gave it (an ASCII
// title reads the same in all of them); empty without one.
std::string WindowName(Display* d, unsigned long window)
{
    XTextProperty property;
    std::string name;
    if (XGetWMName(d, window, &property) == 0)
    {
        return name;
    }
    // With format 8 one item is one byte, so nitems is the length of the text.
    if (property.value != nullptr && property.format == 8)
    {
        name.assign(reinterpret_cast<const char*>(property.value), property.nitems);
    }
    if (property.value != nullptr)
    {
        XFree(property.value);
    }
    return name;
}
} // namespace

// Writes the pixels as 8-bit RGB without alpha. An empty screenshot gives false, because libpng
// rejects a width or height of 0, though the file has been created by then.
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
    // libpng reports an error by jumping back to this setjmp, which then returns non-zero: the
    // block is skipped, written is still false, and the clean-up below runs as it does after
    // success.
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
    // Reached too when one of the structures could not be created; libpng passes over the null
    // pointers.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return written;
}

XDesktop::XDesktop() : XDesktop(std::string()) {}

// A null name makes XOpenDisplay read $DISPLAY itself, while the name kept here is for messages. A
// failed connection records no test failure yet, so PrivateXServer can make one object after
// another until IsOpen() holds.
XDesktop::XDesktop(const std::string& displayName)
    : display(XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str())),
      name(DisplayName(displayName))
{
}

// The text of what completes "cannot ..." in the message. The failure is not fatal, so the test
// runs on and callers must handle the null themselves.
void* XDesktop::Connected(const char* what) const
{
    if (display == nullptr)
    {
        ADD_FAILURE() << "cannot " << what << ": no X server at display \""
                      << (name.empty() ? "($DISPLAY is not set)" : name)
                      << "\" (run the tests under tools/headless.sh)";
    }
    return display;
}

XDesktop::~XDesktop()
{
    if (display == nullptr)
    {
        return;
    }
    Display* d = AsDisplay(display);
    // Keys and buttons pressed through XTest are state of the server, not of this connection: left
    // down, they would stay down for whatever uses the display next.
    for (unsigned code : heldKeys)
    {
        XTestFakeKeyEvent(d, code, False, CurrentTime);
    }
    for (int button : heldButtons)
    {
        XTestFakeButtonEvent(d, static_cast<unsigned>(button), False, CurrentTime);
    }
    XSync(d, False);
    XCloseDisplay(d);
}

bool XDesktop::IsOpen() const
{
    return display != nullptr;
}

// Goes round Connected, so a test can ask without a connection and get false rather than a
// failure.
bool XDesktop::HasXTest() const
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return display != nullptr &&
           XTestQueryExtension(AsDisplay(display), &eventBase, &errorBase, &major, &minor);
}

// The connection still belongs to this object, whose destructor closes it, so the pointer must not
// be closed or kept longer by the caller.
void* XDesktop::Handle() const
{
    return display;
}

void XDesktop::GetScreenSize(int* width, int* height) const
{
    *width = 0;
    *height = 0;
    Display* d = AsDisplay(Connected("read the screen size"));
    if (d == nullptr)
    {
        return;
    }
    *width = DisplayWidth(d, DefaultScreen(d));
    *height = DisplayHeight(d, DefaultScreen(d));
}

// Measures just the first window FindBelow meets; when that one is not of the screen's size the
// result is 0, with no search for a further match. The size is compared, not the position.
unsigned long XDesktop::FindFullscreenWindow(const std::string& title, long owner) const
{
    Display* d = AsDisplay(Connected("look for a window"));
    if (d == nullptr)
    {
        return 0;
    }
    const VanishingWindowsTolerated tolerated(d);
    const unsigned long window = FindBelow(DefaultRootWindow(d), title, owner);
    if (window == 0)
    {
        return 0;
    }
    XWindowAttributes attributes;
    // Asked again although FindBelow saw the window viewable, since it may have been hidden or
    // closed in between.
    if (XGetWindowAttributes(d, window, &attributes) == 0 || attributes.map_state != IsViewable)
    {
        return 0;
    }
    int width = 0;
    int height = 0;
    GetScreenSize(&width, &height);
    return attributes.width == width && attributes.height == height ? window : 0;
}

// The title must match exactly; owner is a process id, and 0 accepts a window of any process.
unsigned long XDesktop::FindWindow(const std::string& title, long owner) const
{
    Display* d = AsDisplay(Connected("look for a window"));
    if (d == nullptr)
    {
        return 0;
    }
    const VanishingWindowsTolerated tolerated(d);
    return FindBelow(DefaultRootWindow(d), title, owner);
}

void XDesktop::Minimise(unsigned long window) const
{
    Display* d = AsDisplay(Connected("minimise a window"));
    if (d == nullptr)
    {
        return;
    }
    // This is a request to the window manager, so without one nothing happens. The flush sends it
    // but does not wait, and the window may still be shown when the call returns.
    XIconifyWindow(d, window, DefaultScreen(d));
    XFlush(d);
}

// Searches depth first, testing a window before those inside it, because window managers often put
// a program's window inside a frame of their own. It uses the connection unchecked: callers test
// it first and keep a VanishingWindowsTolerated alive, as windows can close during the walk.
unsigned long XDesktop::FindBelow(unsigned long parent, const std::string& title, long owner) const
{
    Display* d = AsDisplay(display);
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // A parent that has gone counts as having no match, and the caller's loop goes on with its
    // siblings.
    if (XQueryTree(d, parent, &root, &parentOfParent, &children, &count) == 0)
    {
        return 0;
    }
    unsigned long found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
    {
        XWindowAttributes attributes;
        // A window that vanished reads as having an empty name, which would equal an empty title;
        // the attributes request then fails and keeps it from being taken.
        if (WindowName(d, children[i]) == title &&
            (owner == 0 || WindowOwner(children[i]) == owner) &&
            XGetWindowAttributes(d, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable)
        {
            found = children[i];
        }
        if (found == 0)
        {
            found = FindBelow(children[i], title, owner);
        }
    }
    if (children != nullptr)
    {
        XFree(children);
    }
    return found;
}

// Gives 0 for a window that does not state its process. FindBelow lets any window pass for owner 0
// before it compares, so such a window does not match a real process id.
long XDesktop::WindowOwner(unsigned long window) const
{
    const std::vector<long> pid = CardinalProperty(AsDisplay(display), window, "_NET_WM_PID", 1);
    return pid.size() == 1 ? pid.front() : 0;
}

ScreenRect XDesktop::ClientArea(unsigned long window) const
{
    Display* d = AsDisplay(Connected("read a window's place"));
    ScreenRect area;
    if (d == nullptr)
    {
        return area;
    }
    const VanishingWindowsTolerated tolerated(d);
    XWindowAttributes attributes;
    Window child = 0;
    // The position in the attributes is relative to the parent, which may be a window manager's
    // frame, so the window's own corner (0, 0) is translated to the root instead.
    if (XGetWindowAttributes(d, window, &attributes) != 0 &&
        XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &area.left, &area.top,
                              &child) != 0)
    {
        area.width = attributes.width;
        area.height = attributes.height;
    }
    return area;
}

ScreenRect XDesktop::FrameArea(unsigned long window) const
{
    // ClientArea has already reported a missing connection, so the plain pointer is tested next,
    // which avoids a second failure for one call.
    ScreenRect area = ClientArea(window);
    Display* d = AsDisplay(display);
    if (d == nullptr)
    {
        return area;
    }
    const VanishingWindowsTolerated tolerated(d);
    // Left, right, top and bottom.
    const std::vector<long> extents = CardinalProperty(d, window, "_NET_FRAME_EXTENTS", 4);
    // A client area at (100, 80) of 640x480 with extents 4, 4, 24, 4 becomes (96, 56) of 648x508.
    // Without the property the client area is returned unchanged.
    if (extents.size() == 4)
    {
        area.left -= static_cast<int>(extents[0]);
        area.top -= static_cast<int>(extents[2]);
        area.width += static_cast<int>(extents[0] + extents[1]);
        area.height += static_cast<int>(extents[2] + extents[3]);
    }
    return area;
}

std::set<std::string> XDesktop::WindowStates(unsigned long window) const
{
    Display* d = AsDisplay(Connected("read a window's state"));
    std::set<std::string> states;
    if (d == nullptr)
    {
        return states;
    }
    const VanishingWindowsTolerated tolerated(d);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    constexpr long kMostStates = 32;
    // The states are of type ATOM, which CardinalProperty does not ask for, so the property is
    // read here. An empty set can mean no states, no such window or no connection.
    if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_STATE", False), 0, kMostStates, False,
                           XA_ATOM, &type, &format, &items, &remaining, &data) == Success &&
        data != nullptr && format == 32)
    {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < items; ++i)
        {
            char* atomName = XGetAtomName(d, atoms[i]);
            if (atomName != nullptr)
            {
                states.insert(atomName);
                XFree(atomName);
            }
        }
    }
    if (data != nullptr)
    {
        XFree(data);
    }
    return states;
}

bool XDesktop::HasWindowManager() const
{
    Display* d = AsDisplay(Connected("look for a window manager"));
    if (d == nullptr)
    {
        return false;
    }
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Window managers that follow the EWMH standard set this property on the root window. The item
    // count matters, because the request succeeds for a missing property too.
    const bool announced =
        XGetWindowProperty(d, DefaultRootWindow(d),
                           XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &items, &remaining, &data) == Success &&
        items == 1;
    if (data != nullptr)
    {
        XFree(data);
    }
    return announced;
}

// Counts 32-bit values, not bytes. An icon is stored as width, height and then its pixels, so a
// single 16x16 icon gives 2 + 256 = 258; 0 means no icon.
long XDesktop::GetIconLength(unsigned long window) const
{
    Display* d = AsDisplay(Connected("read a window's icon"));
    if (d == nullptr)
    {
        return 0;
    }
    const VanishingWindowsTolerated tolerated(d);
    constexpr long kWholeProperty = 0x7fffffff;
    return static_cast<long>(CardinalProperty(d, window, "_NET_WM_ICON", kWholeProperty).size());
}

std::string XDesktop::GetWindowClass(unsigned long window) const
{
    Display* d = AsDisplay(Connected("read a window's class"));
    if (d == nullptr)
    {
        return std::string();
    }
    const VanishingWindowsTolerated tolerated(d);
    XClassHint hint{};
    if (XGetClassHint(d, window, &hint) == 0)
    {
        return std::string();
    }
    // Copied into a string before the memory Xlib allocated for both hints is freed.
    const std::string windowClass = hint.res_class != nullptr ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return windowClass;
}

// Asks as a window manager does when the user closes a window: the program receives a message and
// decides itself what to do, so the window may outlive this call.
void XDesktop::SendCloseRequest(unsigned long window) const
{
    Display* d = AsDisplay(Connected("send a close request"));
    if (d == nullptr)
    {
        return;
    }
    const VanishingWindowsTolerated tolerated(d);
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
    XSync(d, False);
}

Screenshot XDesktop::Capture() const
{
    Screenshot shot;
    Display* d = AsDisplay(Connected("take a screenshot"));
    if (d == nullptr)
    {
        return shot;
    }
    GetScreenSize(&shot.width, &shot.height);
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(shot.width),
                              static_cast<unsigned>(shot.height), AllPlanes, ZPixmap);
    if (image == nullptr)
    {
        // Back to 0x0, so that the size agrees with the empty pixel buffer.
        shot.width = 0;
        shot.height = 0;
        return shot;
    }
    shot.rgb.resize(static_cast<size_t>(shot.width) * shot.height * 3);
    for (int y = 0; y < shot.height; ++y)
    {
        for (int x = 0; x < shot.width; ++x)
        {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Rows follow one another without padding, three bytes a pixel: at width 1920, pixel
            // (2, 1) starts at (1 * 1920 + 2) * 3 = 5766.
            std::uint8_t* out = &shot.rgb[(static_cast<size_t>(y) * shot.width + x) * 3];
            // The masks come from the image itself, so the result is in red, green, blue order
            // however the server arranges its pixels.
            out[0] = Channel(pixel, image->red_mask);
            out[1] = Channel(pixel, image->green_mask);
            out[2] = Channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return shot;
}

void XDesktop::MovePointer(int x, int y) const
{
    Display* d = AsDisplay(Connected("move the pointer"));
    if (d == nullptr)
    {
        return;
    }
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    // Waits until the server has handled the motion; the program under the pointer may still have
    // to read its event.
    XSync(d, False);
}

void XDesktop::GlidePointer(int fromX, int fromY, int toX, int toY) const
{
    const int distance = std::max(std::abs(toX - fromX), std::abs(toY - fromY));
    // From (0, 0) to (100, 30) the distance is 100, which gives 8 steps: the first goes to (12,
    // 3), the last exactly to (100, 30). A move shorter than 12 pixels still makes one step and
    // arrives.
    const int steps = std::max(1, distance / kGlideStepPixels);
    // Testing the connection here ends the glide at once with a single failure, instead of one
    // from MovePointer at each step.
    for (int step = 1; step <= steps && Connected("move the pointer") != nullptr; ++step)
    {
        MovePointer(fromX + (toX - fromX) * step / steps, fromY + (toY - fromY) * step / steps);
        std::this_thread::sleep_for(kGlideStepPause);
    }
}

void XDesktop::SetButton(int button, bool down) const
{
    Display* d = AsDisplay(Connected("press a pointer button"));
    if (d == nullptr)
    {
        return;
    }
    XTestFakeButtonEvent(d, static_cast<unsigned>(button), down ? True : False, CurrentTime);
    XSync(d, False);
    // Noted so that the destructor can release a button the test leaves down.
    if (down)
    {
        heldButtons.insert(button);
    }
    else
    {
        heldButtons.erase(button);
    }
}

void XDesktop::SetKey(const std::string& keyName, bool down) const
{
    Display* d = AsDisplay(Connected("press a key"));
    if (d == nullptr)
    {
        return;
    }
    const KeySym symbol = XStringToKeysym(keyName.c_str());
    // XTest wants the physical key, not the symbol. "a" and "A" usually share one key, and no
    // Shift is added for the capital.
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(d, symbol);
    // A name Xlib does not know, or a symbol missing from the keyboard layout, presses nothing and
    // records no failure.
    if (code == 0)
    {
        return;
    }
    XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
    XSync(d, False);
    if (down)
    {
        heldKeys.insert(code);
    }
    else
    {
        heldKeys.erase(code);
    }
}
