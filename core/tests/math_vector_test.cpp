// Tests of Vector2, Vector3 and Vector4.
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ns_zarn;

namespace {

// Compares the three components one by one within the tolerance and streams the actual vector on
// any failure, so a failing case prints the whole vector and not just one number.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-6f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

struct Vector3Holder {
    char tag;
    Vector3 v;
};

} // namespace

TEST(VectorLayout, Vector3TakesFourAlignedFloats)
{
    // A Vector3 occupies four floats and is aligned like them, so its storage carries one unused
    // float beyond x, y and z.
    EXPECT_EQ(sizeof(Vector3), 16u);
    EXPECT_EQ(alignof(Vector3), 16u);
    EXPECT_EQ(offsetof(Vector3Holder, v), 16u);
    EXPECT_EQ(sizeof(Vector2), 8u);
    EXPECT_EQ(sizeof(Vector4), 16u);
}

TEST(VectorConstants, HaveTheirComponents)
{
    EXPECT_EQ(Vector2::NEGATIVE_UNIT_Y, Vector2(0.0f, -1.0f));
    EXPECT_EQ(Vector3::UNIT_SCALE, Vector3(1.0f));
    EXPECT_EQ(Vector3::NEGATIVE_UNIT_Z, Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(Vector4::UNIT_W, Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    // Unary minus negates every component, w included, so negating UNIT_W gives NEGATIVE_UNIT_W.
    EXPECT_EQ(Vector4::NEGATIVE_UNIT_W, -Vector4::UNIT_W);
}

TEST(VectorConstruction, FromArraysScalarsAndVector3)
{
    const float floats[4] = {1.0f, 2.0f, 3.0f, 4.0f};
    const int ints[4] = {-1, 2, -3, 4};
    EXPECT_EQ(Vector2(floats), Vector2(1.0f, 2.0f));
    // Each int converts to float, and only the first three of the four entries are read.
    EXPECT_EQ(Vector3(ints), Vector3(-1.0f, 2.0f, -3.0f));
    EXPECT_EQ(Vector4(floats), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    Vector4 v4(9.0f);
    // Assigning a Vector3 to a Vector4 copies x, y and z and sets w to 1, replacing the 9 the
    // constructor gave it.
    v4 = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(v4, Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    Vector3 v3(0.0f, 0.0f, 0.0f);
    // Assigning a scalar sets all three components to it.
    v3 = 2.5f;
    EXPECT_EQ(v3, Vector3(2.5f));
    Vector3 other(7.0f, 8.0f, 9.0f);
    // Swap exchanges the whole contents of the two vectors, which is why other ends up holding the
    // 2.5 in every component.
    v3.Swap(other);
    EXPECT_EQ(v3, Vector3(7.0f, 8.0f, 9.0f));
    EXPECT_EQ(other[2], 2.5f);
    v3[1] = -1.0f;
    EXPECT_EQ(v3.y, -1.0f);
}

TEST(VectorArithmetic, WorksComponentByComponent)
{
    const Vector3 a(1.0f, 2.0f, 4.0f);
    const Vector3 b(2.0f, 4.0f, 8.0f);
    EXPECT_EQ(a + b, Vector3(3.0f, 6.0f, 12.0f));
    EXPECT_EQ(b - a, a);
    EXPECT_EQ(a * b, Vector3(2.0f, 8.0f, 32.0f));
    EXPECT_EQ(b / a, Vector3(2.0f));
    EXPECT_EQ(b / 2.0f, a);
    EXPECT_EQ(a * 2.0f, b);
    // The compound steps cancel out: (1,2,4) plus 1 gives (2,3,5), minus 1 gives (1,2,4), times 2
    // gives (2,4,8), and divided by (2,2,2) gives (1,2,4) again.
    Vector3 c = a;
    c += 1.0f;
    c -= Vector3(1.0f);
    c *= 2.0f;
    c /= Vector3(2.0f);
    EXPECT_EQ(c, a);
    // 1*2 + 2*4 + 4*8 = 2 + 8 + 32 = 42.
    EXPECT_EQ(a.DotProduct(b), 42.0f);
    EXPECT_EQ(Vector3::UNIT_X.CrossProduct(Vector3::UNIT_Y), Vector3::UNIT_Z);
    // AbsDotProduct sums the absolute products, |-1| + |-2| + |3| = 6, whereas the plain dot
    // product would be -1 - 2 + 3 = 0.
    EXPECT_EQ(Vector3(1.0f, -2.0f, 3.0f).AbsDotProduct(Vector3(-1.0f, 1.0f, 1.0f)), 6.0f);
    EXPECT_EQ(Vector2(1.0f, 0.0f).CrossProduct(Vector2(0.0f, 1.0f)), 1.0f);
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f).DotProduct(Vector4(1.0f)), 10.0f);
    EXPECT_EQ((Vector4(2.0f) / 2.0f), Vector4::UNIT_SCALE);
    // The square root of 1+1+1+1 = 4 is 2.
    EXPECT_FLOAT_EQ(Vector4(1.0f, 1.0f, 1.0f, 1.0f).Length(), 2.0f);
    EXPECT_FLOAT_EQ(Vector2(0.0f, 0.0f).Distance(Vector2(3.0f, 4.0f)), 5.0f);
    // The squared differences are 1 + 4 + 9 = 14, with no square root taken.
    EXPECT_EQ(Vector3(1.0f, 1.0f, 1.0f).SquaredDistance(Vector3(2.0f, 3.0f, 4.0f)), 14.0f);
    EXPECT_EQ(Vector3(0.0f, 2.0f, 0.0f).MiddlePoint(Vector3(2.0f, 0.0f, 0.0f)), Vector3(1.0f, 1.0f, 0.0f));
    // Reflecting about the normal UNIT_Y gives v - 2(v·n)n = (1,-1,0) - 2(-1)(0,1,0) = (1,1,0).
    EXPECT_EQ(Vector3(1.0f, -1.0f, 0.0f).reflect(Vector3::UNIT_Y), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector2(1.0f, -1.0f).Reflect(Vector2::UNIT_Y), Vector2(1.0f, 1.0f));
}

TEST(VectorNormalise, ScalesToUnitLengthAndLeavesZeroAlone)
{
    Vector3 zero(0.0f, 0.0f, 0.0f);
    // Normalise returns the length the vector had before scaling; a zero vector returns 0 and
    // keeps its components.
    EXPECT_EQ(zero.Normalise(), 0.0f);
    EXPECT_EQ(zero, Vector3::ZERO);
    Vector3 v(3.0f, 4.0f, 0.0f);
    // The length is 5, so the components become 3/5 and 4/5.
    EXPECT_EQ(v.Normalise(), 5.0f);
    ExpectNear(v, Vector3(0.6f, 0.8f, 0.0f));
    Vector2 w(0.0f, -2.0f);
    EXPECT_EQ(w.NormalisedCopy(), Vector2(0.0f, -1.0f));
    EXPECT_EQ(w, Vector2(0.0f, -2.0f));
    // These two checks confine the zero-length threshold to lengths between 1e-7 and 1e-5.
    EXPECT_TRUE(Vector3(1e-7f, 0.0f, 0.0f).IsZeroLength());
    EXPECT_FALSE(Vector3(1e-5f, 0.0f, 0.0f).IsZeroLength());
}

TEST(VectorGeometry, PerpendicularAndPrimaryAxis)
{
    // The two results match crossing the vector with UNIT_X, and with UNIT_Y when the vector lies
    // along X: X×Y = Z and Y×X = -Z.
    EXPECT_EQ(Vector3(1.0f, 0.0f, 0.0f).Perpendicular(), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Vector3(0.0f, 1.0f, 0.0f).Perpendicular(), Vector3(0.0f, 0.0f, -1.0f));
    const Vector3 any(0.3f, -0.4f, 2.0f);
    EXPECT_NEAR(any.Perpendicular().DotProduct(any), 0.0f, 1e-6f);
    // In two dimensions the perpendicular maps (x, y) to (-y, x), a quarter turn counterclockwise.
    EXPECT_EQ(Vector2(1.0f, 2.0f).Perpendicular(), Vector2(-2.0f, 1.0f));

    // PrimaryAxis picks the component of largest magnitude and keeps its sign. The cases pin down
    // the ties: a tie between x and y goes to Y, a tie between y and z goes to Z, and the zero
    // vector gives NEGATIVE_UNIT_Z.
    const struct {
        Vector3 v;
        Vector3 axis;
    } cases[] = {{Vector3(-3.0f, 2.0f, 1.0f), Vector3::NEGATIVE_UNIT_X},
                 {Vector3(2.0f, 2.0f, 1.0f), Vector3::UNIT_Y},
                 {Vector3(0.0f, 0.0f, 0.0f), Vector3::NEGATIVE_UNIT_Z},
                 {Vector3(1.0f, -5.0f, 5.0f), Vector3::UNIT_Z},
                 {Vector3(1.0f, -5.0f, 4.0f), Vector3::NEGATIVE_UNIT_Y}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.PrimaryAxis(), c.axis) << c.v;
    }
}

TEST(VectorAngles, BetweenAndTo)
{
    // The test asserts that an angle with the zero vector comes out as half pi.
    EXPECT_FLOAT_EQ(Vector3::ZERO.AngleBetween(Vector3(1.0f, 2.0f, 3.0f)).ValueRadians(), Math::HALF_PI);
    EXPECT_FLOAT_EQ(Vector3::UNIT_X.AngleBetween(Vector3::NEGATIVE_UNIT_X).ValueRadians(), Math::PI);
    // cos = 6 / (2 · √18) ≈ 0.7071, which is a quarter pi.
    EXPECT_FLOAT_EQ(Vector3(2.0f, 0.0f, 0.0f).AngleBetween(Vector3(3.0f, 3.0f, 0.0f)).ValueRadians(), Math::PI / 4);
    // AngleTo measures counterclockwise within [0, 2π), so the turn to (0,-1) is 3π/2 rather than
    // -π/2.
    EXPECT_FLOAT_EQ(Vector2(1.0f, 0.0f).AngleTo(Vector2(0.0f, -1.0f)).ValueRadians(), 3.0f * Math::PI / 2.0f);
    EXPECT_FLOAT_EQ(Vector2(1.0f, 0.0f).AngleTo(Vector2(0.0f, 1.0f)).ValueRadians(), Math::HALF_PI);
    // The angle to (0.9999, 0.0141) is about 0.0141 radian, inside the 0.02 tolerance.
    EXPECT_TRUE(Vector3::UNIT_X.DirectionEquals(Vector3(0.9999f, 0.0141f, 0.0f), Radian(0.02f)));
    EXPECT_FALSE(Vector3::UNIT_X.DirectionEquals(Vector3::UNIT_Y, Radian(0.02f)));
}

TEST(VectorComparisons, AllComponentsMustAgree)
{
    // < and > hold only when every component is strictly less or greater; an equal y is enough to
    // make them false.
    EXPECT_TRUE(Vector2(1.0f, 2.0f) < Vector2(2.0f, 3.0f));
    EXPECT_FALSE(Vector2(1.0f, 2.0f) < Vector2(2.0f, 2.0f));
    EXPECT_FALSE(Vector2(1.0f, 2.0f) < Vector2(1.0f, 2.0f));
    EXPECT_FALSE(Vector2(1.0f, 2.0f) > Vector2(1.0f, 2.0f));
    EXPECT_TRUE(Vector3(3.0f) > Vector3(2.0f));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f).PositionEquals(Vector3(1.0005f, 2.0f, 2.9995f), 1e-3f));
    EXPECT_FALSE(Vector3(1.0f, 2.0f, 3.0f).PositionEquals(Vector3(1.01f, 2.0f, 3.0f), 1e-3f));
    // Relative: a gap of 1 between points near 1000 is close, near 1 it is not.
    EXPECT_TRUE(Vector3(1000.0f, 0.0f, 0.0f).PositionCloses(Vector3(1001.0f, 0.0f, 0.0f), 1e-3f));
    EXPECT_FALSE(Vector3(1.0f, 0.0f, 0.0f).PositionCloses(Vector3(2.0f, 0.0f, 0.0f), 1e-3f));
    Vector3 floor(1.0f, 5.0f, 3.0f);
    floor.MakeFloor(Vector3(2.0f, 4.0f, 3.0f));
    EXPECT_EQ(floor, Vector3(1.0f, 4.0f, 3.0f));
    Vector2 ceil(1.0f, 5.0f);
    ceil.MakeCeil(Vector2(2.0f, 4.0f));
    EXPECT_EQ(ceil, Vector2(2.0f, 5.0f));
    // IsNaN is true when any single component is NaN; here only y is.
    EXPECT_TRUE(Vector4(0.0f, std::nanf(""), 0.0f, 0.0f).IsNaN());
    EXPECT_FALSE(Vector3::UNIT_SCALE.IsNaN());
}

TEST(VectorRandomDeviant, StaysWithinTheAngle)
{
    Math::SetRandomNumberProvider(nullptr);
    // Each of the 200 draws must keep unit length and lie within 0.5 radian of UNIT_X, with 1e-4
    // of margin for rounding in AngleBetween.
    for (int i = 0; i < 200; ++i) {
        const Vector2 turned = Vector2::UNIT_X.RandomDeviant(Radian(0.5f));
        EXPECT_NEAR(turned.Length(), 1.0f, 1e-5f);
        EXPECT_LE(Vector2::UNIT_X.AngleBetween(turned).ValueRadians(), 0.5f + 1e-4f);
    }
}

TEST(VectorStream, PrintsNameAndComponents)
{
    std::ostringstream text;
    text << Vector2(1.0f, 0.5f) << Vector3(1.0f, 2.0f, 3.0f) << Vector4(1.0f, -2.0f, 3.0f, 4.0f);
    // Each vector prints its type name and its components joined by ", ", with no separator
    // between vectors, and whole floats are printed without a decimal point.
    EXPECT_EQ(text.str(), "Vector2(1, 0.5)Vector3(1, 2, 3)Vector4(1, -2, 3, 4)");
}
