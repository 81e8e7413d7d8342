// The pixels of a window's picture that look a certain way, for the program tests'
// checks: how many there are and where they lie.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

namespace ns_zarn::test {

// A kind of pixel: true for the pixels that look that way.
using PixelKind = std::function<bool(QRgb)>;

// Whether the pixel lies within the tolerance of the colour in each channel.
bool IsNearColour(QRgb pixel, QRgb colour, int tolerance);
// How many pixels of the area (the part inside the picture) are of the kind.
int CountPixels(const QImage& picture, const QRect& area, const PixelKind& kind);
// The centre of the pixels of the kind in the area, or (-1, -1) when fewer than
// `fewest` are.
QPoint CentreOfPixels(const QImage& picture, const QRect& area, const PixelKind& kind, int fewest = 1);

} // namespace ns_zarn::test
