// The engine's scalar math: angles in radians and degrees, constants, and the Math helpers.
#pragma once

#include <cmath>
#include <cstdint>
#include <ostream>
#include <utility>

#include "RandomNumberGenerator.h"

namespace ns_zarn {

class Degree;
class Vector2;
class Vector3;
class Vector4;
class Quaternion;
class Matrix4;
class Plane;
class Ray;
class Sphere;
class AxisAlignedBox;

// An angle in radians. Arithmetic with a Degree converts the degrees first.
class Radian {
public:
    // The constructor is explicit, so a bare float never becomes a Radian silently and a caller
    // must name the unit; the default angle is 0.
    explicit Radian(float radians = 0.0f) : mRadian(radians) {}
    // This conversion is not explicit, so any parameter that takes a Radian also accepts a Degree.
    // It is defined further down, once Degree is complete, and multiplies by DEGREE_TO_RADIAN.
    Radian(const Degree& degrees);
    // Assigning a plain float stores it as radians unchanged, so `r = 1.0f` compiles even though
    // `Radian r = 1.0f` does not.
    Radian& operator=(const float& radians)
    {
        mRadian = radians;
        return *this;
    }
    Radian& operator=(const Degree& degrees);

    float ValueRadians() const { return mRadian; }
    // Converts on every call rather than caching, so a Degree to Radian to Degree round trip can
    // differ in the last float bits.
    float ValueDegrees() const;

    const Radian& operator+() const { return *this; }
    Radian operator-() const { return Radian(-mRadian); }
    Radian operator+(const Radian& r) const { return Radian(mRadian + r.mRadian); }
    Radian operator+(const Degree& d) const;
    Radian& operator+=(const Radian& r)
    {
        mRadian += r.mRadian;
        return *this;
    }
    Radian& operator+=(const Degree& d);
    Radian operator-(const Radian& r) const { return Radian(mRadian - r.mRadian); }
    Radian operator-(const Degree& d) const;
    Radian& operator-=(const Radian& r)
    {
        mRadian -= r.mRadian;
        return *this;
    }
    Radian& operator-=(const Degree& d);
    Radian operator*(float f) const { return Radian(mRadian * f); }
    // Multiplies the raw values and keeps the Radian type, so the unit of the product is not
    // tracked.
    Radian operator*(const Radian& r) const { return Radian(mRadian * r.mRadian); }
    Radian& operator*=(float f)
    {
        mRadian *= f;
        return *this;
    }
    Radian operator/(float f) const { return Radian(mRadian / f); }
    Radian& operator/=(float f)
    {
        mRadian /= f;
        return *this;
    }

    // Comparisons use the raw floats: equality is exact, and any comparison with NaN is false. Use
    // Math::RealEqual when a tolerance is wanted.
    bool operator<(const Radian& r) const { return mRadian < r.mRadian; }
    bool operator<=(const Radian& r) const { return mRadian <= r.mRadian; }
    bool operator==(const Radian& r) const { return mRadian == r.mRadian; }
    bool operator!=(const Radian& r) const { return mRadian != r.mRadian; }
    bool operator>=(const Radian& r) const { return mRadian >= r.mRadian; }
    bool operator>(const Radian& r) const { return mRadian > r.mRadian; }

private:
    float mRadian;
};

// An angle in degrees; mirrors Radian.
class Degree {
public:
    // Explicit for the same reason as Radian's float constructor: a number carries no unit.
    explicit Degree(float degrees = 0.0f) : mDegree(degrees) {}
    // Implicit, like the Radian conversion, so either angle type can be passed where the other is
    // expected.
    Degree(const Radian& radians);
    Degree& operator=(const float& degrees)
    {
        mDegree = degrees;
        return *this;
    }
    Degree& operator=(const Radian& radians);

    float ValueDegrees() const { return mDegree; }
    float ValueRadians() const;

