// Quaternion: products, conversions and interpolation.
#include "Quaternion.h"

#include <algorithm>
#include <cmath>

namespace ns_zarn {

const Quaternion Quaternion::ZERO(0.0f, 0.0f, 0.0f, 0.0f);
// Components are given in w, x, y, z order, so IDENTITY has w = 1.
const Quaternion Quaternion::IDENTITY(1.0f, 0.0f, 0.0f, 0.0f);

void Quaternion::Swap(Quaternion& other)
{
    std::swap(w, other.w);
    std::swap(x, other.x);
    std::swap(y, other.y);
    std::swap(z, other.z);
}

void Quaternion::FromRotationMatrix(const Matrix3& m)
{
    const float trace = m[0][0] + m[1][1] + m[2][2];
    // With a positive trace the root exceeds 1, so the divisor 0.5/r stays well conditioned.
    if (trace > 0.0f) {
        float r = Math::Sqrt(trace + 1.0f);
        w = 0.5f * r;
        r = 0.5f / r;
        x = (m[2][1] - m[1][2]) * r;
        y = (m[0][2] - m[2][0]) * r;
        z = (m[1][0] - m[0][1]) * r;
        return;
    }
    static const unsigned next[3] = {1, 2, 0};
    // Divides by the largest quaternion component by picking the largest diagonal entry. next
    // cycles the axes: i = 1 gives j = 2 and k = 0.
    unsigned i = m[1][1] > m[0][0] ? 1 : 0;
    if (m[2][2] > m[i][i]) {
        i = 2;
    }
    const unsigned j = next[i];
    const unsigned k = next[j];
    // With i the largest diagonal entry and a trace <= 0 the root is positive.
    float r = Math::Sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
    float* vector[3] = {&x, &y, &z};
    *vector[i] = 0.5f * r;
    r = 0.5f / r;
    w = (m[k][j] - m[j][k]) * r;
    *vector[j] = (m[j][i] + m[i][j]) * r;
    *vector[k] = (m[k][i] + m[i][k]) * r;
}

// Expects a unit quaternion; for other lengths the doubled products do not form a pure rotation.
void Quaternion::ToRotationMatrix(Matrix3& m) const
{
    const float tx = 2.0f * x, ty = 2.0f * y, tz = 2.0f * z;
    const float twx = tx * w, twy = ty * w, twz = tz * w;
    const float txx = tx * x, txy = ty * x, txz = tz * x;
    const float tyy = ty * y, tyz = tz * y, tzz = tz * z;
    m[0][0] = 1.0f - (tyy + tzz);
    m[0][1] = txy - twz;
    m[0][2] = txz + twy;
    m[1][0] = txy + twz;
    m[1][1] = 1.0f - (txx + tzz);
    m[1][2] = tyz - twx;
    m[2][0] = txz - twy;
    m[2][1] = tyz + twx;
    m[2][2] = 1.0f - (txx + tyy);
}

void Quaternion::FromAngleAxis(const Radian& angle, const Vector3& axis)
{
    // The half angle is computed in double precision. Example: angle π about (0,0,1) gives w =
    // cos(π/2) ≈ 0 and z = 1. The axis must be unit for a unit result.
    const double half = 0.5 * static_cast<double>(angle.ValueRadians());
    const float s = static_cast<float>(std::sin(half));
    w = static_cast<float>(std::cos(half));
    x = s * axis.x;
    y = s * axis.y;
    z = s * axis.z;
}

void Quaternion::ToAngleAxis(Radian& angle, Vector3& axis) const
{
    const float lengthSquared = x * x + y * y + z * z;
    // Assumes unit length, giving an angle in 0..2π. A zero vector part is the identity, reported
    // as angle 0 about the X axis.
    if (lengthSquared > 0.0f) {
        angle = Math::ACos(w) * 2.0f;
        const float inv = 1.0f / Math::Sqrt(lengthSquared);
        axis = Vector3(x * inv, y * inv, z * inv);
    } else {
        angle = Radian(0.0f);
        axis = Vector3::UNIT_X;
    }
}

void Quaternion::ToAngleAxis(Degree& angle, Vector3& axis) const
{
    Radian radians;
    ToAngleAxis(radians, axis);
    angle = radians.ValueRadians() * Math::RADIAN_TO_DEGREE;
}

void Quaternion::FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis)
{
    Matrix3 rotation;
    rotation.FromAxes(xAxis, yAxis, zAxis);
    FromRotationMatrix(rotation);
}

