// Tests of Matrix3 and its decompositions.
#include "Matrix3.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ns_zarn;

namespace {

// Compares entry by entry with an absolute tolerance and prints the failing entry together with
// both matrices.
void ExpectMatrixNear(const Matrix3& actual, const Matrix3& expected, float tolerance)
{
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            EXPECT_NEAR(actual[r][c], expected[r][c], tolerance) << "entry " << r << "," << c << "\n"
                                                                 << actual << "\n"
                                                                 << expected;
        }
    }
}

// The three columns together cover every entry.
bool HasNaN(const Matrix3& m)
{
    for (unsigned r = 0; r < 3; ++r) {
        if (m.GetColumn(r).IsNaN()) {
            return true;
        }
    }
    return false;
}

Matrix3 Rotation(const Vector3& axis, float radians)
{
    Matrix3 m;
    m.FromAngleAxis(axis, Radian(radians));
    return m;
}

Matrix3 Diagonal(float a, float b, float c)
{
    // Constructor arguments are row-major, so a, b and c land on the diagonal.
    return Matrix3(a, 0, 0, 0, b, 0, 0, 0, c);
}

// Matrices with different shapes of trouble for the decompositions.
const Matrix3 kAssorted[] = {
    Diagonal(-2.0f, 3.0f, 1.0f),
    Matrix3(2, -1, 0.5f, 0.3f, 4, 1, -2, 0.7f, 3),
    Matrix3(1, 2, 3, 4, 5, 6, 7, 8, 9), // rank 2
    Matrix3(1, 2, 3, 2, 4, 6, 3, 6, 9), // rank 1
    Matrix3(0, 1, 0, 0, 0, 1, 0, 0, 0), // zeros on the diagonal
    Matrix3(1, 1, 0, 0, 0, 1, 0, 0, 0), // a zero in the middle of the bidiagonal
    Matrix3(0, 0, 0, 0, 0, 0, 0, 0, 0),
    Matrix3(1, 0, 0, 0, 1, 5, 0, 0, 0), // lower block with a zero corner
    Matrix3(0, 2, 0, 0, 3, 0, 0, 0, 1), // upper block with a zero corner
    Diagonal(5.0f, 0.0f, -0.5f),
    // Rotated scalings: the largest root of the scaled characteristic polynomial lies above 1.
    Rotation(Vector3(1, 2, 2) / 3.0f, 0.7f) * Diagonal(1.0f, 2.0f, 2.1f) * Rotation(Vector3(0, 0.6f, 0.8f), 1.1f),
    Rotation(Vector3(0, 1, 0), 0.4f) * Diagonal(0.5f, 3.0f, 2.9f) * Rotation(Vector3(0.6f, 0, 0.8f), -2.0f),
};

} // namespace

TEST(Matrix3Basics, ProductsTransposeAndDeterminant)
{
    // The rows are (1,2,3), (4,5,6) and (7,8,10). The 10 makes the matrix invertible: its
    // determinant is 1 * (50 - 48) - 2 * (40 - 42) + 3 * (32 - 35) = -3.
    const Matrix3 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    EXPECT_EQ(a * Matrix3::IDENTITY, a);
    EXPECT_EQ(a.Transpose().Transpose(), a);
    EXPECT_FLOAT_EQ(a.Determinant(), -3.0f);
    // A column vector on the right picks out the first column; a row vector on the left picks out
    // the first row.
    EXPECT_EQ(a * Vector3(1, 0, 0), Vector3(1, 4, 7));
    EXPECT_EQ(Vector3(1, 0, 0) * a, Vector3(1, 2, 3));
    EXPECT_EQ(a.GetColumn(2), Vector3(3, 6, 10));
    EXPECT_EQ(2.0f * a, a + a);
    EXPECT_EQ(a - a, Matrix3::ZERO);
    Matrix3 rows(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 10));
    EXPECT_EQ(rows, a);
    Matrix3 t;
    // TensorProduct fills t[i][j] = u_i * v_j.
    Matrix3::TensorProduct(Vector3(1, 2, 3), Vector3(1, 0, -1), t);
    EXPECT_EQ(t, Matrix3(1, 0, -1, 2, 0, -2, 3, 0, -3));
    Matrix3 axes;
    // FromAxes takes the three columns, so UNIT_X maps to the first axis given.
    axes.FromAxes(Vector3::UNIT_Y, Vector3::UNIT_Z, Vector3::UNIT_X);
    EXPECT_EQ(axes * Vector3::UNIT_X, Vector3::UNIT_Y);
}

