// The components of the engine's vectors, by count, for the code that reads and
// writes them as script arrays.
#pragma once

#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <array>

namespace ns_zarn {

template <typename VECTOR>
struct VectorComponents;

template <>
struct VectorComponents<Vector2> {
    static constexpr unsigned int COUNT = 2;
    static Vector2 Make(const float* c) { return Vector2(c[0], c[1]); }
    static std::array<float, COUNT> Of(const Vector2& v) { return {v.x, v.y}; }
};

template <>
struct VectorComponents<Vector3> {
    static constexpr unsigned int COUNT = 3;
    static Vector3 Make(const float* c) { return Vector3(c[0], c[1], c[2]); }
    static std::array<float, COUNT> Of(const Vector3& v) { return {v.x, v.y, v.z}; }
};

template <>
struct VectorComponents<Vector4> {
    static constexpr unsigned int COUNT = 4;
    static Vector4 Make(const float* c) { return Vector4(c[0], c[1], c[2], c[3]); }
    static std::array<float, COUNT> Of(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};

} // namespace ns_zarn
