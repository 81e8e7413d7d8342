// Quaternion: an orientation, its conversions to and from matrices and axes, and interpolation.
#pragma once

#include <ostream>

#include "Matrix3.h"
#include "Vector3.h"
#include "VeltaneMath.h"

namespace ns_zarn {

// An orientation as a quaternion (w, x, y, z), scalar part first. Its rotation
// matrix has the images of the unit axes as columns (XAxis, YAxis, ZAxis).
class alignas(16) Quaternion {
public:
    float w, x, y, z;

    static const Quaternion ZERO;
    static const Quaternion IDENTITY;
    static constexpr float EPSILON = 1e-3f;

    constexpr Quaternion() : w(1.0f), x(0.0f), y(0.0f), z(0.0f) {}
    constexpr Quaternion(float fw, float fx, float fy, float fz) : w(fw), x(fx), y(fy), z(fz) {}
    explicit Quaternion(const float* values) : w(values[0]), x(values[1]), y(values[2]), z(values[3]) {}
    explicit Quaternion(const Matrix3& rotation) { FromRotationMatrix(rotation); }
    Quaternion(const Radian& angle, const Vector3& axis) { FromAngleAxis(angle, axis); }
    Quaternion(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) { FromAxes(xAxis, yAxis, zAxis); }
    explicit Quaternion(const Vector3* axes) { FromAxes(axes); }

    void Swap(Quaternion& other);
    // 0 is w, 1 x, 2 y, 3 z; not range-tested.
    float operator[](unsigned i) const { return (&w)[i]; }
    float& operator[](unsigned i) { return (&w)[i]; }

    void FromRotationMatrix(const Matrix3& rotation);
    void ToRotationMatrix(Matrix3& rotation) const;
    // The axis must be of unit length.
    void FromAngleAxis(const Radian& angle, const Vector3& axis);
    void ToAngleAxis(Radian& angle, Vector3& axis) const;
    void ToAngleAxis(Degree& angle, Vector3& axis) const;
    void FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);
    void FromAxes(const Vector3* axes);
    void ToAxes(Vector3* axes) const;
    void ToAxes(Vector3& xAxis, Vector3& yAxis, Vector3& zAxis) const;
    Vector3 XAxis() const;
    Vector3 YAxis() const;
    Vector3 ZAxis() const;

    Quaternion operator+(const Quaternion& q) const { return Quaternion(w + q.w, x + q.x, y + q.y, z + q.z); }
    Quaternion operator-(const Quaternion& q) const { return Quaternion(w - q.w, x - q.x, y - q.y, z - q.z); }
    Quaternion operator-() const { return Quaternion(-w, -x, -y, -z); }
    Quaternion operator*(const Quaternion& q) const;
    Quaternion operator*(float s) const { return Quaternion(w * s, x * s, y * s, z * s); }
    // Rotates v; the quaternion is not normalised first.
    Vector3 operator*(const Vector3& v) const;
    bool operator==(const Quaternion& q) const { return w == q.w && x == q.x && y == q.y && z == q.z; }
    bool operator!=(const Quaternion& q) const { return !(*this == q); }

    float DotProduct(const Quaternion& q) const { return w * q.w + x * q.x + y * q.y + z * q.z; }
    float Norm() const { return w * w + x * x + y * y + z * z; }
    // Returns the norm found before scaling; a zero quaternion stays zero.
    float Normalise();
    // ZERO for a zero quaternion.
    Quaternion Inverse() const;
    Quaternion UnitInverse() const { return Quaternion(w, -x, -y, -z); }
    Quaternion Exp() const;
    Quaternion Log() const;
    // True also for the negation of an equal quaternion.
    bool equals(const Quaternion& q, const Radian& tolerance) const;

    Radian GetRoll(bool reprojectAxis = true) const;
    Radian GetPitch(bool reprojectAxis = true) const;
    Radian GetYaw(bool reprojectAxis = true) const;
    bool ToEulerAnglesXYZ(Radian& xAngle, Radian& yAngle, Radian& zAngle) const;
    void FromEulerAnglesXYZ(const Radian& xAngle, const Radian& yAngle, const Radian& zAngle);
    bool IsNaN() const { return w != w || x != x || y != y || z != z; }

    static Quaternion Slerp(float t, const Quaternion& p, const Quaternion& q, bool shortestPath = false);
    static Quaternion SlerpExtraSpins(float t, const Quaternion& p, const Quaternion& q, int spins);
    static Quaternion nlerp(float t, const Quaternion& p, const Quaternion& q, bool shortestPath = false);
    static Quaternion Squad(float t, const Quaternion& p, const Quaternion& a, const Quaternion& b, const Quaternion& q,
                            bool shortestPath = false);
    // Inner control points of Squad around q1, for unit quaternions.
    static void Intermediate(const Quaternion& q0, const Quaternion& q1, const Quaternion& q2, Quaternion& a,
                             Quaternion& b);
};

Quaternion operator*(float s, const Quaternion& q);
std::ostream& operator<<(std::ostream& out, const Quaternion& q);

} // namespace ns_zarn
