// Numbers the library hands on to OGRE and Bullet must be finite: OGRE asserts on
// NaN positions and boxes, and an infinite value turns into NaN one step later.
#pragma once

#include "Color.h"
#include "GraphicsLog.h"
#include "Quaternion.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <cmath>
#include <cstdint>

namespace ns_zarn {

inline bool IsFinite(float value)
{
    return std::isfinite(value);
}

inline bool IsFinite(const Vector2& v)
{
    return IsFinite(v.x) && IsFinite(v.y);
}

inline bool IsFinite(const Vector3& v)
{
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}

inline bool IsFinite(const Vector4& v)
{
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z) && IsFinite(v.w);
}

inline bool IsFinite(const Quaternion& q)
{
    return IsFinite(q.w) && IsFinite(q.x) && IsFinite(q.y) && IsFinite(q.z);
}

inline bool IsFinite(const Color& c)
{
    return IsFinite(c.r) && IsFinite(c.g) && IsFinite(c.b) && IsFinite(c.a);
}

template <typename... Values>
bool AllFinite(const Values&... values)
{
    return (IsFinite(values) && ...);
}

// True when every value is finite; otherwise logs "<what> of <id>: ... refused"
// and answers false, so that the caller leaves the object as it was.
template <typename... Values>
bool AcceptFinite(const char* what, uint32_t id, const Values&... values)
{
    if (AllFinite(values...))
        return true;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "%s of %u: a number that is not finite is refused", what, id);
    return false;
}

// The same for arguments that belong to no object yet (an adder's, a setting's).
template <typename... Values>
bool AcceptFiniteArguments(const char* what, const Values&... values)
{
    if (AllFinite(values...))
        return true;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "%s: a number that is not finite is refused", what);
    return false;
}

} // namespace ns_zarn
