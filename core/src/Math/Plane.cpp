// Plane: the side of a point, projection, normalisation and printing.
#include "Plane.h"

#include <cmath>

#include "AxisAlignedBox.h"
#include "Matrix3.h"
#include "Matrix4.h"

namespace ns_zarn {

// Uses the exact sign of the distance along the normal, so only a distance of exactly zero counts
// as on the plane.
Plane::ENUM_SIDE Plane::GetSide(const Vector3& point) const
{
    const float distance = GetDistance(point);
    if (distance < 0.0f) {
        return SIDE_NEGATIVE;
    }
    if (distance > 0.0f) {
        return SIDE_POSITIVE;
    }
    return SIDE_ON_PLANE;
}

Plane::ENUM_SIDE Plane::GetSide(const Vector3& centre, const Vector3& halfSize) const
{
    // A half size with squared length below 1e-12 counts as an empty box, which lies on no side.
    if (static_cast<double>(halfSize.SquaredLength()) < 1e-12) {
        return SIDE_NONE;
    }
    const float distance = GetDistance(centre);
    // The box's reach toward the normal, summing each absolute normal component times the half
    // size. With normal (0,1,0) and half size (1,2,1) it is 2, so a centre at distance 3 is wholly
    // positive, while one at distance 1 straddles the plane.
    const float maxAbsDistance = mNormal.AbsDotProduct(halfSize);
    if (distance < -maxAbsDistance) {
        return SIDE_NEGATIVE;
    }
    if (distance > maxAbsDistance) {
        return SIDE_POSITIVE;
    }
    return SIDE_BOTH;
}

Plane::ENUM_SIDE Plane::GetSide(const AxisAlignedBox& box) const
{
    if (box.IsNull()) {
        return SIDE_NONE;
    }
    if (box.IsInfinite()) {
        return SIDE_BOTH;
    }
    return GetSide(box.GetCenter(), box.GetHalfSize());
}

void Plane::Reset(const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    // The normal follows the winding by the right-hand rule: points ordered counter-clockwise seen
    // from the positive side.
    mNormal = (p1 - p0).CrossProduct(p2 - p0);
    mNormal.Normalise();
    mD = -mNormal.DotProduct(p0);
}

void Plane::Reset(const Vector3& normal, const Vector3& point)
{
    mNormal = normal;
    // The normal is stored as given, so mD carries its length too; call Normalise if the normal
    // may not be unit.
    mD = -normal.DotProduct(point);
}

Vector3 Plane::ProjectVector(const Vector3& v) const
{
    const Vector3& n = mNormal;
    // I - n·nᵀ removes the component along the normal; the result lies in the plane only when the
    // normal has unit length.
    const Matrix3 projection(1.0f - n.x * n.x, -n.x * n.y, -n.x * n.z, -n.y * n.x, 1.0f - n.y * n.y, -n.y * n.z,
                             -n.z * n.x, -n.z * n.y, 1.0f - n.z * n.z);
    return projection * v;
}

float Plane::Normalise()
{
    const float length = mNormal.Length();
    // Both parts are divided, so the plane's set of points is unchanged. A zero normal is left
    // untouched, and the old length is returned.
    if (length > 0.0f) {
        const float inv = 1.0f / length;
        mNormal *= inv;
        mD *= inv;
    }
    return length;
}

Plane Matrix4::operator*(const Plane& plane) const
{
    // Planes transform by the inverse-transpose: summing inverse[r][c] over r multiplies (n, d) by
    // the transpose of the inverse.
    const Matrix4 inverse = Inverse();
    const Vector3& n = plane.GetNormal();
    const float d = plane.GetDValue();
    Vector4 transformed;
    for (unsigned c = 0; c < 4; ++c) {
        transformed[c] = inverse[0][c] * n.x + inverse[1][c] * n.y + inverse[2][c] * n.z + inverse[3][c] * d;
    }
    Vector3 normal(transformed.x, transformed.y, transformed.z);
    const float length = normal.Normalise();
    // A vanishing normal (a singular matrix) leaves the zero plane, not NaN.
    const float dValue = length > 0.0f ? transformed.w / length : 0.0f;
    return Plane(normal.x, normal.y, normal.z, dValue);
}

std::ostream& operator<<(std::ostream& out, const Plane& plane)
{
    out << "Plane(normal=" << plane.GetNormal() << ", d=" << plane.GetDValue() << ")";
    return out;
}

} // namespace ns_zarn
