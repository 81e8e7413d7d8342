// Geometry helpers: face normals, points in triangles, reflection and view matrices, bounding radii.
#include <cmath>

#include "AxisAlignedBox.h"
#include "Matrix4.h"
#include "Plane.h"
#include "Vector2.h"
#include "VeltaneMath.h"

namespace ns_zarn {

namespace {

// The three edge tests of a point-in-triangle check agree when no two of
// them that are clearly away from zero have different signs.
bool EdgeSignsAgree(float dA, float dB, float dC)
{
    // Values within 1e-3 of zero count as zero, so a point on an edge or at a vertex is taken as
    // inside.
    const bool zeroA = Math::RealEqual(dA, 0.0f, 1e-3f);
    const bool zeroB = Math::RealEqual(dB, 0.0f, 1e-3f);
    const bool zeroC = Math::RealEqual(dC, 0.0f, 1e-3f);
    // For example, dA = 5, dB = 0.0005 and dC = -2 fail because A and C clash. dA = 5, dB = 0.0005
    // and dC = 3 pass.
    if (!zeroA && !zeroB && Math::Sign(dA) != Math::Sign(dB)) {
        return false;
    }
    if ((!zeroA && !zeroC && Math::Sign(dA) != Math::Sign(dC)) ||
        (!zeroB && !zeroC && Math::Sign(dB) != Math::Sign(dC))) {
        return false;
    }
    return true;
}

} // namespace

// Each value is the cross product of an edge with the vector from its start to p, and its sign
// gives the side. Only agreement matters, so either winding works.
bool Math::PointInTriangle2D(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c)
{
    return EdgeSignsAgree((b - a).CrossProduct(p - a), (c - b).CrossProduct(p - b), (a - c).CrossProduct(p - c));
}

bool Math::PointInTriangle3D(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c,
                             const Vector3& normal)
{
    // Projecting each cross product onto normal gives its side; the normal's length scales the
    // values compared with the 1e-3 tolerance.
    return EdgeSignsAgree((b - a).CrossProduct(p - a).DotProduct(normal),
                          (c - b).CrossProduct(p - b).DotProduct(normal),
                          (a - c).CrossProduct(p - c).DotProduct(normal));
}

Vector3 Math::CalculateBasicFaceNormal(const Vector3& p, const Vector3& q, const Vector3& r)
{
    return CalculateBasicFaceNormalWithoutNormalize(p, q, r).NormalisedCopy();
}

Vector3 Math::CalculateBasicFaceNormalWithoutNormalize(const Vector3& p, const Vector3& q, const Vector3& r)
{
    // The direction follows p, q, r counter-clockwise: (0,0,0), (1,0,0), (0,1,0) give (0,0,1).
    return (q - p).CrossProduct(r - p);
}

Vector4 Math::CalculateFaceNormal(const Vector3& p, const Vector3& q, const Vector3& r)
{
    const Vector3 normal = CalculateBasicFaceNormal(p, q, r);
    // The fourth component makes n·x + w = 0 for points on the plane. For example, the triangle
    // above moved to z = 2 gives (0,0,1,-2).
    return Vector4(normal.x, normal.y, normal.z, -normal.DotProduct(p));
}

Vector4 Math::CalculateFaceNormalWithoutNormalize(const Vector3& p, const Vector3& q, const Vector3& r)
{
    const Vector3 normal = CalculateBasicFaceNormalWithoutNormalize(p, q, r);
    return Vector4(normal.x, normal.y, normal.z, -normal.DotProduct(p));
}

Matrix4 Math::BuildReflectionMatrix(const Plane& plane)
{
    const Vector3& n = plane.GetNormal();
    const float d = plane.GetDValue();
    // The result is I - 2nnᵀ with translation -2dn, a true reflection only for a unit normal. For
    // example, n = (0,1,0) and d = 0 give diag(1,-1,1,1).
    return Matrix4(1.0f - 2.0f * n.x * n.x, -2.0f * n.x * n.y, -2.0f * n.x * n.z, -2.0f * n.x * d, -2.0f * n.y * n.x,
                   1.0f - 2.0f * n.y * n.y, -2.0f * n.y * n.z, -2.0f * n.y * d, -2.0f * n.z * n.x, -2.0f * n.z * n.y,
                   1.0f - 2.0f * n.z * n.z, -2.0f * n.z * d, 0.0f, 0.0f, 0.0f, 1.0f);
}

Matrix4 Math::MakeViewMatrix(const Vector3& position, const Quaternion& orientation, const Matrix4* reflectMatrix)
{
    Matrix3 rotation;
    orientation.ToRotationMatrix(rotation);
    // A rotation's inverse is its transpose, and the translation sends the given position to the
    // origin.
    const Matrix3 inverseRotation = rotation.Transpose();
    Matrix4 view = Matrix4::IDENTITY;
    view = inverseRotation;
    view.SetTranslation(-(inverseRotation * position));
    if (reflectMatrix) {
        // The reflection is multiplied on the right, so points are reflected before the view is
        // applied.
        view = view * (*reflectMatrix);
    }
    return view;
}

float Math::GaussianDistribution(float x, float offset, float scale)
{
    if (scale == 0.0f) {
        return 0.0f; // no spread: the weight has no finite value to give
    }
    const float numerator =
        static_cast<float>(std::exp(static_cast<double>(-Sqr(x - offset) / (2.0f * scale * scale))));
    const float denominator = static_cast<float>(std::sqrt(static_cast<double>(TWO_PI))) * scale;
    // For example, x = offset with scale 1 gives 1/sqrt(2π), about 0.399.
    return numerator / denominator;
}

float Math::BoundingRadiusFromAABB(const AxisAlignedBox& box)
{
    const Vector3& minimum = box.GetMinimum();
    const Vector3& maximum = box.GetMaximum();
    // The radius is measured from the origin, not from the box's centre. For example, min (-1,0,0)
    // and max (2,3,0) give sqrt(13), about 3.61.
    const Vector3 farthest(std::fmax(std::fabs(minimum.x), std::fabs(maximum.x)),
                           std::fmax(std::fabs(minimum.y), std::fabs(maximum.y)),
                           std::fmax(std::fabs(minimum.z), std::fabs(maximum.z)));
    return farthest.Length();
}

} // namespace ns_zarn
