// Tests of the intersection and geometry functions.
#include "AxisAlignedBox.h"
#include "Matrix4.h"
#include "Plane.h"
#include "Ray.h"
#include "Sphere.h"
#include "Vector2.h"

#include <gtest/gtest.h>

using namespace ns_zarn;

namespace {

const Plane kPlaneZ0(Vector3::UNIT_Z, 0.0f);
const Sphere kUnitSphere(Vector3::ZERO, 1.0f);
// The cube from -1 to 1 on every axis, so a ray from z = -5 along +Z enters at t = 4 and leaves at
// t = 6.
const AxisAlignedBox kBox(-1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f);
// Starts five units below the origin and points along +Z, so it meets the plane z = 0 at t = 5 and
// the near side of the unit sphere, z = -1, at t = 4.
const Ray kFromBelow(Vector3(0.0f, 0.0f, -5.0f), Vector3::UNIT_Z);
// Starts at the centre of both the sphere and the box, which exercises the cases where the origin
// is already inside.
const Ray kFromCentre(Vector3::ZERO, Vector3::UNIT_Z);

// Triangle in the plane z = 0, front facing +z.
const Vector3 kA(0.0f, 0.0f, 0.0f), kB(2.0f, 0.0f, 0.0f), kC(0.0f, 2.0f, 0.0f);

// The first part of a ray query is the hit flag and the second the distance along the ray; the
// distance is compared even on a miss, because the queries still report 0 or a specific value
// there.
void ExpectHit(const std::pair<bool, float>& result, bool hit, float t)
{
    EXPECT_EQ(result.first, hit);
    EXPECT_FLOAT_EQ(result.second, t);
}

} // namespace

TEST(RayPlane, HitsBehindAndParallel)
{
    ExpectHit(Math::Intersects(kFromBelow, kPlaneZ0), true, 5.0f);
    // Pointing away from the plane is a miss, yet the distance keeps the negative value -5 instead
    // of being reset to 0.
    ExpectHit(Math::Intersects(Ray(Vector3(0, 0, -5), Vector3::NEGATIVE_UNIT_Z), kPlaneZ0), false, -5.0f);
    // A direction with no z part is parallel to the plane, which gives a miss with distance 0.
    ExpectHit(Math::Intersects(Ray(Vector3(0, 0, -5), Vector3::UNIT_X), kPlaneZ0), false, 0.0f);
    // Distances are measured in multiples of the direction vector, not in world units: direction
    // (0,0,2) covers the 5 units in t = 2.5.
    ExpectHit(Math::Intersects(Ray(Vector3(0, 0, -5), Vector3(0, 0, 2)), kPlaneZ0), true, 2.5f);
}

TEST(RaySphere, OutsideInsideAndBehind)
{
    ExpectHit(Math::Intersects(kFromBelow, kUnitSphere), true, 4.0f);
    // With the third argument true, a ray starting inside reports distance 0; with false it
    // reports the far root instead, the exit at z = 1, so t = 1.
    ExpectHit(Math::Intersects(kFromCentre, kUnitSphere, true), true, 0.0f);
    ExpectHit(Math::Intersects(kFromCentre, kUnitSphere, false), true, 1.0f);
    // At y = 2 the line stays two units from the centre, beyond radius 1.
    ExpectHit(Math::Intersects(Ray(Vector3(0, 2, -5), Vector3::UNIT_Z), kUnitSphere), false, 0.0f);
    // Wholly behind the origin: still reported with the negative far root.
    ExpectHit(Math::Intersects(Ray(Vector3(0, 0, 5), Vector3::UNIT_Z), kUnitSphere), true, -4.0f);
    // Grazing the sphere.
    ExpectHit(Math::Intersects(Ray(Vector3(0, 1, -5), Vector3::UNIT_Z), kUnitSphere), true, 5.0f);
    // A ray without direction hits only from inside, and never divides by zero.
    ExpectHit(Math::Intersects(Ray(Vector3(0, 0, -5), Vector3::ZERO), kUnitSphere, false), false, 0.0f);
    // A zero direction from (0,0,0.5), a point inside the sphere, counts as a hit at distance 0.
    ExpectHit(Math::Intersects(Ray(Vector3(0, 0, 0.5f), Vector3::ZERO), kUnitSphere, false), true, 0.0f);
}