TEST(Matrix3Inverse, SingularMatrixKeepsTheAdjugate)
{
    const Matrix3 singular(1, 2, 3, 4, 5, 6, 7, 8, 9);
    Matrix3 out;
    // A zero determinant fails the inverse, yet out still receives the adjugate, undivided: its
    // first entry is 5 * 9 - 6 * 8 = -3.
    EXPECT_FALSE(singular.Inverse(out, 1e-6f));
    EXPECT_EQ(out, Matrix3(-3, 6, -3, 6, -12, 6, -3, 6, -3));
    // The overload that returns a matrix yields the same adjugate on failure.
    EXPECT_EQ(singular.Inverse(1e-6f), out);

    EXPECT_TRUE(Matrix3::IDENTITY.Inverse(out, 1e-6f));
    EXPECT_EQ(out, Matrix3::IDENTITY);

    const Matrix3 a(2, -1, 0.5f, 0.3f, 4, 1, -2, 0.7f, 3);
    // Called without a tolerance, so the default one applies.
    ASSERT_TRUE(a.Inverse(out));
    ExpectMatrixNear(a * out, Matrix3::IDENTITY, 1e-6f);
}

TEST(Matrix3AngleAxis, KnownAnglesAndRoundTrips)
{
    Vector3 axis;
    Radian angle;
    // At angle 0 any axis would do, and UNIT_X is the one returned.
    Matrix3::IDENTITY.ToAngleAxis(axis, angle);
    EXPECT_EQ(angle.ValueRadians(), 0.0f);
    EXPECT_EQ(axis, Vector3::UNIT_X);

    // A half-turn matrix is symmetric, so its off-diagonal differences are zero and carry no axis;
    // the result must still be the Y axis.
    Rotation(Vector3::UNIT_Y, Math::PI).ToAngleAxis(axis, angle);
    EXPECT_EQ(angle.ValueRadians(), Math::PI);
    EXPECT_NEAR(axis.y, 1.0f, 1e-6f);
    EXPECT_NEAR(axis.x, 0.0f, 1e-6f);
    EXPECT_NEAR(axis.z, 0.0f, 1e-6f);

    const struct {
        Vector3 axis;
        float angle;
    } cases[] = {{Vector3::UNIT_Z, Math::HALF_PI},
                 {Vector3(1, 1, 0).NormalisedCopy(), 0.3f},
                 {Vector3(-1, 2, 3).NormalisedCopy(), 2.5f},
                 {Vector3(0, 0, -1), 1.0f}};
    // For angles in (0, PI) the axis and angle are unique and must round-trip; the last case keeps
    // its negative axis because the angle stays positive.
    for (const auto& c : cases) {
        Rotation(c.axis, c.angle).ToAngleAxis(axis, angle);
        EXPECT_NEAR(angle.ValueRadians(), c.angle, 1e-5f);
        EXPECT_TRUE(axis.PositionEquals(c.axis, 1e-5f)) << axis;
    }
    Degree degrees;
    // The Degree overload reports the same turn, so HALF_PI becomes 90 degrees.
    Rotation(Vector3::UNIT_Z, Math::HALF_PI).ToAngleAxis(axis, degrees);
    EXPECT_NEAR(degrees.ValueDegrees(), 90.0f, 1e-4f);

    EXPECT_TRUE(Rotation(Vector3::UNIT_Z, Math::HALF_PI) * Vector3::UNIT_X == Vector3::UNIT_Y ||
                (Rotation(Vector3::UNIT_Z, Math::HALF_PI) * Vector3::UNIT_X).PositionEquals(Vector3::UNIT_Y, 1e-6f));
}

TEST(Matrix3AngleAxis, HalfTurnOfANonRotationGivesAnAxisWithoutNaN)
{
    // Trace -1 but no rotation: the half-turn formula would divide by zero.
    Vector3 axis;
    Radian angle;
    // diag(-1,-1,-1) has determinant -1, so it is a point reflection and not a rotation. The angle
    // still comes out as PI, and the axis has to be finite.
    Diagonal(-1.0f, -1.0f, 1.0f - 2.0f).ToAngleAxis(axis, angle);
    EXPECT_EQ(angle.ValueRadians(), Math::PI);
    EXPECT_FALSE(axis.IsNaN());
}

