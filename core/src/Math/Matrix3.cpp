// Matrix3: arithmetic, inversion, and the angle-axis, axes and Euler conversions.
#include "Matrix3.h"

#include <algorithm>
#include <cmath>

namespace ns_zarn {

// The nine-value constructor takes entries row by row, as the rotation matrices in
// FromEulerAnglesXYZ show.
const Matrix3 Matrix3::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0);
const Matrix3 Matrix3::IDENTITY(1, 0, 0, 0, 1, 0, 0, 0, 1);

Matrix3::Matrix3(const float entries[3][3])
{
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            m[r][c] = entries[r][c];
        }
    }
}

Matrix3::Matrix3(const Vector3& row0, const Vector3& row1, const Vector3& row2)
    : m{{row0.x, row0.y, row0.z}, {row1.x, row1.y, row1.z}, {row2.x, row2.y, row2.z}}
{
}

void Matrix3::Swap(Matrix3& other)
{
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            std::swap(m[r][c], other.m[r][c]);
        }
    }
}

// column must be 0, 1 or 2; the vector fills a column, not a row.
void Matrix3::SetColumn(unsigned column, const Vector3& v)
{
    m[0][column] = v.x;
    m[1][column] = v.y;
    m[2][column] = v.z;
}

// Each axis becomes a column, so the matrix maps unit X to xAxis, unit Y to yAxis and unit Z to
// zAxis.
void Matrix3::FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis)
{
    SetColumn(0, xAxis);
    SetColumn(1, yAxis);
    SetColumn(2, zAxis);
}

bool Matrix3::operator==(const Matrix3& other) const
{
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            if (m[r][c] != other.m[r][c]) {
                return false;
            }
        }
    }
    return true;
}

Matrix3 Matrix3::operator+(const Matrix3& other) const
{
    Matrix3 sum;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            sum.m[r][c] = m[r][c] + other.m[r][c];
        }
    }
    return sum;
}

Matrix3 Matrix3::operator-(const Matrix3& other) const
{
    return *this + (-other);
}

Matrix3 Matrix3::operator-() const
{
    return *this * -1.0f;
}

// Row-by-column product: applied to column vectors, (A * B) v applies B first.
Matrix3 Matrix3::operator*(const Matrix3& other) const
{
    Matrix3 product;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            product.m[r][c] = m[r][0] * other.m[0][c] + m[r][1] * other.m[1][c] + m[r][2] * other.m[2][c];
        }
    }
    return product;
}

Vector3 Matrix3::operator*(const Vector3& v) const
{
    Vector3 product;
    for (unsigned r = 0; r < 3; ++r) {
        product[r] = m[r][0] * v.x + m[r][1] * v.y + m[r][2] * v.z;
    }
    return product;
}

Matrix3 Matrix3::operator*(float scalar) const
{
    Matrix3 product;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            product.m[r][c] = m[r][c] * scalar;
        }
    }
    return product;
}

// Treats v as a row vector: v * M equals M.Transpose() * v.
Vector3 operator*(const Vector3& v, const Matrix3& matrix)
{
    Vector3 product;
    for (unsigned c = 0; c < 3; ++c) {
        product[c] = v.x * matrix[0][c] + v.y * matrix[1][c] + v.z * matrix[2][c];
    }
    return product;
}

Matrix3 operator*(float scalar, const Matrix3& matrix)
{
    return matrix * scalar;
}

Matrix3 Matrix3::Transpose() const
{
    Matrix3 t;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            t.m[r][c] = m[c][r];
        }
    }
    return t;
}

// Cofactor expansion along row 0; the identity gives cofactor00 = 1 and the others 0, so 1.
float Matrix3::Determinant() const
{
    const float cofactor00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float cofactor10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float cofactor20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    return m[0][0] * cofactor00 + m[0][1] * cofactor10 + m[0][2] * cofactor20;
}

// Writes the adjugate into out, then reuses its first column as the row-0 cofactors for the
// determinant. When |det| is at most tolerance it returns false, leaving the unscaled adjugate in
// out. For diag(2, 4, 5) the adjugate diagonal is 20, 10, 8 and det = 40, giving 0.5, 0.25, 0.2.
bool Matrix3::Inverse(Matrix3& out, float tolerance) const
{
    out.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    out.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    out.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    out.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    out.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    out.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    out.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    out.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    out.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];

    const float det = m[0][0] * out.m[0][0] + m[0][1] * out.m[1][0] + m[0][2] * out.m[2][0];
    if (std::fabs(det) <= tolerance) {
        return false;
    }
    const float invDet = 1.0f / det;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            out.m[r][c] *= invDet;
        }
    }
    return true;
}

