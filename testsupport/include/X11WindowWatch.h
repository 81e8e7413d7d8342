// Watches the X display for a process's top-level window and asks it to close, as a
// window manager's close button does.
#pragma once

#include <QString>

#include <cstdint>

namespace ns_zarn::test {

// Other programs' windows on the display come and go at any time: one may vanish
// between listing it and reading its properties. Xlib's default error handler ends
// the process on the BadWindow that follows; this keeps the process going on those
// errors and leaves every other error to the previous handler.
void SkipErrorsOfVanishedWindows();

class X11WindowWatch {
public:
    // Connects to $DISPLAY and starts watching the root window's children.
    X11WindowWatch();
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    bool isConnected() const { return m_Display != nullptr; }
    // A viewable window of the process other than besides (0: any): one already shown,
    // or else the first mapped within the time-out (a bound against a hung program,
    // not a measurement); 0 for none.
    unsigned long waitForMappedWindow(int64_t processId, int timeoutMilliseconds, unsigned long besides = 0);
    // A viewable top-level window of any program with that title (_NET_WM_NAME): one
    // already shown, or else the first mapped within the time-out; 0 for none.
    unsigned long waitForTitledWindow(const QString& title, int timeoutMilliseconds);
    // True once the window is unmapped or destroyed, waiting up to the time-out.
    bool waitForWindowGone(unsigned long window, int timeoutMilliseconds);
    // The window's title (_NET_WM_NAME).
    QString title(unsigned long window);
    // Whether the window asked to be maximised in both directions (_NET_WM_STATE).
    bool isMaximised(unsigned long window);
    // Sends WM_DELETE_WINDOW.
    bool requestClose(unsigned long window);

private:
    void* m_Display = nullptr;
};

} // namespace ns_zarn::test