TEST(Matrix3Euler, XYZAtGimbalLockIsNotUnique)
{
    // After a quarter turn about Y, the X and Z turns act about the same axis, so only their
    // combination is fixed.
    const Matrix3 locked = Rotation(Vector3::UNIT_Y, Math::HALF_PI) * Rotation(Vector3::UNIT_Z, 0.4f);
    Matrix3 exact = locked;
    // Forces the middle sine to exactly 1, since rounding in the product may leave it just below.
    exact[0][2] = 1.0f;
    Radian x, y, z;
    // false marks a result that is not unique; z is then set to 0 and the combined 0.4 turn goes
    // into x.
    EXPECT_FALSE(exact.ToEulerAnglesXYZ(x, y, z));
    EXPECT_EQ(y.ValueRadians(), Math::HALF_PI);
    EXPECT_EQ(z.ValueRadians(), 0.0f);
    EXPECT_NEAR(x.ValueRadians(), 0.4f, 1e-5f);

    Matrix3 identity;
    identity.FromEulerAnglesXYZ(Radian(0.0f), Radian(0.0f), Radian(0.0f));
    EXPECT_EQ(identity, Matrix3::IDENTITY);
}

TEST(Matrix3Euler, RoundTripsInAllSixOrders)
{
    using Getter = bool (Matrix3::*)(Radian&, Radian&, Radian&) const;
    const struct {
        const char* name;
        Vector3 first, second, third;
        Getter get;
    } orders[] = {
        {"XYZ", Vector3::UNIT_X, Vector3::UNIT_Y, Vector3::UNIT_Z, &Matrix3::ToEulerAnglesXYZ},
        {"XZY", Vector3::UNIT_X, Vector3::UNIT_Z, Vector3::UNIT_Y, &Matrix3::ToEulerAnglesXZY},
        {"YXZ", Vector3::UNIT_Y, Vector3::UNIT_X, Vector3::UNIT_Z, &Matrix3::ToEulerAnglesYXZ},
        {"YZX", Vector3::UNIT_Y, Vector3::UNIT_Z, Vector3::UNIT_X, &Matrix3::ToEulerAnglesYZX},
        {"ZXY", Vector3::UNIT_Z, Vector3::UNIT_X, Vector3::UNIT_Y, &Matrix3::ToEulerAnglesZXY},
        {"ZYX", Vector3::UNIT_Z, Vector3::UNIT_Y, Vector3::UNIT_X, &Matrix3::ToEulerAnglesZYX},
    };
    // Every middle angle lies inside (-PI/2, PI/2) and every outer one inside (-PI, PI], where
    // each order must return exactly the input angles.
    const float angles[][3] = {{0.3f, -0.5f, 1.2f}, {-2.5f, 1.4f, 3.0f}, {0.0f, 0.0f, 0.0f}, {3.1f, -1.5f, -0.1f}};
    for (const auto& order : orders) {
        for (const auto& a : angles) {
            const Matrix3 m = Rotation(order.first, a[0]) * Rotation(order.second, a[1]) * Rotation(order.third, a[2]);
            Radian r0, r1, r2;
            EXPECT_TRUE((m.*order.get)(r0, r1, r2)) << order.name;
            EXPECT_NEAR(r0.ValueRadians(), a[0], 2e-4f) << order.name;
            EXPECT_NEAR(r1.ValueRadians(), a[1], 2e-4f) << order.name;
            EXPECT_NEAR(r2.ValueRadians(), a[2], 2e-4f) << order.name;
        }
        // At a locked middle angle the rebuilt rotation still matches.
        const Matrix3 locked = Rotation(order.first, 0.7f) * Rotation(order.second, -Math::HALF_PI);
        Matrix3 exact = locked;
        Radian r0, r1, r2;
        (exact.*order.get)(r0, r1, r2);
        // At the lock the angles are not unique, so the check compares the rebuilt matrix instead,
        // with a looser tolerance.
        const Matrix3 rebuilt = Rotation(order.first, r0.ValueRadians()) * Rotation(order.second, r1.ValueRadians()) *
                                Rotation(order.third, r2.ValueRadians());
        ExpectMatrixNear(rebuilt, locked, 2e-3f);
    }

    Matrix3 fromEuler;
    fromEuler.FromEulerAnglesXYZ(Radian(0.3f), Radian(-0.5f), Radian(1.2f));
    ExpectMatrixNear(
        fromEuler, Rotation(Vector3::UNIT_X, 0.3f) * Rotation(Vector3::UNIT_Y, -0.5f) * Rotation(Vector3::UNIT_Z, 1.2f),
        1e-6f);
}

