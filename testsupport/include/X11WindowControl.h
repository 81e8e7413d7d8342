// A window of the X display seen and used from outside: its picture, read back
// from the server, and mouse clicks sent to it.
#pragma once

#include <QImage>

namespace ns_zarn::test {

// The window's current contents (a null image when it cannot be read, for
// example while it is not mapped). Connects to $DISPLAY for the call.
QImage GrabX11Window(unsigned long window);
// A press and release of the left button at the window's pixel (x, y), sent to the
// window as the server sends them. False when the display cannot be reached.
bool ClickX11Window(unsigned long window, int x, int y);
// A press or a release of the key of an X key symbol (XK_w, ...), sent to the window.
bool KeyX11Window(unsigned long window, unsigned long keySymbol, bool press);

} // namespace ns_zarn::test
