// Vector3: a three-component float vector and its arithmetic.
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>

#include "VeltaneMath.h"

namespace ns_zarn {

class Quaternion;

// A three-component float vector. Aligned to 16 bytes, so it takes the room of
// four floats in arrays and members; the fourth word carries no value. The
// default constructor leaves it unset.
class alignas(16) Vector3 {
public:
    // operator[] and the pointer constructors rely on x, y and z being the first members, in this
    // order.
    float x, y, z;

    static const Vector3 ZERO;
    static const Vector3 UNIT_X;
    static const Vector3 UNIT_Y;
    static const Vector3 UNIT_Z;
    static const Vector3 NEGATIVE_UNIT_X;
    static const Vector3 NEGATIVE_UNIT_Y;
    static const Vector3 NEGATIVE_UNIT_Z;
    static const Vector3 UNIT_SCALE;

    // A plain local Vector3 v; is indeterminate until assigned. Vector3{} value-initialises x, y
    // and z to zero.
    Vector3() = default;
    constexpr Vector3(float fx, float fy, float fz) : x(fx), y(fy), z(fz) {}
    constexpr explicit Vector3(float scalar) : x(scalar), y(scalar), z(scalar) {}
    explicit Vector3(const float* coords) : x(coords[0]), y(coords[1]), z(coords[2]) {}
    explicit Vector3(const int* coords)
        : x(static_cast<float>(coords[0])), y(static_cast<float>(coords[1])), z(static_cast<float>(coords[2]))
    {
    }

    Vector3& operator=(float scalar)
    {
        x = y = z = scalar;
        return *this;
    }
    void Swap(Vector3& other)
    {
        std::swap(x, other.x);
        std::swap(y, other.y);
        std::swap(z, other.z);
    }

    // The index is not range-tested: callers pass 0 to 2.
    float operator[](unsigned i) const { return (&x)[i]; }
    float& operator[](unsigned i) { return (&x)[i]; }

    bool operator==(const Vector3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector3& v) const { return x != v.x || y != v.y || z != v.z; }
    // True only when every component compares so.
    bool operator<(const Vector3& v) const { return x < v.x && y < v.y && z < v.z; }
    // This compares each component, so (1, 5, 0) and (2, 2, 2) satisfy neither <, > nor ==. These
    // operators are no ordering for sorting or map keys.
    bool operator>(const Vector3& v) const { return x > v.x && y > v.y && z > v.z; }

    const Vector3& operator+() const { return *this; }
    Vector3 operator-() const { return Vector3(-x, -y, -z); }
    Vector3 operator+(const Vector3& v) const { return Vector3(x + v.x, y + v.y, z + v.z); }
    Vector3 operator-(const Vector3& v) const { return Vector3(x - v.x, y - v.y, z - v.z); }
    Vector3 operator*(float s) const { return Vector3(x * s, y * s, z * s); }
    Vector3 operator*(const Vector3& v) const { return Vector3(x * v.x, y * v.y, z * v.z); }
    // The division is done by multiplying with one reciprocal, so the last bit can differ from x /
    // s. An s of 0 gives infinite components, or NaN where a component is 0.
    Vector3 operator/(float s) const
    {
        const float inv = 1.0f / s;
        return Vector3(x * inv, y * inv, z * inv);
    }
    Vector3 operator/(const Vector3& v) const { return Vector3(x / v.x, y / v.y, z / v.z); }

