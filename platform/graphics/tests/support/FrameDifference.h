// Test helper: how many pixels of two frames differ.
#pragma once

#include <QColor>
#include <QImage>

#include <cstdlib>

namespace ns_zarn::test {

// How many pixels of two frames of one size differ by more than the tolerance in a
// channel.
inline int DifferentPixels(const QImage& a, const QImage& b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p(a.pixel(x, y)), q(b.pixel(x, y));
            if (std::abs(p.red() - q.red()) > tolerance || std::abs(p.green() - q.green()) > tolerance ||
                std::abs(p.blue() - q.blue()) > tolerance)
                ++count;
        }
    return count;
}

} // namespace ns_zarn::test
