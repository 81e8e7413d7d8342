// AxisAlignedBox: corners, sizes, merging, intersection, containment, distance and transforms.
#include "AxisAlignedBox.h"

#include <cmath>
#include <cstdlib>

#include "Matrix4.h"

namespace ns_zarn {

Vector3 AxisAlignedBox::DEFAULT_MIN(-0.5f, -0.5f, -0.5f);
Vector3 AxisAlignedBox::DEFAULT_MAX(0.5f, 0.5f, 0.5f);
const AxisAlignedBox AxisAlignedBox::BOX_NULL(TYPE_NULL);
const AxisAlignedBox AxisAlignedBox::BOX_INFINITE(TYPE_INFINITE);

// The copy takes the other box's extents only when that box is finite; a null or infinite source
// leaves the extents at zero and unit scale. mCorners is left out of the copy, so a new box starts
// without the other's corner buffer.
AxisAlignedBox::AxisAlignedBox(const AxisAlignedBox& other)
    : mMinimum(Vector3::ZERO), mMaximum(Vector3::UNIT_SCALE), mType(other.mType)
{
    if (other.IsFinite()) {
        mMinimum = other.mMinimum;
        mMaximum = other.mMaximum;
    }
}

// Extents are copied only from a finite box, and this box keeps its own mCorners. That is harmless
// because GetAllCorners refills the buffer on every call.
AxisAlignedBox& AxisAlignedBox::operator=(const AxisAlignedBox& other)
{
    mType = other.mType;
    if (other.IsFinite()) {
        mMinimum = other.mMinimum;
        mMaximum = other.mMaximum;
    }
    return *this;
}

// mCorners is allocated with std::malloc in GetAllCorners, so it is released with std::free; it
// may still be null if corners were never asked for.
AxisAlignedBox::~AxisAlignedBox()
{
    std::free(mCorners);
}

Vector3 AxisAlignedBox::GetSize() const
{
    switch (mType) {
    case TYPE_FINITE:
        return mMaximum - mMinimum;
    case TYPE_INFINITE:
        return Vector3(Math::POSITIVE_INFINITY);
    default:
        return Vector3::ZERO;
    }
}

Vector3 AxisAlignedBox::GetHalfSize() const
{
    switch (mType) {
    case TYPE_FINITE:
        return (mMaximum - mMinimum) * 0.5f;
    case TYPE_INFINITE:
        return Vector3(Math::POSITIVE_INFINITY);
    default:
        return Vector3::ZERO;
    }
}

// For example, a box from (0,0,0) to (2,3,4) has size (2,3,4) and volume 24; a null box gives 0.
float AxisAlignedBox::Volume() const
{
    switch (mType) {
    case TYPE_FINITE: {
        const Vector3 size = mMaximum - mMinimum;
        return size.x * size.y * size.z;
    }
    case TYPE_INFINITE:
        return Math::POSITIVE_INFINITY;
    default:
        return 0.0f;
    }
}

void AxisAlignedBox::GetCorner(ENUM_CONNER_POSITION position, Vector3& corner) const
{
    switch (position) {
    case CONNER_XMIN_YMIN_ZMIN:
        corner = mMinimum;
        break;
    case CONNER_XMIN_YMAX_ZMIN:
        corner = Vector3(mMinimum.x, mMaximum.y, mMinimum.z);
        break;
    case CONNER_XMAX_YMAX_ZMIN:
        corner = Vector3(mMaximum.x, mMaximum.y, mMinimum.z);
        break;
    case CONNER_XMAX_YMIN_ZMIN:
        corner = Vector3(mMaximum.x, mMinimum.y, mMinimum.z);
        break;
    case CONNER_XMAX_YMAX_ZMAX:
        corner = mMaximum;
        break;
    case CONNER_XMIN_YMAX_ZMAX:
        corner = Vector3(mMinimum.x, mMaximum.y, mMaximum.z);
        break;
    case CONNER_XMIN_YMIN_ZMAX:
        corner = Vector3(mMinimum.x, mMinimum.y, mMaximum.z);
        break;
    case CONNER_XMAX_YMIN_ZMAX:
        corner = Vector3(mMaximum.x, mMinimum.y, mMaximum.z);
        break;
    }
}

// The buffer is allocated on the first call and kept until destruction, but it is rewritten on
// every call, so the pointer always shows the current extents. The returned pointer stays owned by
// the box and is null only when allocation fails.
const Vector3* AxisAlignedBox::GetAllCorners() const
{
    if (!mCorners) {
        mCorners = static_cast<Vector3*>(std::malloc(8 * sizeof(Vector3)));
        if (!mCorners) {
            return nullptr;
        }
    }
    // The loop casts 0 to 7 to ENUM_CONNER_POSITION, so the slot order follows that enum's values.
    for (int i = 0; i < 8; ++i) {
        GetCorner(static_cast<ENUM_CONNER_POSITION>(i), mCorners[i]);
    }
    return mCorners;
}

// An infinite box absorbs everything, and merging a null box changes nothing. For example, merging
// (0,0,0)-(1,1,1) with (-1,2,0)-(0,3,0.5) gives (-1,0,0)-(1,3,1).
void AxisAlignedBox::Merge(const AxisAlignedBox& other)
{
    if (other.IsNull() || IsInfinite()) {
        return;
    }
    if (other.IsInfinite()) {
        mType = TYPE_INFINITE;
    } else if (IsNull()) {
        SetExtents(other.mMinimum, other.mMaximum);
    } else {
        mMinimum.MakeFloor(other.mMinimum);
        mMaximum.MakeCeil(other.mMaximum);
    }
}

// A point turns a null box into a zero-sized box at that point; an infinite box is left as it is.
void AxisAlignedBox::Merge(const Vector3& point)
{
    if (IsNull()) {
        SetExtents(point, point);
    } else if (IsFinite()) {
        mMinimum.MakeFloor(point);
        mMaximum.MakeCeil(point);
    }
}

// The comparisons are strict, so boxes that only share a face still intersect. For example, one
// ending at x = 1 and another starting at x = 1 do.
bool AxisAlignedBox::Intersects(const AxisAlignedBox& other) const
{
    if (IsNull() || other.IsNull()) {
        return false;
    }
    if (IsInfinite() || other.IsInfinite()) {
        return true;
    }
    for (unsigned i = 0; i < 3; ++i) {
        if (mMinimum[i] > other.mMaximum[i] || other.mMinimum[i] > mMaximum[i]) {
            return false;
        }
    }
    return true;
}

// Each axis keeps the larger minimum and the smaller maximum. The result is finite only when
// intMin < intMax by Vector3's operator<; otherwise it is a default-constructed box.
AxisAlignedBox AxisAlignedBox::Intersection(const AxisAlignedBox& other) const
{
    if (IsNull() || other.IsNull()) {
        return AxisAlignedBox();
    }
    if (IsInfinite()) {
        return other;
    }
    if (other.IsInfinite()) {
        return *this;
    }
    Vector3 intMin = mMinimum;
    Vector3 intMax = mMaximum;
    intMin.MakeCeil(other.mMinimum);
    intMax.MakeFloor(other.mMaximum);
    if (intMin < intMax) {
        return AxisAlignedBox(intMin, intMax);
    }
    return AxisAlignedBox();
}

bool AxisAlignedBox::Contains(const Vector3& point) const
{
    switch (mType) {
    case TYPE_FINITE:
        return mMinimum.x <= point.x && point.x <= mMaximum.x && mMinimum.y <= point.y && point.y <= mMaximum.y &&
               mMinimum.z <= point.z && point.z <= mMaximum.z;
    case TYPE_INFINITE:
        return true;
    default:
        return false;
    }
}

bool AxisAlignedBox::Contains(const AxisAlignedBox& other) const
{
    if (other.IsNull() || IsInfinite()) {
        return true;
    }
    if (IsNull() || other.IsInfinite()) {
        return false;
    }
    return mMinimum.x <= other.mMinimum.x && mMinimum.y <= other.mMinimum.y && mMinimum.z <= other.mMinimum.z &&
           other.mMaximum.x <= mMaximum.x && other.mMaximum.y <= mMaximum.y && other.mMaximum.z <= mMaximum.z;
}

// Each axis adds the squared gap from the point to the nearer face, or 0 inside that axis's range.
// For example, box (0,0,0)-(1,1,1) and point (3,0.5,-2) give 4 + 0 + 4 = 8, a distance of about
// 2.83.
float AxisAlignedBox::SquaredDistance(const Vector3& point) const
{
    if (IsInfinite() || (IsFinite() && Contains(point))) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (unsigned i = 0; i < 3; ++i) {
        float outside = 0.0f;
        if (point[i] < mMinimum[i]) {
            outside = mMinimum[i] - point[i];
        } else if (point[i] > mMaximum[i]) {
            outside = point[i] - mMaximum[i];
        }
        sum += outside * outside;
    }
    return sum;
}

float AxisAlignedBox::Distance(const Vector3& point) const
{
    return Math::Sqrt(SquaredDistance(point));
}

void AxisAlignedBox::Scale(const Vector3& scale)
{
    if (IsFinite()) {
        mMinimum *= scale;
        mMaximum *= scale;
    }
}

// All eight corners are transformed and merged into a box emptied by SetNull, so the first merged
// point sets the extents. Bits 0, 1 and 2 of the corner index choose the maximum x, y and z.
void AxisAlignedBox::Transform(const Matrix4& matrix)
{
    if (!IsFinite()) {
        return;
    }
    const Vector3 oldMin = mMinimum;
    const Vector3 oldMax = mMaximum;
    SetNull();
    for (unsigned corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1) ? oldMax.x : oldMin.x, (corner & 2) ? oldMax.y : oldMin.y,
                            (corner & 4) ? oldMax.z : oldMin.z);
        Merge(matrix * point);
    }
}

