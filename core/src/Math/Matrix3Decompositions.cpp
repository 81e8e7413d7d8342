// Matrix3 decompositions: singular values, QDU, eigenvalues of symmetric matrices, orthonormalisation.
#include "Matrix3.h"

#include <cmath>

namespace ns_zarn {

namespace {

// Givens rotation (c, s) applied to two columns of a matrix: col a becomes
// c a - s b and col b becomes s a + c b. Used for A x M and for L x G.
void RotateColumns(Matrix3& matrix, unsigned a, unsigned b, float c, float s)
{
    for (unsigned r = 0; r < 3; ++r) {
        const float va = matrix[r][a], vb = matrix[r][b];
        matrix[r][a] = c * va - s * vb;
        matrix[r][b] = s * va + c * vb;
    }
}

// The same rotation applied to two rows.
void RotateRows(Matrix3& matrix, unsigned a, unsigned b, float c, float s)
{
    for (unsigned col = 0; col < 3; ++col) {
        const float va = matrix[a][col], vb = matrix[b][col];
        matrix[a][col] = c * va - s * vb;
        matrix[b][col] = s * va + c * vb;
    }
}

// Rotation that sends (y, z) to (-len, 0): sin = z / len, cos = -y / len.
// A zero pair needs no rotation; reporting false keeps the division away.
bool ChaseRotation(float y, float z, float& c, float& s)
{
    const float len = Math::Sqrt(y * y + z * z);
    if (len == 0.0f) {
        return false;
    }
    s = z / len;
    c = -y / len;
    return true;
}

// Householder vector of x[0..count-1] that folds x onto its first axis.
// False when x has length 0 (the reflection is then the identity).
bool HouseholderVector(const float* x, unsigned count, float* v)
{
    float lengthSquared = 0.0f;
    for (unsigned i = 0; i < count; ++i) {
        lengthSquared += x[i] * x[i];
    }
    const float length = Math::Sqrt(lengthSquared);
    if (length == 0.0f) {
        return false;
    }
    const float sign = x[0] > 0.0f ? 1.0f : -1.0f;
    for (unsigned i = 0; i < count; ++i) {
        v[i] = x[i];
    }
    v[0] += sign * length;
    return true;
}

// Reflects rows first..2 of the matrix (P x M) with P = I - 2 v v^T / (v^T v).
void ReflectRows(Matrix3& matrix, unsigned first, const float* v)
{
    const unsigned count = 3 - first;
    float vv = 0.0f;
    for (unsigned i = 0; i < count; ++i) {
        vv += v[i] * v[i];
    }
    for (unsigned col = 0; col < 3; ++col) {
        float dot = 0.0f;
        for (unsigned i = 0; i < count; ++i) {
            dot += v[i] * matrix[first + i][col];
        }
        const float factor = 2.0f * dot / vv;
        for (unsigned i = 0; i < count; ++i) {
            matrix[first + i][col] -= factor * v[i];
        }
    }
}

// Reflects columns first..2 of the matrix (M x P).
void ReflectColumns(Matrix3& matrix, unsigned first, const float* v)
{
    const unsigned count = 3 - first;
    float vv = 0.0f;
    for (unsigned i = 0; i < count; ++i) {
        vv += v[i] * v[i];
    }
    for (unsigned r = 0; r < 3; ++r) {
        float dot = 0.0f;
        for (unsigned i = 0; i < count; ++i) {
            dot += matrix[r][first + i] * v[i];
        }
        const float factor = 2.0f * dot / vv;
        for (unsigned i = 0; i < count; ++i) {
            matrix[r][first + i] -= factor * v[i];
        }
    }
}

// cos and sin of the right-hand rotation of a closed-form 2x2 step, from
// tan = numerator / divisor. A zero divisor (a zero on the diagonal) takes the
// limit of the rotation instead of dividing: a quarter turn, or none when the
// numerator vanishes too.
void RightRotationFromTangent(float numerator, float divisor, float scale, float& c, float& s)
{
    if (divisor != 0.0f) {
        const float t = numerator / divisor;
        c = 1.0f / Math::Sqrt(1.0f + t * t);
        s = -t * c;
        return;
    }
    if (std::fabs(numerator) <= 1e-6f * scale) {
        c = 1.0f;
        s = 0.0f;
    } else {
        c = 0.0f;
        s = numerator > 0.0f ? -1.0f : 1.0f;
    }
}

// tan of the left-hand rotation that diagonalises the 2x2 upper-triangular
// block [[a, b], [0, c]] together with the right-hand one: a root of
// t^2 - tmp t - 1 = 0 with tmp = (a^2 + b^2 - c^2) / (b c). A zero or
// overflowing quotient (a zero corner) takes the root's limit 0, for which the
// right-hand rotation alone diagonalises.
float LeftTangent(float a, float b, float c)
{
    const float bottom = b * c;
    const float tmp = bottom != 0.0f ? (a * a - c * c + b * b) / bottom : 0.0f;
    if (bottom == 0.0f || !std::isfinite(tmp)) {
        return 0.0f;
    }
    return 0.5f * (tmp + Math::Sqrt(tmp * tmp + 4.0f));
}

} // namespace

void Matrix3::Bidiagonalize(Matrix3& A, Matrix3& L, Matrix3& R)
{
    L = IDENTITY;
    R = IDENTITY;
    float x[3], v[3];

    // Column 0, rows 0..2.
    x[0] = A[0][0], x[1] = A[1][0], x[2] = A[2][0];
    if (HouseholderVector(x, 3, v)) {
        ReflectRows(A, 0, v);
        ReflectColumns(L, 0, v);
        A[1][0] = A[2][0] = 0.0f;
    }
    // Row 0, columns 1..2.
    x[0] = A[0][1], x[1] = A[0][2];
    if (HouseholderVector(x, 2, v)) {
        ReflectColumns(A, 1, v);
        ReflectRows(R, 1, v);
        A[0][2] = 0.0f;
    }
    // Column 1, rows 1..2.
    x[0] = A[1][1], x[1] = A[2][1];
    if (HouseholderVector(x, 2, v)) {
        ReflectRows(A, 1, v);
        ReflectColumns(L, 1, v);
        A[2][1] = 0.0f;
    }
}

void Matrix3::GolubKahanStep(Matrix3& A, Matrix3& L, Matrix3& R)
{
    const float t11 = A[0][1] * A[0][1] + A[1][1] * A[1][1];
    const float t22 = A[1][2] * A[1][2] + A[2][2] * A[2][2];
    const float t12 = A[1][1] * A[1][2];
    const float trace = t11 + t22;
    const float diff = t11 - t22;
    const float discr = Math::Sqrt(diff * diff + 4.0f * t12 * t12);
    const float root1 = 0.5f * (trace + discr);
    const float root2 = 0.5f * (trace - discr);
    const float shift = std::fabs(root1 - t22) <= std::fabs(root2 - t22) ? root1 : root2;

    float c, s;
    // Right rotation of columns 0 and 1 starts the chase; the bulge appears at A[1][0].
    if (ChaseRotation(A[0][0] - shift, A[0][1], c, s)) {
        RotateColumns(A, 0, 1, c, s);
        RotateRows(R, 0, 1, c, s);
    }
    if (ChaseRotation(A[0][0], A[1][0], c, s)) {
        RotateRows(A, 0, 1, c, s);
        RotateColumns(L, 0, 1, c, s);
        A[1][0] = 0.0f;
    }
    if (ChaseRotation(A[0][1], A[0][2], c, s)) {
        RotateColumns(A, 1, 2, c, s);
        RotateRows(R, 1, 2, c, s);
        A[0][2] = 0.0f;
    }
    if (ChaseRotation(A[1][1], A[2][1], c, s)) {
        RotateRows(A, 1, 2, c, s);
        RotateColumns(L, 1, 2, c, s);
        A[2][1] = 0.0f;
    }
}

void Matrix3::SingularValueDecomposition(Matrix3& L, Vector3& S, Matrix3& R) const
{
    Matrix3 A = *this;
    Bidiagonalize(A, L, R);

    bool converged = false;
    for (unsigned iteration = 0; iteration < MS_SVD_MAX_ITERATIONS && !converged; ++iteration) {
        const bool test1 = std::fabs(A[0][1]) <= MS_SVD_EPSILON * (std::fabs(A[0][0]) + std::fabs(A[1][1]));
        const bool test2 = std::fabs(A[1][2]) <= MS_SVD_EPSILON * (std::fabs(A[1][1]) + std::fabs(A[2][2]));
        if (test1 && test2) {
            S = Vector3(A[0][0], A[1][1], A[2][2]);
            converged = true;
        } else if (test1) {
            // Closed form on the lower-right 2x2 block.
            const float tan0 = LeftTangent(A[1][1], A[1][2], A[2][2]);
            const float cos0 = 1.0f / Math::Sqrt(1.0f + tan0 * tan0);
            const float sin0 = tan0 * cos0;
            RotateColumns(L, 1, 2, cos0, sin0);
            float cos1, sin1;
            RightRotationFromTangent(A[1][2] - A[2][2] * tan0, A[1][1], std::fabs(A[1][2]) + std::fabs(A[2][2]), cos1,
                                     sin1);
            RotateRows(R, 1, 2, cos1, sin1);
            S = Vector3(A[0][0], cos0 * cos1 * A[1][1] - sin1 * (cos0 * A[1][2] - sin0 * A[2][2]),
                        sin0 * sin1 * A[1][1] + cos1 * (sin0 * A[1][2] + cos0 * A[2][2]));
            converged = true;
        } else if (test2) {
            // Closed form on the upper-left 2x2 block.
            // The same block formula as above: the rotation pair must zero both
            // off-diagonal entries of this block too.
            const float tan0 = LeftTangent(A[0][0], A[0][1], A[1][1]);
            const float cos0 = 1.0f / Math::Sqrt(1.0f + tan0 * tan0);
            const float sin0 = tan0 * cos0;
            RotateColumns(L, 0, 1, cos0, sin0);
            float cos1, sin1;
            RightRotationFromTangent(A[0][1] - A[1][1] * tan0, A[0][0], std::fabs(A[0][1]) + std::fabs(A[1][1]), cos1,
                                     sin1);
            RotateRows(R, 0, 1, cos1, sin1);
            S = Vector3(cos0 * cos1 * A[0][0] - sin1 * (cos0 * A[0][1] - sin0 * A[1][1]),
                        sin0 * sin1 * A[0][0] + cos1 * (sin0 * A[0][1] + cos0 * A[1][1]), A[2][2]);
            converged = true;
        } else {
            GolubKahanStep(A, L, R);
        }
    }
    if (!converged) {
        S = Vector3(A[0][0], A[1][1], A[2][2]);
    }

    for (unsigned i = 0; i < 3; ++i) {
        if (S[i] < 0.0f) {
            S[i] = -S[i];
            for (unsigned c = 0; c < 3; ++c) {
                R[i][c] = -R[i][c];
            }
        }
    }
}

void Matrix3::SingularValueComposition(const Matrix3& L, const Vector3& S, const Matrix3& R)
{
    Matrix3 scaledR;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            scaledR[r][c] = S[r] * R[r][c];
        }
    }
    *this = L * scaledR;
}