TEST(RayBox, NearestFace)
{
    // Each case gives the ray, the third argument of Intersects, and the expected hit flag and
    // nearest distance.
    const struct {
        Ray ray;
        bool insideHits;
        bool hit;
        float t;
    } cases[] = {
        {kFromBelow, true, true, 4.0f},
        {kFromCentre, true, true, 0.0f},
        {kFromCentre, false, false, 0.0f},
        {Ray(Vector3(0, 0, -5), Vector3::NEGATIVE_UNIT_Z), true, false, 0.0f},
        {Ray(Vector3(5, 0, 0), Vector3(-1, 0, 0)), true, true, 4.0f},
        {Ray(Vector3(5, 5, 0), Vector3(-1, -1, 0)), true, true, 4.0f}, // through the edge
        {Ray(Vector3(0, 1, -5), Vector3::UNIT_Z), true, true, 4.0f},   // along a face (edge-on)
        {Ray(Vector3(0, 1.001f, -5), Vector3::UNIT_Z), true, false, 0.0f},
        {Ray(Vector3(3, 0, -5), Vector3(0, 0, 1)), true, false, 0.0f},
    };
    // From (5,5,0) along (-1,-1,0) the ray reaches x = 1 and y = 1 together at t = 4. The ray at y
    // = 1.001 misses while the one at y = 1 hits, so the face itself counts as part of the box.
    // Failure messages print the origin and direction because the cases have no names.
    for (const auto& c : cases) {
        const auto result = Math::Intersects(c.ray, kBox, c.insideHits);
        EXPECT_EQ(result.first, c.hit) << c.ray.GetOrigin() << c.ray.GetDirection();
        EXPECT_FLOAT_EQ(result.second, c.t) << c.ray.GetOrigin() << c.ray.GetDirection();
    }
    // A default box is empty, so nothing hits it.
    ExpectHit(Math::Intersects(kFromBelow, AxisAlignedBox()), false, 0.0f);
    // The infinite box contains the ray's origin, so the hit is at distance 0.
    ExpectHit(Math::Intersects(kFromBelow, AxisAlignedBox::BOX_INFINITE), true, 0.0f);
}

TEST(RayBox, SlabEntryAndExit)
{
    // Each case gives the ray, whether it hits, and the entry and exit distances d1 and d2.
    const struct {
        Ray ray;
        bool hit;
        float d1, d2;
    } cases[] = {
        {kFromBelow, true, 4.0f, 6.0f},
        {kFromCentre, true, 0.0f, 1.0f},
        {Ray(Vector3(-5, -5, 0), Vector3(1, 1, 0)), true, 4.0f, 6.0f},
        {Ray(Vector3(-5, 0.5f, 0.5f), Vector3(2, 0, 0)), true, 2.0f, 3.0f},
        {Ray(Vector3(0, 1, -5), Vector3::UNIT_Z), true, 4.0f, 6.0f},      // edge-on along a face
        {Ray(Vector3(0, 1.5f, -5), Vector3::UNIT_Z), false, 0.0f, 0.0f},  // parallel, outside
        {Ray(Vector3(0, 0, 5), Vector3::UNIT_Z), false, 0.0f, 0.0f},      // box behind
        {Ray(Vector3(-5, 3, 0), Vector3(1, 0.5f, 0)), false, 0.0f, 0.0f}, // passes above
        {Ray(Vector3(0.5f, 0.5f, 0.5f), Vector3::ZERO), true, 0.0f, Math::POSITIVE_INFINITY},
        {Ray(Vector3(5, 0, 0), Vector3::ZERO), false, 0.0f, 0.0f},
    };
    // From (-5,-5,0) along (1,1,0) the ray enters at x = y = -1 at t = 4 and leaves at t = 6. With
    // direction (2,0,0) it enters at x = -1 after t = 2 and leaves at x = 1 at t = 3, again in
    // multiples of the direction.
    for (const auto& c : cases) {
        float d1 = 0.0f, d2 = 0.0f;
        EXPECT_EQ(Math::Intersects(c.ray, kBox, &d1, &d2), c.hit) << c.ray.GetOrigin() << c.ray.GetDirection();
        // On a miss d1 and d2 are not checked, so what they hold then is not part of what is
        // tested.
        if (c.hit) {
            EXPECT_FLOAT_EQ(d1, c.d1) << c.ray.GetOrigin() << c.ray.GetDirection();
            EXPECT_FLOAT_EQ(d2, c.d2) << c.ray.GetOrigin() << c.ray.GetDirection();
        }
    }
    // Both start at -1, so the test shows that a hit on the infinite box writes both outputs.
    float d1 = -1.0f, d2 = -1.0f;
    // Inside the infinite box from its start onward, the ray enters at 0 and never leaves.
    EXPECT_TRUE(Math::Intersects(kFromBelow, AxisAlignedBox::BOX_INFINITE, &d1, &d2));
    EXPECT_EQ(d1, 0.0f);
    EXPECT_EQ(d2, Math::POSITIVE_INFINITY);
    EXPECT_FALSE(Math::Intersects(kFromBelow, AxisAlignedBox(), &d1, &d2));
    // Null output pointers are accepted when only the hit flag is wanted.
    EXPECT_TRUE(Math::Intersects(kFromBelow, kBox, nullptr, nullptr));
    // Reversed extents report no hit.
    EXPECT_FALSE(Math::Intersects(kFromBelow, AxisAlignedBox(1, 1, 1, -1, -1, -1), &d1, &d2));
}

