// The X display's pointer moved and pressed as a hand moves and presses the mouse.
#pragma once

#include <QPoint>

namespace ns_zarn::test {

// The mouse buttons as X numbers them; the wheel turns as buttons 4 (away from the
// user) and 5 (towards the user).
enum X11Button : unsigned int { X11_LEFT = 1, X11_RIGHT = 3, X11_WHEEL_AWAY = 4, X11_WHEEL_TOWARDS = 5 };

// Each call goes through the server's XTEST extension: the server moves its own
// pointer and sends the events a mouse would, so that pointer grabs, drags, pop-up
// menus and the pointer's place seen by the program all follow it (events sent to a
// window from outside reach only that window). Positions are pixels of the window
// given; each call returns once the server has taken the input, false when the
// display or its XTEST extension cannot be reached.

// The pointer to the window's pixel.
bool MoveX11Pointer(unsigned long window, const QPoint& pixel);
// A button pressed or released where the pointer is.
bool SetX11PointerButton(unsigned int button, bool pressed);
// The pointer to the pixel, then a press and a release of the button there.
bool ClickX11Pointer(unsigned long window, const QPoint& pixel, unsigned int button = X11_LEFT);
// The left button pressed at from, the pointer moved to to in even steps with the
// button held, and released there.
bool DragX11Pointer(unsigned long window, const QPoint& from, const QPoint& to, int steps);

} // namespace ns_zarn::test