namespace {

// Scales v to unit length; a zero vector stays zero instead of turning into NaN.
Vector3 UnitOrZero(const Vector3& v)
{
    const float lengthSquared = v.SquaredLength();
    return lengthSquared > 0.0f ? v * (1.0f / Math::Sqrt(lengthSquared)) : Vector3::ZERO;
}

// Gram-Schmidt on the columns of m.
Matrix3 OrthonormalColumns(const Matrix3& m)
{
    const Vector3 c0 = m.GetColumn(0), c1 = m.GetColumn(1), c2 = m.GetColumn(2);
    const Vector3 q0 = UnitOrZero(c0);
    const Vector3 q1 = UnitOrZero(c1 - q0 * q0.DotProduct(c1));
    const Vector3 q2 = UnitOrZero(c2 - q0 * q0.DotProduct(c2) - q1 * q1.DotProduct(c2));
    Matrix3 q;
    q.FromAxes(q0, q1, q2);
    return q;
}

} // namespace

void Matrix3::Orthonormalize()
{
    *this = OrthonormalColumns(*this);
}

void Matrix3::QDUDecomposition(Matrix3& Q, Vector3& D, Vector3& U) const
{
    Q = OrthonormalColumns(*this);
    if (Q.Determinant() < 0.0f) {
        Q = -Q;
    }
    const Matrix3 r = Q.Transpose() * *this;
    D = Vector3(r[0][0], r[1][1], r[2][2]);
    // A vanishing scale has no defined shear; it is reported as none.
    const float inv0 = D.x != 0.0f ? 1.0f / D.x : 0.0f;
    const float inv1 = D.y != 0.0f ? 1.0f / D.y : 0.0f;
    U = Vector3(r[0][1] * inv0, r[0][2] * inv0, r[1][2] * inv1);
}

