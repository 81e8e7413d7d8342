// Ray: a half line from an origin along a direction.
#pragma once

#include "Vector3.h"

namespace ns_zarn {

// Points origin + direction x t; the direction is kept as given, not normalised.
class Ray {
public:
    Ray() : mOrigin(Vector3::ZERO), mDirection(Vector3::UNIT_Z) {}
    Ray(const Vector3& origin, const Vector3& direction) : mOrigin(origin), mDirection(direction) {}

    const Vector3& GetOrigin() const { return mOrigin; }
    void SetOrigin(const Vector3& origin) { mOrigin = origin; }
    const Vector3& GetDirection() const { return mDirection; }
    Vector3& GetDirection() { return mDirection; }
    void SetDirection(const Vector3& direction) { mDirection = direction; }
    Vector3 GetPoint(const float& t) const { return mOrigin + mDirection * t; }

private:
    Vector3 mOrigin;
    Vector3 mDirection;
};

} // namespace ns_zarn
