// Vector2: a two-component float vector and its arithmetic.
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>

#include "VeltaneMath.h"

namespace ns_zarn {

// A two-component float vector. The default constructor leaves it unset.
class Vector2 {
public:
    // operator[] reads the components through (&x)[i], so x and y must stay the first members, in
    // this order.
    float x, y;

    static const Vector2 ZERO;
    static const Vector2 UNIT_X;
    static const Vector2 UNIT_Y;
    static const Vector2 NEGATIVE_UNIT_X;
    static const Vector2 NEGATIVE_UNIT_Y;
    static const Vector2 UNIT_SCALE;

    // A plain local Vector2 v; holds indeterminate values until it is assigned. Vector2{} or
    // Vector2() value-initialises both components to zero.
    Vector2() = default;
    constexpr Vector2(float fx, float fy) : x(fx), y(fy) {}
    constexpr explicit Vector2(float scalar) : x(scalar), y(scalar) {}
    explicit Vector2(const float* coords) : x(coords[0]), y(coords[1]) {}
    explicit Vector2(const int* coords) : x(static_cast<float>(coords[0])), y(static_cast<float>(coords[1])) {}

    Vector2& operator=(float scalar)
    {
        x = y = scalar;
        return *this;
    }
    void Swap(Vector2& other)
    {
        std::swap(x, other.x);
        std::swap(y, other.y);
    }

    // The index is not range-tested: callers pass 0 or 1.
    float operator[](unsigned i) const { return (&x)[i]; }
    float& operator[](unsigned i) { return (&x)[i]; }

    // This is an exact float comparison with no tolerance. A NaN component makes the vector
    // unequal even to itself.
    bool operator==(const Vector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vector2& v) const { return x != v.x || y != v.y; }
    // True only when every component compares so.
    bool operator<(const Vector2& v) const { return x < v.x && y < v.y; }
    // Like operator<, this compares each component. For (1, 3) and (2, 2), neither <, > nor ==
    // holds, so these operators give no strict weak ordering for sorting or map keys.
    bool operator>(const Vector2& v) const { return x > v.x && y > v.y; }

    const Vector2& operator+() const { return *this; }
    Vector2 operator-() const { return Vector2(-x, -y); }
    Vector2 operator+(const Vector2& v) const { return Vector2(x + v.x, y + v.y); }
    Vector2 operator-(const Vector2& v) const { return Vector2(x - v.x, y - v.y); }
    Vector2 operator*(float s) const { return Vector2(x * s, y * s); }
    Vector2 operator*(const Vector2& v) const { return Vector2(x * v.x, y * v.y); }
    Vector2 operator/(float s) const
    {
        // One reciprocal and two multiplies replace two divisions. The result can differ from x /
        // s in the last bit. An s of 0 gives infinite components, or NaN where a component is 0.
        const float inv = 1.0f / s;
        return Vector2(x * inv, y * inv);
    }
    Vector2 operator/(const Vector2& v) const { return Vector2(x / v.x, y / v.y); }

    Vector2& operator+=(const Vector2& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    Vector2& operator+=(float s)
    {
        x += s;
        y += s;
        return *this;
    }
    Vector2& operator-=(const Vector2& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    Vector2& operator-=(float s)
    {
        x -= s;
        y -= s;
        return *this;
    }
    Vector2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    Vector2& operator*=(const Vector2& v)
    {
        x *= v.x;
        y *= v.y;
        return *this;
    }
    Vector2& operator/=(float s)
    {
        const float inv = 1.0f / s;
        x *= inv;
        y *= inv;
        return *this;
    }
    Vector2& operator/=(const Vector2& v)
    {
        x /= v.x;
        y /= v.y;
        return *this;
    }

    // This skips the square root, so compare it against squared thresholds: (3, 4) gives 25.
    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return Math::Sqrt(SquaredLength()); }
    float SquaredDistance(const Vector2& v) const { return (*this - v).SquaredLength(); }
    float Distance(const Vector2& v) const { return (*this - v).Length(); }
    float DotProduct(const Vector2& v) const { return x * v.x + y * v.y; }
    // This is the z of the 3D cross product. It is positive when v lies counter-clockwise of this
    // vector (for example, (1, 0) with (0, 1) gives 1) and zero for parallel vectors.
    float CrossProduct(const Vector2& v) const { return x * v.y - y * v.x; }
    bool IsNaN() const { return x != x || y != y; }

    // Leaves a zero vector as it is; returns the length found.
    float Normalise()
    {
        const float length = Length();
        // A NaN length also fails this test, so a NaN vector stays as it is. Any positive length,
        // however tiny, is still divided through.
        if (length > 0.0f) {
            const float inv = 1.0f / length;
            x *= inv;
            y *= inv;
        }
        return length;
    }
    Vector2 NormalisedCopy() const
    {
        Vector2 copy(*this);
        copy.Normalise();
        return copy;
    }

    Vector2 MiddlePoint(const Vector2& v) const { return Vector2((x + v.x) * 0.5f, (y + v.y) * 0.5f); }
    void MakeFloor(const Vector2& v)
    {
        if (v.x < x)
            x = v.x;
        if (v.y < y)
            y = v.y;
    }
    void MakeCeil(const Vector2& v)
    {
        if (v.x > x)
            x = v.x;
        if (v.y > y)
            y = v.y;
    }
    Vector2 Perpendicular() const { return Vector2(-y, x); }
    // A squared length below 1e-12 means a length below 1e-6. The comparison runs in double.
    bool IsZeroLength() const { return static_cast<double>(SquaredLength()) < 1e-12; }
    // normal should be of unit length. With (1, -1) and normal (0, 1), the dot is -1, so the
    // result is (1, -1) + (0, 2) = (1, 1).
    Vector2 Reflect(const Vector2& normal) const { return *this - normal * (2.0f * DotProduct(normal)); }

    Radian AngleBetween(const Vector2& v) const
    {
        float lenProduct = Length() * v.Length();
        // Clamping the product keeps the division finite when either vector is zero. The dot is
        // then 0, so the result is ACos(0).
        if (lenProduct < 1e-6f) {
            lenProduct = 1e-6f;
        }
        return Math::ACos(DotProduct(v) / lenProduct);
    }
    // The angle turning this onto v counter-clockwise, in [0, 2 pi).
    Radian AngleTo(const Vector2& v) const
    {
        const Radian angle = AngleBetween(v);
        // A negative cross product means v lies clockwise. From (1, 0) to (0, -1), AngleBetween
        // gives pi/2 and the cross is -1, so the result is 2 pi - pi/2 = 3 pi/2.
        return CrossProduct(v) < 0.0f ? Radian(Math::TWO_PI) - angle : angle;
    }
    // This vector turned by a random angle in [-angle, angle].
    Vector2 RandomDeviant(Radian angle) const
    {
        const double r = static_cast<double>(Math::RandomSymmetric() * angle.ValueRadians());
        const float c = static_cast<float>(std::cos(r));
        const float s = static_cast<float>(std::sin(r));
        // This is the standard rotation by r, which keeps the length: r = pi/2 maps (1, 0) to (0,
        // 1).
        return Vector2(x * c - y * s, y * c + x * s);
    }
};

inline std::ostream& operator<<(std::ostream& out, const Vector2& v)
{
    out << "Vector2(" << v.x << ", " << v.y << ")";
    return out;
}

} // namespace ns_zarn