TEST(RayTriangle, HitsMissesAndSides)
{
    // Both rays aim at (0.5,0.5,0) inside the triangle. The ray coming down from z = 3 meets the
    // front face and the one going up from z = -3 meets the back face, each at t = 3.
    const Ray down(Vector3(0.5f, 0.5f, 3.0f), Vector3::NEGATIVE_UNIT_Z);
    const Ray up(Vector3(0.5f, 0.5f, -3.0f), Vector3::UNIT_Z);
    // positiveSide accepts hits on the front face and negativeSide hits on the back face.
    const struct {
        Ray ray;
        bool positiveSide, negativeSide;
        bool hit;
        float t;
    } cases[] = {
        {down, true, true, true, 3.0f},
        {down, true, false, true, 3.0f},
        {down, false, true, false, 0.0f}, // the front face with positiveSide off
        {up, true, false, false, 0.0f},   // the back face with negativeSide off
        {up, false, true, true, 3.0f},
        {Ray(Vector3(1.5f, 1.5f, 3.0f), Vector3::NEGATIVE_UNIT_Z), true, true, false, 0.0f}, // beyond the slanted edge
        {Ray(Vector3(1.0f, 1.0f, 3.0f), Vector3::NEGATIVE_UNIT_Z), true, true, true, 3.0f},  // on the slanted edge
        {Ray(Vector3(0.0f, 0.0f, 3.0f), Vector3::NEGATIVE_UNIT_Z), true, true, true, 3.0f},  // at a vertex
        {Ray(Vector3(-0.1f, 0.5f, 3.0f), Vector3::NEGATIVE_UNIT_Z), true, true, false, 0.0f},
        {Ray(Vector3(0.5f, 0.5f, 3.0f), Vector3::UNIT_Z), true, true, false, 0.0f},            // pointing away
        {Ray(Vector3(-1.0f, 0.5f, 0.0f), Vector3::UNIT_X), true, true, false, 0.0f},           // edge-on in the plane
        {Ray(Vector3(-1.0f, 0.5f, 1.0f), Vector3(1.0f, 0.0f, -1.0f)), true, true, true, 1.0f}, // slanted
    };
    // The normal is (B - A) x (C - A) = (2,0,0) x (0,2,0) = (0,0,4), so +z is the front. Edges and
    // vertices count as inside: (1,1) lies on the edge x + y = 2. The slanted ray from (-1,0.5,1)
    // along (1,0,-1) reaches z = 0 at t = 1, at (0,0.5,0) on the edge x = 0. A ray lying in the
    // plane is treated as parallel and misses.
    for (const auto& c : cases) {
        const auto result = Math::Intersects(c.ray, kA, kB, kC, c.positiveSide, c.negativeSide);
        EXPECT_EQ(result.first, c.hit) << c.ray.GetOrigin() << c.ray.GetDirection();
        EXPECT_FLOAT_EQ(result.second, c.t) << c.ray.GetOrigin() << c.ray.GetDirection();
    }
    // Triangles facing along each axis use the other two coordinates.
    const Vector3 px(0, 0, 0), py(0, 2, 0), pz(0, 0, 2);
    // The normal is (0,2,0) x (0,0,2) = (4,0,0), so this ray along -X meets the front face at
    // (0,0.5,0.5) at t = 3.
    ExpectHit(Math::Intersects(Ray(Vector3(3, 0.5f, 0.5f), Vector3::NEGATIVE_UNIT_X), px, py, pz), true, 3.0f);
    // The point (y, z) = (1.5, 1.5) lies beyond the edge y + z = 2.
    ExpectHit(Math::Intersects(Ray(Vector3(3, 1.5f, 1.5f), Vector3::NEGATIVE_UNIT_X), px, py, pz), false, 0.0f);
    const Vector3 qx(2, 0, 0), qz(0, 0, 2);
    // Here the normal is (0,0,2) x (2,0,0) = (0,4,0), so a ray along +Y meets the back face, which
    // the final false rejects.
    ExpectHit(Math::Intersects(Ray(Vector3(0.5f, -3, 0.5f), Vector3::UNIT_Y), px, qz, qx, true, false), false, 0.0f);
    // The default side arguments accept this front-face hit from y = 3.
    ExpectHit(Math::Intersects(Ray(Vector3(0.5f, 3, 0.5f), Vector3::NEGATIVE_UNIT_Y), px, qz, qx), true, 3.0f);
    // A degenerate triangle has no normal: every ray counts as parallel.
    ExpectHit(Math::Intersects(down, kA, kB, Vector3(4, 0, 0)), false, 0.0f);
}

