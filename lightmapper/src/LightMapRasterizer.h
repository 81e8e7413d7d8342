// LightMapRasterizer: scan conversion of light-map triangles into texels.
#pragma once

#include "LightMapGenerator.h"

namespace ns_zarn {

// Scan conversion of one light-map triangle into texels, shared by the methods that
// paint triangles; each method says what a covered texel gets (DrawTexel). Texel
// (x, y) stands for u = x / (W - 1), v = y / (H - 1).
class LightMapRasterizer {
public:
    LightMapRasterizer() = default;
    LightMapRasterizer(const LightMapRasterizer&) = default;
    LightMapRasterizer& operator=(const LightMapRasterizer&) = default;
    virtual ~LightMapRasterizer() = default;

    // Draws nothing into maps narrower or lower than 2 texels, and nothing for a
    // triangle without extent in v or without area in (u, v).
    void DrawTriangle(const LightMapGenerator::Vertex* a, const LightMapGenerator::Vertex* b,
                      const LightMapGenerator::Vertex* c);

protected:
    void SetRasterSize(unsigned int width, unsigned int height, float minTriangleHeight);
    void DrawTopTriangle(int x0, int y, int y1, float leftStep, float rightStep);
    void DrawBottomTriangle(int left, int right, int y, int y1, float leftStep, float rightStep);
    void DrawSpan(float left, float right, int y);
    void DrawPoint(int x, int y);
    // Called for every covered texel inside the map.
    virtual void DrawTexel(int x, int y) = 0;

    const LightMapGenerator::Vertex* m_DrawVertices[3] = {nullptr, nullptr, nullptr};
    unsigned int m_CurrentTriangle = 0;

private:
    int m_RasterWidth = 0;
    int m_RasterHeight = 0;
    float m_RasterMinHeight = 0.0f;
};

} // namespace ns_zarn
