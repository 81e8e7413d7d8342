// Matrix4: arithmetic, inversion, and building and taking apart affine transforms.
#include "Matrix4.h"

#include <algorithm>
#include <cmath>

namespace ns_zarn {

// Entries are listed row by row, so ZERO has all sixteen entries at zero, while ZEROAFFINE keeps a
// 1 in m[3][3], the bottom-right corner that affine code expects.
const Matrix4 Matrix4::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
const Matrix4 Matrix4::ZEROAFFINE(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
const Matrix4 Matrix4::IDENTITY(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
// Maps x from -1..1 to 0..1 and flips y. For example, x = -1 gives 0.5*-1 + 0.5 = 0, and y = 1
// gives -0.5*1 + 0.5 = 0, so the top of clip space becomes row 0 of the image.
const Matrix4 Matrix4::CLIP_SPACE_2D_TO_IMAGES_PACE(0.5f, 0, 0, 0.5f, 0, -0.5f, 0, 0.5f, 0, 0, 1, 0, 0, 0, 0, 1);

Matrix4::Matrix4(const float entries[4][4])
{
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            m[r][c] = entries[r][c];
        }
    }
}

Matrix4::Matrix4(const Vector4& row0, const Vector4& row1, const Vector4& row2, const Vector4& row3)
    : m{{row0.x, row0.y, row0.z, row0.w},
        {row1.x, row1.y, row1.z, row1.w},
        {row2.x, row2.y, row2.z, row2.w},
        {row3.x, row3.y, row3.z, row3.w}}
{
}

// Starting from IDENTITY keeps the fourth row and column at identity values, since the Matrix3
// assignment writes only the upper-left 3x3.
Matrix4::Matrix4(const Matrix3& block) : Matrix4(IDENTITY)
{
    *this = block;
}

// Only the upper-left 3x3 is replaced; any translation in column 3 and the bottom row keep their
// old values.
Matrix4& Matrix4::operator=(const Matrix3& block)
{
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            m[r][c] = block[r][c];
        }
    }
    return *this;
}

void Matrix4::Swap(Matrix4& other)
{
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            std::swap(m[r][c], other.m[r][c]);
        }
    }
}

// Returns this * other with entries addressed m[row][col]. Applied to a column vector, the result
// runs other first and then this, so operand order matters.
Matrix4 Matrix4::Concatenate(const Matrix4& other) const
{
    Matrix4 product;
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            product.m[r][c] =
                m[r][0] * other.m[0][c] + m[r][1] * other.m[1][c] + m[r][2] * other.m[2][c] + m[r][3] * other.m[3][c];
        }
    }
    return product;
}

// Treats v as the point (x, y, z, 1) and divides by the resulting w, as a projective transform
// needs. A w of exactly zero yields Vector3::ZERO instead of a division by zero.
Vector3 Matrix4::operator*(const Vector3& v) const
{
    const float wTerm = m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3];
    if (wTerm == 0.0f) {
        return Vector3::ZERO;
    }
    const float invW = 1.0f / wTerm;
    return Vector3((m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3]) * invW,
                   (m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3]) * invW,
                   (m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]) * invW);
}

Vector4 Matrix4::operator*(const Vector4& v) const
{
    Vector4 product;
    for (unsigned r = 0; r < 4; ++r) {
        product[r] = m[r][0] * v.x + m[r][1] * v.y + m[r][2] * v.z + m[r][3] * v.w;
    }
    return product;
}

Matrix4 Matrix4::operator+(const Matrix4& other) const
{
    Matrix4 sum;
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            sum.m[r][c] = m[r][c] + other.m[r][c];
        }
    }
    return sum;
}

Matrix4 Matrix4::operator-(const Matrix4& other) const
{
    return *this + other * -1.0f;
}

Matrix4 Matrix4::operator*(float scalar) const
{
    Matrix4 product;
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            product.m[r][c] = m[r][c] * scalar;
        }
    }
    return product;
}

// Exact float comparison with no tolerance: matrices built along different arithmetic paths can
// differ in the last bit and compare unequal.
bool Matrix4::operator==(const Matrix4& other) const
{
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            if (m[r][c] != other.m[r][c]) {
                return false;
            }
        }
    }
    return true;
}