TEST(ShapeTests, SpheresPlanesBoxesAndPoints)
{
    // The face x = 1 touches the sphere at (1,0,0), and touching counts.
    EXPECT_TRUE(Math::Intersects(kUnitSphere, AxisAlignedBox(1, 0, 0, 2, 1, 1)));
    // The nearest box point (0.8,0.8,0.8) lies sqrt(1.92), about 1.39, from the centre, which is
    // beyond radius 1.
    EXPECT_FALSE(Math::Intersects(kUnitSphere, AxisAlignedBox(0.8f, 0.8f, 0.8f, 2, 2, 2)));
    EXPECT_FALSE(Math::Intersects(kUnitSphere, AxisAlignedBox()));
    EXPECT_TRUE(Math::Intersects(kUnitSphere, AxisAlignedBox::BOX_INFINITE));
    // This plane lies at distance 1 from the centre, so it just touches the sphere; at 1.01 it
    // clears it.
    EXPECT_TRUE(Math::Intersects(kUnitSphere, Plane(Vector3::UNIT_Y, 1.0f)));
    EXPECT_FALSE(Math::Intersects(kUnitSphere, Plane(Vector3::UNIT_Y, 1.01f)));
    EXPECT_TRUE(Math::Intersects(kPlaneZ0, kBox));
    EXPECT_FALSE(Math::Intersects(Plane(Vector3::UNIT_Z, 2.0f), kBox));
    EXPECT_TRUE(Math::Intersects(kPlaneZ0, Vector3(5, -3, 0)));
    // Even 1e-7 off the plane counts as outside, so the point test has no tolerance at this scale.
    EXPECT_FALSE(Math::Intersects(kPlaneZ0, Vector3(0, 0, 1e-7f)));
    EXPECT_TRUE(Math::Intersects(kUnitSphere, Vector3(0, 1, 0)));
    // The point (0,1,0.01) is sqrt(1.0001) from the centre, just past the radius.
    EXPECT_FALSE(Math::Intersects(kUnitSphere, Vector3(0, 1, 0.01f)));
    EXPECT_TRUE(Math::Intersects(kBox, Vector3(1, 1, 1)));
    // An empty box contains no point, not even the origin.
    EXPECT_FALSE(Math::Intersects(AxisAlignedBox(), Vector3::ZERO));
    EXPECT_TRUE(Math::Intersects(AxisAlignedBox::BOX_INFINITE, Vector3(1e30f, 0, 0)));
    // Sharing only the corner (1,1,1) counts as overlap.
    EXPECT_TRUE(Math::Intersects(kBox, AxisAlignedBox(1, 1, 1, 2, 2, 2)));
    // The centres are 3 apart, which equals the sum of the radii 1 + 2, so they touch; at 3.1 they
    // do not.
    EXPECT_TRUE(Math::Intersects(kUnitSphere, Sphere(Vector3(0, 0, 3), 2.0f)));
    EXPECT_FALSE(Math::Intersects(kUnitSphere, Sphere(Vector3(0, 0, 3.1f), 2.0f)));
}

TEST(PointInTriangle, TwoAndThreeDimensions)
{
    const Vector2 a(0, 0), b(2, 0), c(0, 2);
    const struct {
        Vector2 p;
        bool inside;
    } cases2[] = {{Vector2(0.5f, 0.5f), true},   {a, true},
                  {Vector2(1, 1), true},         {Vector2(1.5f, 1.5f), false},
                  {Vector2(-0.5f, 0.5f), false}, {Vector2(1, -0.0005f), true}};
    // The point (1,1) on the hypotenuse x + y = 2 and the vertex a are inside. (1,-0.0005), just
    // below the edge y = 0, is also accepted, so the 2D test allows a small margin outside the
    // edges.
    for (const auto& t : cases2) {
        EXPECT_EQ(Math::PointInTriangle2D(t.p, a, b, c), t.inside) << t.p;
        // The winding does not matter.
        EXPECT_EQ(Math::PointInTriangle2D(t.p, a, c, b), t.inside) << t.p;
    }
    const Vector3 normal = Math::CalculateBasicFaceNormal(kA, kB, kC);
    EXPECT_TRUE(Math::PointInTriangle3D(Vector3(0.5f, 0.5f, 0), kA, kB, kC, normal));
    // The normal may have any length: ten times the face normal gives the same answer, here for
    // the vertex kC itself.
    EXPECT_TRUE(Math::PointInTriangle3D(kC, kA, kB, kC, normal * 10.0f));
    EXPECT_FALSE(Math::PointInTriangle3D(Vector3(1.5f, 1.5f, 0), kA, kB, kC, normal));
}

