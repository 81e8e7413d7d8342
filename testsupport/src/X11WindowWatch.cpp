// Watching the X display for a program's windows: Xlib calls, kept apart from Qt's headers.
#include "X11WindowWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <functional>
#include <vector>

#include <sys/select.h>

namespace ns_zarn::test {

namespace {

// m_Display is kept as void* so the header needs no Xlib; this turns it back into the connection.
Display* display(void* handle)
{
    return static_cast<Display*>(handle);
}

// The handler in place before the first call; every error except those of vanished windows goes to
// it.
XErrorHandler g_PreviousErrorHandler = nullptr;

int SkipVanishedWindowError(Display* connection, XErrorEvent* error)
{
    // Returning 0 tells Xlib the error is handled; with no previous handler, other errors are
    // ignored too.
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        return 0;
    return g_PreviousErrorHandler != nullptr ? g_PreviousErrorHandler(connection, error) : 0;
}

// The property as 32-bit items (longs, as Xlib hands them).
std::vector<unsigned long> longProperty(Display* connection, Window window, const char* name, Atom type)
{
    std::vector<unsigned long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Up to 1024 items of the requested type are read; a missing property or a format other than
    // 32 leaves the vector empty. Xlib hands format-32 items as longs, whatever their size on the
    // wire.
    if (XGetWindowProperty(connection, window, XInternAtom(connection, name, False), 0, 1024, False, type, &actualType,
                           &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

bool isViewableWindowOf(Display* connection, Window window, int64_t processId)
{
    // A window without _NET_WM_PID never counts as the process's.
    const std::vector<unsigned long> pid = longProperty(connection, window, "_NET_WM_PID", XA_CARDINAL);
    XWindowAttributes attributes;
    return !pid.empty() && static_cast<int64_t>(pid.front()) == processId &&
           XGetWindowAttributes(connection, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// The first top-level window already on the display that is wanted; 0 for none.
Window shownWindow(Display* connection, const std::function<bool(Window)>& wanted)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    // Only the root's direct children are looked at, and the first wanted one in XQueryTree's
    // order is returned.
    if (XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            if (wanted(children[i]))
                found = children[i];
        }
        XFree(children);
    }
    return found;
}

} // namespace

void SkipErrorsOfVanishedWindows()
{
    const XErrorHandler previous = XSetErrorHandler(SkipVanishedWindowError);
    // A second call gets its own handler back as the previous one; keeping that would make the
    // handler pass errors to itself without end.
    if (previous != SkipVanishedWindowError)
        g_PreviousErrorHandler = previous;
}

X11WindowWatch::X11WindowWatch()
{
    // The handler goes in first, so a window vanishing while this connection reads it cannot end
    // the process.
    SkipErrorsOfVanishedWindows();
    Display* connection = XOpenDisplay(nullptr);
    if (connection == nullptr)
        return;
    // SubstructureNotify on the root brings the map, unmap and destroy events of its children,
    // which the waits below read.
    XSelectInput(connection, DefaultRootWindow(connection), SubstructureNotifyMask);
    // Once synced, the server has taken the selection, so any window mapped after the constructor
    // returns is reported.
    XSync(connection, False);
    m_Display = connection;
}

X11WindowWatch::~X11WindowWatch()
{
    if (m_Display != nullptr)
        XCloseDisplay(display(m_Display));
}

namespace {

// Hands the display's events to found until it answers a window (not 0) or the
// deadline passes; 0 then.
template <typename FOUND>
Window waitForEvent(Display* connection, int timeoutMilliseconds, FOUND&& found)
{
    // A time-out of 0 or less returns 0 at once without looking at queued events; events that
    // found rejects are dropped, so a later wait cannot see them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // Events already queued are read before sleeping, since select sees only data still on the
        // socket.
        while (XPending(connection) > 0) {
            XEvent event;
            XNextEvent(connection, &event);
            if (const Window window = found(event))
                return window;
        }
        // Sleeps in select until the server sends the next event.
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // 1,250,000 µs left gives 1 s and 250,000 µs.
        timeval wait{static_cast<time_t>(left.count() / 1000000), static_cast<suseconds_t>(left.count() % 1000000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(connection), &readable);
        // Whether select ends on data or on the time, the loop checks the queue and the deadline
        // again.
        select(ConnectionNumber(connection) + 1, &readable, nullptr, nullptr, &wait);
    }
    return 0;
}

} // namespace

unsigned long X11WindowWatch::waitForMappedWindow(int64_t processId, int timeoutMilliseconds, unsigned long besides)
{
    Display* connection = display(m_Display);
    // The root's children are watched since the constructor, so a window mapped after
    // this look comes as an event.
    const Window shown = shownWindow(connection, [&](Window window) {
        // The window given as besides is passed over, so a second window of the same process can
        // be awaited.
        return window != besides && isViewableWindowOf(connection, window, processId);
    });
    if (shown != 0)
        return shown;
    return waitForEvent(connection, timeoutMilliseconds, [&](const XEvent& event) -> Window {
        // A newly mapped window counts as the process's by _NET_WM_PID alone.
        if (event.type != MapNotify || event.xmap.window == besides)
            return 0;
        const std::vector<unsigned long> pid = longProperty(connection, event.xmap.window, "_NET_WM_PID", XA_CARDINAL);
        return !pid.empty() && static_cast<int64_t>(pid.front()) == processId ? event.xmap.window : 0;
    });
}

unsigned long X11WindowWatch::waitForTitledWindow(const QString& title, int timeoutMilliseconds)
{
    Display* connection = display(m_Display);
    // The comparison goes through title(), so a window whose _NET_WM_NAME cannot be read matches
    // only an empty title.
    const auto shownWithTitle = [&](Window window) {
        XWindowAttributes attributes;
        return XGetWindowAttributes(connection, window, &attributes) != 0 && attributes.map_state == IsViewable &&
               this->title(window) == title;
    };
    if (const Window shown = shownWindow(connection, shownWithTitle))
        return shown;
    return waitForEvent(connection, timeoutMilliseconds, [&](const XEvent& event) -> Window {
        return event.type == MapNotify && shownWithTitle(event.xmap.window) ? event.xmap.window : 0;
    });
}

bool X11WindowWatch::waitForWindowGone(unsigned long window, int timeoutMilliseconds)
{
    Display* connection = display(m_Display);
    XWindowAttributes attributes;
    // A window that cannot be read or is not viewable counts as gone at once.
    if (XGetWindowAttributes(connection, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return true;
    return waitForEvent(connection, timeoutMilliseconds, [&](const XEvent& event) -> Window {
               // The window's own id serves as the non-zero answer that ends the wait.
               const bool gone = (event.type == UnmapNotify && event.xunmap.window == window) ||
                                 (event.type == DestroyNotify && event.xdestroywindow.window == window);
               return gone ? window : 0;
           }) != 0;
}

QString X11WindowWatch::title(unsigned long window)
{
    Display* connection = display(m_Display);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QString text;
    // Up to 1024 longs of UTF8_STRING are asked for, and count is then in bytes; the text stays
    // empty when the property cannot be read.
    if (XGetWindowProperty(connection, window, XInternAtom(connection, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(connection, "UTF8_STRING", False), &actualType, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(count));
        XFree(data);
    }
    return text;
}

bool X11WindowWatch::isMaximised(unsigned long window)
{
    Display* connection = display(m_Display);
    const std::vector<unsigned long> states = longProperty(connection, window, "_NET_WM_STATE", XA_ATOM);
    const Atom vertical = XInternAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    const Atom horizontal = XInternAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    bool hasVertical = false;
    bool hasHorizontal = false;
    // Both atoms must be in the list, in any order; either one alone does not count as maximised.
    for (unsigned long state : states) {
        hasVertical = hasVertical || state == vertical;
        hasHorizontal = hasHorizontal || state == horizontal;
    }
    return hasVertical && hasHorizontal;
}

bool X11WindowWatch::requestClose(unsigned long window)
{
    Display* connection = display(m_Display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // WM_PROTOCOLS carries WM_DELETE_WINDOW in its first item and the time in its second.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the window's own client with no event mask; true says the event went out, not that
    // the window closed, which waitForWindowGone tells.
    const bool sent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
    // Flushed so the request leaves now rather than with this connection's next request.
    XFlush(connection);
    return sent;
}

} // namespace ns_zarn::test