Matrix4 Matrix4::Transpose() const
{
    Matrix4 t;
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            t.m[r][c] = m[c][r];
        }
    }
    return t;
}

// Writes only column 3, the translation of a column-vector transform; rotation and scale in the
// 3x3 stay as they are.
void Matrix4::SetTranslation(const Vector3& v)
{
    m[0][3] = v.x;
    m[1][3] = v.y;
    m[2][3] = v.z;
}

// Resetting to IDENTITY first discards any rotation or scale, unlike SetTranslation alone.
void Matrix4::MakeTranslation(const Vector3& v)
{
    *this = IDENTITY;
    SetTranslation(v);
}

void Matrix4::MakeTranslation(float x, float y, float z)
{
    MakeTranslation(Vector3(x, y, z));
}

Matrix4 Matrix4::GetTranslation(const Vector3& v)
{
    Matrix4 t;
    t.MakeTranslation(v);
    return t;
}

Matrix4 Matrix4::GetTranslation(float x, float y, float z)
{
    return GetTranslation(Vector3(x, y, z));
}

// Overwrites the diagonal rather than multiplying by it, so the result is a pure scale only when
// the off-diagonal 3x3 entries are zero.
void Matrix4::SetScale(const Vector3& v)
{
    m[0][0] = v.x;
    m[1][1] = v.y;
    m[2][2] = v.z;
}

Matrix4 Matrix4::GetScale(const Vector3& v)
{
    Matrix4 s = IDENTITY;
    s.SetScale(v);
    return s;
}

Matrix4 Matrix4::GetScale(float x, float y, float z)
{
    return GetScale(Vector3(x, y, z));
}

void Matrix4::Extract3x3Matrix(Matrix3& block) const
{
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            block[r][c] = m[r][c];
        }
    }
}

Quaternion Matrix4::ExtractQuaternion() const
{
    Matrix3 block;
    Extract3x3Matrix(block);
    return Quaternion(block);
}

bool Matrix4::HasScale() const
{
    Matrix3 block;
    Extract3x3Matrix(block);
    return block.HasScale();
}

// Determinant of the 3x3 submatrix picked by rows r0..r2 and columns c0..c2, expanded by cofactors
// along row r0.
float Matrix4::MINOR(const Matrix4& matrix, uint8_t r0, uint8_t r1, uint8_t r2, uint8_t c0, uint8_t c1, uint8_t c2)
{
    const float(&e)[4][4] = matrix.m;
    return e[r0][c0] * (e[r1][c1] * e[r2][c2] - e[r2][c1] * e[r1][c2]) -
           e[r0][c1] * (e[r1][c0] * e[r2][c2] - e[r2][c0] * e[r1][c2]) +
           e[r0][c2] * (e[r1][c0] * e[r2][c1] - e[r2][c0] * e[r1][c1]);
}

Matrix4 Matrix4::Adjoint() const
{
    // adj[i][j] is the cofactor of entry (j, i): drop row j and column i.
    Matrix4 adjugate;
    // Example: i = 0, j = 1 drops row 1 and column 0, so rows = {0,2,3} and cols = {1,2,3}.
    // Because 0 + 1 is odd, the minor is negated.
    for (uint8_t i = 0; i < 4; ++i) {
        for (uint8_t j = 0; j < 4; ++j) {
            uint8_t rows[3], cols[3];
            for (uint8_t k = 0, n = 0; k < 4; ++k) {
                if (k != j) {
                    rows[n++] = k;
                }
            }
            for (uint8_t k = 0, n = 0; k < 4; ++k) {
                if (k != i) {
                    cols[n++] = k;
                }
            }
            const float minor = MINOR(*this, rows[0], rows[1], rows[2], cols[0], cols[1], cols[2]);
            adjugate.m[i][j] = ((i + j) % 2 == 0) ? minor : -minor;
        }
    }
    return adjugate;
}

// Laplace expansion along row 0 with alternating signs, using four 3x3 minors over rows 1..3 with
// one column removed each.
float Matrix4::Determinant() const
{
    return m[0][0] * MINOR(*this, 1, 2, 3, 1, 2, 3) - m[0][1] * MINOR(*this, 1, 2, 3, 0, 2, 3) +
           m[0][2] * MINOR(*this, 1, 2, 3, 0, 1, 3) - m[0][3] * MINOR(*this, 1, 2, 3, 0, 1, 2);
}

