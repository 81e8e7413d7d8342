// The records the light-map kernels read, laid out as the kernels declare them.
#pragma once

namespace ns_zarn {

// One light as the octree kernel reads it (64 bytes; dir is an OpenCL float3, which
// takes 16 bytes).
struct LightInfo {
    float pos[4];
    float dir[4];
    float attenuation[4];
    float spotlight_params[4];
};

static_assert(sizeof(LightInfo) == 64, "LightInfo is 64 bytes in the kernel");

} // namespace ns_zarn
