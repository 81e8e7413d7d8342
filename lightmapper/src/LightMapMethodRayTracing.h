// LightMapMethodRayTracing: light maps by one shadow ray a texel towards the first light.
#pragma once

#include "KdTree.h"
#include "LightMapGenerator.h"
#include "LightMapRasterizer.h"

#include <map>
#include <string>
#include <vector>

namespace ns_zarn {

class OpenCLUtil;
struct GpuGeometry;

// Light maps by ray tracing: one shadow ray a covered texel towards the first light,
// a clamped Lambert term over an ambient floor of 0.2, smoothed, saved in 8 bits.
class LightMapMethodRayTracing : public LightMapGenerator::LightMapMethod, protected LightMapRasterizer {
public:
    LightMapMethodRayTracing() = default;
    LightMapMethodRayTracing(const LightMapMethodRayTracing&) = default;
    LightMapMethodRayTracing& operator=(const LightMapMethodRayTracing&) = default;
    ~LightMapMethodRayTracing() override = default;

    void Prepare() override {}
    std::vector<uint32_t> Generate() override;

protected:
    void SkipMap(uint32_t mapIndex, size_t& cursor) const;
    uint32_t GenerateMap(uint32_t mapIndex, size_t& cursor, std::vector<unsigned char>& byteMap);
    bool RayTracingLighting(std::vector<KdTree::PixelD>& samples, std::vector<unsigned char>& byteMap);
    bool FilterLightMap(unsigned char* input, unsigned char* output);
    void DrawTexel(int x, int y) override;

    int m_MaxTriangleNumber = 0;
    std::map<std::string, KdTree::PixelD> m_PixelMap;
    GpuGeometry* m_Geometry = nullptr;
    OpenCLUtil* m_Cl = nullptr;
};

} // namespace ns_zarn