    const Degree& operator+() const { return *this; }
    Degree operator-() const { return Degree(-mDegree); }
    Degree operator+(const Degree& d) const { return Degree(mDegree + d.mDegree); }
    Degree operator+(const Radian& r) const;
    Degree& operator+=(const Degree& d)
    {
        mDegree += d.mDegree;
        return *this;
    }
    Degree& operator+=(const Radian& r);
    Degree operator-(const Degree& d) const { return Degree(mDegree - d.mDegree); }
    Degree operator-(const Radian& r) const;
    Degree& operator-=(const Degree& d)
    {
        mDegree -= d.mDegree;
        return *this;
    }
    Degree& operator-=(const Radian& r);
    Degree operator*(float f) const { return Degree(mDegree * f); }
    // Like Radian's product, this multiplies raw degree values with no unit tracking.
    Degree operator*(const Degree& d) const { return Degree(mDegree * d.mDegree); }
    Degree& operator*=(float f)
    {
        mDegree *= f;
        return *this;
    }
    Degree operator/(float f) const { return Degree(mDegree / f); }
    Degree& operator/=(float f)
    {
        mDegree /= f;
        return *this;
    }

    bool operator<(const Degree& d) const { return mDegree < d.mDegree; }
    bool operator<=(const Degree& d) const { return mDegree <= d.mDegree; }
    bool operator==(const Degree& d) const { return mDegree == d.mDegree; }
    bool operator!=(const Degree& d) const { return mDegree != d.mDegree; }
    bool operator>=(const Degree& d) const { return mDegree >= d.mDegree; }
    bool operator>(const Degree& d) const { return mDegree > d.mDegree; }

private:
    float mDegree;
};

std::ostream& operator<<(std::ostream& out, const Radian& r);
std::ostream& operator<<(std::ostream& out, const Degree& d);

// Static scalar math, shared constants, optional trigonometric lookup tables and
// a random facade over a replaceable generator. Single-precision values go
// through the C runtime in double precision and are narrowed back.
class Math {
public:
    // The float literal is the nearest float to pi. The constants below are folded from it at
    // compile time, so they carry float rounding rather than exact values.
    static constexpr float PI = 3.14159274f;
    static constexpr float TWO_PI = 2.0f * PI;
    static constexpr float HALF_PI = PI / 2.0f;
    static constexpr float DEGREE_TO_RADIAN = PI / 180.0f;
    static constexpr float RADIAN_TO_DEGREE = 180.0f / PI;
    static const float POSITIVE_INFINITY;
    static const float NEGATIVE_INFINITY;
    static const float LOG2;

    // Lowest set bit of an isolated bit times 0x0FB5CA62, top five bits -> position.
    static const uint8_t BIT_POSITION_MAP[32];

    // Builds the sine and tangent tables used when a caller asks for tables.
    // One Math object is meant to exist at a time.
    explicit Math(unsigned trigTableSize = 4096);
    ~Math();
    Math(const Math&) = delete;
    Math& operator=(const Math&) = delete;

    // Abs(int) forwards here so that Abs resolves by argument type: Abs(-5) picks this integer
    // path and Abs(-5.0f) picks fabs.
    static int IAbs(int value) { return value >= 0 ? value : -value; }
    static int Abs(int value) { return IAbs(value); }
    static int64_t IAbs(int64_t value) { return value >= 0 ? value : -value; }
    // Returns -1, 0 or 1; for example ISign(-7) gives -1.
    static int ISign(int value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }
    static int ISign(int64_t value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }
    // The ceiling is taken in double, so the cast to int only drops a zero fraction: ICeil(2.1f)
    // gives 3 and ICeil(-2.1f) gives -2. Likewise IFloor(-2.1f) gives -3.
    static int ICeil(float value) { return static_cast<int>(std::ceil(static_cast<double>(value))); }
    static int IFloor(float value) { return static_cast<int>(std::floor(static_cast<double>(value))); }

