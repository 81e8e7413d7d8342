// Tests of boxes, planes, spheres and rays.
#include "AxisAlignedBox.h"
#include "Matrix4.h"
#include "Plane.h"
#include "Ray.h"
#include "Sphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace ns_zarn;

namespace {

// Exposes the protected normalisation of a plane.
class NormalisablePlane : public Plane {
public:
    using Plane::Normalise;
    using Plane::Plane;
};

// Shared finite reference box spanning (0,0,0) to (1,1,1); several tests below rely on its unit
// extents for their corner, overlap and distance arithmetic.
const AxisAlignedBox kUnitCube(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f);

} // namespace

TEST(PlaneSides, PointsAndBoxes)
{
    // Built from a normal and a distance, the stored d is the negated distance, so the plane is
    // the set where n·p + d = 0, here y = 5.
    const Plane plane(Vector3::UNIT_Y, 5.0f);
    EXPECT_EQ(plane.GetDValue(), -5.0f);
    // Each point's expected side follows from n·p + d: (3, 5, -2) gives 5 - 5 = 0, so it lies on
    // the plane, and y = 4.9 gives -0.1, which is negative.
    const struct {
        Vector3 point;
        Plane::ENUM_SIDE side;
    } points[] = {{Vector3(0, 6, 0), Plane::SIDE_POSITIVE},
                  {Vector3(3, 5, -2), Plane::SIDE_ON_PLANE},
                  {Vector3(0, 4.9f, 0), Plane::SIDE_NEGATIVE}};
    for (const auto& p : points) {
        EXPECT_EQ(plane.GetSide(p.point), p.side) << p.point;
    }
    // A default box is null and gives SIDE_NONE, and the infinite box spans both sides; finite
    // boxes are classified by their y range against y = 5: 4..6 straddles it, 5.5..6 is wholly
    // above, 0..4 is wholly below.
    const struct {
        AxisAlignedBox box;
        Plane::ENUM_SIDE side;
    } boxes[] = {{AxisAlignedBox(), Plane::SIDE_NONE},
                 {AxisAlignedBox(AxisAlignedBox::TYPE_INFINITE), Plane::SIDE_BOTH},
                 {AxisAlignedBox(Vector3(1, 1, 1), Vector3(1, 1, 1)), Plane::SIDE_NONE},
                 {AxisAlignedBox(0, 4, 0, 1, 6, 1), Plane::SIDE_BOTH},
                 {AxisAlignedBox(0, 5.5f, 0, 1, 6, 1), Plane::SIDE_POSITIVE},
                 {AxisAlignedBox(0, 0, 0, 1, 4, 1), Plane::SIDE_NEGATIVE}};
    for (const auto& b : boxes) {
        EXPECT_EQ(plane.GetSide(b.box), b.side) << b.box;
    }
}

TEST(PlaneReset, ThroughPointsAndNormalisation)
{
    Plane plane;
    // The three points all have z = 2, and in this order they yield the +Z normal with d =
    // -(0,0,1)·(0,0,2) = -2.
    plane.Reset(Vector3(0, 0, 2), Vector3(1, 0, 2), Vector3(0, 1, 2));
    EXPECT_EQ(plane, Plane(0, 0, 1, -2));
    // Collinear points leave a zero normal and d = 0.
    plane.Reset(Vector3(1, 1, 1), Vector3(2, 2, 2), Vector3(3, 3, 3));
    EXPECT_EQ(plane.GetNormal(), Vector3::ZERO);
    EXPECT_EQ(plane.GetDValue(), 0.0f);
    // The normal and point form keeps the normal unnormalised: d = -(0,2,0)·(1,1,1) = -2.
    plane.Reset(Vector3(0, 2, 0), Vector3(1, 1, 1));
    EXPECT_EQ(plane, Plane(0, 2, 0, -2));

    NormalisablePlane scaled(0.0f, 2.0f, 0.0f, -4.0f);
    // Normalise returns the old normal length and divides both the normal and d by it: (0,2,0,-4)
    // has length 2 and becomes (0,1,0,-2).
    EXPECT_EQ(scaled.Normalise(), 2.0f);
    EXPECT_EQ(scaled, Plane(0, 1, 0, -2));
    NormalisablePlane zero;
    // A zero normal returns 0 and leaves the plane as it was, with no division by zero.
    EXPECT_EQ(zero.Normalise(), 0.0f);
    EXPECT_EQ(zero, Plane());

    // Projection removes the component along the normal: (1,2,3) loses its z of 3.
    EXPECT_EQ(Plane(Vector3::UNIT_Z, 0.0f).ProjectVector(Vector3(1, 2, 3)), Vector3(1, 2, 0));
    std::ostringstream text;
    text << Plane(0, 1, 0, -5);
    EXPECT_EQ(text.str(), "Plane(normal=Vector3(0, 1, 0), d=-5)");
}