Matrix3 Matrix3::Inverse(float tolerance) const
{
    Matrix3 out = ZERO;
    Inverse(out, tolerance);
    return out;
}

void Matrix3::ToAngleAxis(Vector3& axis, Radian& angle) const
{
    // A rotation's trace is 1 + 2 cos(angle). For 90 degrees about Z the trace is 1, so the angle
    // is acos(0) = pi/2, and the antisymmetric part below gives (0, 0, 2), normalised to (0, 0,
    // 1).
    const float trace = m[0][0] + m[1][1] + m[2][2];
    angle = Math::ACos((trace - 1.0f) * 0.5f);
    const float radians = angle.ValueRadians();
    // The negated comparison sends a NaN angle here too; a zero angle has no axis, so UNIT_X is
    // reported.
    if (!(radians > 0.0f)) {
        axis = Vector3::UNIT_X;
        return;
    }
    // Below pi the antisymmetric part is 2 sin(angle) times the axis and so nonzero; at pi it
    // vanishes.
    if (radians < Math::PI) {
        axis = Vector3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
        axis.Normalise();
        return;
    }
    // A half turn: the axis comes from the symmetric part, led by the largest diagonal entry.
    unsigned i;
    if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
        i = 0;
    } else {
        i = m[1][1] >= m[2][2] ? 1 : 2;
    }
    const unsigned j = (i + 1) % 3;
    const unsigned k = (i + 2) % 3;
    // At a half turn M = 2 a a^T - I, so the radicand is 4 a_i^2 and axis[i] = |a_i|, while
    // off-diagonal entries 2 a_i a_j give the others. diag(1, -1, -1) yields radicand 4 and axis
    // (1, 0, 0).
    const float radicand = m[i][i] - m[j][j] - m[k][k] + 1.0f;
    if (!(radicand > 0.0f)) {
        // Not a rotation: no axis can be found without dividing by zero.
        axis = Vector3::UNIT_X;
        return;
    }
    axis[i] = 0.5f * Math::Sqrt(radicand);
    const float half = 0.5f / axis[i];
    axis[j] = m[std::min(i, j)][std::max(i, j)] * half;
    axis[k] = m[std::min(i, k)][std::max(i, k)] * half;
}

void Matrix3::ToAngleAxis(Vector3& axis, Degree& angle) const
{
    Radian radians;
    ToAngleAxis(axis, radians);
    angle = radians.ValueRadians() * Math::RADIAN_TO_DEGREE;
}

// The result is a rotation only for a unit-length axis. Axis Z and 90 degrees give c = 0 and s =
// 1, so m[0][1] = -1 and m[1][0] = 1.
void Matrix3::FromAngleAxis(const Vector3& axis, const Radian& angle)
{
    const float c = Math::Cos(angle);
    const float s = Math::Sin(angle);
    const float t = 1.0f - c;
    const float x2 = axis.x * axis.x, y2 = axis.y * axis.y, z2 = axis.z * axis.z;
    const float xyt = axis.x * axis.y * t, xzt = axis.x * axis.z * t, yzt = axis.y * axis.z * t;
    const float xs = axis.x * s, ys = axis.y * s, zs = axis.z * s;
    m[0][0] = x2 * t + c;
    m[0][1] = xyt - zs;
    m[0][2] = xzt + ys;
    m[1][0] = xyt + zs;
    m[1][1] = y2 * t + c;
    m[1][2] = yzt - xs;
    m[2][0] = xzt - ys;
    m[2][1] = yzt + xs;
    m[2][2] = z2 * t + c;
}

namespace {

// The entries one Euler order reads: the sine of the middle angle, and the
// (y, x) arguments of the outer angles and of the first angle at gimbal lock.
struct EulerEntries {
    float middleSine;
    float firstY, firstX;
    float thirdY, thirdX;
    float lockedY, lockedX;
};

// Returns true when the middle angle lies strictly inside (-pi/2, pi/2), where the outer angles
// are unique; false at gimbal lock.
bool SolveEuler(const EulerEntries& e, Radian& first, Radian& second, Radian& third)
{
    second = Math::ASin(e.middleSine);
    const float middle = second.ValueRadians();
    if (middle < Math::HALF_PI && middle > -Math::HALF_PI) {
        first = Math::ATan2(e.firstY, e.firstX);
        third = Math::ATan2(e.thirdY, e.thirdX);
        return true;
    }
    // Gimbal lock: only the sum or difference of the outer angles is known. For
    // order (p, q, r) the first angle comes from m[q][p] and m[q][q] in all six
    // orders, so that the third angle can be 0 and the angles rebuild the matrix.
    const Radian locked = Math::ATan2(e.lockedY, e.lockedX);
    // The locked angle is used as is at +pi/2 and negated at -pi/2, with the third angle fixed at
    // 0.
    first = middle >= Math::HALF_PI ? locked : Radian(0.0f) - locked;
    third = Radian(0.0f);
    return false;
}

} // namespace