float Matrix3::MaxCubicRoot(float coefficients[3])
{
    const float c0 = coefficients[0], c1 = coefficients[1], c2 = coefficients[2];
    const float third = 1.0f / 3.0f;
    if (c2 * c2 - 3.0f * c1 <= 1e-6f) {
        return -third * c2;
    }
    // Newton's method from a point above every root falls monotonically onto the
    // largest one. x = 1 is such a point only when p, p' and p'' are all positive
    // there; otherwise (also when two roots exceed 1, or 1 is a smaller root)
    // start at the bound on the roots.
    float x = 1.0f;
    const float polyAtOne = c0 + c1 + c2 + 1.0f;
    const float slopeAtOne = c1 + 3.0f + 2.0f * c2;
    const float curvatureAtOne = 6.0f + 2.0f * c2;
    if (!(polyAtOne >= 0.0f && slopeAtOne > 0.0f && curvatureAtOne > 0.0f)) {
        x = std::fabs(c0);
        x = std::fmax(x, 1.0f + std::fabs(c1));
        x = std::fmax(x, 1.0f + std::fabs(c2));
    }
    for (unsigned i = 0; i < 16; ++i) {
        const float poly = c0 + x * (c1 + x * (c2 + x));
        if (std::fabs(poly) <= 1e-6f) {
            break;
        }
        const float derivative = c1 + x * (3.0f * x + 2.0f * c2);
        if (derivative == 0.0f) {
            break; // a flat point: no Newton step can be taken from here
        }
        x -= poly / derivative;
    }
    return x;
}

