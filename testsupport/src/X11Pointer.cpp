// Pointer input through the XTEST extension: Xlib calls, kept apart from Qt's headers.
#include "X11Pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <functional>

namespace ns_zarn::test {

namespace {

// Runs the input on a connection of its own and waits until the server has taken it.
bool WithTestInput(const std::function<void(Display*)>& input)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    const bool available = XTestQueryExtension(display, &event, &error, &major, &minor) != 0;
    if (available) {
        input(display);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return available;
}

void MoveTo(Display* display, unsigned long window, const QPoint& pixel)
{
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), pixel.x(), pixel.y(), &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
}

} // namespace

bool MoveX11Pointer(unsigned long window, const QPoint& pixel)
{
    return WithTestInput([&](Display* display) { MoveTo(display, window, pixel); });
}

bool SetX11PointerButton(unsigned int button, bool pressed)
{
    return WithTestInput(
        [&](Display* display) { XTestFakeButtonEvent(display, button, pressed ? True : False, CurrentTime); });
}

bool ClickX11Pointer(unsigned long window, const QPoint& pixel, unsigned int button)
{
    return WithTestInput([&](Display* display) {
        MoveTo(display, window, pixel);
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    });
}

bool DragX11Pointer(unsigned long window, const QPoint& from, const QPoint& to, int steps)
{
    // Each step is its own round trip, so that the program sees a moving hand rather
    // than one jump.
    bool taken = MoveX11Pointer(window, from) && SetX11PointerButton(X11_LEFT, true);
    const int count = std::max(steps, 1);
    for (int step = 1; step <= count && taken; ++step)
        taken = MoveX11Pointer(window, from + (to - from) * step / count);
    return SetX11PointerButton(X11_LEFT, false) && taken;
}

} // namespace ns_zarn::test
