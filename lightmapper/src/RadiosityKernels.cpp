// The OpenCL sources of the radiosity method's kernels.
#include "RadiosityKernels.h"

#include "KdTree.h"

namespace ns_zarn {

namespace {
// The centroid point and normal of a triangle, as both kernels weigh them.
const char* const TRIANGLE_CENTRE_CODE = R"CL(
void TriangleCentre(global VertexD* vertexes, global TriangleD* triangle, float* P, float* N) {
    global VertexD* a = &vertexes[triangle->ix];
    global VertexD* b = &vertexes[triangle->iy];
    global VertexD* c = &vertexes[triangle->iz];
    for (int k = 0; k < 3; ++k) P[k] = 0.34f * a->pos[k] + 0.33f * b->pos[k] + 0.33f * c->pos[k];
    float3 n = (float3)(0.34f * a->nx + 0.33f * b->nx + 0.33f * c->nx,
                        0.34f * a->ny + 0.33f * b->ny + 0.33f * c->ny,
                        0.34f * a->nz + 0.33f * b->nz + 0.33f * c->nz);
    float len = length(n);
    if (len > 0.0f) n = n / len;
    N[0] = n.x; N[1] = n.y; N[2] = n.z;
}
)CL";

// dir is the light's direction of travel; the light comes from -dir. The parameters
// of both kernels are named in RadiosityKernels.h: keep them alike.
const char* const BASE_LIGHTING_CODE = R"CL(
__kernel void CalculateBaseLighting(__global VertexD* vertexes, __global TriangleD* triangles,
                                    __global KDNodeD* nodes, __global int* triTable, __global float* res,
                                    const int num, const float4 dir) {
    int i = get_global_id(0);
    if (i >= num) return;
    float P[3], N[3];
    TriangleCentre(vertexes, &triangles[i], P, N);
    float L[3] = {-dir.x, -dir.y, -dir.z};
    float hitdis;
    int hit = SearchKDTreeWithRope(P, L, nodes, vertexes, triangles, triTable, &hitdis);
    float d = L[0] * N[0] + L[1] * N[1] + L[2] * N[2];
    res[i] = hit >= 0 ? 0.0f : clamp(d, 0.0f, 1.0f);
}
)CL";

// Each work item i gathers light onto triangle i from the senders offset to offset + calnum - 1,
// clipped at num, so the host can split the senders over several launches. Output is read, added
// to and written back, so it must already hold the running total before each launch. A pair counts
// only when the two faces see each other (ci and cj not negative) and the first hit from i toward
// j is j itself. Example: facing centres 1 apart give ci = cj = 1 and e = 1 / 3.1415926 ≈ 0.318;
// with fade 0.5, input 1 and weight 1 this adds about 0.159.
const char* const RADIOSITY_CODE = R"CL(
__kernel void CalculateRadiosity(__global VertexD* vertexes, __global TriangleD* triangles, __global KDNodeD* nodes,
                                 __global int* triTable, __global const float* input, __global const float* weight,
                                 __global float* output, const int num, const float fade, const int offset,
                                 const int calnum) {
    int i = get_global_id(0);
    if (i >= num) return;
    float Pi[3], Ni[3];
    TriangleCentre(vertexes, &triangles[i], Pi, Ni);
    float added = 0.0f;
    for (int j = offset; j < offset + calnum && j < num; ++j) {
        if (j == i) continue;
        float Pj[3], Nj[3];
        TriangleCentre(vertexes, &triangles[j], Pj, Nj);
        float D[3] = {Pj[0] - Pi[0], Pj[1] - Pi[1], Pj[2] - Pi[2]};
        float dist2 = D[0] * D[0] + D[1] * D[1] + D[2] * D[2];
        if (!(dist2 > 0.0f)) continue;
        float len = sqrt(dist2);
        for (int k = 0; k < 3; ++k) D[k] /= len;
        float ci = D[0] * Ni[0] + D[1] * Ni[1] + D[2] * Ni[2];
        float cj = -(D[0] * Nj[0] + D[1] * Nj[1] + D[2] * Nj[2]);
        if (ci < 0.0f || cj < 0.0f) continue;
        float hitdis;
        int hit = SearchKDTreeWithRope(Pi, D, nodes, vertexes, triangles, triTable, &hitdis);
        if (hit != j) continue;
        float e = clamp(ci * cj / 3.1415926f / dist2, 0.0f, 1.0f);
        added += fade * e * input[j] * weight[j];
    }
    output[i] = clamp(output[i] + added, 0.0f, 1.0f);
}
)CL";

} // namespace

// The search code goes first because it supplies VertexD, TriangleD, KDNodeD and
// SearchKDTreeWithRope, which TriangleCentre and the kernel use, and OpenCL C needs each declared
// before its use. maxTriangles becomes the search's leaf loop bound, so it must come from the same
// tree whose buffers the kernel gets.
std::string GetBaseLightingSource(int maxTriangles)
{
    return KdTree::GetGPUSearchCode(maxTriangles) + TRIANGLE_CENTRE_CODE + BASE_LIGHTING_CODE;
}

// Built in the same order as the base-lighting source, with the radiosity kernel last.
std::string GetRadiositySource(int maxTriangles)
{
    return KdTree::GetGPUSearchCode(maxTriangles) + TRIANGLE_CENTRE_CODE + RADIOSITY_CODE;
}

} // namespace ns_zarn