TEST(Matrix3Svd, DiagonalExampleGivesPositiveValuesInOrderFound)
{
    Matrix3 L, R;
    Vector3 S;
    Diagonal(-2.0f, 3.0f, 1.0f).SingularValueDecomposition(L, S, R);
    // The sign of the -2 moves into L or R, leaving 2. The values keep the diagonal's order rather
    // than being sorted.
    EXPECT_EQ(S, Vector3(2.0f, 3.0f, 1.0f));
    Matrix3 composed;
    composed.SingularValueComposition(L, S, R);
    ExpectMatrixNear(composed, Diagonal(-2.0f, 3.0f, 1.0f), 1e-6f);
}

TEST(Matrix3Svd, ReproducesEveryMatrixWithoutNaN)
{
    for (const Matrix3& m : kAssorted) {
        Matrix3 L, R;
        Vector3 S;
        m.SingularValueDecomposition(L, S, R);
        // ASSERT ends the test on NaN, since the checks that follow would only report noise.
        ASSERT_FALSE(S.IsNaN() || HasNaN(L) || HasNaN(R)) << m;
        EXPECT_GE(S.x, 0.0f);
        EXPECT_GE(S.y, 0.0f);
        EXPECT_GE(S.z, 0.0f);
        Matrix3 composed;
        composed.SingularValueComposition(L, S, R);
        // The tolerance grows with the spectral norm, so matrices with large entries get
        // proportionally more room.
        ExpectMatrixNear(composed, m, 2e-4f * (1.0f + m.SpectralNorm()));
        // L and R are orthogonal.
        ExpectMatrixNear(L * L.Transpose(), Matrix3::IDENTITY, 1e-4f);
        ExpectMatrixNear(R * R.Transpose(), Matrix3::IDENTITY, 1e-4f);
    }
}

TEST(Matrix3Svd, ClosedFormBlocksGiveTheKnownValues)
{
    // [[3, 1], [0, 2]] has the singular values sqrt(7 +- sqrt(13)); placed in the
    // upper-left and in the lower-right corner it exercises both closed forms
    // (values in the order the rotations leave them).
    const float big = std::sqrt(7.0f + std::sqrt(13.0f));
    const float small = std::sqrt(7.0f - std::sqrt(13.0f));
    const struct {
        Matrix3 m;
        Vector3 values;
    } cases[] = {{Matrix3(3, 1, 0, 0, 2, 0, 0, 0, 1), Vector3(small, big, 1.0f)},
                 {Matrix3(1, 0, 0, 0, 3, 1, 0, 0, 2), Vector3(1.0f, big, small)}};
    for (const auto& c : cases) {
        Matrix3 L, R;
        Vector3 S;
        c.m.SingularValueDecomposition(L, S, R);
        EXPECT_TRUE(S.PositionEquals(c.values, 1e-5f)) << S;
        Matrix3 composed;
        composed.SingularValueComposition(L, S, R);
        ExpectMatrixNear(composed, c.m, 1e-5f);
    }
}

TEST(Matrix3SpectralNorm, IsTheLargestSingularValue)
{
    EXPECT_NEAR(Diagonal(-2.0f, 3.0f, 1.0f).SpectralNorm(), 3.0f, 1e-5f);
    // The zero matrix gives exactly 0.
    EXPECT_EQ(Matrix3::ZERO.SpectralNorm(), 0.0f);
    EXPECT_NEAR(Matrix3::IDENTITY.SpectralNorm(), 1.0f, 1e-5f);
    for (const Matrix3& m : kAssorted) {
        Matrix3 L, R;
        Vector3 S;
        m.SingularValueDecomposition(L, S, R);
        const float largest = std::max(S.x, std::max(S.y, S.z));
        // The tolerance is relative to the largest singular value.
        EXPECT_NEAR(m.SpectralNorm(), largest, 1e-3f * (1.0f + largest)) << m;
    }
}

TEST(Matrix3Orthonormalize, GivesUnitOrthogonalColumns)
{
    Matrix3 m(2, -1, 0.5f, 0.3f, 4, 1, -2, 0.7f, 3);
    // Column 0 keeps its direction and is only scaled, so its x entry becomes 2 / |(2,0.3,-2)|;
    // the later columns are made orthogonal to it.
    m.Orthonormalize();
    ExpectMatrixNear(m.Transpose() * m, Matrix3::IDENTITY, 1e-6f);
    EXPECT_NEAR(m.GetColumn(0).x, 2.0f / Vector3(2, 0.3f, -2).Length(), 1e-6f);

    // A column that vanishes stays zero instead of turning into NaN.
    Matrix3 degenerate(1, 2, 0, 0, 0, 0, 0, 0, 0);
    // The columns are (1,0,0), (2,0,0) and zero. The second vanishes once its part along the first
    // is removed, and the third has nothing to normalise.
    degenerate.Orthonormalize();
    EXPECT_FALSE(HasNaN(degenerate));
    EXPECT_EQ(degenerate.GetColumn(0), Vector3::UNIT_X);
    EXPECT_EQ(degenerate.GetColumn(1), Vector3::ZERO);
}