    Vector3& operator+=(const Vector3& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    Vector3& operator+=(float s)
    {
        x += s;
        y += s;
        z += s;
        return *this;
    }
    Vector3& operator-=(const Vector3& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    Vector3& operator-=(float s)
    {
        x -= s;
        y -= s;
        z -= s;
        return *this;
    }
    Vector3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator*=(const Vector3& v)
    {
        x *= v.x;
        y *= v.y;
        z *= v.z;
        return *this;
    }
    Vector3& operator/=(float s)
    {
        const float inv = 1.0f / s;
        x *= inv;
        y *= inv;
        z *= inv;
        return *this;
    }
    Vector3& operator/=(const Vector3& v)
    {
        x /= v.x;
        y /= v.y;
        z /= v.z;
        return *this;
    }

    float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return Math::Sqrt(SquaredLength()); }
    float SquaredDistance(const Vector3& v) const { return (*this - v).SquaredLength(); }
    float Distance(const Vector3& v) const { return (*this - v).Length(); }
    float DotProduct(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    // This sums the absolute product of each component pair, so it is never below |DotProduct|.
    // For (1, -1, 0) and (1, 1, 0), the dot is 0 but this gives 2.
    float AbsDotProduct(const Vector3& v) const { return std::fabs(x * v.x) + std::fabs(y * v.y) + std::fabs(z * v.z); }
    Vector3 CrossProduct(const Vector3& v) const
    {
        // The cross product is right-handed: UNIT_X crossed with UNIT_Y gives UNIT_Z. The result
        // is perpendicular to both inputs, zero for parallel inputs, and swapping the operands
        // negates it.
        return Vector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    bool IsNaN() const { return x != x || y != y || z != z; }

    // Leaves a zero vector as it is; returns the length found.
    float Normalise()
    {
        const float length = Length();
        // A NaN length fails this test too, so a NaN vector is left unchanged.
        if (length > 0.0f) {
            const float inv = 1.0f / length;
            x *= inv;
            y *= inv;
            z *= inv;
        }
        return length;
    }
    Vector3 NormalisedCopy() const
    {
        Vector3 copy(*this);
        copy.Normalise();
        return copy;
    }

    Vector3 MiddlePoint(const Vector3& v) const
    {
        return Vector3((x + v.x) * 0.5f, (y + v.y) * 0.5f, (z + v.z) * 0.5f);
    }
    void MakeFloor(const Vector3& v)
    {
        if (v.x < x)
            x = v.x;
        if (v.y < y)
            y = v.y;
        if (v.z < z)
            z = v.z;
    }
    void MakeCeil(const Vector3& v)
    {
        if (v.x > x)
            x = v.x;
        if (v.y > y)
            y = v.y;
        if (v.z > z)
            z = v.z;
    }
    // A unit vector at right angles to this one.
    Vector3 Perpendicular() const
    {
        Vector3 p = CrossProduct(UNIT_X);
        // Crossing with UNIT_X gives near zero only when this vector is parallel to X, so UNIT_Y
        // is tried instead. (2, 0, 0) gives (0, 0, 2), which normalises to (0, 0, 1). (1, 2, 3)
        // already gives (0, 3, -2) on the first cross.
        if (p.SquaredLength() < 1e-12f) {
            p = CrossProduct(UNIT_Y);
        }
        p.Normalise();
        return p;
    }
    // A squared length below 1e-12 means a length below 1e-6. The comparison is done in double.
    bool IsZeroLength() const { return static_cast<double>(SquaredLength()) < 1e-12; }
    // normal should be of unit length. The component of this vector along the normal is subtracted
    // twice.
    Vector3 reflect(const Vector3& normal) const { return *this - normal * (2.0f * DotProduct(normal)); }

    Radian AngleBetween(const Vector3& v) const
    {
        float lenProduct = Length() * v.Length();
        if (lenProduct < 1e-6f) {
            // Clamping keeps the division finite for a zero vector. The dot is then 0, so the
            // result is ACos(0).
            lenProduct = 1e-6f;
        }
        return Math::ACos(DotProduct(v) / lenProduct);
    }

    bool PositionEquals(const Vector3& v, float tolerance = 1e-3f) const
    {
        // The tolerance is absolute and inclusive for each axis: (0, 0, 0) and (0.001, 0, 0)
        // compare equal with the default.
        return std::fabs(v.x - x) <= tolerance && std::fabs(v.y - y) <= tolerance && std::fabs(v.z - z) <= tolerance;
    }
    // The tolerance is relative to the squared sizes of the two points.
    bool PositionCloses(const Vector3& v, float tolerance = 1e-3f) const
    {
        // For (100, 0, 0) and (100.1, 0, 0), the squared distance is 0.01 against a bound of about
        // 20020 * 1e-3 = 20, so they are close. Near the origin, the bound shrinks toward zero.
        return SquaredDistance(v) <= (SquaredLength() + v.SquaredLength()) * tolerance;
    }
    // Both vectors are expected to be of unit length.
    bool DirectionEquals(const Vector3& v, const Radian& tolerance) const
    {
        // The dot of two unit vectors is the cosine of their angle, which ACos turns back into the
        // angle. (1, 0, 0) and (0, 1, 0) give pi/2, which passes only a tolerance of at least
        // pi/2.
        return Math::Abs(Math::ACos(DotProduct(v))) <= tolerance;
    }
    // The signed unit axis of the largest component; ties go to the later axis.
    Vector3 PrimaryAxis() const
    {
        const float ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
        // (-3, 1, 2) gives ax = 3, which beats both 1 and 2, and x is negative, so the result is
        // NEGATIVE_UNIT_X.
        if (ax > ay) {
            if (ax > az) {
                return x > 0.0f ? UNIT_X : NEGATIVE_UNIT_X;
            }
            return z > 0.0f ? UNIT_Z : NEGATIVE_UNIT_Z;
        }
        if (ay > az) {
            return y > 0.0f ? UNIT_Y : NEGATIVE_UNIT_Y;
        }
        // A zero vector ends here, and since z > 0 is false it gives NEGATIVE_UNIT_Z.
        return z > 0.0f ? UNIT_Z : NEGATIVE_UNIT_Z;
    }

    // Defined with the quaternion (Quaternion.h).
    Quaternion GetRotationTo(const Vector3& dest, const Vector3& fallbackAxis = Vector3::ZERO) const;
    Vector3 RandomDeviant(const Radian& angle, const Vector3& up = Vector3::ZERO) const;
};

inline std::ostream& operator<<(std::ostream& out, const Vector3& v)
{
    // This writes, for example, Vector3(1, 2, 3) with the stream's float formatting and returns
    // out for chaining.
    out << "Vector3(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out;
}

} // namespace ns_zarn
