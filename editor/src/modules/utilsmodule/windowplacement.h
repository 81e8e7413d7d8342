// Placing a top-level window of a wanted size on a screen that may be smaller.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace ns_zarn {

// The window's frame inside the available area: the wanted size, shrunk to the area
// where the area is smaller, centred in it.
QRect placeInside(const QSize& wanted, const QRect& available);

// Gives the window the size placeInside finds on the primary screen's available
// area and puts its frame's corner there (the window manager adds the frame, so the
// corner is the frame's, not the contents'); the wanted size where there is no screen.
void placeOnPrimaryScreen(QWidget& window, const QSize& wanted);

} // namespace ns_zarn
