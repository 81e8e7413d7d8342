// Intersection tests (Math::Intersects) of rays, planes, boxes, spheres and triangles.
#include <cmath>
#include <limits>
#include <utility>

#include "AxisAlignedBox.h"
#include "Plane.h"
#include "Ray.h"
#include "Sphere.h"
#include "VeltaneMath.h"

namespace ns_zarn {

namespace {

const float kEpsilon = std::numeric_limits<float>::epsilon();

const std::pair<bool, float> kMiss(false, 0.0f);

bool WithinInterval(const AxisAlignedBox& box, const Vector3& point, unsigned axis)
{
    return point[axis] >= box.GetMinimum()[axis] && point[axis] <= box.GetMaximum()[axis];
}

// One slab of the entry/exit search: narrows [start, end] to where the ray is
// between the box's planes on this axis. False when the interval empties.
bool ClipToSlab(const Ray& ray, const AxisAlignedBox& box, unsigned axis, float& start, float& end)
{
    // Only called for axes whose direction component is at least kEpsilon in size, so the division
    // never sees zero.
    const float inv = 1.0f / ray.GetDirection()[axis];
    float s = (box.GetMinimum()[axis] - ray.GetOrigin()[axis]) * inv;
    float e = (box.GetMaximum()[axis] - ray.GetOrigin()[axis]) * inv;
    // A negative component makes the maximum plane the entry: origin 5, box [0, 2] and direction
    // -1 give s = 5 and e = 3, swapped to enter at 3 and leave at 5.
    if (s > e) {
        std::swap(s, e);
    }
    if (s > end || e < start) {
        return false;
    }
    start = std::fmax(start, s);
    end = std::fmin(end, e);
    return true;
}

} // namespace

// Plane points p satisfy normal·p + d = 0. Normal (0, 1, 0), d = -2 and a ray from the origin
// along +Y give denom 1 and t = 2. A plane behind the ray yields false with its negative t, and a
// parallel ray misses even when it lies in the plane.
std::pair<bool, float> Math::Intersects(const Ray& ray, const Plane& plane)
{
    const float denom = plane.GetNormal().DotProduct(ray.GetDirection());
    if (std::fabs(denom) < kEpsilon) {
        return kMiss;
    }
    const float t = -(plane.GetNormal().DotProduct(ray.GetOrigin()) + plane.GetDValue()) / denom;
    return std::pair<bool, float>(t >= 0.0f, t);
}

// Solves |o + t dir|^2 = r^2 as a t^2 + b t + c = 0, with o taken relative to the center; c <= 0
// means the origin is inside or on the sphere, which discardInside turns into a hit at 0.
std::pair<bool, float> Math::Intersects(const Ray& ray, const Sphere& sphere, bool discardInside)
{
    const Vector3 o = ray.GetOrigin() - sphere.GetCenter();
    const float radius = sphere.GetRadius();
    const float c = o.DotProduct(o) - radius * radius;
    if (c <= 0.0f && discardInside) {
        return std::pair<bool, float>(true, 0.0f);
    }
    const Vector3& direction = ray.GetDirection();
    const float a = direction.DotProduct(direction);
    if (a == 0.0f) {
        // A ray without direction stays at its origin: a hit only from inside.
        return std::pair<bool, float>(c <= 0.0f, 0.0f);
    }
    const float b = 2.0f * o.DotProduct(direction);
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) {
        return kMiss;
    }
    const float root = Sqrt(disc);
    // Nearer root first, else the far one. From the center of a unit sphere along +X, b = 0 and
    // disc = 4, so t is -1 and then 1, the exit point.
    float t = (-b - root) / (2.0f * a);
    if (t < 0.0f) {
        t = (-b + root) / (2.0f * a);
    }
    return std::pair<bool, float>(true, t);
}

