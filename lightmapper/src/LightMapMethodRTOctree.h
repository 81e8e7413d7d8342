// LightMapMethodRTOctree: light maps by ray tracing over an octree from a G-buffer.
#pragma once

#include "LightMapGenerator.h"

#include <map>
#include <vector>

namespace ns_zarn {

class OpenCLUtil;
class TriangleOctree;

// Light maps by ray tracing over an octree from a G-buffer in light-map space: each
// texel's world position and normal are rendered by the graphics library, then every
// light of the scene adds its attenuated, cone-limited share unless a shadow ray is
// blocked. Saved as 16-bit images.
class LightMapMethodRTOctree : public LightMapGenerator::LightMapMethod {
public:
    static const char* const UNWRAP_MATERIAL;
    static const char* const TARGET_NAME;
    static const char* const NODE_NAME;

    LightMapMethodRTOctree() = default;
    LightMapMethodRTOctree(const LightMapMethodRTOctree&) = default;
    LightMapMethodRTOctree& operator=(const LightMapMethodRTOctree&) = default;
    ~LightMapMethodRTOctree() override = default;

    void Prepare() override;
    std::vector<uint32_t> Generate() override;

protected:
    void GenerateMap(uint32_t mapIndex);
    // Lights one map's texels into out; false when an OpenCL step failed.
    bool RayTracing(const TriangleOctree& octree, const std::vector<float>& positions,
                    const std::vector<float>& normals, std::vector<uint16_t>& out);

    uint32_t m_UnwrapMaterialIndex = 0;
    // Four floats a texel (x, y, z and an unused fourth), by light-map index.
    std::map<uint32_t, std::vector<float>> m_PositionMaps;
    std::map<uint32_t, std::vector<float>> m_NormalMaps;
};

} // namespace ns_zarn