void Quaternion::FromAxes(const Vector3* axes)
{
    FromAxes(axes[0], axes[1], axes[2]);
}

void Quaternion::ToAxes(Vector3* axes) const
{
    ToAxes(axes[0], axes[1], axes[2]);
}

void Quaternion::ToAxes(Vector3& xAxis, Vector3& yAxis, Vector3& zAxis) const
{
    Matrix3 rotation;
    ToRotationMatrix(rotation);
    xAxis = rotation.GetColumn(0);
    yAxis = rotation.GetColumn(1);
    zAxis = rotation.GetColumn(2);
}

// Column 0 of ToRotationMatrix computed directly without building the whole matrix; YAxis and
// ZAxis give columns 1 and 2.
Vector3 Quaternion::XAxis() const
{
    const float ty = 2.0f * y, tz = 2.0f * z;
    return Vector3(1.0f - (ty * y + tz * z), ty * x + tz * w, tz * x - ty * w);
}

Vector3 Quaternion::YAxis() const
{
    const float tx = 2.0f * x, ty = 2.0f * y, tz = 2.0f * z;
    return Vector3(ty * x - tz * w, 1.0f - (tx * x + tz * z), tz * y + tx * w);
}

Vector3 Quaternion::ZAxis() const
{
    const float tx = 2.0f * x, ty = 2.0f * y, tz = 2.0f * z;
    return Vector3(tz * x + ty * w, tz * y - tx * w, 1.0f - (tx * x + ty * y));
}

// Hamilton product, which is not commutative: when rotating vectors, (p * q) * v applies q first.
Quaternion Quaternion::operator*(const Quaternion& q) const
{
    return Quaternion(w * q.w - x * q.x - y * q.y - z * q.z, w * q.x + x * q.w + y * q.z - z * q.y,
                      w * q.y + y * q.w + z * q.x - x * q.z, w * q.z + z * q.w + x * q.y - y * q.x);
}

Quaternion operator*(float s, const Quaternion& q)
{
    return q * s;
}

// Rotates v by a unit quaternion as v + 2w(u×v) + 2u×(u×v), using two cross products instead of a
// full q·v·q⁻¹.
Vector3 Quaternion::operator*(const Vector3& v) const
{
    const Vector3 u(x, y, z);
    const Vector3 uv = u.CrossProduct(v);
    const Vector3 uuv = u.CrossProduct(uv);
    return v + uv * (2.0f * w) + uuv * 2.0f;
}

float Quaternion::Normalise()
{
    const float norm = Norm();
    // A zero quaternion stays zero; the returned value is Norm from before scaling.
    if (norm > 0.0f) {
        *this = *this * (1.0f / Math::Sqrt(norm));
    }
    return norm;
}

Quaternion Quaternion::Inverse() const
{
    const float norm = Norm();
    // Conjugate divided by Norm, so non-unit quaternions invert too. A zero quaternion has no
    // inverse and yields ZERO.
    if (norm > 0.0f) {
        const float inv = 1.0f / norm;
        return Quaternion(w * inv, -x * inv, -y * inv, -z * inv);
    }
    return ZERO;
}

// Reads only x, y and z: the input is taken as (0, θ·axis) and the result is cos θ + sin θ·axis.
// For tiny θ, sin θ/θ ≈ 1, so the vector part is copied.
Quaternion Quaternion::Exp() const
{
    const float angle = Math::Sqrt(x * x + y * y + z * z);
    const float s = Math::Sin(angle);
    Quaternion result;
    result.w = Math::Cos(angle);
    if (std::fabs(s) >= EPSILON) {
        const float coefficient = s / angle;
        result.x = coefficient * x;
        result.y = coefficient * y;
        result.z = coefficient * z;
    } else {
        result.x = x;
        result.y = y;
        result.z = z;
    }
    return result;
}

// Inverse of Exp for unit quaternions: with w = cos θ and |w| < 1 it returns (0, θ·axis). When |w|
// ≥ 1 or the sine is tiny, the vector part is copied as is.
Quaternion Quaternion::Log() const
{
    Quaternion result(0.0f, 0.0f, 0.0f, 0.0f);
    if (std::fabs(w) < 1.0f) {
        const Radian angle = Math::ACos(w);
        const float s = Math::Sin(angle);
        if (std::fabs(s) >= EPSILON) {
            const float coefficient = angle.ValueRadians() / s;
            result.x = coefficient * x;
            result.y = coefficient * y;
            result.z = coefficient * z;
            return result;
        }
    }
    result.x = x;
    result.y = y;
    result.z = z;
    return result;
}