float Matrix3::SpectralNorm() const
{
    Matrix3 p = Transpose() * *this;
    float pmax = 0.0f;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            pmax = std::fmax(pmax, p[r][c]);
        }
    }
    if (pmax == 0.0f) {
        return 0.0f; // only the zero matrix gets here, and its norm is 0
    }
    p = p * (1.0f / pmax);
    float coefficients[3];
    coefficients[0] = -p.Determinant();
    coefficients[1] = p[0][0] * p[1][1] - p[0][1] * p[1][0] + p[0][0] * p[2][2] - p[0][2] * p[2][0] +
                      p[1][1] * p[2][2] - p[1][2] * p[2][1];
    coefficients[2] = -(p[0][0] + p[1][1] + p[2][2]);
    const float root = MaxCubicRoot(coefficients);
    return Math::Sqrt(pmax * root);
}

void Matrix3::Tridiagonal(float diagonal[3], float subdiagonal[3])
{
    const float a = m[0][0], d = m[1][1], e = m[1][2], f = m[2][2];
    float b = m[0][1], c = m[0][2];
    diagonal[0] = a;
    subdiagonal[2] = 0.0f;
    if (std::fabs(c) >= EPSILON) {
        const float length = Math::Sqrt(b * b + c * c);
        const float inv = 1.0f / length;
        b *= inv;
        c *= inv;
        const float q = 2.0f * b * e + c * (f - d);
        diagonal[1] = d + c * q;
        diagonal[2] = f - c * q;
        subdiagonal[0] = length;
        subdiagonal[1] = e - b * q;
        *this = Matrix3(1.0f, 0.0f, 0.0f, 0.0f, b, c, 0.0f, c, -b);
    } else {
        diagonal[1] = d;
        diagonal[2] = f;
        subdiagonal[0] = b;
        subdiagonal[1] = e;
        *this = IDENTITY;
    }
}

