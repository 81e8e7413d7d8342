// Tests of Quaternion.
#include "Quaternion.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ns_zarn;

namespace {

// The components are compared one by one, so q and -q fail here even though they are the same
// rotation; equals is the check that accepts both.
void ExpectQuaternionNear(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-6f)
{
    EXPECT_NEAR(actual.w, expected.w, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-6f)
{
    EXPECT_TRUE(actual.PositionEquals(expected, tolerance)) << actual << " vs " << expected;
}

// Wraps the angle in a Radian for the angle-axis constructor; every axis passed in these tests has
// unit length.
Quaternion AngleAxis(float radians, const Vector3& axis)
{
    return Quaternion(Radian(radians), axis);
}

// The length is sqrt(1 + 4 + 4) / 3 = 1, giving a unit axis that lies along no coordinate axis.
const Vector3 kDiagonalAxis = Vector3(1.0f, 2.0f, 2.0f) / 3.0f;

} // namespace

TEST(QuaternionBasics, DefaultIsIdentityAndIndexStartsAtW)
{
    const Quaternion q;
    EXPECT_EQ(q, Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    const Quaternion r(1.0f, 2.0f, 3.0f, 4.0f);
    // Index 0 is w, so the constructor order is w, x, y, z.
    EXPECT_EQ(r[0], 1.0f);
    EXPECT_EQ(r[3], 4.0f);
    // Four floats with no padding, aligned to 16 bytes.
    EXPECT_EQ(sizeof(Quaternion), 16u);
    EXPECT_EQ(alignof(Quaternion), 16u);
    // Norm is the sum of squares without a square root: 1 + 4 + 9 + 16 = 30.
    EXPECT_EQ(r.Norm(), 30.0f);
    // The dot product with the identity picks out w, which is 1.
    EXPECT_EQ(r.DotProduct(Quaternion::IDENTITY), 1.0f);
    EXPECT_EQ(2.0f * r, r + r);
    std::ostringstream text;
    text << r;
    EXPECT_EQ(text.str(), "Quaternion(1, 2, 3, 4)");
}

TEST(QuaternionRotation, KnownRotationsOfVectors)
{
    const struct {
        float angle;
        Vector3 axis;
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {Math::HALF_PI, Vector3::UNIT_Z, Vector3::UNIT_X, Vector3::UNIT_Y},
        {Math::HALF_PI, Vector3::UNIT_X, Vector3::UNIT_Y, Vector3::UNIT_Z},
        {Math::PI, Vector3::UNIT_Y, Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, 2.0f, -3.0f)},
        {-Math::HALF_PI, Vector3::UNIT_Y, Vector3::UNIT_X, Vector3::UNIT_Z},
        {2.0f * Math::PI / 3.0f, Vector3(1.0f, 1.0f, 1.0f).NormalisedCopy(), Vector3::UNIT_X, Vector3::UNIT_Y},
    };
    for (const auto& c : cases) {
        const Quaternion q = AngleAxis(c.angle, c.axis);
        ExpectVectorNear(q * c.in, c.out, 2e-6f);
        // The matrix of q does the same, and q comes back from it.
        Matrix3 m;
        q.ToRotationMatrix(m);
        ExpectVectorNear(m * c.in, c.out, 2e-6f);
        // Rebuilding from the matrix is compared with equals, which tolerates a sign flip of the
        // whole quaternion.
        EXPECT_TRUE(Quaternion(m).equals(q, Radian(1e-3f)));
        // The local axes of the rotation are the columns of its matrix.
        ExpectVectorNear(q.XAxis(), m.GetColumn(0));
        ExpectVectorNear(q.YAxis(), m.GetColumn(1));
        ExpectVectorNear(q.ZAxis(), m.GetColumn(2));
    }
}

TEST(QuaternionRotation, ComposedAndInverted)
{
    const Quaternion a = AngleAxis(0.7f, kDiagonalAxis);
    const Quaternion b = AngleAxis(-1.3f, Vector3::UNIT_Y);
    const Vector3 v(0.3f, -2.0f, 1.5f);
    // (a b) v = a (b v)
    ExpectVectorNear((a * b) * v, a * (b * v), 1e-5f);
    // For a unit quaternion, Inverse and UnitInverse both undo the rotation.
    ExpectVectorNear(a.Inverse() * (a * v), v, 1e-5f);
    ExpectVectorNear(a.UnitInverse() * (a * v), v, 1e-5f);
    ExpectQuaternionNear(a * a.Inverse(), Quaternion::IDENTITY);
    // Matrix products match quaternion products.
    Matrix3 ma, mb, mab;
    a.ToRotationMatrix(ma);
    b.ToRotationMatrix(mb);
    (a * b).ToRotationMatrix(mab);
    // Compares the product matrices row by row, through the row access of Matrix3.
    for (unsigned r = 0; r < 3; ++r) {
        ExpectVectorNear(Vector3(mab[r]), Vector3((ma * mb)[r]), 1e-6f);
    }
    // Two quarter turns make a half turn.
    const Quaternion quarter = AngleAxis(Math::HALF_PI, Vector3::UNIT_Z);
    // Uses equals, since the product may come out as the negation of the half-turn quaternion.
    EXPECT_TRUE((quarter * quarter).equals(AngleAxis(Math::PI, Vector3::UNIT_Z), Radian(1e-3f)));
    // Inverse divides the conjugate by Norm, the sum of squares: (2,0,0,0) has norm 4, so the
    // result is 2/4 = 0.5.
    EXPECT_EQ(Quaternion(2.0f, 0.0f, 0.0f, 0.0f).Inverse(), Quaternion(0.5f, 0.0f, 0.0f, 0.0f));
    // A zero quaternion inverts to zero instead of dividing by zero.
    EXPECT_EQ(Quaternion::ZERO.Inverse(), Quaternion::ZERO);
}

TEST(QuaternionConversions, AngleAxisAndAxes)
{
    Radian angle;
    Vector3 axis;
    Quaternion::IDENTITY.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle.ValueRadians(), 0.0f);
    // With no rotation any axis would do; UNIT_X is what comes back.
    EXPECT_EQ(axis, Vector3::UNIT_X);

