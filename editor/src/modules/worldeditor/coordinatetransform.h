// CoordinateTransform: the wall drawing's widget pixels mapped to scene units.
#pragma once

#include <memory>

namespace ns_zarn {

class CoordinateTransformPrivate;

// Maps "device" points (pixels of the wall drawing widget) to "display" points (the
// same points in scene units), so that the whole widget, less its margins, stands
// for the whole floor. The scene origin is the widget's top-left pixel inside the
// margins; y grows downwards as in the widget. x and y scale independently.
class CoordinateTransform {
public:
    CoordinateTransform();
    ~CoordinateTransform();
    CoordinateTransform(const CoordinateTransform&) = delete;
    CoordinateTransform& operator=(const CoordinateTransform&) = delete;

    // The widget's size in pixels and the scene size it stands for. A side of the
    // widget no larger than its margins keeps the scale it had along that side.
    void resetScale(unsigned int deviceWidth, unsigned int deviceHeight, unsigned int displayWidth,
                    unsigned int displayHeight);
    // The scene point of a pixel. A pixel outside the widget (a drag released beyond
    // it) counts as the nearest pixel inside, so the scene point stays on the floor.
    void devicePtToDisplayPt(double& x, double& y, int deviceX, int deviceY) const;
    // A length along x in scene units (the radius of a circle).
    void deviceLenToDisplayLen(float& length, float deviceLength) const;

private:
    std::unique_ptr<CoordinateTransformPrivate> d;
};

} // namespace ns_zarn