    static float Abs(float value) { return std::fabs(value); }
    static Radian Abs(const Radian& value) { return Radian(std::fabs(value.ValueRadians())); }
    static Degree Abs(const Degree& value) { return Degree(std::fabs(value.ValueDegrees())); }
    // Both comparisons are false for 0, -0 and NaN, so all three give 0.
    static float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }
    static Radian Sign(const Radian& value) { return Radian(Sign(value.ValueRadians())); }
    static Degree Sign(const Degree& value) { return Degree(Sign(value.ValueDegrees())); }

    static float Sqr(float value) { return value * value; }
    static float Sqrt(float value) { return static_cast<float>(std::sqrt(static_cast<double>(value))); }
    static Radian Sqrt(const Radian& value) { return Radian(Sqrt(value.ValueRadians())); }
    static Degree Sqrt(const Degree& value) { return Degree(Sqrt(value.ValueDegrees())); }
    // No guard for zero: InvSqrt(0) divides 1 by 0 and gives +infinity.
    static float InvSqrt(float value) { return 1.0f / Sqrt(value); }

    static float Ceil(float value) { return static_cast<float>(std::ceil(static_cast<double>(value))); }
    static float Floor(float value) { return static_cast<float>(std::floor(static_cast<double>(value))); }
    static float Exp(float value) { return static_cast<float>(std::exp(static_cast<double>(value))); }
    static float Log(float value) { return static_cast<float>(std::log(static_cast<double>(value))); }
    // Change of base through the natural logarithm. LogN(2, 8) gives ln 8 / ln 2, which is 3 up to
    // rounding; a base of 1 divides by ln 1 = 0.
    static float Log2(float value) { return Log(value) / LOG2; }
    static float LogN(float base, float value) { return Log(value) / Log(base); }
    static float Pow(float base, float exponent)
    {
        return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
    }

