// Matrix4: a 4x4 float matrix for affine and projective transforms of column vectors.
#pragma once

#include <cstdint>
#include <ostream>

#include "Matrix3.h"
#include "Quaternion.h"
#include "Vector3.h"
#include "Vector4.h"

namespace ns_zarn {

class Plane;

// A 4x4 float matrix m[row][column], stored row by row, for column vectors:
// an affine transform keeps its translation in column 3 and has the bottom
// row (0, 0, 0, 1). The default constructor leaves it unset.
class Matrix4 {
public:
    static const Matrix4 ZERO;
    static const Matrix4 ZEROAFFINE;
    static const Matrix4 IDENTITY;
    // Clip-space x, y in [-1, 1] to image coordinates in [0, 1], y pointing down.
    static const Matrix4 CLIP_SPACE_2D_TO_IMAGES_PACE;

    Matrix4() = default;
    constexpr Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13, float m20,
                      float m21, float m22, float m23, float m30, float m31, float m32, float m33)
        : m{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}}
    {
    }
    explicit Matrix4(const float entries[4][4]);
    // The four vectors become the rows.
    Matrix4(const Vector4& row0, const Vector4& row1, const Vector4& row2, const Vector4& row3);
    // The identity with the upper-left block replaced.
    explicit Matrix4(const Matrix3& block);
    // Replaces the upper-left block only; the other seven entries stay.
    Matrix4& operator=(const Matrix3& block);

    void Swap(Matrix4& other);
    // Pointer to the first entry of a row; the row is not range-tested.
    float* operator[](unsigned row) { return m[row]; }
    const float* operator[](unsigned row) const { return m[row]; }

    Matrix4 Concatenate(const Matrix4& other) const;
    Matrix4 operator*(const Matrix4& other) const { return Concatenate(other); }
    // Projective transform of a point (divided by the resulting w). A point
    // whose w would be 0 has no image and gives Vector3::ZERO.
    Vector3 operator*(const Vector3& v) const;
    Vector4 operator*(const Vector4& v) const;
    // The plane transformed by this matrix (defined with Plane).
    Plane operator*(const Plane& plane) const;
    Matrix4 operator+(const Matrix4& other) const;
    Matrix4 operator-(const Matrix4& other) const;
    Matrix4 operator*(float scalar) const;
    bool operator==(const Matrix4& other) const;
    bool operator!=(const Matrix4& other) const { return !(*this == other); }

    Matrix4 Transpose() const;

    void SetTranslation(const Vector3& v);
    Vector3 GetTranslation() const { return Vector3(m[0][3], m[1][3], m[2][3]); }
    void MakeTranslation(const Vector3& v);
    void MakeTranslation(float x, float y, float z);
    static Matrix4 GetTranslation(const Vector3& v);
    static Matrix4 GetTranslation(float x, float y, float z);
    void SetScale(const Vector3& v);
    static Matrix4 GetScale(const Vector3& v);
    static Matrix4 GetScale(float x, float y, float z);

    void Extract3x3Matrix(Matrix3& block) const;
    Quaternion ExtractQuaternion() const;
    bool HasScale() const;
    bool HasNegativeScale() const { return Determinant() < 0.0f; }
    bool IsAffine() const { return m[3][0] == 0.0f && m[3][1] == 0.0f && m[3][2] == 0.0f && m[3][3] == 1.0f; }

    // Determinant of the 3x3 matrix of the given rows and columns.
    static float MINOR(const Matrix4& matrix, uint8_t row0, uint8_t row1, uint8_t row2, uint8_t col0, uint8_t col1,
                       uint8_t col2);
    Matrix4 Adjoint() const;
    float Determinant() const;
    // ZERO for a singular matrix.
    Matrix4 Inverse() const;
    // For an affine matrix; ZEROAFFINE when its 3x3 block is singular.
    Matrix4 InverseAffine() const;
    Matrix4 ConcatenateAffine(const Matrix4& other) const;
    Vector3 TransformAffine(const Vector3& v) const;
    Vector4 TransformAffine(const Vector4& v) const;

    // Scale, then rotate, then translate.
    void MakeTransform(const Vector3& position, const Vector3& scale, const Quaternion& orientation);
    // The inverse of MakeTransform; a zero scale component collapses that axis.
    void MakeInverseTransform(const Vector3& position, const Vector3& scale, const Quaternion& orientation);
    // For an affine matrix; shear is dropped.
    void Decomposition(Vector3& position, Vector3& scale, Quaternion& orientation) const;

private:
    float m[4][4];
};

std::ostream& operator<<(std::ostream& out, const Matrix4& matrix);

} // namespace ns_zarn