// Returns the distance to the nearest entry face. Without insideHits, an origin strictly inside
// the box is outside no face on any axis, so every axis is skipped and the ray misses.
std::pair<bool, float> Math::Intersects(const Ray& ray, const AxisAlignedBox& box, bool insideHits)
{
    if (box.IsNull()) {
        return kMiss;
    }
    if (box.IsInfinite()) {
        return std::pair<bool, float>(true, 0.0f);
    }
    const Vector3& origin = ray.GetOrigin();
    const Vector3& direction = ray.GetDirection();
    const Vector3& minimum = box.GetMinimum();
    const Vector3& maximum = box.GetMaximum();
    if (insideHits && origin > minimum && origin < maximum) {
        return std::pair<bool, float>(true, 0.0f);
    }

    bool hit = false;
    float best = 0.0f;
    for (unsigned axis = 0; axis < 3; ++axis) {
        float face;
        if (origin[axis] <= minimum[axis] && direction[axis] > 0.0f) {
            face = minimum[axis];
        } else if (origin[axis] >= maximum[axis] && direction[axis] < 0.0f) {
            face = maximum[axis];
        } else {
            continue;
        }
        const float t = (face - origin[axis]) / direction[axis];
        if (t < 0.0f) {
            continue;
        }
        // The hit must lie within the box on the other two axes. Box [0, 1]^3 and a ray from (-1,
        // 0.5, 0.5) along +X reach (0, 0.5, 0.5) at t = 1, so best becomes 1.
        const Vector3 point = ray.GetPoint(t);
        const unsigned other1 = (axis + 1) % 3, other2 = (axis + 2) % 3;
        if (WithinInterval(box, point, other1) && WithinInterval(box, point, other2) && (!hit || t < best)) {
            hit = true;
            best = t;
        }
    }
    return std::pair<bool, float>(hit, best);
}

// Reports the span [d1, d2] of the ray inside the box through pointers that may be null. start
// begins at 0, so an origin inside the box gives d1 = 0, and an infinite box gives [0, infinity].
bool Math::Intersects(const Ray& ray, const AxisAlignedBox& box, float* d1, float* d2)
{
    if (box.IsNull()) {
        return false;
    }
    float start = 0.0f;
    float end = POSITIVE_INFINITY;
    if (box.IsInfinite()) {
        if (d1)
            *d1 = start;
        if (d2)
            *d2 = end;
        return true;
    }

    const Vector3& direction = ray.GetDirection();
    const Vector3 magnitude(std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z));
    // Sorts the axes by direction magnitude so the steepest slab is clipped first: direction (0.1,
    // -3, 2) ends with largest 1, middle 2 and smallest 0.
    unsigned largest = 0, middle = 1, smallest = 2;
    if (magnitude[0] < magnitude[2]) {
        largest = 2;
        smallest = 0;
    }
    if (magnitude[1] < magnitude[smallest]) {
        middle = smallest;
        smallest = 1;
    } else if (magnitude[1] > magnitude[largest]) {
        middle = largest;
        largest = 1;
    }

    const Vector3& origin = ray.GetOrigin();
    if (magnitude[largest] < kEpsilon) {
        // No direction to speak of: the ray is its origin, inside or not.
        if (!(WithinInterval(box, origin, 0) && WithinInterval(box, origin, 1) && WithinInterval(box, origin, 2))) {
            return false;
        }
    } else {
        if (!ClipToSlab(ray, box, largest, start, end)) {
            return false;
        }
        // A component below kEpsilon is taken as parallel to its slabs, so the origin must already
        // lie between them. The magnitudes are sorted, so a tiny middle means a tiny smallest too.
        if (magnitude[middle] < kEpsilon) {
            if (!WithinInterval(box, origin, middle) || !WithinInterval(box, origin, smallest)) {
                return false;
            }
        } else {
            if (!ClipToSlab(ray, box, middle, start, end)) {
                return false;
            }
            if (magnitude[smallest] < kEpsilon) {
                if (!WithinInterval(box, origin, smallest)) {
                    return false;
                }
            } else if (!ClipToSlab(ray, box, smallest, start, end)) {
                return false;
            }
        }
    }
    if (d1)
        *d1 = start;
    if (d2)
        *d2 = end;
    return true;
}

