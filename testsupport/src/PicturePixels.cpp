// Counting and finding the pixels of a kind in a picture.
#include "PicturePixels.h"

#include <algorithm>
#include <cstdlib>

namespace ns_zarn::test {

namespace {

// Calls visit(x, y, pixel) for every pixel of the area inside the picture.
template <typename VISIT>
void ForEachPixel(const QImage& picture, const QRect& area, VISIT&& visit)
{
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            visit(x, y, picture.pixel(x, y));
}

} // namespace

bool IsNearColour(QRgb pixel, QRgb colour, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

int CountPixels(const QImage& picture, const QRect& area, const PixelKind& kind)
{
    int count = 0;
    ForEachPixel(picture, area, [&](int, int, QRgb pixel) { count += kind(pixel) ? 1 : 0; });
    return count;
}

QPoint CentreOfPixels(const QImage& picture, const QRect& area, const PixelKind& kind, int fewest)
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 count = 0;
    ForEachPixel(picture, area, [&](int column, int row, QRgb pixel) {
        if (kind(pixel)) {
            x += column;
            y += row;
            ++count;
        }
    });
    return count < std::max(fewest, 1) ? QPoint(-1, -1) : QPoint(int(x / count), int(y / count));
}

} // namespace ns_zarn::test