    // ATan returns an angle in (-PI/2, PI/2). ATan2 uses the signs of both arguments to pick the
    // quadrant, so ATan2(1, -1) gives about 2.356 (3PI/4).
    static Radian ATan(float value) { return Radian(static_cast<float>(std::atan(static_cast<double>(value)))); }
    static Radian ATan2(float y, float x)
    {
        return Radian(static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))));
    }
    // Clamped: arguments outside (-1, 1), NaN included, give the end angles.
    static Radian ACos(float value);
    static Radian ASin(float value);

    // The Radian overloads pass the raw value on. A Degree has no conversion to float, so
    // Sin(Degree(90)) resolves here through the implicit Degree to Radian conversion.
    static float Sin(const Radian& angle, bool useTables = false) { return Sin(angle.ValueRadians(), useTables); }
    static float Sin(float radians, bool useTables = false);
    static float Cos(const Radian& angle, bool useTables = false) { return Cos(angle.ValueRadians(), useTables); }
    static float Cos(float radians, bool useTables = false);
    static float Tan(const Radian& angle, bool useTables = false) { return Tan(angle.ValueRadians(), useTables); }
    static float Tan(float radians, bool useTables = false);

    // NaN is the only float value that compares unequal to itself.
    static bool IsNaN(float value) { return value != value; }
    // Remainder of x / y with the sign of x; NaN for a zero or NaN divisor and for |x| >= 1e18.
    static float Fmod(float x, float y);

    // Clamps to [0, 1]. A NaN passes through unchanged, because both comparisons are false for it.
    static float Saturate(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    static double Saturate(double value) { return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value); }
    // DegreesToRadians(90) gives about 1.5708, and RadiansToDegrees(PI) gives about 180.
    static float DegreesToRadians(const float& degrees) { return degrees * DEGREE_TO_RADIAN; }
    static float RadiansToDegrees(const float& radians) { return radians * RADIAN_TO_DEGREE; }

    // A NaN argument makes the result depend on argument order: Min(NaN, 1) returns 1, but Min(1,
    // NaN) returns NaN, because only the second argument is returned when the comparison fails.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static uint32_t Min(uint32_t a, uint32_t b) { return a < b ? a : b; }
    static uint32_t Max(uint32_t a, uint32_t b) { return a > b ? a : b; }
    // Signed comparison; the chosen value comes back as its 32-bit pattern.
    static uint32_t Min(int a, int b) { return static_cast<uint32_t>(a < b ? a : b); }
    // Max(-1, -5) picks -1 but returns it as 4294967295, so a caller that wants a signed value
    // must cast the result back.
    static uint32_t Max(int a, int b) { return static_cast<uint32_t>(a > b ? a : b); }

    // The tolerance is absolute, and the default is float epsilon. Near 1000 adjacent floats
    // already differ by about 6e-5, so for large magnitudes this acts as exact equality unless the
    // caller passes a wider tolerance.
    static bool RealEqual(float a, float b, float tolerance = 1.1920929e-7f) { return std::fabs(b - a) <= tolerance; }

    // Position (0..31) of the lowest set bit; -1 for 0.
    static signed char GetFirstBitPosition(uint32_t value)
    {
        // Zero has no set bit to locate, yet the multiply below would still produce a table index,
        // so zero is answered first.
        if (value == 0) {
            return -1;
        }
        // Unsigned negation wraps instead of overflowing, and ANDing a value with its negation
        // keeps only the lowest set bit: 12 (binary 1100) gives 4 (binary 100).
        const uint32_t lowest = value & (0u - value);
        // Since lowest is a single power of two, the multiply wraps modulo 2^32. Shifting right by
        // 27 keeps the top five bits, an index from 0 to 31 into the map.
        return static_cast<signed char>(BIT_POSITION_MAP[(lowest * 0x0FB5CA62u) >> 27]);
    }

    // Random facade: uses the provider when one is set, otherwise the C runtime
    // (uniform draws) or the failure values (all bits set, +infinity).
    static float RandomUniform();
    static float RandomRange(const float& low, const float& high);
    static float RandomSymmetric();
    static uint32_t RandomPoisson(const double& lambda);
    static float RandomExponential();
    static float RandomNormal();
    // The provider stays owned by the caller, who keeps it alive while it is set.
    static void SetRandomNumberProvider(IRandomNumberAdvancedGenerator* provider);

    // Geometry (Intersections.cpp). Ray tests give (hit, t) with the hit point
    // origin + direction x t; t is 0 when nothing is hit.
    static std::pair<bool, float> Intersects(const Ray& ray, const Plane& plane);
    static std::pair<bool, float> Intersects(const Ray& ray, const Sphere& sphere, bool discardInside = true);
    // The nearest face hit.
    static std::pair<bool, float> Intersects(const Ray& ray, const AxisAlignedBox& box, bool insideHits = true);
    // Entry and exit distances (slab method); either pointer may be null.
    static bool Intersects(const Ray& ray, const AxisAlignedBox& box, float* d1, float* d2);
    static std::pair<bool, float> Intersects(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c,
                                             const Vector3& normal, bool positiveSide = true, bool negativeSide = true);
    static std::pair<bool, float> Intersects(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c,
                                             bool positiveSide = true, bool negativeSide = true);
    static bool Intersects(const Sphere& sphere, const AxisAlignedBox& box);
    static bool Intersects(const Sphere& sphere, const Plane& plane);
    static bool Intersects(const Plane& plane, const AxisAlignedBox& box);
    // True only for a distance of exactly 0.
    static bool Intersects(const Plane& plane, const Vector3& point);
    static bool Intersects(const Sphere& sphere, const Vector3& point);
    static bool Intersects(const AxisAlignedBox& box, const Vector3& point);
    static bool Intersects(const AxisAlignedBox& a, const AxisAlignedBox& b);
    static bool Intersects(const Sphere& a, const Sphere& b);

    // Points on an edge, and near-degenerate triangles, count as inside.
    static bool PointInTriangle2D(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c);
    static bool PointInTriangle3D(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c,
                                  const Vector3& normal);
    static Vector3 CalculateBasicFaceNormal(const Vector3& p, const Vector3& q, const Vector3& r);
    static Vector3 CalculateBasicFaceNormalWithoutNormalize(const Vector3& p, const Vector3& q, const Vector3& r);
    // The plane equation (n, -n . p) of the triangle.
    static Vector4 CalculateFaceNormal(const Vector3& p, const Vector3& q, const Vector3& r);
    static Vector4 CalculateFaceNormalWithoutNormalize(const Vector3& p, const Vector3& q, const Vector3& r);
    // For a plane with a unit normal.
    static Matrix4 BuildReflectionMatrix(const Plane& plane);
    static Matrix4 MakeViewMatrix(const Vector3& position, const Quaternion& orientation,
                                  const Matrix4* reflectMatrix = nullptr);
    // 0 for a zero scale.
    static float GaussianDistribution(float x, float offset = 0.0f, float scale = 1.0f);
    static float BoundingRadiusFromAABB(const AxisAlignedBox& box);