// A ray running along the normal reaches the back of the triangle, so it needs negativeSide; one
// running against the normal needs positiveSide; a near-parallel ray always misses.
std::pair<bool, float> Math::Intersects(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c,
                                        const Vector3& normal, bool positiveSide, bool negativeSide)
{
    const float denom = normal.DotProduct(ray.GetDirection());
    const bool allowed = denom > kEpsilon ? negativeSide : (denom < -kEpsilon ? positiveSide : false);
    if (!allowed) {
        return kMiss;
    }
    const float t = normal.DotProduct(a - ray.GetOrigin()) / denom;
    if (t < 0.0f) {
        return kMiss;
    }

    // Test inside the triangle in the plane of the two axes the normal leans on least.
    const float ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    // Drops the axis of the normal's largest component. Dropping Z keeps the order (1, 0), which
    // flips the sign of area, so both signs are handled below.
    unsigned i0 = 1, i1 = 2;
    if (ay > az) {
        if (ay > ax) {
            i0 = 0;
        }
    } else if (az > ax) {
        i1 = 0;
    }

    const Vector3 e = b - a, f = c - a, h = ray.GetPoint(t) - a;
    // By Cramer's rule in the projected plane, alpha / area and beta / area are the weights of b
    // and c in h; inside means both are at least 0 and sum to at most 1.
    const float alpha = h[i0] * f[i1] - f[i0] * h[i1];
    const float beta = e[i0] * h[i1] - h[i0] * e[i1];
    const float area = e[i0] * f[i1] - f[i0] * e[i1];
    // The margin is a millionth of area, signed like it, so points on an edge still count. For a =
    // 0, b = X, c = Y, normal +Z and hit (0.25, 0.25, 0), alpha = beta = -0.25 and area = -1:
    // inside.
    const float tolerance = -1e-6f * area;
    bool outside;
    if (area > 0.0f) {
        outside = alpha < tolerance || beta < tolerance || alpha + beta > area - tolerance;
    } else {
        outside = alpha > tolerance || beta > tolerance || alpha + beta < area - tolerance;
    }
    return outside ? kMiss : std::pair<bool, float>(true, t);
}

std::pair<bool, float> Math::Intersects(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c,
                                        bool positiveSide, bool negativeSide)
{
    // The length of this normal does not change t, and it points to the side from which a, b, c
    // appear counterclockwise, which is the positive side.
    return Intersects(ray, a, b, c, (b - a).CrossProduct(c - a), positiveSide, negativeSide);
}

bool Math::Intersects(const Sphere& sphere, const AxisAlignedBox& box)
{
    if (box.IsNull()) {
        return false;
    }
    if (box.IsInfinite()) {
        return true;
    }
    const float radius = sphere.GetRadius();
    // Squared lengths avoid a square root; a sphere just touching the box counts.
    return box.SquaredDistance(sphere.GetCenter()) <= radius * radius;
}

bool Math::Intersects(const Sphere& sphere, const Plane& plane)
{
    return std::fabs(plane.GetDistance(sphere.GetCenter())) <= sphere.GetRadius();
}

bool Math::Intersects(const Plane& plane, const AxisAlignedBox& box)
{
    return plane.GetSide(box) == Plane::SIDE_BOTH;
}

bool Math::Intersects(const Plane& plane, const Vector3& point)
{
    return plane.GetSide(point) == Plane::SIDE_ON_PLANE;
}

bool Math::Intersects(const Sphere& sphere, const Vector3& point)
{
    const float radius = sphere.GetRadius();
    return sphere.GetCenter().SquaredDistance(point) <= radius * radius;
}

bool Math::Intersects(const AxisAlignedBox& box, const Vector3& point)
{
    return box.Contains(point);
}

bool Math::Intersects(const AxisAlignedBox& a, const AxisAlignedBox& b)
{
    return a.Intersects(b);
}

bool Math::Intersects(const Sphere& a, const Sphere& b)
{
    return a.Intersects(b);
}

} // namespace ns_zarn