    AngleAxis(1.1f, kDiagonalAxis).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle.ValueRadians(), 1.1f, 1e-6f);
    ExpectVectorNear(axis, kDiagonalAxis);
    Degree degrees;
    AngleAxis(Math::HALF_PI, Vector3::UNIT_X).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees.ValueDegrees(), 90.0f, 1e-4f);
    // w outside [-1, 1] is clamped rather than producing NaN.
    Quaternion(1.5f, 0.1f, 0.0f, 0.0f).ToAngleAxis(angle, axis);
    // Once w is clamped to 1, the angle comes out exactly 0.
    EXPECT_EQ(angle.ValueRadians(), 0.0f);

    // The axis (0, 0.6, -0.8) has unit length, since 0.36 + 0.64 = 1.
    const Quaternion q = AngleAxis(2.2f, Vector3(0.0f, 0.6f, -0.8f));
    Vector3 axes[3];
    q.ToAxes(axes);
    EXPECT_TRUE(Quaternion(axes).equals(q, Radian(1e-3f)));
    // Both the array constructor and the three-vector constructor rebuild the rotation from the
    // axes that ToAxes filled in.
    EXPECT_TRUE(Quaternion(axes[0], axes[1], axes[2]).equals(q, Radian(1e-3f)));
    // The four branches of the matrix conversion: trace > 0 and each largest diagonal entry.
    const Quaternion branches[] = {AngleAxis(0.5f, kDiagonalAxis), AngleAxis(3.0f, Vector3::UNIT_X),
                                   AngleAxis(3.0f, Vector3::UNIT_Y), AngleAxis(3.0f, Vector3::UNIT_Z)};
    // A matrix trace is 1 + 2cos(angle); at angle 3, cos is about -0.99, so the trace is negative
    // and the branch follows the largest diagonal entry, which lies on the turning axis.
    for (const Quaternion& b : branches) {
        Matrix3 m;
        b.ToRotationMatrix(m);
        Quaternion back;
        back.FromRotationMatrix(m);
        ExpectQuaternionNear(back, b, 1e-6f);
    }
}