// The centre is transformed, and each new half extent is the row of absolute matrix entries times
// the old half sizes. For example, a 90 degree turn about z with half sizes (2,1,1) gives (1,2,1).
void AxisAlignedBox::TransformAffine(const Matrix4& matrix)
{
    if (!IsFinite()) {
        return;
    }
    const Vector3 centre = matrix.TransformAffine(GetCenter());
    const Vector3 half = (mMaximum - mMinimum) * 0.5f;
    Vector3 newHalf;
    for (unsigned r = 0; r < 3; ++r) {
        newHalf[r] =
            std::fabs(matrix[r][0]) * half.x + std::fabs(matrix[r][1]) * half.y + std::fabs(matrix[r][2]) * half.z;
    }
    mMinimum = centre - newHalf;
    mMaximum = centre + newHalf;
}

// Two null or two infinite boxes compare equal whatever extents they store.
bool AxisAlignedBox::operator==(const AxisAlignedBox& other) const
{
    if (mType != other.mType) {
        return false;
    }
    return !IsFinite() || (mMinimum == other.mMinimum && mMaximum == other.mMaximum);
}

std::ostream& operator<<(std::ostream& out, const AxisAlignedBox& box)
{
    if (box.IsNull()) {
        out << "AxisAlignedBox(null)";
    } else if (box.IsInfinite()) {
        out << "AxisAlignedBox(infinite)";
    } else {
        out << "AxisAlignedBox(min=" << box.GetMinimum() << ", max=" << box.GetMaximum() << ")";
    }
    return out;
}

} // namespace ns_zarn
