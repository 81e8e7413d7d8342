// A window of the X display seen and used from outside: its picture, read back
// from the server, and mouse clicks and keys sent to it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace ns_zarn::test {

// The window's current contents, or those of an area of it (a null image when they
// cannot be read, for example while it is not mapped). Connects to $DISPLAY for the
// call.
QImage GrabX11Window(unsigned long window, const QRect& area = QRect());
// Where a colour shows in a window's picture, to click it: the centre of the pixels
// within `tolerance` of the colour in each channel, or (-1, -1) when fewer than
// `fewest` pixels match.
QPoint CentreOfColour(const QImage& picture, QRgb colour, int tolerance = 0, int fewest = 1);
// A press and release of the left button at the window's pixel (x, y), sent to the
// window as the server sends them. False when the display cannot be reached.
bool ClickX11Window(unsigned long window, int x, int y);
// Gives the window the keyboard focus, as a window manager does when it is chosen
// (a display without one leaves the focus where it is, and a toolkit takes key
// shortcuts only in its active window).
bool FocusX11Window(unsigned long window);
// The modifier keys held with a key, as X's state bits.
enum X11Modifiers : unsigned int {
    X11_NO_MODIFIER = 0,
    X11_SHIFT = 1u << 0,
    X11_CONTROL = 1u << 2,
    // The first of X's further modifiers, which Alt is bound to.
    X11_ALT = 1u << 3,
};
// A press or a release of the key of an X key symbol (XK_w, ...), sent to the window,
// with the modifiers held.
bool KeyX11Window(unsigned long window, unsigned long keySymbol, bool press, unsigned int modifiers = X11_NO_MODIFIER);
// A press and release of the key with the modifiers held (Ctrl+S: XK_s, X11_CONTROL).
bool PressX11Key(unsigned long window, unsigned long keySymbol, unsigned int modifiers = X11_NO_MODIFIER);
// Each character of a Latin-1 text as its key, with Shift where the keyboard needs it,
// all in one burst: the program gets every key before anything it does in answer to
// the first ones (a completion list that opens and takes the keyboard) can come
// between them. (A toolkit sends keys to its focused window, so window may be any of
// the program's.)
bool TypeX11Text(unsigned long window, const QString& text);
// The text as TypeX11Text types it, then Return, in the same burst.
bool EnterX11Text(unsigned long window, const QString& text);

} // namespace ns_zarn::test