bool Matrix3::ToEulerAnglesXYZ(Radian& x, Radian& y, Radian& z) const
{
    // For M = Rx Ry Rz, as FromEulerAnglesXYZ builds it, m[0][2] = sin y, (-m[1][2], m[2][2]) =
    // cos y (sin x, cos x) and (-m[0][1], m[0][0]) = cos y (sin z, cos z); each other order passes
    // the matching entries of its own product.
    return SolveEuler({m[0][2], -m[1][2], m[2][2], -m[0][1], m[0][0], m[1][0], m[1][1]}, x, y, z);
}

bool Matrix3::ToEulerAnglesXZY(Radian& x, Radian& z, Radian& y) const
{
    return SolveEuler({-m[0][1], m[2][1], m[1][1], m[0][2], m[0][0], m[2][0], m[2][2]}, x, z, y);
}

bool Matrix3::ToEulerAnglesYXZ(Radian& y, Radian& x, Radian& z) const
{
    return SolveEuler({-m[1][2], m[0][2], m[2][2], m[1][0], m[1][1], m[0][1], m[0][0]}, y, x, z);
}

bool Matrix3::ToEulerAnglesYZX(Radian& y, Radian& z, Radian& x) const
{
    return SolveEuler({m[1][0], -m[2][0], m[0][0], -m[1][2], m[1][1], m[2][1], m[2][2]}, y, z, x);
}

bool Matrix3::ToEulerAnglesZXY(Radian& z, Radian& x, Radian& y) const
{
    return SolveEuler({m[2][1], -m[0][1], m[1][1], -m[2][0], m[2][2], m[0][2], m[0][0]}, z, x, y);
}

bool Matrix3::ToEulerAnglesZYX(Radian& z, Radian& y, Radian& x) const
{
    return SolveEuler({-m[2][0], m[1][0], m[0][0], m[2][1], m[2][2], m[1][2], m[1][1]}, z, y, x);
}

// Builds Rx (Ry Rz), so for a column vector the Z turn applies first and the X turn last;
// ToEulerAnglesXYZ reads this layout back.
void Matrix3::FromEulerAnglesXYZ(const Radian& x, const Radian& y, const Radian& z)
{
    float c = Math::Cos(x), s = Math::Sin(x);
    const Matrix3 rx(1.0f, 0.0f, 0.0f, 0.0f, c, -s, 0.0f, s, c);
    c = Math::Cos(y);
    s = Math::Sin(y);
    const Matrix3 ry(c, 0.0f, s, 0.0f, 1.0f, 0.0f, -s, 0.0f, c);
    c = Math::Cos(z);
    s = Math::Sin(z);
    const Matrix3 rz(c, -s, 0.0f, s, c, 0.0f, 0.0f, 0.0f, 1.0f);
    *this = rx * (ry * rz);
}

// Writes the outer product u v^T into out, with out[r][c] = u[r] v[c]; this matrix's own entries
// are not read.
void Matrix3::TensorProduct(const Vector3& u, const Vector3& v, Matrix3& out)
{
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            out.m[r][c] = u[r] * v[c];
        }
    }
}

// Checks only column lengths, within 1e-4 of 1 in squared length: a column scaled by 1.01 has
// squared length 1.0201 and reports scale, while unit columns that are not orthogonal do not.
bool Matrix3::HasScale() const
{
    for (unsigned c = 0; c < 3; ++c) {
        const float lengthSquared = m[0][c] * m[0][c] + m[1][c] * m[1][c] + m[2][c] * m[2][c];
        if (std::fabs(1.0f - lengthSquared) > 1e-4f) {
            return true;
        }
    }
    return false;
}

// r + c > 0 is false only for the first entry, so the nine values are printed row by row with
// commas between them.
std::ostream& operator<<(std::ostream& out, const Matrix3& matrix)
{
    out << "Matrix3(";
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            out << (r + c > 0 ? ", " : "") << matrix[r][c];
        }
    }
    out << ")";
    return out;
}

} // namespace ns_zarn
