// LightMapMethodRadiosity: light maps by radiosity over the scene's triangles.
#pragma once

#include "KdTree.h"
#include "LightMapGenerator.h"
#include "LightMapRasterizer.h"

#include <cstdint>
#include <vector>

namespace ns_zarn {

class OpenCLUtil;
struct GpuGeometry;

// Light maps by radiosity: every triangle gets one light value (direct light of the
// first light with a shadow ray, then two bounce passes), after the triangles are
// subdivided until each piece covers about m_SplitPixelNumber texels.
class LightMapMethodRadiosity : public LightMapGenerator::LightMapMethod, protected LightMapRasterizer {
public:
    // Subdivision limits: levels for one triangle and pieces in the whole job.
    static constexpr int MAX_SPLIT_LEVELS = 10;
    static constexpr size_t MAX_TOTAL_TRIANGLES = size_t(1) << 20;

    LightMapMethodRadiosity();
    LightMapMethodRadiosity(const LightMapMethodRadiosity&) = default;
    LightMapMethodRadiosity& operator=(const LightMapMethodRadiosity&) = default;
    ~LightMapMethodRadiosity() override = default;

    void Prepare() override {}
    std::vector<uint32_t> Generate() override;

    float CalculateTrianglePixelNumber(const LightMapGenerator::Vertex& a, const LightMapGenerator::Vertex& b,
                                       const LightMapGenerator::Vertex& c) const;
    static float CalculateTriangleArea(const LightMapGenerator::Vertex& a, const LightMapGenerator::Vertex& b,
                                       const LightMapGenerator::Vertex& c);

protected:
    uint32_t GenerateMap(uint32_t mapIndex, size_t& cursor);
    bool CalculateRadiosity(const std::vector<float>& weights);
    bool RadiosityOnce(const std::vector<float>& weights, float fade);
    bool FilterLightMap(unsigned char* input, unsigned char* output);
    void SplitTriangle(size_t index, std::vector<LightMapGenerator::Triangle>& triangles,
                       std::vector<LightMapGenerator::Vertex>& vertices, int levels);
    static uint32_t CreateNewVertex(const LightMapGenerator::Vertex& first, const LightMapGenerator::Vertex& second,
                                    std::vector<LightMapGenerator::Vertex>& vertices);
    void SubdivideTriangles(std::vector<LightMapGenerator::Triangle>& triangles,
                            std::vector<LightMapGenerator::Vertex>& vertices);
    void DrawTexel(int x, int y) override;

    std::vector<float> m_TriangleLight;
    float m_SplitPixelNumber;
    int m_MaxTriangleNumber = 0;
    std::vector<unsigned char> m_MapData;
    // The job's geometry and tree while Generate runs, null otherwise.
    GpuGeometry* m_Geometry = nullptr;
    OpenCLUtil* m_Cl = nullptr;
};

} // namespace ns_zarn