// Inverts by the adjugate over the determinant, sharing 2x2 determinants of row pairs. Each group
// of six feeds four entries, so the whole inverse needs eighteen 2x2 products.
Matrix4 Matrix4::Inverse() const
{
    const float m00 = m[0][0], m01 = m[0][1], m02 = m[0][2], m03 = m[0][3];
    const float m10 = m[1][0], m11 = m[1][1], m12 = m[1][2], m13 = m[1][3];
    const float m20 = m[2][0], m21 = m[2][1], m22 = m[2][2], m23 = m[2][3];
    const float m30 = m[3][0], m31 = m[3][1], m32 = m[3][2], m33 = m[3][3];

    // 2x2 determinants of rows 2 and 3.
    float v0 = m20 * m31 - m21 * m30;
    float v1 = m20 * m32 - m22 * m30;
    float v2 = m20 * m33 - m23 * m30;
    float v3 = m21 * m32 - m22 * m31;
    float v4 = m21 * m33 - m23 * m31;
    float v5 = m22 * m33 - m23 * m32;

    // t00..t30 are the cofactors of row 0, which form column 0 of the inverse before scaling; the
    // determinant is row 0 dotted with them.
    const float t00 = +(v5 * m11 - v4 * m12 + v3 * m13);
    const float t10 = -(v5 * m10 - v2 * m12 + v1 * m13);
    const float t20 = +(v4 * m10 - v2 * m11 + v0 * m13);
    const float t30 = -(v3 * m10 - v1 * m11 + v0 * m12);

    const float det = t00 * m00 + t10 * m01 + t20 * m02 + t30 * m03;
    // Only an exact zero is caught; a nearly singular matrix passes and yields very large entries.
    if (det == 0.0f) {
        return ZERO; // singular: there is no inverse to give
    }
    const float invDet = 1.0f / det;

    // Each dij is the cofactor of entry (j, i) times 1/det.
    const float d00 = t00 * invDet, d10 = t10 * invDet, d20 = t20 * invDet, d30 = t30 * invDet;
    const float d01 = -(v5 * m01 - v4 * m02 + v3 * m03) * invDet;
    const float d11 = +(v5 * m00 - v2 * m02 + v1 * m03) * invDet;
    const float d21 = -(v4 * m00 - v2 * m01 + v0 * m03) * invDet;
    const float d31 = +(v3 * m00 - v1 * m01 + v0 * m02) * invDet;

    // 2x2 determinants of rows 1 and 3.
    v0 = m10 * m31 - m11 * m30;
    v1 = m10 * m32 - m12 * m30;
    v2 = m10 * m33 - m13 * m30;
    v3 = m11 * m32 - m12 * m31;
    v4 = m11 * m33 - m13 * m31;
    v5 = m12 * m33 - m13 * m32;
    const float d02 = +(v5 * m01 - v4 * m02 + v3 * m03) * invDet;
    const float d12 = -(v5 * m00 - v2 * m02 + v1 * m03) * invDet;
    const float d22 = +(v4 * m00 - v2 * m01 + v0 * m03) * invDet;
    const float d32 = -(v3 * m00 - v1 * m01 + v0 * m02) * invDet;

    // 2x2 determinants of rows 1 and 2.
    v0 = m21 * m10 - m20 * m11;
    v1 = m22 * m10 - m20 * m12;
    v2 = m23 * m10 - m20 * m13;
    v3 = m22 * m11 - m21 * m12;
    v4 = m23 * m11 - m21 * m13;
    v5 = m23 * m12 - m22 * m13;
    const float d03 = -(v5 * m01 - v4 * m02 + v3 * m03) * invDet;
    const float d13 = +(v5 * m00 - v2 * m02 + v1 * m03) * invDet;
    const float d23 = -(v4 * m00 - v2 * m01 + v0 * m03) * invDet;
    const float d33 = +(v3 * m00 - v1 * m01 + v0 * m02) * invDet;

    return Matrix4(d00, d01, d02, d03, d10, d11, d12, d13, d20, d21, d22, d23, d30, d31, d32, d33);
}