TEST(QuaternionConversions, EulerAnglesAndRollPitchYaw)
{
    Quaternion q;
    q.FromEulerAnglesXYZ(Radian(0.3f), Radian(-0.4f), Radian(1.0f));
    Radian x, y, z;
    // The Euler round trip reports success for these angles and recovers each one within 1e-5.
    EXPECT_TRUE(q.ToEulerAnglesXYZ(x, y, z));
    EXPECT_NEAR(x.ValueRadians(), 0.3f, 1e-5f);
    EXPECT_NEAR(y.ValueRadians(), -0.4f, 1e-5f);
    EXPECT_NEAR(z.ValueRadians(), 1.0f, 1e-5f);

    // Both reprojection modes agree on single-axis turns: roll is about Z, pitch about X and yaw
    // about Y, and a pure yaw has no roll.
    for (bool reproject : {true, false}) {
        EXPECT_NEAR(AngleAxis(0.6f, Vector3::UNIT_Z).GetRoll(reproject).ValueRadians(), 0.6f, 1e-6f);
        EXPECT_NEAR(AngleAxis(0.6f, Vector3::UNIT_X).GetPitch(reproject).ValueRadians(), 0.6f, 1e-6f);
        EXPECT_NEAR(AngleAxis(0.6f, Vector3::UNIT_Y).GetYaw(reproject).ValueRadians(), 0.6f, 1e-6f);
        EXPECT_NEAR(AngleAxis(0.6f, Vector3::UNIT_Y).GetRoll(reproject).ValueRadians(), 0.0f, 1e-6f);
    }
}

TEST(QuaternionNormalise, ReturnsTheNormAndLeavesZeroAlone)
{
    Quaternion q(2.0f, 0.0f, 0.0f, 0.0f);
    // The return value is the squared norm, 4, and not the length 2 that the plane version
    // returns.
    EXPECT_EQ(q.Normalise(), 4.0f);
    EXPECT_EQ(q, Quaternion::IDENTITY);
    Quaternion zero = Quaternion::ZERO;
    // A zero quaternion returns 0 and is left as zero.
    EXPECT_EQ(zero.Normalise(), 0.0f);
    EXPECT_EQ(zero, Quaternion::ZERO);
}

TEST(QuaternionCompare, EqualsAcceptsTheNegation)
{
    const Quaternion q = AngleAxis(0.9f, kDiagonalAxis);
    EXPECT_TRUE(q.equals(q, Radian(0.001f)));
    // The negation describes the same rotation, so equals accepts it; the tolerance is an angle.
    EXPECT_TRUE(q.equals(-q, Radian(0.001f)));
    // Turns of 0.9 and 1.0 radians about the same axis differ by 0.1 radians, far beyond the 0.001
    // tolerance.
    EXPECT_FALSE(q.equals(AngleAxis(1.0f, kDiagonalAxis), Radian(0.001f)));
    EXPECT_TRUE(Quaternion(std::nanf(""), 0.0f, 0.0f, 0.0f).IsNaN());
}

TEST(QuaternionExpLog, AreInverseOnUnitQuaternions)
{
    const Quaternion q = AngleAxis(1.2f, kDiagonalAxis);
    const Quaternion log = q.Log();
    EXPECT_EQ(log.w, 0.0f);
    // The log of a unit quaternion is (0, axis · angle/2), so a 1.2 radian turn gives the axis
    // scaled by 0.6; Exp maps it back.
    ExpectVectorNear(Vector3(log.x, log.y, log.z), kDiagonalAxis * 0.6f);
    ExpectQuaternionNear(log.Exp(), q, 1e-6f);
    // Below EPSILON the vector part is copied.
    EXPECT_EQ(Quaternion::IDENTITY.Log(), Quaternion::ZERO);
    // The x of 1e-4 comes back exactly, with no sine applied to it.
    EXPECT_EQ(Quaternion(0.0f, 1e-4f, 0.0f, 0.0f).Exp().x, 1e-4f);
}

