// The scene's fog and depth of field as the graphics root keeps them.
#pragma once

#include "Color.h"

namespace ns_zarn {

// Linear fog: clear up to the start distance from the camera, full colour from
// start + range on.
struct FogSettings {
    bool on = false;
    float start = 0.0f;
    float range = 0.0f;
    Color colour = Color::WHITE;
};

// Depth of field: sharp between the near and the far depth (distances from the
// camera), blurred fully nearRange before the near depth and farRange after the far.
struct DepthOfFieldSettings {
    bool on = false;
    float nearDepth = 0.0f;
    float nearRange = 0.0f;
    float farDepth = 0.0f;
    float farRange = 0.0f;
};

// The post-rendering effect EnablePostRenderingEffect knows.
inline constexpr int POST_EFFECT_HDR = 5;

} // namespace ns_zarn