bool Quaternion::equals(const Quaternion& q, const Radian& tolerance) const
{
    // The dot product is the cosine of the 4D angle. An angle near π also matches, because q and
    // -q are the same rotation.
    const float angle = Math::ACos(DotProduct(q)).ValueRadians();
    return std::fabs(angle) <= tolerance.ValueRadians() || std::fabs(Math::PI - angle) <= tolerance.ValueRadians();
}

Radian Quaternion::GetRoll(bool reprojectAxis) const
{
    // With reprojectAxis, roll is the angle of XAxis within the XY plane; pitch and yaw likewise
    // use YAxis in YZ and ZAxis in ZX.
    if (reprojectAxis) {
        const float ty = 2.0f * y, tz = 2.0f * z;
        return Math::ATan2(ty * x + tz * w, 1.0f - (ty * y + tz * z));
    }
    return Math::ATan2(2.0f * (x * y + w * z), w * w + x * x - y * y - z * z);
}

Radian Quaternion::GetPitch(bool reprojectAxis) const
{
    if (reprojectAxis) {
        const float tx = 2.0f * x, tz = 2.0f * z;
        return Math::ATan2(tz * y + tx * w, 1.0f - (tx * x + tz * z));
    }
    return Math::ATan2(2.0f * (y * z + w * x), w * w - x * x - y * y + z * z);
}

Radian Quaternion::GetYaw(bool reprojectAxis) const
{
    if (reprojectAxis) {
        const float tx = 2.0f * x, ty = 2.0f * y;
        return Math::ATan2(tx * z + ty * w, 1.0f - (tx * x + ty * y));
    }
    // Without reprojection, yaw comes from asin and so stays within -π/2..π/2.
    return Math::ASin(-2.0f * (x * z - w * y));
}

bool Quaternion::ToEulerAnglesXYZ(Radian& xAngle, Radian& yAngle, Radian& zAngle) const
{
    Matrix3 rotation;
    ToRotationMatrix(rotation);
    return rotation.ToEulerAnglesXYZ(xAngle, yAngle, zAngle);
}

void Quaternion::FromEulerAnglesXYZ(const Radian& xAngle, const Radian& yAngle, const Radian& zAngle)
{
    Matrix3 rotation;
    rotation.FromEulerAnglesXYZ(xAngle, yAngle, zAngle);
    FromRotationMatrix(rotation);
}

namespace {

// Scales a blend of two quaternions to unit length. The blend of two opposite
// quaternions at its midpoint vanishes; both stand for the same rotation, so
// the first is returned instead of a division by zero.
Quaternion NormalisedBlend(const Quaternion& blend, const Quaternion& fallback)
{
    const float norm = blend.Norm();
    if (!(norm > 0.0f)) {
        return fallback;
    }
    return blend * (1.0f / Math::Sqrt(norm));
}

} // namespace

Quaternion Quaternion::Slerp(float t, const Quaternion& p, const Quaternion& q, bool shortestPath)
{
    float c = p.DotProduct(q);
    Quaternion target = q;
    // -q is the same rotation, and a non-negative dot product makes the path take the shorter arc.
    if (c < 0.0f && shortestPath) {
        c = -c;
        target = -q;
    }
    if (std::fabs(c) < 1.0f - EPSILON) {
        const float s = Math::Sqrt(1.0f - c * c);
        // atan2(s, c) with s = √(1 - c²) gives the angle between p and q; the two sine weights
        // trace the great arc at constant speed.
        const float angle = Math::ATan2(s, c).ValueRadians();
        const float coefficient0 = Math::Sin((1.0f - t) * angle) / s;
        const float coefficient1 = Math::Sin(t * angle) / s;
        return p * coefficient0 + target * coefficient1;
    }
    // Nearly equal or nearly opposite: a normalised linear blend.
    return NormalisedBlend(p * (1.0f - t) + target * t, p);
}

