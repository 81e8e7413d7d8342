// Reads a window's picture from the X server, and clicks and types into it.
#include "X11WindowControl.h"

#include "PicturePixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <vector>

namespace ns_zarn::test {

QImage GrabX11Window(unsigned long window, const QRect& area)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return QImage();
    QImage picture;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable) {
        const QRect whole(0, 0, attributes.width, attributes.height);
        const QRect part = area.isNull() ? whole : area.intersected(whole);
        XImage* image = part.isEmpty() ? nullptr
                                       : XGetImage(display, window, part.x(), part.y(), unsigned(part.width()),
                                                   unsigned(part.height()), AllPlanes, ZPixmap);
        if (image != nullptr) {
            picture = QImage(part.size(), QImage::Format_RGB32);
            for (int y = 0; y < part.height(); ++y) {
                for (int x = 0; x < part.width(); ++x) {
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

QPoint CentreOfColour(const QImage& picture, QRgb colour, int tolerance, int fewest)
{
    return CentreOfPixels(
        picture, picture.rect(), [&](QRgb pixel) { return IsNearColour(pixel, colour, tolerance); }, fewest);
}

bool ClickX11Window(unsigned long window, int x, int y)
{
    Display* display = XOpenDisplay(nullptr);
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

namespace {

void SendKey(Display* display, Window window, unsigned int keyCode, bool press, unsigned int modifiers)
{
    XEvent event{};
    event.xkey.type = press ? KeyPress : KeyRelease;
    event.xkey.display = display;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.keycode = keyCode;
    event.xkey.state = modifiers;
    event.xkey.same_screen = True;
    event.xkey.time = CurrentTime;
    XSendEvent(display, window, True, press ? KeyPressMask : KeyReleaseMask, &event);
}

} // namespace

bool FocusX11Window(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

bool KeyX11Window(unsigned long window, unsigned long keySymbol, bool press, unsigned int modifiers)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    SendKey(display, window, XKeysymToKeycode(display, keySymbol), press, modifiers);
    XFlush(display);
    XCloseDisplay(display);
    return true;
}

bool PressX11Key(unsigned long window, unsigned long keySymbol, unsigned int modifiers)
{
    return KeyX11Window(window, keySymbol, true, modifiers) && KeyX11Window(window, keySymbol, false, modifiers);
}

namespace {

// A key as a typist strikes it: its code and the modifiers held with it.
struct TypedKey {
    unsigned int code;
    unsigned int modifiers;
};

// The keys of a Latin-1 text, with Shift where the keyboard needs it; false when a
// character has no key.
bool KeysOfText(Display* display, const QString& text, std::vector<TypedKey>& keys)
{
    for (const QChar character : text) {
        // X's key symbols of the Latin-1 characters are their codes.
        const KeySym symbol = character.unicode();
        const KeyCode code = XKeysymToKeycode(display, symbol);
        if (character.unicode() > 0xFF || code == 0)
            return false;
        // The symbol a key gives without Shift is its first one.
        int perCode = 0;
        KeySym* symbols = XGetKeyboardMapping(display, code, 1, &perCode);
        const unsigned int modifiers = symbols != nullptr && symbols[0] != symbol ? X11_SHIFT : X11_NO_MODIFIER;
        if (symbols != nullptr)
            XFree(symbols);
        keys.push_back({code, modifiers});
    }
    return true;
}

// The keys of the text, and Return after them when asked, sent to the window as one
// burst, the server serving no other program meanwhile. Whatever the program asks of
// the server in answer to the first keys (a completion list shown and given the
// keyboard, then hidden again) is served after the last one, so its changes of focus
// cannot fall between two keys: on busy cores they did, and the toolkit then took the
// hidden list for its active window and left the dialog's field without the focus.
bool TypeKeys(unsigned long window, const QString& text, bool thenReturn)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    std::vector<TypedKey> keys;
    const bool typed = KeysOfText(display, text, keys);
    if (typed) {
        if (thenReturn)
            keys.push_back({XKeysymToKeycode(display, XK_Return), X11_NO_MODIFIER});
        XGrabServer(display);
        for (const TypedKey& key : keys) {
            SendKey(display, window, key.code, true, key.modifiers);
            SendKey(display, window, key.code, false, key.modifiers);
        }
        XUngrabServer(display);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return typed;
}

} // namespace

bool TypeX11Text(unsigned long window, const QString& text)
{
    return TypeKeys(window, text, false);
}

bool EnterX11Text(unsigned long window, const QString& text)
{
    return TypeKeys(window, text, true);
}

} // namespace ns_zarn::test