protected:
    // The table size, the scale factor, the tables and the provider are all static, so every
    // caller shares them. BuildTrigTables is an instance method, but it fills these statics.
    static unsigned TRIG_TABLE_SIZE;
    static float TRIG_TABLE_FACTOR;
    static float* SIN_TABLE;
    static float* TAN_TABLE;
    // Not owned. SetRandomNumberProvider stores the caller's pointer here, and the random facade
    // falls back to the C runtime or the failure values while it is null.
    static IRandomNumberAdvancedGenerator* RANDOM_PROVIDER;

    void BuildTrigTables();
    // Static readers of the shared tables, chosen when the trigonometric functions are called with
    // useTables set.
    static float SinTable(float radians);
    static float TanTable(float radians);
};

// These bodies are defined after Math because they need Math's conversion constants and a complete
// Degree class. Degree(90) gives about 1.5708 radians.
inline Radian::Radian(const Degree& degrees) : mRadian(degrees.ValueDegrees() * Math::DEGREE_TO_RADIAN) {}
inline Radian& Radian::operator=(const Degree& degrees)
{
    mRadian = degrees.ValueDegrees() * Math::DEGREE_TO_RADIAN;
    return *this;
}
// Radian(Math::PI).ValueDegrees() gives about 180, within float rounding.
inline float Radian::ValueDegrees() const
{
    return mRadian * Math::RADIAN_TO_DEGREE;
}
// Mixed arithmetic converts the Degree first and then reuses the Radian-only operator: Radian(1) +
// Degree(180) gives about 4.14159.
inline Radian Radian::operator+(const Degree& d) const
{
    return *this + Radian(d);
}
inline Radian& Radian::operator+=(const Degree& d)
{
    return *this += Radian(d);
}
inline Radian Radian::operator-(const Degree& d) const
{
    return *this - Radian(d);
}
inline Radian& Radian::operator-=(const Degree& d)
{
    return *this -= Radian(d);
}

// The mirror of Radian's conversion: Radian(Math::HALF_PI) gives about 90 degrees.
inline Degree::Degree(const Radian& radians) : mDegree(radians.ValueRadians() * Math::RADIAN_TO_DEGREE) {}
inline Degree& Degree::operator=(const Radian& radians)
{
    mDegree = radians.ValueRadians() * Math::RADIAN_TO_DEGREE;
    return *this;
}
inline float Degree::ValueRadians() const
{
    return mDegree * Math::DEGREE_TO_RADIAN;
}
// The Radian is converted to degrees before adding, so Degree(90) + Radian(Math::PI) gives about
// 270.
inline Degree Degree::operator+(const Radian& r) const
{
    return *this + Degree(r);
}
inline Degree& Degree::operator+=(const Radian& r)
{
    return *this += Degree(r);
}
inline Degree Degree::operator-(const Radian& r) const
{
    return *this - Degree(r);
}
inline Degree& Degree::operator-=(const Radian& r)
{
    return *this -= Degree(r);
}

} // namespace ns_zarn
