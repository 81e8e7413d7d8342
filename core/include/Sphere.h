// Sphere: a centre and a radius, and what it touches.
#pragma once

#include "Vector3.h"

namespace ns_zarn {

class Sphere {
public:
    Sphere() : mCenter(Vector3::ZERO), mRadius(1.0f) {}
    Sphere(const Vector3& center, float radius) : mCenter(center), mRadius(radius) {}

    const Vector3& GetCenter() const { return mCenter; }
    Vector3& GetCenter() { return mCenter; }
    void SetCenter(const Vector3& center) { mCenter = center; }
    float GetRadius() const { return mRadius; }
    void SetRadius(float radius) { mRadius = radius; }

    // Touching spheres intersect.
    bool Intersects(const Sphere& other) const
    {
        const float reach = mRadius + other.mRadius;
        return reach * reach >= mCenter.SquaredDistance(other.mCenter);
    }
    // Grows this sphere to the smallest one holding both.
    void Merge(const Sphere& other);

private:
    Vector3 mCenter;
    float mRadius;
};

} // namespace ns_zarn
