// Matrix3: a 3x3 float matrix for rotations and scales of column vectors.
#pragma once

#include <ostream>

#include "Vector3.h"
#include "VeltaneMath.h"

namespace ns_zarn {

// A 3x3 float matrix m[row][column], stored row by row. It multiplies column
// vectors from the left, so the columns of a rotation are the images of the
// unit axes. The default constructor leaves it unset.
class Matrix3 {
public:
    static const Matrix3 ZERO;
    static const Matrix3 IDENTITY;
    static constexpr float EPSILON = 1e-6f;

    Matrix3() = default;
    constexpr Matrix3(float e00, float e01, float e02, float e10, float e11, float e12, float e20, float e21, float e22)
        : m{{e00, e01, e02}, {e10, e11, e12}, {e20, e21, e22}}
    {
    }
    explicit Matrix3(const float entries[3][3]);
    // The three vectors become the rows.
    Matrix3(const Vector3& row0, const Vector3& row1, const Vector3& row2);

    void Swap(Matrix3& other);

    // Pointer to the first entry of a row; the row is not range-tested.
    float* operator[](unsigned row) { return m[row]; }
    const float* operator[](unsigned row) const { return m[row]; }

    Vector3 GetColumn(unsigned column) const { return Vector3(m[0][column], m[1][column], m[2][column]); }
    void SetColumn(unsigned column, const Vector3& v);
    // The three vectors become the columns.
    void FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);

    bool operator==(const Matrix3& other) const;
    bool operator!=(const Matrix3& other) const { return !(*this == other); }
    Matrix3 operator+(const Matrix3& other) const;
    Matrix3 operator-(const Matrix3& other) const;
    Matrix3 operator-() const;
    Matrix3 operator*(const Matrix3& other) const;
    Vector3 operator*(const Vector3& v) const;
    Matrix3 operator*(float scalar) const;

    Matrix3 Transpose() const;
    float Determinant() const;
    // False when |determinant| <= tolerance; out then holds the undivided adjugate.
    bool Inverse(Matrix3& out, float tolerance = 1e-6f) const;
    Matrix3 Inverse(float tolerance = 1e-6f) const;

    // this = L x diag(S) x R, singular values made non-negative.
    void SingularValueDecomposition(Matrix3& L, Vector3& S, Matrix3& R) const;
    void SingularValueComposition(const Matrix3& L, const Vector3& S, const Matrix3& R);
    // Gram-Schmidt on the columns. A column that vanishes stays zero.
    void Orthonormalize();
    // Rotation Q, scale D and shear U with this = Q x (D, U upper triangle).
    void QDUDecomposition(Matrix3& Q, Vector3& D, Vector3& U) const;
    float SpectralNorm() const;

    void ToAngleAxis(Vector3& axis, Radian& angle) const;
    void ToAngleAxis(Vector3& axis, Degree& angle) const;
    // The axis must be of unit length.
    void FromAngleAxis(const Vector3& axis, const Radian& angle);

    // The angles in the order of the name; true when the solution is unique.
    bool ToEulerAnglesXYZ(Radian& x, Radian& y, Radian& z) const;
    bool ToEulerAnglesXZY(Radian& x, Radian& z, Radian& y) const;
    bool ToEulerAnglesYXZ(Radian& y, Radian& x, Radian& z) const;
    bool ToEulerAnglesYZX(Radian& y, Radian& z, Radian& x) const;
    bool ToEulerAnglesZXY(Radian& z, Radian& x, Radian& y) const;
    bool ToEulerAnglesZYX(Radian& z, Radian& y, Radian& x) const;
    // this = Rx(x) x Ry(y) x Rz(z).
    void FromEulerAnglesXYZ(const Radian& x, const Radian& y, const Radian& z);

    // For a symmetric matrix: unsorted eigenvalues, eigenvectors as a right-handed set.
    void EigenSolveSymmetric(float values[3], Vector3 vectors[3]) const;
    static void TensorProduct(const Vector3& u, const Vector3& v, Matrix3& out);
    bool HasScale() const;

protected:
    static constexpr float MS_SVD_EPSILON = 1e-4f;
    static constexpr unsigned MS_SVD_MAX_ITERATIONS = 32;

    static void Bidiagonalize(Matrix3& A, Matrix3& L, Matrix3& R);
    static void GolubKahanStep(Matrix3& A, Matrix3& L, Matrix3& R);
    static float MaxCubicRoot(float coefficients[3]);
    void Tridiagonal(float diagonal[3], float subdiagonal[3]);
    bool QLAlgorithm(float diagonal[3], float subdiagonal[3]);

    float m[3][3];
};

Vector3 operator*(const Vector3& v, const Matrix3& matrix);
Matrix3 operator*(float scalar, const Matrix3& matrix);
std::ostream& operator<<(std::ostream& out, const Matrix3& matrix);

} // namespace ns_zarn