TEST(QuaternionSlerp, HalfwayRotationsAndBranches)
{
    const Quaternion q = AngleAxis(Math::HALF_PI, Vector3::UNIT_Z);
    // Halfway from the identity to a quarter turn is an eighth turn about the same axis.
    ExpectQuaternionNear(Quaternion::Slerp(0.5f, Quaternion::IDENTITY, q), AngleAxis(Math::PI / 4, Vector3::UNIT_Z));
    ExpectQuaternionNear(Quaternion::Slerp(0.0f, Quaternion::IDENTITY, q), Quaternion::IDENTITY);
    ExpectQuaternionNear(Quaternion::Slerp(1.0f, Quaternion::IDENTITY, q), q);

    // A negative dot product: the shortest path heads for -q.
    const Quaternion far = -q;
    ExpectQuaternionNear(Quaternion::Slerp(0.5f, Quaternion::IDENTITY, far, true),
                         AngleAxis(Math::PI / 4, Vector3::UNIT_Z));
    // Without the flip the 4D arc is 3pi/4 long, and its midpoint is the quaternion for -3pi/4
    // about Z, which still has unit norm.
    const Quaternion longWay = Quaternion::Slerp(0.5f, Quaternion::IDENTITY, far, false);
    ExpectQuaternionNear(longWay, AngleAxis(Math::PI / 4 - Math::PI, Vector3::UNIT_Z));
    EXPECT_NEAR(longWay.Norm(), 1.0f, 1e-6f);

    // Equal quaternions take the linear branch and come back unchanged.
    ExpectQuaternionNear(Quaternion::Slerp(0.3f, q, q), q);
    // Opposite quaternions without the shortest path: the blend vanishes at the
    // midpoint; the rotation (shared by both) comes back instead of NaN.
    const Quaternion mid = Quaternion::Slerp(0.5f, q, -q, false);
    // Here the dot product is -1, so the plain blend at t = 0.5 is zero.
    EXPECT_FALSE(mid.IsNaN());
    EXPECT_TRUE(mid.equals(q, Radian(1e-3f)));
}