bool Matrix3::QLAlgorithm(float diagonal[3], float subdiagonal[3])
{
    for (unsigned i0 = 0; i0 < 3; ++i0) {
        unsigned iteration = 0;
        for (; iteration < MS_SVD_MAX_ITERATIONS; ++iteration) {
            unsigned i1 = i0;
            for (; i1 <= 1; ++i1) {
                const float sum = std::fabs(diagonal[i1]) + std::fabs(diagonal[i1 + 1]);
                if (std::fabs(subdiagonal[i1]) + sum == sum) {
                    break;
                }
            }
            if (i1 == i0) {
                break;
            }
            // subdiagonal[i0] is not negligible here, so the division is safe.
            float g = (diagonal[i0 + 1] - diagonal[i0]) / (2.0f * subdiagonal[i0]);
            float r = Math::Sqrt(g * g + 1.0f);
            g = diagonal[i1] - diagonal[i0] + subdiagonal[i0] / (g < 0.0f ? g - r : g + r);
            float sine = 1.0f, cosine = 1.0f, p = 0.0f;
            bool underflow = false;
            for (int i2 = static_cast<int>(i1) - 1; i2 >= static_cast<int>(i0); --i2) {
                const float f = sine * subdiagonal[i2];
                const float b = cosine * subdiagonal[i2];
                r = Math::Sqrt(f * f + g * g);
                subdiagonal[i2 + 1] = r;
                if (r == 0.0f) {
                    // Both parts vanished: the matrix already splits here.
                    diagonal[i2 + 1] -= p;
                    subdiagonal[i1] = 0.0f;
                    underflow = true;
                    break;
                }
                sine = f / r;
                cosine = g / r;
                g = diagonal[i2 + 1] - p;
                r = (diagonal[i2] - g) * sine + 2.0f * cosine * b;
                p = sine * r;
                diagonal[i2 + 1] = g + p;
                g = cosine * r - b;
                for (unsigned row = 0; row < 3; ++row) {
                    const float t = m[row][i2 + 1];
                    m[row][i2 + 1] = sine * m[row][i2] + cosine * t;
                    m[row][i2] = cosine * m[row][i2] - sine * t;
                }
            }
            if (underflow) {
                continue;
            }
            diagonal[i0] -= p;
            subdiagonal[i0] = g;
            subdiagonal[i1] = 0.0f;
        }
        if (iteration == MS_SVD_MAX_ITERATIONS) {
            return false;
        }
    }
    return true;
}

void Matrix3::EigenSolveSymmetric(float values[3], Vector3 vectors[3]) const
{
    Matrix3 work = *this;
    float subdiagonal[3];
    work.Tridiagonal(values, subdiagonal);
    work.QLAlgorithm(values, subdiagonal);

    for (unsigned k = 0; k < 3; ++k) {
        vectors[k] = work.GetColumn(k);
    }
    if (vectors[0].DotProduct(vectors[1].CrossProduct(vectors[2])) < 0.0f) {
        vectors[2] = -vectors[2];
    }
}

} // namespace ns_zarn