TEST(GeometryFunctions, NormalsReflectionViewGaussianRadius)
{
    // The fourth component is -n.p for a point p on the face: unit normal (0,0,1) at z = 1 gives
    // -1.
    EXPECT_EQ(Math::CalculateFaceNormal(Vector3(0, 0, 1), Vector3(1, 0, 1), Vector3(0, 1, 1)), Vector4(0, 0, 1, -1));
    // Without normalising, (2,0,0) x (0,2,0) = (0,0,4), and -n.p = -4 * 1 = -4.
    EXPECT_EQ(Math::CalculateFaceNormalWithoutNormalize(Vector3(0, 0, 1), Vector3(2, 0, 1), Vector3(0, 2, 1)),
              Vector4(0, 0, 4, -4));
    EXPECT_EQ(Math::CalculateBasicFaceNormalWithoutNormalize(kA, kB, kC), Vector3(0, 0, 4));
    // Collinear points give a zero normal rather than NaN.
    EXPECT_EQ(Math::CalculateBasicFaceNormal(kA, kB, Vector3(4, 0, 0)), Vector3::ZERO);

    const Matrix4 mirror = Math::BuildReflectionMatrix(Plane(Vector3::UNIT_Y, 0.0f));
    EXPECT_EQ(mirror * Vector3(1, 2, 3), Vector3(1, -2, 3));
    const Matrix4 shifted = Math::BuildReflectionMatrix(Plane(Vector3::UNIT_Y, 1.0f));
    // The reflection plane here is y = 1, which maps y to 2 - y, so 3 becomes -1.
    EXPECT_EQ(shifted * Vector3(1, 3, 3), Vector3(1, -1, 3));

    const Matrix4 view = Math::MakeViewMatrix(Vector3(0, 0, 10), Quaternion::IDENTITY);
    // The camera position maps to the view-space origin.
    EXPECT_EQ(view * Vector3(0, 0, 10), Vector3::ZERO);
    const Quaternion turned(Radian(Math::HALF_PI), Vector3::UNIT_Y);
    const Matrix4 turnedView = Math::MakeViewMatrix(Vector3(1, 2, 3), turned);
    // The camera's own forward axis (-Z turned) maps to -Z in view space.
    EXPECT_TRUE((turnedView * (Vector3(1, 2, 3) + turned * Vector3::NEGATIVE_UNIT_Z))
                    .PositionEquals(Vector3::NEGATIVE_UNIT_Z, 1e-6f));
    const Matrix4 reflectedView = Math::MakeViewMatrix(Vector3(0, 0, 10), Quaternion::IDENTITY, &mirror);
    // The reflection is applied before the view transform: (0,1,10) mirrors to (0,-1,10), and
    // moving the camera at z = 10 to the origin then gives (0,-1,0).
    EXPECT_EQ(reflectedView * Vector3(0, 1, 10), Vector3(0, -1, 0));

    // At the mean with deviation 1 the density is 1 / sqrt(2 pi).
    EXPECT_NEAR(Math::GaussianDistribution(0.0f, 0.0f, 1.0f), 0.398942f, 1e-6f);
    // The first two arguments are the point and the mean, and the third is the deviation. A
    // distance of 2 with deviation 2 gives exp(-4 / 8) / (2 sqrt(2 pi)) = 0.6065 / 5.013, about
    // 0.120985.
    EXPECT_NEAR(Math::GaussianDistribution(3.0f, 1.0f, 2.0f), 0.120985f, 1e-6f);
    // A zero deviation yields 0 rather than dividing by zero.
    EXPECT_EQ(Math::GaussianDistribution(1.0f, 1.0f, 0.0f), 0.0f);

    // The radius is the distance from the origin to the farthest corner, not the half-diagonal.
    // The corner (3,-4,0) gives 5, while the half-diagonal would be sqrt(52) / 2, about 3.6.
    EXPECT_FLOAT_EQ(Math::BoundingRadiusFromAABB(AxisAlignedBox(-1, -4, 0, 3, 2, 0)), 5.0f);
}
