// Angle constants shared by the sky's rotation and the terrain brushes.
#pragma once

namespace ns_zarn {

// A whole turn in radians.
inline constexpr float TWO_PI = 6.28318530718f;

} // namespace ns_zarn
