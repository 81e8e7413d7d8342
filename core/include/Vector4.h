// Vector4: a four-component float vector and its arithmetic.
#pragma once

#include <algorithm>
#include <ostream>

#include "Vector3.h"
#include "VeltaneMath.h"

namespace ns_zarn {

// A four-component float vector. The default constructor leaves it unset.
class Vector4 {
public:
    // operator[] reads the components through (&x)[i], so x, y, z and w must stay the first
    // members, in this order.
    float x, y, z, w;

    static const Vector4 ZERO;
    static const Vector4 UNIT_X;
    static const Vector4 UNIT_Y;
    static const Vector4 UNIT_Z;
    static const Vector4 UNIT_W;
    static const Vector4 NEGATIVE_UNIT_X;
    static const Vector4 NEGATIVE_UNIT_Y;
    static const Vector4 NEGATIVE_UNIT_Z;
    static const Vector4 NEGATIVE_UNIT_W;
    static const Vector4 UNIT_SCALE;

    // A plain local Vector4 v; is indeterminate until assigned. Vector4{} value-initialises all
    // four components to zero.
    Vector4() = default;
    constexpr Vector4(float fx, float fy, float fz, float fw) : x(fx), y(fy), z(fz), w(fw) {}
    constexpr explicit Vector4(float scalar) : x(scalar), y(scalar), z(scalar), w(scalar) {}
    // This reads exactly four floats, so coords must reach at least coords[3].
    explicit Vector4(const float* coords) : x(coords[0]), y(coords[1]), z(coords[2]), w(coords[3]) {}
    explicit Vector4(const int* coords)
        : x(static_cast<float>(coords[0])), y(static_cast<float>(coords[1])), z(static_cast<float>(coords[2])),
          w(static_cast<float>(coords[3]))
    {
    }
    // A point: w = 1.
    explicit Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(1.0f) {}

    Vector4& operator=(float scalar)
    {
        x = y = z = w = scalar;
        return *this;
    }
    // Like the Vector3 constructor, this sets w to 1, so the result is a point. A direction needs
    // w set to 0 afterwards.
    Vector4& operator=(const Vector3& v)
    {
        x = v.x;
        y = v.y;
        z = v.z;
        w = 1.0f;
        return *this;
    }
    void Swap(Vector4& other)
    {
        std::swap(x, other.x);
        std::swap(y, other.y);
        std::swap(z, other.z);
        std::swap(w, other.w);
    }

    // The index is not range-tested: callers pass 0 to 3.
    float operator[](unsigned i) const { return (&x)[i]; }
    float& operator[](unsigned i) { return (&x)[i]; }

    bool operator==(const Vector4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
    // This is defined as the negation of ==, so any NaN component makes != true, even against the
    // vector itself.
    bool operator!=(const Vector4& v) const { return !(*this == v); }

    const Vector4& operator+() const { return *this; }
    Vector4 operator-() const { return Vector4(-x, -y, -z, -w); }
    Vector4 operator+(const Vector4& v) const { return Vector4(x + v.x, y + v.y, z + v.z, w + v.w); }
    Vector4 operator-(const Vector4& v) const { return Vector4(x - v.x, y - v.y, z - v.z, w - v.w); }
    Vector4 operator*(float s) const { return Vector4(x * s, y * s, z * s, w * s); }
    Vector4 operator*(const Vector4& v) const { return Vector4(x * v.x, y * v.y, z * v.z, w * v.w); }
    Vector4 operator/(float s) const
    {
        // The reciprocal is multiplied in through operator*(float). An s of 0 gives infinite
        // components, or NaN where a component is 0.
        const float inv = 1.0f / s;
        return *this * inv;
    }
    Vector4 operator/(const Vector4& v) const { return Vector4(x / v.x, y / v.y, z / v.z, w / v.w); }

    // The vector operators build a temporary with the binary operator and assign it back. /= by a
    // float therefore also multiplies by a reciprocal.
    Vector4& operator+=(const Vector4& v) { return *this = *this + v; }
    Vector4& operator+=(float s)
    {
        x += s;
        y += s;
        z += s;
        w += s;
        return *this;
    }
    Vector4& operator-=(const Vector4& v) { return *this = *this - v; }
    Vector4& operator-=(float s)
    {
        x -= s;
        y -= s;
        z -= s;
        w -= s;
        return *this;
    }
    Vector4& operator*=(float s) { return *this = *this * s; }
    Vector4& operator*=(const Vector4& v) { return *this = *this * v; }
    Vector4& operator/=(float s) { return *this = *this / s; }
    Vector4& operator/=(const Vector4& v) { return *this = *this / v; }

    // w is included in the sum: the point (1, 2, 2, 1) gives 10, not the 9 of its xyz part.
    float SquaredLength() const { return x * x + y * y + z * z + w * w; }
    float Length() const { return Math::Sqrt(SquaredLength()); }
    float SquaredDistance(const Vector4& v) const { return (*this - v).SquaredLength(); }
    float Distance(const Vector4& v) const { return (*this - v).Length(); }
    // All four products count: (1, 2, 3, 1) with (0, 0, 1, -2) gives 3 - 2 = 1.
    float DotProduct(const Vector4& v) const { return x * v.x + y * v.y + z * v.z + w * v.w; }
    bool IsNaN() const { return x != x || y != y || z != z || w != w; }
};

inline std::ostream& operator<<(std::ostream& out, const Vector4& v)
{
    // This writes, for example, Vector4(1, 2, 3, 1) with the stream's float formatting and returns
    // out for chaining.
    out << "Vector4(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
    return out;
}

} // namespace ns_zarn
