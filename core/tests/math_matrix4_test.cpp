// Tests of Matrix4.
#include "Matrix4.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ns_zarn;

namespace {

void ExpectMatrixNear(const Matrix4& actual, const Matrix4& expected, float tolerance)
{
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            EXPECT_NEAR(actual[r][c], expected[r][c], tolerance) << "entry " << r << "," << c << "\n"
                                                                 << actual << "\n"
                                                                 << expected;
        }
    }
}

// (1,2,2) / 3 is a unit axis, since 1 + 4 + 4 = 9; a 0.9-radian turn about it mixes all three
// coordinates.
const Quaternion kTurn(Radian(0.9f), Vector3(1.0f, 2.0f, 2.0f) / 3.0f);

} // namespace

TEST(Matrix4Basics, TransformsPointsAndVectors)
{
    const Vector3 p(1.0f, -2.0f, 3.0f);
    EXPECT_EQ(Matrix4::IDENTITY * p, p);
    Matrix4 halving = Matrix4::IDENTITY;
    // Transforming a Vector3 divides by the resulting w, which is 2 here.
    halving[3][3] = 2.0f;
    EXPECT_EQ(halving * p, p * 0.5f);
    // A point on the plane w = 0 has no image.
    Matrix4 projective = Matrix4::IDENTITY;
    projective[3][3] = 0.0f;
    // Row 3 becomes (0,0,1,0), so w equals the input z.
    projective[3][2] = 1.0f;
    // w = 0 gives ZERO instead of infinities. The point (2,4,2) has w = 2 and maps to (1,2,1).
    EXPECT_EQ(projective * Vector3(1.0f, 1.0f, 0.0f), Vector3::ZERO);
    EXPECT_EQ(projective * Vector3(2.0f, 4.0f, 2.0f), Vector3(1.0f, 2.0f, 1.0f));

    const Matrix4 moved = Matrix4::GetTranslation(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(moved.TransformAffine(p), Vector3(11.0f, 18.0f, 33.0f));
    // A Vector4 with w = 0 is a direction, so TransformAffine leaves out the translation.
    EXPECT_EQ(moved.TransformAffine(Vector4(1.0f, 2.0f, 3.0f, 0.0f)), Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(moved * Vector4(1.0f, 2.0f, 3.0f, 1.0f), Vector4(11.0f, 22.0f, 33.0f, 1.0f));
    EXPECT_EQ(moved.GetTranslation(), Vector3(10.0f, 20.0f, 30.0f));
    EXPECT_EQ(Matrix4::GetScale(2.0f, 3.0f, 4.0f) * Vector3(1.0f), Vector3(2.0f, 3.0f, 4.0f));
    // Maps x from [-1,1] to [0,1] and flips y, so the clip corner (-1,1) becomes (0,0) and (1,-1)
    // becomes (1,1).
    EXPECT_EQ(Matrix4::CLIP_SPACE_2D_TO_IMAGES_PACE * Vector3(-1.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Matrix4::CLIP_SPACE_2D_TO_IMAGES_PACE * Vector3(1.0f, -1.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(moved.Transpose().Transpose(), moved);
    EXPECT_EQ(moved - moved, Matrix4::ZERO);
}

TEST(Matrix4Basics, Matrix3BlockConstructionAndAssignment)
{
    const Matrix3 block(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const Matrix4 fromBlock(block);
    // The block fills the upper left, with a zero translation column and a bottom row of
    // (0,0,0,1).
    EXPECT_EQ(fromBlock, Matrix4(1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 1));
    Matrix4 m(0, 0, 0, 11, 0, 0, 0, 12, 0, 0, 0, 13, 14, 15, 16, 17);
    // Assigning a Matrix3 replaces only the upper-left block; the fourth column and fourth row
    // keep 11 to 17.
    m = block;
    EXPECT_EQ(m, Matrix4(1, 2, 3, 11, 4, 5, 6, 12, 7, 8, 9, 13, 14, 15, 16, 17));
    Matrix3 back;
    m.Extract3x3Matrix(back);
    EXPECT_EQ(back, block);
}

TEST(Matrix4Inverse, KnownDeterminantsAndInverses)
{
    EXPECT_EQ(Matrix4::IDENTITY.Inverse(), Matrix4::IDENTITY);
    // The determinant of a scale is the product 2 * 3 * 4.
    EXPECT_EQ(Matrix4::GetScale(2.0f, 3.0f, 4.0f).Determinant(), 24.0f);
    // A single negative scale factor flips handedness.
    EXPECT_TRUE(Matrix4::GetScale(-1.0f, 1.0f, 1.0f).HasNegativeScale());
    EXPECT_FALSE(Matrix4::IDENTITY.HasNegativeScale());

    const Matrix4 general(2, -1, 0.5f, 3, 0.3f, 4, 1, -1, -2, 0.7f, 3, 0.5f, 0.1f, 0.2f, -0.3f, 1.5f);
    ExpectMatrixNear(general * general.Inverse(), Matrix4::IDENTITY, 1e-5f);
    // Inverse must equal the adjoint divided by the determinant.
    ExpectMatrixNear(general.Inverse(), general.Adjoint() * (1.0f / general.Determinant()), 1e-5f);
    // A singular matrix has no inverse: ZERO rather than infinities.
    const Matrix4 singular = Matrix4::GetScale(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(singular.Determinant(), 0.0f);
    EXPECT_EQ(singular.Inverse(), Matrix4::ZERO);
    // The affine inverse of a singular matrix is ZEROAFFINE.
    EXPECT_EQ(singular.InverseAffine(), Matrix4::ZEROAFFINE);

    Matrix4 affine;
    affine.MakeTransform(Vector3(1.0f, -2.0f, 5.0f), Vector3(2.0f, 0.5f, 3.0f), kTurn);
    ExpectMatrixNear(affine.InverseAffine(), affine.Inverse(), 1e-5f);
    ExpectMatrixNear(affine.ConcatenateAffine(affine.InverseAffine()), Matrix4::IDENTITY, 1e-5f);
    // For affine inputs, ConcatenateAffine must match the full product.
    ExpectMatrixNear(affine.ConcatenateAffine(Matrix4::GetTranslation(1, 2, 3)),
                     affine * Matrix4::GetTranslation(1, 2, 3), 1e-5f);
}

TEST(Matrix4Transform, MakeTransformAndItsInverse)
{
    Matrix4 m;
    m.MakeTransform(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 2.0f, 2.0f), Quaternion::IDENTITY);
    // Scale 2 fills the diagonal and the position fills the fourth column.
    EXPECT_EQ(m, Matrix4(2, 0, 0, 1, 0, 2, 0, 2, 0, 0, 2, 3, 0, 0, 0, 1));
    Matrix4 inverse;
    inverse.MakeInverseTransform(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 2.0f, 2.0f), Quaternion::IDENTITY);
    // The inverse scales by 1/2 and translates by -position / 2, which gives (-0.5, -1, -1.5).
    EXPECT_EQ(inverse, Matrix4(0.5f, 0, 0, -0.5f, 0, 0.5f, 0, -1, 0, 0, 0.5f, -1.5f, 0, 0, 0, 1));

    const Vector3 position(-4.0f, 0.5f, 2.0f), scale(1.5f, 0.25f, 3.0f);
    m.MakeTransform(position, scale, kTurn);
    inverse.MakeInverseTransform(position, scale, kTurn);
    ExpectMatrixNear(m * inverse, Matrix4::IDENTITY, 1e-5f);
    // Scale, then rotate, then translate.
    EXPECT_TRUE((m * Vector3::UNIT_X).PositionEquals(kTurn * Vector3(1.5f, 0.0f, 0.0f) + position, 1e-5f));

    // A zero scale collapses that axis instead of producing infinities.
    inverse.MakeInverseTransform(position, Vector3(1.0f, 0.0f, 1.0f), Quaternion::IDENTITY);
    // With a zero y scale, 0 appears in both the scale entry and the translation entry, where 1/0
    // would otherwise be.
    EXPECT_FALSE(inverse.GetTranslation().IsNaN());
    EXPECT_EQ(inverse[1][1], 0.0f);
    EXPECT_EQ(inverse[1][3], 0.0f);
}

TEST(Matrix4Transform, DecompositionRecoversTheParts)
{
    const struct {
        Vector3 position, scale;
        Quaternion orientation;
    } cases[] = {{Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 2.0f, 2.0f), Quaternion::IDENTITY},
                 {Vector3(-4.0f, 0.5f, 2.0f), Vector3(1.5f, 0.25f, 3.0f), kTurn},
                 {Vector3::ZERO, Vector3(1.0f, 1.0f, 1.0f), Quaternion(Radian(3.0f), Vector3::UNIT_Y)}};
    for (const auto& c : cases) {
        Matrix4 m;
        m.MakeTransform(c.position, c.scale, c.orientation);
        Vector3 position, scale;
        Quaternion orientation;
        m.Decomposition(position, scale, orientation);
        // The position is taken from the fourth column unchanged, so it is compared exactly.
        EXPECT_EQ(position, c.position);
        EXPECT_TRUE(scale.PositionEquals(c.scale, 1e-5f)) << scale;
        EXPECT_TRUE(orientation.equals(c.orientation, Radian(1e-3f))) << orientation;
        // ExtractQuaternion treats the 3x3 block as a pure rotation, so it is only required to
        // match when the matrix has no scale.
        EXPECT_TRUE(m.ExtractQuaternion().equals(c.orientation, Radian(1e-3f)) || m.HasScale());
    }
}

TEST(Matrix4Tests, AffineAndScaleChecks)
{
    Matrix4 m = Matrix4::IDENTITY;
    EXPECT_TRUE(m.IsAffine());
    // A bottom-right entry of 0.999999 already fails, so IsAffine allows no tolerance of that
    // size.
    m[3][3] = 0.999999f;
    EXPECT_FALSE(m.IsAffine());
    EXPECT_FALSE(Matrix4(Matrix3::IDENTITY).HasScale());
    EXPECT_TRUE(Matrix4::GetScale(1.0f, 1.0f, 1.001f).HasScale());
    // The minor over rows 0 to 2 and columns 0 to 2 is the determinant of the scale block, which
    // is 24.
    EXPECT_FLOAT_EQ(Matrix4::MINOR(Matrix4::GetScale(2.0f, 3.0f, 4.0f), 0, 1, 2, 0, 1, 2), 24.0f);
}

TEST(Matrix4Stream, PrintsRows)
{
    std::ostringstream text;
    text << Matrix4::IDENTITY;
    // Each row prints its entries separated by spaces, with a space after the last one as well.
    EXPECT_EQ(text.str(), "Matrix4( row0{1 0 0 0 } row1{0 1 0 0 } row2{0 0 1 0 } row3{0 0 0 1 })");
}
