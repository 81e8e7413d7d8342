// Pixels of the wall drawing mapped to scene units.
#include "coordinatetransform.h"

#include "worldeditorlog.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>

namespace ns_zarn {

class CoordinateTransformPrivate {
public:
    uint16_t leftMargin = 0;
    uint16_t rightMargin = 0;
    uint16_t topMargin = 0;
    uint16_t bottomMargin = 0;
    float xScale = 1.0f;
    float yScale = 1.0f;
    // The drawable width and height in pixels; 0 until a reset gave one, and then no
    // point is held inside along that side.
    int drawableWidth = 0;
    int drawableHeight = 0;

    // The scale along one side, or the old one when the side has no pixels to draw on.
    static void resetSide(float& scale, int& drawable, unsigned int device, unsigned int margins, unsigned int display)
    {
        if (device <= margins)
            return;
        drawable = static_cast<int>(std::min<unsigned int>(device - margins, INT32_MAX));
        scale = static_cast<float>(double(display) / double(device - margins));
    }

    // A pixel's distance from the origin along one side, held inside the widget.
    static double inside(int device, int margin, int drawable)
    {
        const int offset = std::max(device - margin, 0);
        return drawable > 0 ? std::min(offset, drawable) : offset;
    }
};

CoordinateTransform::CoordinateTransform() : d(new CoordinateTransformPrivate()) {}

CoordinateTransform::~CoordinateTransform() = default;

void CoordinateTransform::resetScale(unsigned int deviceWidth, unsigned int deviceHeight, unsigned int displayWidth,
                                     unsigned int displayHeight)
{
    CoordinateTransformPrivate::resetSide(d->xScale, d->drawableWidth, deviceWidth,
                                          unsigned(d->rightMargin) + d->leftMargin, displayWidth);
    CoordinateTransformPrivate::resetSide(d->yScale, d->drawableHeight, deviceHeight,
                                          unsigned(d->bottomMargin) + d->topMargin, displayHeight);
}

void CoordinateTransform::devicePtToDisplayPt(double& x, double& y, int deviceX, int deviceY) const
{
    x = d->xScale * CoordinateTransformPrivate::inside(deviceX, d->leftMargin, d->drawableWidth);
    y = d->yScale * CoordinateTransformPrivate::inside(deviceY, d->topMargin, d->drawableHeight);
    qCDebug(lcWorldEditor) << "CoordinateTransform::devicePtToDisplayPt Qt point and display point is:" << deviceX
                           << deviceY << x << y;
}

void CoordinateTransform::deviceLenToDisplayLen(float& length, float deviceLength) const
{
    length = d->xScale * deviceLength;
}

} // namespace ns_zarn