Quaternion Quaternion::SlerpExtraSpins(float t, const Quaternion& p, const Quaternion& q, int spins)
{
    // Adds π·spins·t to the arc. At t = 0 the weights are 1 and 0, giving p. At t = 1 they are 0
    // and sin(angle + π·spins)/s = ±1, giving ±q, the same rotation as q.
    const float angle = Math::ACos(p.DotProduct(q)).ValueRadians();
    const float s = Math::Sin(angle);
    // Also near a half turn (p close to -q, the same rotation) the sine vanishes.
    if (std::fabs(angle) < EPSILON || std::fabs(s) < EPSILON) {
        return p;
    }
    const float phase = Math::PI * static_cast<float>(spins) * t;
    const float coefficient0 = Math::Sin((1.0f - t) * angle - phase) / s;
    const float coefficient1 = Math::Sin(t * angle + phase) / s;
    return p * coefficient0 + q * coefficient1;
}

// Normalised linear blend: cheaper than Slerp with the same endpoints, but its angular speed is
// not constant.
Quaternion Quaternion::nlerp(float t, const Quaternion& p, const Quaternion& q, bool shortestPath)
{
    const Quaternion target = (p.DotProduct(q) < 0.0f && shortestPath) ? -q : q;
    return NormalisedBlend(p + (target - p) * t, p);
}

Quaternion Quaternion::Squad(float t, const Quaternion& p, const Quaternion& a, const Quaternion& b,
                             const Quaternion& q, bool shortestPath)
{
    // 2t(1 - t) is 0 at both ends and 0.5 at t = 0.5. The result starts at p and ends at q
    // exactly, pulled toward the a-b curve in between.
    const float slerpT = 2.0f * t * (1.0f - t);
    const Quaternion outer = Slerp(t, p, q, shortestPath);
    const Quaternion inner = Slerp(t, a, b, false);
    return Slerp(slerpT, outer, inner, false);
}

void Quaternion::Intermediate(const Quaternion& q0, const Quaternion& q1, const Quaternion& q2, Quaternion& a,
                              Quaternion& b)
{
    // UnitInverse expects unit inputs. p0 and p1 are the relative rotations into and out of q1; a
    // and b shift q1 by plus and minus a quarter of the difference of their logs.
    const Quaternion p0 = q0.UnitInverse() * q1;
    const Quaternion p1 = q1.UnitInverse() * q2;
    const Quaternion arg = (p0.Log() - p1.Log()) * 0.25f;
    a = q1 * arg.Exp();
    b = q1 * (-arg).Exp();
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q)
{
    out << "Quaternion(" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
    return out;
}

// The two vector operations that build quaternions.

Quaternion Vector3::GetRotationTo(const Vector3& dest, const Vector3& fallbackAxis) const
{
    // Both vectors are normalised, so d is the cosine of the angle between them.
    const Vector3 a = NormalisedCopy();
    const Vector3 b = dest.NormalisedCopy();
    const float d = a.DotProduct(b);
    if (d >= 1.0f) {
        return Quaternion::IDENTITY;
    }
    // Near-opposite vectors have no unique axis; any axis perpendicular to this vector works. It
    // is built from X, or from Y when this vector lies along X.
    if (d < 1e-6f - 1.0f) {
        if (fallbackAxis != Vector3::ZERO) {
            return Quaternion(Radian(Math::PI), fallbackAxis);
        }
        Vector3 axis = Vector3::UNIT_X.CrossProduct(*this);
        if (axis.SquaredLength() < 1e-12f) {
            axis = Vector3::UNIT_Y.CrossProduct(*this);
        }
        axis.Normalise();
        return Quaternion(Radian(Math::PI), axis);
    }
    // s = 2cos(θ/2), so w = cos(θ/2) and (a×b)/s = sin(θ/2)·axis. Example: X to Y gives d = 0 and
    // s = √2, so w = 0.707 and z = 0.707, which is 90° about Z.
    const float s = Math::Sqrt((1.0f + d) * 2.0f);
    const float inv = 1.0f / s;
    const Vector3 c = a.CrossProduct(b);
    Quaternion q(s * 0.5f, c.x * inv, c.y * inv, c.z * inv);
    // Renormalises to absorb rounding in the half-angle formula.
    q.Normalise();
    return q;
}

// Spins up by a random angle about this vector, then tilts this vector by angle about the spun
// axis. The deviation equals angle only when that axis is perpendicular to this vector.
Vector3 Vector3::RandomDeviant(const Radian& angle, const Vector3& up) const
{
    Vector3 newUp = up != Vector3::ZERO ? up : Perpendicular();
    const Quaternion spin(Radian(Math::TWO_PI * Math::RandomUniform()), *this);
    newUp = spin * newUp;
    const Quaternion tilt(angle, newUp);
    return tilt * *this;
}

} // namespace ns_zarn