TEST(PlaneTransform, MovesWithTheMatrix)
{
    // The plane y = 5 moved up by 2 is y = 7; turned a quarter about Z it is x = -5.
    const Plane plane(Vector3::UNIT_Y, 5.0f);
    // The matrix is applied on the left of the plane; lifting by 2 along Y turns y = 5 into y = 7,
    // so d becomes -7.
    const Plane moved = Matrix4::GetTranslation(0.0f, 2.0f, 0.0f) * plane;
    EXPECT_TRUE(moved.GetNormal().PositionEquals(Vector3::UNIT_Y, 1e-6f));
    EXPECT_NEAR(moved.GetDValue(), -7.0f, 1e-5f);
    Matrix4 turn;
    turn.MakeTransform(Vector3::ZERO, Vector3::UNIT_SCALE, Quaternion(Radian(Math::HALF_PI), Vector3::UNIT_Z));
    const Plane turned = turn * plane;
    // A quarter turn about Z carries the +Y normal to -X, and the plane then passes through (-5,
    // 0, 0), so the distance checked there is zero.
    EXPECT_TRUE(turned.GetNormal().PositionEquals(Vector3::NEGATIVE_UNIT_X, 1e-6f));
    EXPECT_NEAR(turned.GetDistance(Vector3(-5.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    // A singular matrix collapses the plane instead of producing NaN.
    const Plane collapsed = Matrix4::ZERO * plane;
    EXPECT_EQ(collapsed, Plane(0, 0, 0, 0));
}

TEST(RayAndSphere, BasicsAndMerging)
{
    const Ray ray;
    EXPECT_EQ(ray.GetOrigin(), Vector3::ZERO);
    EXPECT_EQ(ray.GetDirection(), Vector3::UNIT_Z);
    // GetPoint adds direction times t without normalising the direction: (1,1,1) + (0,2,0)·1.5 =
    // (1,4,1).
    EXPECT_EQ(Ray(Vector3(1, 1, 1), Vector3(0, 2, 0)).GetPoint(1.5f), Vector3(1, 4, 1));

    // Centres 2 apart with radii summing to 2 only touch, and that still counts as intersecting;
    // at 2.01 apart they do not.
    EXPECT_TRUE(Sphere(Vector3::ZERO, 1.0f).Intersects(Sphere(Vector3(2, 0, 0), 1.0f)));
    EXPECT_FALSE(Sphere(Vector3::ZERO, 1.0f).Intersects(Sphere(Vector3(2.01f, 0, 0), 1.0f)));

    Sphere a(Vector3::ZERO, 1.0f);
    // The merged sphere spans x from -1 to 4, so its centre is 1.5 and its radius 2.5.
    a.Merge(Sphere(Vector3(3, 0, 0), 1.0f));
    EXPECT_EQ(a.GetCenter(), Vector3(1.5f, 0, 0));
    EXPECT_EQ(a.GetRadius(), 2.5f);
    Sphere big(Vector3::ZERO, 5.0f);
    // A sphere already inside this one leaves the radius unchanged.
    big.Merge(Sphere(Vector3(1, 0, 0), 1.0f));
    EXPECT_EQ(big.GetRadius(), 5.0f);
    Sphere small(Vector3(1, 0, 0), 1.0f);
    // When the other sphere encloses this one, the result takes both its centre and its radius.
    small.Merge(Sphere(Vector3::ZERO, 5.0f));
    EXPECT_EQ(small.GetCenter(), Vector3::ZERO);
    EXPECT_EQ(small.GetRadius(), 5.0f);
    Sphere same(Vector3(1, 2, 3), 2.0f);
    same.Merge(Sphere(Vector3(1, 2, 3), 2.0f));
    // Merging an identical sphere does not grow the radius.
    EXPECT_EQ(same.GetRadius(), 2.0f);
}

TEST(BoxStates, ConstructionCopyAndSizes)
{
    const AxisAlignedBox empty;
    EXPECT_TRUE(empty.IsNull());
    // A null box still stores extents of ±0.5, yet its size and volume are reported as zero.
    EXPECT_EQ(empty.GetMinimum(), Vector3(-0.5f));
    EXPECT_EQ(empty.GetMaximum(), Vector3(0.5f));
    EXPECT_EQ(empty.GetSize(), Vector3::ZERO);
    EXPECT_EQ(empty.Volume(), 0.0f);
    EXPECT_EQ(AxisAlignedBox::BOX_INFINITE.Volume(), Math::POSITIVE_INFINITY);
    EXPECT_EQ(AxisAlignedBox::BOX_INFINITE.GetHalfSize(), Vector3(Math::POSITIVE_INFINITY));
    // A 2 by 3 by 4 box has volume 24 and half size (1, 1.5, 2).
    EXPECT_EQ(AxisAlignedBox(0, 0, 0, 2, 3, 4).Volume(), 24.0f);
    EXPECT_EQ(AxisAlignedBox(0, 0, 0, 2, 3, 4).GetHalfSize(), Vector3(1, 1.5f, 2));

    // A null copy keeps only the type: its extents are the copy's defaults.
    const AxisAlignedBox nullCopy(AxisAlignedBox::BOX_NULL);
    EXPECT_TRUE(nullCopy.IsNull());
    // Unlike the ±0.5 extents of a default null box, the copy reports (0,0,0) to (1,1,1).
    EXPECT_EQ(nullCopy.GetMinimum(), Vector3::ZERO);
    EXPECT_EQ(nullCopy.GetMaximum(), Vector3::UNIT_SCALE);
    AxisAlignedBox assigned(1, 2, 3, 4, 5, 6);
    assigned = AxisAlignedBox::BOX_INFINITE;
    EXPECT_TRUE(assigned.IsInfinite());
    // Assigning the infinite box changes only the type: the extents (1,2,3) from before remain
    // stored.
    EXPECT_EQ(assigned.GetMinimum(), Vector3(1, 2, 3));
    assigned = kUnitCube;
    EXPECT_EQ(assigned, kUnitCube);
    // Intersecting with a null box gives a null box, and two null boxes compare equal whatever
    // their stored extents.
    EXPECT_EQ(AxisAlignedBox(), AxisAlignedBox(1, 2, 3, 4, 5, 6).Intersection(AxisAlignedBox()));
    EXPECT_NE(AxisAlignedBox(), kUnitCube);

    AxisAlignedBox edited = kUnitCube;
    edited.SetNull();
    // On a null box the setter stores the value without changing the type.
    edited.SetMaximumX(5.0f);
    EXPECT_TRUE(edited.IsNull());
    edited.SetMinimum(-1.0f, -1.0f, -1.0f);
    // SetMinimum makes the box finite, and the maximum (5,1,1) shows that both the earlier X of 5
    // and the cube's Y and Z survived SetNull.
    EXPECT_TRUE(edited.IsFinite());
    EXPECT_EQ(edited.GetMaximum(), Vector3(5, 1, 1));
}

TEST(BoxStates, CornersInEnumerationOrder)
{
    const AxisAlignedBox box(1, 2, 3, 4, 5, 6);
    const Vector3* corners = box.GetAllCorners();
    ASSERT_NE(corners, nullptr);
    // The first four corners lie at min z, starting from the minimum corner; the last four lie at
    // max z, starting from the maximum corner.
    const Vector3 expected[8] = {Vector3(1, 2, 3), Vector3(1, 5, 3), Vector3(4, 5, 3), Vector3(4, 2, 3),
                                 Vector3(4, 5, 6), Vector3(1, 5, 6), Vector3(1, 2, 6), Vector3(4, 2, 6)};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(corners[i], expected[i]) << i;
        Vector3 corner;
        box.GetCorner(static_cast<AxisAlignedBox::ENUM_CONNER_POSITION>(i), corner);
        EXPECT_EQ(corner, expected[i]);
    }
    Vector3 untouched(9, 9, 9);
    // An index past the eight corners leaves the output vector untouched.
    box.GetCorner(static_cast<AxisAlignedBox::ENUM_CONNER_POSITION>(8), untouched);
    EXPECT_EQ(untouched, Vector3(9, 9, 9));
    // Repeated calls return the same address, so the array is not rebuilt into fresh storage per
    // call.
    EXPECT_EQ(box.GetAllCorners(), corners);
}

TEST(BoxOperations, MergeIntersectAndContain)
{
    AxisAlignedBox box;
    // Merging a point into a null box makes a degenerate box at exactly that point.
    box.Merge(Vector3(1, 2, 3));
    EXPECT_EQ(box, AxisAlignedBox(1, 2, 3, 1, 2, 3));
    // Each axis grows on its own: x min drops to -1 and y max rises to 5, while z stays at 3.
    box.Merge(Vector3(-1, 5, 3));
    EXPECT_EQ(box, AxisAlignedBox(-1, 2, 3, 1, 5, 3));
    box.Merge(AxisAlignedBox(0, 0, 0, 0.5f, 0.5f, 10));
    EXPECT_EQ(box, AxisAlignedBox(-1, 0, 0, 1, 5, 10));
    // Merging a null box changes nothing.
    box.Merge(AxisAlignedBox());
    EXPECT_EQ(box, AxisAlignedBox(-1, 0, 0, 1, 5, 10));
    // Merging the infinite box makes this box infinite, and later point merges keep it infinite.
    box.Merge(AxisAlignedBox::BOX_INFINITE);
    EXPECT_TRUE(box.IsInfinite());
    box.Merge(Vector3(100, 100, 100));
    EXPECT_TRUE(box.IsInfinite());

    const AxisAlignedBox touching(1, 0, 0, 2, 1, 1);
    // Intersects counts a shared face at x = 1 as overlap, while Intersection of the same pair
    // comes back null.
    EXPECT_TRUE(kUnitCube.Intersects(touching));
    EXPECT_TRUE(kUnitCube.Intersection(touching).IsNull());
    EXPECT_FALSE(kUnitCube.Intersects(AxisAlignedBox(1.1f, 0, 0, 2, 1, 1)));
    // The overlap is clipped per axis: x 0.5..1, y 0..0.5, z 0.5..1.
    EXPECT_EQ(kUnitCube.Intersection(AxisAlignedBox(0.5f, -1, 0.5f, 2, 0.5f, 2)),
              AxisAlignedBox(0.5f, 0, 0.5f, 1, 0.5f, 1));
    EXPECT_EQ(AxisAlignedBox::BOX_INFINITE.Intersection(kUnitCube), kUnitCube);
    EXPECT_FALSE(kUnitCube.Intersects(AxisAlignedBox()));
    EXPECT_TRUE(kUnitCube.Intersects(AxisAlignedBox::BOX_INFINITE));

    // The point test includes the boundary, so the corner (1,1,1) is inside.
    EXPECT_TRUE(kUnitCube.Contains(Vector3(1, 1, 1)));
    EXPECT_FALSE(kUnitCube.Contains(Vector3(1, 1, 1.01f)));
    EXPECT_FALSE(AxisAlignedBox().Contains(Vector3::ZERO));
    // Any box contains the null box, a null box contains only another null box, and no finite box
    // contains the infinite one.
    EXPECT_TRUE(kUnitCube.Contains(AxisAlignedBox()));
    EXPECT_TRUE(AxisAlignedBox().Contains(AxisAlignedBox()));
    EXPECT_FALSE(AxisAlignedBox().Contains(kUnitCube));
    EXPECT_FALSE(kUnitCube.Contains(AxisAlignedBox::BOX_INFINITE));
    EXPECT_TRUE(kUnitCube.Contains(AxisAlignedBox(0.2f, 0.2f, 0.2f, 1, 1, 1)));

    EXPECT_EQ(kUnitCube.SquaredDistance(Vector3(0.5f, 0.5f, 0.5f)), 0.0f);
    // Only the parts outside the box count: dx = 3 - 1 = 2, dy = 0 - (-1) = 1, dz = 0, giving 4 +
    // 1 = 5.
    EXPECT_EQ(kUnitCube.SquaredDistance(Vector3(3, -1, 0.5f)), 5.0f);
    // dx = 4 - 1 = 3, dy = 5 - 1 = 4 and z lies inside, so the distance is sqrt(9 + 16) = 5.
    EXPECT_EQ(kUnitCube.Distance(Vector3(4, 5, 1)), 5.0f);
    EXPECT_EQ(AxisAlignedBox::BOX_INFINITE.Distance(Vector3(4, 5, 1)), 0.0f);

    AxisAlignedBox scaled = kUnitCube;
    scaled.Scale(Vector3(2, -1, 3));
    // Both corners are multiplied component-wise and not reordered, so the result holds max.y = -1
    // below min.y = 0.
    EXPECT_EQ(scaled, AxisAlignedBox(0, 0, 0, 2, -1, 3));
}

TEST(BoxOperations, Transforms)
{
    AxisAlignedBox nullBox;
    nullBox.Transform(Matrix4::GetTranslation(1, 2, 3));
    EXPECT_TRUE(nullBox.IsNull());
    // Transforming a null box leaves its stored extents at -0.5.
    EXPECT_EQ(nullBox.GetMinimum(), Vector3(-0.5f));
    AxisAlignedBox infinite(AxisAlignedBox::TYPE_INFINITE);
    infinite.TransformAffine(Matrix4::GetTranslation(1, 2, 3));
    EXPECT_TRUE(infinite.IsInfinite());

    AxisAlignedBox moved = kUnitCube;
    // Translation shifts both corners by (1,2,3).
    moved.Transform(Matrix4::GetTranslation(1, 2, 3));
    EXPECT_EQ(moved, AxisAlignedBox(1, 2, 3, 2, 3, 4));

    Matrix4 turn;
    turn.MakeTransform(Vector3::ZERO, Vector3::UNIT_SCALE, Quaternion(Radian(Math::PI / 4), Vector3::UNIT_Z));
    const AxisAlignedBox centred(-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f);
    AxisAlignedBox affine = centred;
    affine.TransformAffine(turn);
    const float half = 0.5f * std::sqrt(2.0f);
    // Turning the centred cube 45 degrees about Z pushes its corners out to 0.5·sqrt(2) ≈ 0.707 in
    // x and y, while z stays at ±0.5.
    EXPECT_TRUE(affine.GetMaximum().PositionEquals(Vector3(half, half, 0.5f), 1e-6f)) << affine;
    EXPECT_TRUE(affine.GetMinimum().PositionEquals(Vector3(-half, -half, -0.5f), 1e-6f)) << affine;
    AxisAlignedBox projective = centred;
    projective.Transform(turn);
    // For this affine matrix, the general Transform gives the same bounds as TransformAffine.
    EXPECT_TRUE(projective.GetMaximum().PositionEquals(affine.GetMaximum(), 1e-6f));
}

TEST(BoxOperations, StreamOutput)
{
    std::ostringstream text;
    text << AxisAlignedBox() << " " << AxisAlignedBox::BOX_INFINITE << " " << AxisAlignedBox(0, 0, 0, 1, 2, 3);
    // Null and infinite boxes print only their type, while finite boxes print both corners.
    EXPECT_EQ(
        text.str(),
        "AxisAlignedBox(null) AxisAlignedBox(infinite) AxisAlignedBox(min=Vector3(0, 0, 0), max=Vector3(1, 2, 3))");
}
