// Placing a top-level window of a wanted size on a screen that may be smaller.
#pragma once

#include <QRect>
#include <QSize>

namespace ns_zarn {

// The window's frame inside the available area: the wanted size, shrunk to the area
// where the area is smaller, centred in it.
QRect placeInside(const QSize& wanted, const QRect& available);

// The same on the primary screen's available area; the wanted size at the origin
// where there is no screen.
QRect placeOnPrimaryScreen(const QSize& wanted);

} // namespace ns_zarn