// Assumes the bottom row is (0,0,0,1). Inverts only the 3x3 by cofactors, then sets the
// translation to -(R⁻¹·t). Example: a pure translation by (1,2,3) gives R⁻¹ = identity and
// translation (-1,-2,-3).
Matrix4 Matrix4::InverseAffine() const
{
    const float t00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float t10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float t20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const float det = m[0][0] * t00 + m[0][1] * t10 + m[0][2] * t20;
    if (det == 0.0f) {
        // ZEROAFFINE rather than ZERO, so the result still has the affine bottom row.
        return ZEROAFFINE; // a singular block has no inverse
    }
    const float invDet = 1.0f / det;

    Matrix3 r;
    r[0][0] = t00 * invDet;
    r[1][0] = t10 * invDet;
    r[2][0] = t20 * invDet;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * invDet;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * invDet;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * invDet;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * invDet;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * invDet;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * invDet;

    Matrix4 inverse(r);
    inverse.SetTranslation(-(r * GetTranslation()));
    return inverse;
}

// Treats both bottom rows as (0,0,0,1) without reading them. For c = 3 the loop gives R·t_other,
// to which this matrix's translation is added; the bottom row comes from ZEROAFFINE.
Matrix4 Matrix4::ConcatenateAffine(const Matrix4& other) const
{
    Matrix4 product = ZEROAFFINE;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            product.m[r][c] = m[r][0] * other.m[0][c] + m[r][1] * other.m[1][c] + m[r][2] * other.m[2][c];
        }
        product.m[r][3] += m[r][3];
    }
    return product;
}

// Applies the upper three rows to (x, y, z, 1) with no division by w, which matches operator* only
// when the bottom row is (0,0,0,1).
Vector3 Matrix4::TransformAffine(const Vector3& v) const
{
    return Vector3(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3],
                   m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3],
                   m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]);
}

// w passes through unchanged. With w = 0 the translation column drops out, so directions are
// rotated and scaled but not moved.
Vector4 Matrix4::TransformAffine(const Vector4& v) const
{
    return Vector4(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
                   m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
                   m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w, v.w);
}

// Scaling column c by scale[c] gives R·S, so the result applies scale first, then rotation, then
// translation.
void Matrix4::MakeTransform(const Vector3& position, const Vector3& scale, const Quaternion& orientation)
{
    Matrix3 rotation;
    orientation.ToRotationMatrix(rotation);
    *this = ZEROAFFINE;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            m[r][c] = rotation[r][c] * scale[c];
        }
    }
    SetTranslation(position);
}

// Builds S⁻¹·R⁻¹ by scaling row r, with translation S⁻¹·R⁻¹·(-position), undoing MakeTransform. A
// zero scale component maps to 0 rather than infinity: scale (2, 0, 4) gives inverseScale (0.5, 0,
// 0.25).
void Matrix4::MakeInverseTransform(const Vector3& position, const Vector3& scale, const Quaternion& orientation)
{
    const Quaternion inverse = orientation.Inverse();
    Vector3 inverseScale;
    for (unsigned i = 0; i < 3; ++i) {
        inverseScale[i] = scale[i] != 0.0f ? 1.0f / scale[i] : 0.0f;
    }
    const Vector3 translation = (inverse * -position) * inverseScale;

    Matrix3 rotation;
    inverse.ToRotationMatrix(rotation);
    *this = ZEROAFFINE;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            m[r][c] = inverseScale[r] * rotation[r][c];
        }
    }
    SetTranslation(translation);
}

// The 3x3 block is split into rotation, scale and shear. Shear is dropped, so MakeTransform will
// not rebuild a sheared matrix exactly from these outputs.
void Matrix4::Decomposition(Vector3& position, Vector3& scale, Quaternion& orientation) const
{
    Matrix3 block;
    Extract3x3Matrix(block);
    Matrix3 rotation;
    Vector3 shear;
    block.QDUDecomposition(rotation, scale, shear);
    orientation = Quaternion(rotation);
    position = GetTranslation();
}

std::ostream& operator<<(std::ostream& out, const Matrix4& matrix)
{
    out << "Matrix4(";
    for (unsigned r = 0; r < 4; ++r) {
        out << " row" << r << "{";
        for (unsigned c = 0; c < 4; ++c) {
            out << matrix[r][c] << " ";
        }
        out << "}";
    }
    out << ")";
    return out;
}

} // namespace ns_zarn