TEST(QuaternionSlerp, NlerpSpinsAndSquad)
{
    const Quaternion q = AngleAxis(Math::HALF_PI, Vector3::UNIT_Z);
    // Nlerp normalises a linear blend; for two keys that are symmetric about the midpoint, t = 0.5
    // lands on the same eighth turn as slerp.
    const Quaternion n = Quaternion::nlerp(0.5f, Quaternion::IDENTITY, q);
    ExpectQuaternionNear(n, AngleAxis(Math::PI / 4, Vector3::UNIT_Z), 1e-6f);
    // q and -q blend to zero at the midpoint, and the result is still not NaN.
    EXPECT_FALSE(Quaternion::nlerp(0.5f, q, -q, false).IsNaN());
    // With the shortest path on, -q is flipped to q, so the result matches the plain nlerp.
    ExpectQuaternionNear(Quaternion::nlerp(0.5f, Quaternion::IDENTITY, -q, true), n, 1e-6f);

    // No spins is plain slerp; one spin adds half a turn of phase per half of
    // the path: a quarter turn at t = 0.5 becomes 45 + 180 degrees, and the
    // end is -q.
    ExpectQuaternionNear(Quaternion::SlerpExtraSpins(0.5f, Quaternion::IDENTITY, q, 0),
                         Quaternion::Slerp(0.5f, Quaternion::IDENTITY, q), 1e-6f);
    ExpectQuaternionNear(Quaternion::SlerpExtraSpins(0.5f, Quaternion::IDENTITY, q, 1),
                         AngleAxis(Math::PI / 4 + Math::TWO_PI / 2, Vector3::UNIT_Z), 1e-5f);
    ExpectQuaternionNear(Quaternion::SlerpExtraSpins(1.0f, Quaternion::IDENTITY, q, 1), -q, 1e-5f);
    // With equal keys, the extra spins still return q exactly.
    EXPECT_EQ(Quaternion::SlerpExtraSpins(0.5f, q, q, 3), q);
    EXPECT_FALSE(Quaternion::SlerpExtraSpins(0.5f, q, -q, 1).IsNaN());

    // On keys evenly spaced about one axis the control points are the keys
    // themselves, and Squad between two keys is the plain halfway rotation.
    const Quaternion q0 = AngleAxis(0.0f, Vector3::UNIT_Z), q1 = AngleAxis(0.5f, Vector3::UNIT_Z);
    const Quaternion q2 = AngleAxis(1.0f, Vector3::UNIT_Z), q3 = AngleAxis(1.5f, Vector3::UNIT_Z);
    Quaternion a1, b1, a2, b2;
    // Each call takes three neighbouring keys and writes one pair of control points, for the
    // segments on either side of the middle key.
    Quaternion::Intermediate(q0, q1, q2, a1, b1);
    Quaternion::Intermediate(q1, q2, q3, a2, b2);
    ExpectQuaternionNear(a1, q1, 1e-6f);
    ExpectQuaternionNear(b2, q2, 1e-6f);
    // Between the keys at 0.5 and 1.0 radians, the midpoint of Squad is the 0.75 radian turn.
    ExpectQuaternionNear(Quaternion::Squad(0.5f, q1, a1, b2, q2), AngleAxis(0.75f, Vector3::UNIT_Z), 1e-6f);
    // Off a single axis the control points bend the path but keep its ends.
    const Quaternion bent = AngleAxis(0.8f, kDiagonalAxis);
    Quaternion::Intermediate(q0, q1, bent, a1, b1);
    ExpectQuaternionNear(Quaternion::Squad(0.0f, q1, a1, b2, bent), q1, 1e-6f);
    ExpectQuaternionNear(Quaternion::Squad(1.0f, q1, a1, b2, bent), bent, 1e-6f);
}

TEST(QuaternionFromVectors, RotationToAndFallbacks)
{
    // The vectors are normalised first, so (0,2,0) to +Y needs no rotation.
    EXPECT_EQ(Vector3(0.0f, 2.0f, 0.0f).GetRotationTo(Vector3::UNIT_Y), Quaternion::IDENTITY);

    const Quaternion noFallback = Vector3::UNIT_X.GetRotationTo(Vector3::NEGATIVE_UNIT_X);
    // Opposite vectors with no fallback axis give a half turn about -Z; when an axis is given, the
    // half turn is about that axis.
    ExpectQuaternionNear(noFallback, AngleAxis(Math::PI, Vector3::NEGATIVE_UNIT_Z));
    const Quaternion withFallback = Vector3::UNIT_X.GetRotationTo(Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_Y);
    ExpectQuaternionNear(withFallback, AngleAxis(Math::PI, Vector3::UNIT_Y));

    const Vector3 from(1.0f, 2.0f, -0.5f), to(-3.0f, 0.2f, 1.0f);
    const Quaternion q = from.GetRotationTo(to);
    // The rotation maps the unit form of one vector onto the unit form of the other, and it is
    // itself a unit quaternion.
    ExpectVectorNear(q * from.NormalisedCopy(), to.NormalisedCopy(), 1e-5f);
    EXPECT_NEAR(q.Norm(), 1.0f, 1e-6f);
}

TEST(QuaternionFromVectors, RandomDeviantKeepsTheAngle)
{
    // Clears any provider a previous test left in place before drawing.
    Math::SetRandomNumberProvider(nullptr);
    const Vector3 v = Vector3::UNIT_Z;
    for (int i = 0; i < 100; ++i) {
        const Vector3 d = v.RandomDeviant(Radian(0.3f));
        EXPECT_NEAR(d.Length(), 1.0f, 1e-5f);
        // Only the direction around v varies: each deviant stays unit length and exactly 0.3
        // radians away from v.
        EXPECT_NEAR(v.AngleBetween(d).ValueRadians(), 0.3f, 1e-3f);
    }
}