TEST(Matrix3Qdu, RebuildsTheMatrix)
{
    const Matrix3 cases[] = {Matrix3(2, -1, 0.5f, 0.3f, 4, 1, -2, 0.7f, 3),
                             Rotation(Vector3(1, 2, 3).NormalisedCopy(), 0.8f) *
                                 Matrix3(2, 0.5f, 0, 0, 3, 0.25f, 0, 0, -1),
                             Diagonal(-1.0f, 2.0f, 3.0f)};
    for (const Matrix3& m : cases) {
        Matrix3 Q;
        Vector3 D, U;
        // Q is a rotation, D holds the scales and U the three shears, composed as Q times the
        // upper triangle built below.
        m.QDUDecomposition(Q, D, U);
        EXPECT_NEAR(Q.Determinant(), 1.0f, 1e-5f);
        const Matrix3 upper(D.x, D.x * U.x, D.x * U.y, 0, D.y, D.y * U.z, 0, 0, D.z);
        // The third case has determinant -6; because Q keeps determinant 1, the reflection has to
        // show up in D.
        ExpectMatrixNear(Q * upper, m, 1e-5f);
    }
    // A zero column: no scale there and no shear against it, but no NaN either.
    Matrix3 Q;
    Vector3 D, U;
    Matrix3(0, 1, 0, 0, 0, 1, 0, 0, 0).QDUDecomposition(Q, D, U);
    EXPECT_FALSE(HasNaN(Q) || D.IsNaN() || U.IsNaN());
    EXPECT_EQ(D.x, 0.0f);
}

TEST(Matrix3Eigen, IdentityAndASymmetricMatrix)
{
    float values[3];
    Vector3 vectors[3];
    // For the identity every vector is an eigenvector, and the expected answer is the coordinate
    // axes in order.
    Matrix3::IDENTITY.EigenSolveSymmetric(values, vectors);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_EQ(values[1], 1.0f);
    EXPECT_EQ(values[2], 1.0f);
    EXPECT_EQ(vectors[0], Vector3::UNIT_X);
    EXPECT_EQ(vectors[1], Vector3::UNIT_Y);
    EXPECT_EQ(vectors[2], Vector3::UNIT_Z);

    // The last matrix has the eigenvalues 1, 0 and -1, which covers a zero and a negative value.
    const Matrix3 symmetric[] = {Matrix3(4, 1, 2, 1, 3, 0.5f, 2, 0.5f, 1), Matrix3(2, 1, 0, 1, 2, 0, 0, 0, 5),
                                 Matrix3(1, 0, 0, 0, 0, 0, 0, 0, -1)};
    for (const Matrix3& m : symmetric) {
        m.EigenSolveSymmetric(values, vectors);
        for (unsigned k = 0; k < 3; ++k) {
            EXPECT_NEAR(vectors[k].Length(), 1.0f, 1e-5f);
            // Each pair has to satisfy m v = lambda v, with v of unit length.
            EXPECT_TRUE((m * vectors[k]).PositionEquals(vectors[k] * values[k], 1e-4f)) << m << " " << k;
        }
        // A positive triple product means the three vectors form a right-handed frame, not just an
        // orthonormal one.
        EXPECT_GT(vectors[0].DotProduct(vectors[1].CrossProduct(vectors[2])), 0.0f);
    }
}

TEST(Matrix3Scale, HasScaleOnlyWhenAColumnIsNotUnit)
{
    EXPECT_FALSE(Rotation(Vector3(1, 2, 3).NormalisedCopy(), 1.0f).HasScale());
    EXPECT_TRUE(Diagonal(1.0f, 1.0f, 1.001f).HasScale());
    // The tolerance HasScale applies to column lengths lies between 1.00001 and 1.001.
    EXPECT_FALSE(Diagonal(1.0f, 1.0f, 1.00001f).HasScale());
}

TEST(Matrix3Stream, PrintsTheEntriesRowByRow)
{
    std::ostringstream text;
    text << Matrix3::IDENTITY;
    // Entries print row by row, separated by commas.
    EXPECT_EQ(text.str(), "Matrix3(1, 0, 0, 0, 1, 0, 0, 0, 1)");
}
