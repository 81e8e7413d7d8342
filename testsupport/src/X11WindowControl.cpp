// Reads a window's picture from the X server and clicks into it.
#include "X11WindowControl.h"

#include "X11Connect.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ns_zarn::test {

QImage GrabX11Window(unsigned long window)
{
    Display* display = ConnectToX11Display();
    if (display == nullptr)
        return QImage();
    QImage picture;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable) {
        XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (image != nullptr) {
            picture = QImage(attributes.width, attributes.height, QImage::Format_RGB32);
            for (int y = 0; y < attributes.height; ++y) {
                for (int x = 0; x < attributes.width; ++x) {
                    const unsigned long pixel = XGetPixel(image, x, y);
                    picture.setPixel(x, y, qRgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return picture;
}

bool ClickX11Window(unsigned long window, int x, int y)
{
    Display* display = ConnectToX11Display();
    if (display == nullptr)
        return false;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent event{};
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.x_root = rootX;
        event.xbutton.y_root = rootY;
        event.xbutton.button = Button1;
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        event.xbutton.same_screen = True;
        event.xbutton.time = CurrentTime;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }
    XFlush(display);
    XCloseDisplay(display);
    return true;
}

bool KeyX11Window(unsigned long window, unsigned long keySymbol, bool press)
{
    Display* display = ConnectToX11Display();
    if (display == nullptr)
        return false;
    XEvent event{};
    event.xkey.type = press ? KeyPress : KeyRelease;
    event.xkey.display = display;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.keycode = XKeysymToKeycode(display, keySymbol);
    event.xkey.same_screen = True;
    event.xkey.time = CurrentTime;
    XSendEvent(display, window, True, press ? KeyPressMask : KeyReleaseMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return true;
}

} // namespace ns_zarn::test
