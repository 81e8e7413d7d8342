// Plane: the plane normal . p + d = 0 and the side a point lies on.
#pragma once

#include <ostream>

#include "Vector3.h"

namespace ns_zarn {

class AxisAlignedBox;

// The plane normal . p + d = 0. Distances are in units of the normal's length.
class Plane {
public:
    enum ENUM_SIDE { SIDE_NONE = 0, SIDE_ON_PLANE = 1, SIDE_POSITIVE = 2, SIDE_NEGATIVE = 3, SIDE_BOTH = 4 };

    Plane() : mNormal(Vector3::ZERO), mD(0.0f) {}
    // d = -constant: the plane lies at that distance along the normal.
    Plane(const Vector3& normal, const float& constant) : mNormal(normal), mD(-constant) {}
    Plane(float a, float b, float c, float d) : mNormal(a, b, c), mD(d) {}

    bool operator==(const Plane& other) const { return mNormal == other.mNormal && mD == other.mD; }
    bool operator!=(const Plane& other) const { return !(*this == other); }

    const Vector3& GetNormal() const { return mNormal; }
    Vector3& GetNormal() { return mNormal; }
    void SetNormal(const Vector3& normal) { mNormal = normal; }
    float GetDValue() const { return mD; }
    void SetDValue(float d) { mD = d; }

    float GetDistance(const Vector3& point) const { return mNormal.DotProduct(point) + mD; }
    ENUM_SIDE GetSide(const Vector3& point) const;
    ENUM_SIDE GetSide(const Vector3& centre, const Vector3& halfSize) const;
    ENUM_SIDE GetSide(const AxisAlignedBox& box) const;

    // Through three points, normal (p1 - p0) x (p2 - p0) made unit when it has a length.
    void Reset(const Vector3& p0, const Vector3& p1, const Vector3& p2);
    // Through a point; the normal is kept as given.
    void Reset(const Vector3& normal, const Vector3& point);
    // v minus its part along the normal; exact for a unit normal.
    Vector3 ProjectVector(const Vector3& v) const;

protected:
    float Normalise();

private:
    Vector3 mNormal;
    float mD;
};

std::ostream& operator<<(std::ostream& out, const Plane& plane);

} // namespace ns_zarn
