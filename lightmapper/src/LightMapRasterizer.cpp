// LightMapRasterizer: scan conversion of light-map triangles into texels.
#include "LightMapRasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ns_zarn {

namespace {
// Lower bound on the absolute doubled signed area in (u, v); a triangle at or below it is skipped,
// and so is one whose area is NaN.
constexpr float MIN_UV_AREA = 1e-12f;
}

void LightMapRasterizer::SetRasterSize(unsigned int width, unsigned int height, float minTriangleHeight)
{
    // Both sizes are capped at 2^30, so the casts to int stay positive.
    m_RasterWidth = int(std::min(width, 1u << 30));
    m_RasterHeight = int(std::min(height, 1u << 30));
    m_RasterMinHeight = minTriangleHeight;
}

void LightMapRasterizer::DrawTriangle(const LightMapGenerator::Vertex* a, const LightMapGenerator::Vertex* b,
                                      const LightMapGenerator::Vertex* c)
{
    // The corners are kept first, so a subclass's DrawTexel can read the triangle being drawn.
    m_DrawVertices[0] = a;
    m_DrawVertices[1] = b;
    m_DrawVertices[2] = c;
    if (m_RasterWidth < 2 || m_RasterHeight < 2)
        return;
    // This is twice the signed area in (u, v). The negated test below also drops a NaN area,
    // because any comparison with NaN is false.
    const float uvArea = (b->u - a->u) * (c->v - a->v) - (c->u - a->u) * (b->v - a->v);
    if (!(std::fabs(uvArea) > MIN_UV_AREA))
        return;
    const LightMapGenerator::Vertex* T = a;
    const LightMapGenerator::Vertex* M = b;
    const LightMapGenerator::Vertex* D = c;
    // Three compare-and-swaps sort by v, so that T.v <= M.v <= D.v, with T at the top and D at the
    // bottom.
    if (M->v < T->v)
        std::swap(T, M);
    if (D->v < T->v)
        std::swap(T, D);
    if (D->v < M->v)
        std::swap(M, D);
    if (!(D->v > T->v))
        return; // no extent in v: every step below would divide by zero
    // These scale u and v to texels: u = 1 lands on column W - 1, and v = 1 on row H - 1.
    const float sx = float(m_RasterWidth - 1);
    const float sy = float(m_RasterHeight - 1);
    // With a flat bottom edge (M and D share v), only the half from apex T down to row M.v is
    // drawn. L is the end with the smaller u.
    if (M->v == D->v) {
        if (M->v - T->v < m_RasterMinHeight)
            return;
        const LightMapGenerator::Vertex* L = D->u <= M->u ? D : M;
        const LightMapGenerator::Vertex* R = L == D ? M : D;
        DrawTopTriangle(int(sx * T->u), int(sy * T->v), int(sy * M->v), (L->u - T->u) / (L->v - T->v),
                        (R->u - T->u) / (R->v - T->v));
    } else if (M->v == T->v) {
        const LightMapGenerator::Vertex* L = M->u <= T->u ? M : T;
        const LightMapGenerator::Vertex* R = L == M ? T : M;
        if (D->v - R->v < m_RasterMinHeight)
            return;
        DrawBottomTriangle(int(L->u * sx), int(R->u * sx), int(sy * R->v), int(sy * D->v),
                           (L->u - D->u) / (L->v - D->v), (R->u - D->u) / (R->v - D->v));
    } else {
        // This is u where edge T-D crosses M's v, which splits the triangle into a top half and a
        // bottom half. For T=(0,0), M=(1,0.5), D=(0,1) it is 0, so u1=0 and u2=1.
        const float uS = (D->u - T->u) * (M->v - T->v) / (D->v - T->v) + T->u;
        const float u1 = std::min(uS, M->u);
        const float u2 = std::max(uS, M->u);
        // Each half is drawn only when its height in v reaches the minimum set in SetRasterSize.
        if (M->v - T->v >= m_RasterMinHeight)
            DrawTopTriangle(int(sx * T->u), int(sy * T->v), int(sy * M->v), (u1 - T->u) / (M->v - T->v),
                            (u2 - T->u) / (M->v - T->v));
        if (D->v - M->v >= m_RasterMinHeight)
            DrawBottomTriangle(int(sx * u1), int(sx * u2), int(sy * M->v), int(sy * D->v), (u1 - D->u) / (M->v - D->v),
                               (u2 - D->u) / (M->v - D->v));
    }
}

// The apex texel is drawn on its own. Each following row up to y1 then gets a span whose ends move
// by the two steps per row.
void LightMapRasterizer::DrawTopTriangle(int x0, int y, int y1, float leftStep, float rightStep)
{
    DrawPoint(x0, y);
    float left = float(x0);
    float right = float(x0);
    y1 = std::min(y1, m_RasterHeight - 1);
    while (y < y1) {
        right += rightStep;
        left += leftStep;
        ++y;
        DrawSpan(left, right, y);
    }
}

// Draws rows y through y1 inclusive, starting from the wide edge and moving both ends by their
// steps after each row.
void LightMapRasterizer::DrawBottomTriangle(int leftColumn, int rightColumn, int y, int y1, float leftStep,
                                            float rightStep)
{
    float left = float(leftColumn);
    float right = float(rightColumn);
    y1 = std::min(y1, m_RasterHeight - 1);
    while (y <= y1) {
        DrawSpan(left, right, y);
        ++y;
        left += leftStep;
        right += rightStep;
    }
}

// The span is clamped to the map before it is walked, so a far-off end costs nothing.
void LightMapRasterizer::DrawSpan(float left, float right, int y)
{
    if (!(left <= right) || y < 0 || y >= m_RasterHeight)
        return;
    const float last = float(m_RasterWidth - 1);
    // Both ends are clamped into the row before truncation, so columns outside the map are never
    // walked.
    const int first = int(std::max(left, 0.0f));
    const int end = int(std::min(right, last));
    for (int x = first; x <= end; ++x)
        DrawPoint(x, y);
}

void LightMapRasterizer::DrawPoint(int x, int y)
{
    // This bounds check covers every path, including the apex point of DrawTopTriangle, which does
    // not go through DrawSpan.
    if (x >= 0 && x < m_RasterWidth && y >= 0 && y < m_RasterHeight)
        DrawTexel(x, y);
}

} // namespace ns_zarn
