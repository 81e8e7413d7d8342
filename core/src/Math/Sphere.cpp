// Sphere: merging two spheres into one that holds both.
#include "Sphere.h"

namespace ns_zarn {

void Sphere::Merge(const Sphere& other)
{
    const Vector3 diff = other.mCenter - mCenter;
    const float lengthSquared = diff.SquaredLength();
    const float radiusDiff = other.mRadius - mRadius;
    if (radiusDiff * radiusDiff >= lengthSquared) {
        // One holds the other (equal centres always land here, so the division below is safe).
        if (radiusDiff > 0.0f) {
            *this = other;
        }
        return;
    }
    const float length = Math::Sqrt(lengthSquared);
    const float t = (length + radiusDiff) / (2.0f * length);
    mCenter += diff * t;
    mRadius = 0.5f * (length + mRadius + other.mRadius);
}

} // namespace ns_zarn
