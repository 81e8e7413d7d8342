// AxisAlignedBox: a null, finite or infinite box along the axes, and its operations.
#pragma once

#include <ostream>

#include "Vector3.h"

namespace ns_zarn {

class Matrix4;

// A box along the axes that is null (empty), finite or infinite. The extents
// mean something only while the box is finite; they are never reordered.
class AxisAlignedBox {
public:
    enum ENUM_TYPE { TYPE_NULL = 0, TYPE_FINITE = 1, TYPE_INFINITE = 2 };
    // A fixed underlying type: an unknown value that a caller passes is one the
    // code handles, not undefined behaviour.
    enum ENUM_CONNER_POSITION : int {
        CONNER_XMIN_YMIN_ZMIN = 0,
        CONNER_XMIN_YMAX_ZMIN = 1,
        CONNER_XMAX_YMAX_ZMIN = 2,
        CONNER_XMAX_YMIN_ZMIN = 3,
        CONNER_XMAX_YMAX_ZMAX = 4,
        CONNER_XMIN_YMAX_ZMAX = 5,
        CONNER_XMIN_YMIN_ZMAX = 6,
        CONNER_XMAX_YMIN_ZMAX = 7
    };

    // Extents given to boxes constructed without them; writable process-wide.
    static Vector3 DEFAULT_MIN;
    static Vector3 DEFAULT_MAX;
    static const AxisAlignedBox BOX_NULL;
    static const AxisAlignedBox BOX_INFINITE;

    AxisAlignedBox() : AxisAlignedBox(TYPE_NULL) {}
    explicit AxisAlignedBox(ENUM_TYPE type) : mMinimum(DEFAULT_MIN), mMaximum(DEFAULT_MAX), mType(type) {}
    AxisAlignedBox(const Vector3& minimum, const Vector3& maximum)
        : mMinimum(minimum), mMaximum(maximum), mType(TYPE_FINITE)
    {
    }
    AxisAlignedBox(float minX, float minY, float minZ, float maxX, float maxY, float maxZ)
        : AxisAlignedBox(Vector3(minX, minY, minZ), Vector3(maxX, maxY, maxZ))
    {
    }
    // The corner cache is never copied.
    AxisAlignedBox(const AxisAlignedBox& other);
    AxisAlignedBox& operator=(const AxisAlignedBox& other);
    ~AxisAlignedBox();

    const Vector3& GetMinimum() const { return mMinimum; }
    Vector3& GetMinimum() { return mMinimum; }
    const Vector3& GetMaximum() const { return mMaximum; }
    Vector3& GetMaximum() { return mMaximum; }
    ENUM_TYPE GetType() const { return mType; }

    // Whole-extent setters make the box finite.
    void SetMinimum(const Vector3& v)
    {
        mType = TYPE_FINITE;
        mMinimum = v;
    }
    void SetMinimum(float x, float y, float z) { SetMinimum(Vector3(x, y, z)); }
    void SetMaximum(const Vector3& v)
    {
        mType = TYPE_FINITE;
        mMaximum = v;
    }
    void SetMaximum(float x, float y, float z) { SetMaximum(Vector3(x, y, z)); }
    void SetExtents(const Vector3& minimum, const Vector3& maximum)
    {
        mType = TYPE_FINITE;
        mMinimum = minimum;
        mMaximum = maximum;
    }
    void SetExtents(float minX, float minY, float minZ, float maxX, float maxY, float maxZ)
    {
        SetExtents(Vector3(minX, minY, minZ), Vector3(maxX, maxY, maxZ));
    }
    // Single coordinates leave the type as it is.
    void SetMinimumX(const float& v) { mMinimum.x = v; }
    void SetMinimumY(const float& v) { mMinimum.y = v; }
    void SetMinimumZ(const float& v) { mMinimum.z = v; }
    void SetMaximumX(const float& v) { mMaximum.x = v; }
    void SetMaximumY(const float& v) { mMaximum.y = v; }
    void SetMaximumZ(const float& v) { mMaximum.z = v; }

    void SetNull() { mType = TYPE_NULL; }
    void SetInfinite() { mType = TYPE_INFINITE; }
    bool IsNull() const { return mType == TYPE_NULL; }
    bool IsFinite() const { return mType == TYPE_FINITE; }
    bool IsInfinite() const { return mType == TYPE_INFINITE; }

    Vector3 GetCenter() const { return (mMinimum + mMaximum) * 0.5f; }
    Vector3 GetSize() const;
    Vector3 GetHalfSize() const;
    float Volume() const;

    // Leaves the result unwritten for a value outside the enumeration.
    void GetCorner(ENUM_CONNER_POSITION position, Vector3& corner) const;
    // The eight corners in enumeration order, rewritten on every call; the
    // pointer stays valid while the box lives. Null if the cache cannot be allocated.
    const Vector3* GetAllCorners() const;

    void Merge(const AxisAlignedBox& other);
    void Merge(const Vector3& point);
    // Touching boxes intersect.
    bool Intersects(const AxisAlignedBox& other) const;
    // The common part; boxes that only touch give a null box.
    AxisAlignedBox Intersection(const AxisAlignedBox& other) const;
    bool Contains(const Vector3& point) const;
    bool Contains(const AxisAlignedBox& other) const;
    float SquaredDistance(const Vector3& point) const;
    float Distance(const Vector3& point) const;
    void Scale(const Vector3& scale);
    // The smallest box holding the projectively transformed corners.
    void Transform(const Matrix4& matrix);
    void TransformAffine(const Matrix4& matrix);

    bool operator==(const AxisAlignedBox& other) const;
    bool operator!=(const AxisAlignedBox& other) const { return !(*this == other); }

private:
    Vector3 mMinimum;
    Vector3 mMaximum;
    mutable Vector3* mCorners = nullptr;
    ENUM_TYPE mType;
};

std::ostream& operator<<(std::ostream& out, const AxisAlignedBox& box);

} // namespace ns_zarn
