// The OpenCL source of the kd-tree search the light-map kernels share.
#include "KdTree.h"

namespace ns_zarn {

namespace {
// Declarations and helpers of the search; the records match KdTree's host records.
const char* const SEARCH_CODE_HEAD = R"CL(
typedef struct { uint t; float a; float b; float c; uint p; } PixelD;
typedef struct { float pos[3]; float nx; float ny; float nz; float u; float v; } VertexD;
typedef struct { uint ix; uint iy; uint iz; } TriangleD;
typedef struct { float3 m_StartPos; float3 m_UnitDir; } RayD;
typedef struct { int left; int right; float BL[3]; float BH[3]; float SP; int PA; int Triangles; int RopeIndex[6]; } KDNodeD;

float Determinant3(const float* c0, const float* c1, const float* c2) {
    return c0[0] * (c1[1] * c2[2] - c1[2] * c2[1]) - c1[0] * (c0[1] * c2[2] - c0[2] * c2[1])
         + c2[0] * (c0[1] * c1[2] - c0[2] * c1[1]);
}

float Triangle_getDistanceUntilHit(global float* A, global float* B, global float* C, float* origin, float* dir) {
    float e1[3], e2[3], r[3], nd[3];
    for (int k = 0; k < 3; ++k) {
        e1[k] = B[k] - A[k];
        e2[k] = C[k] - A[k];
        r[k] = origin[k] - A[k];
        nd[k] = -dir[k];
    }
    float det = Determinant3(e1, e2, nd);
    if (det == 0.0f) return -666.0f;
    float U = Determinant3(r, e2, nd) / det;
    float V = Determinant3(e1, r, nd) / det;
    float t = Determinant3(e1, e2, r) / det;
    if (t > 0.001f && U >= -0.000001f && V >= -0.000001f && U + V <= 1.000001f) return t;
    return -666.0f;
}

bool InsectWithBox(float* lightpos, float* lightdir, global float* BL, global float* BH) {
    float tnear = -99999.9f;
    float tfar = 99999.9f;
    for (int k = 0; k < 3; ++k) {
        if (lightdir[k] == 0.0f) {
            if (lightpos[k] < BL[k] || lightpos[k] > BH[k]) return false;
            continue;
        }
        float t1 = (BL[k] - lightpos[k]) / lightdir[k];
        float t2 = (BH[k] - lightpos[k]) / lightdir[k];
        if (t1 > t2) { float s = t1; t1 = t2; t2 = s; }
        tnear = max(tnear, t1);
        tfar = min(tfar, t2);
        if (tnear > tfar || tfar < 0.0f) return false;
    }
    return true;
}

bool InsectWithBoxFace(float* lightpos, float* lightdir, global float* BL, global float* BH, float* disfar, int* face) {
    float tnear = -FLT_MAX;
    float tfar = FLT_MAX;
    int exitAxis = -1;
    for (int k = 0; k < 3; ++k) {
        if (lightdir[k] == 0.0f) {
            if (lightpos[k] < BL[k] || lightpos[k] > BH[k]) return false;
            continue;
        }
        float t1 = (BL[k] - lightpos[k]) / lightdir[k];
        float t2 = (BH[k] - lightpos[k]) / lightdir[k];
        if (t1 > t2) { float s = t1; t1 = t2; t2 = s; }
        tnear = max(tnear, t1);
        if (t2 < tfar) { tfar = t2; exitAxis = k; }
        if (tnear > tfar || tfar < 0.0f) return false;
    }
    if (exitAxis < 0) return false;
    *disfar = tfar;
    *face = lightdir[exitAxis] > 0.0f ? 2 * exitAxis + 1 : 2 * exitAxis;
    return true;
}

bool ContainInBox(float* p, global float* BL, global float* BH) {
    for (int k = 0; k < 3; ++k)
        if (p[k] - BH[k] > 0.001f || BL[k] - p[k] > 0.001f) return false;
    return true;
}

int SearchKDTreeWithRope(float* pos, float* dir, global KDNodeD* treeList, global VertexD* vertexes,
                         global TriangleD* triangles, global int* triTable, float* hitdis) {
    int result = -1;
    float nearest = FLT_MAX;
    int current = 0;
    float fardis = 0.0f;
    float raydis = 0.0f;
    int face = 0;
    if (!InsectWithBoxFace(pos, dir, treeList[0].BL, treeList[0].BH, &fardis, &face)) return -1;
    for (int pass = 0; pass < 200; ++pass) {
        if (raydis >= fardis) break;
        for (int step = 0; step < 200 && treeList[current].PA < 3; ++step) {
            global KDNodeD* node = &treeList[current];
            if (pos[node->PA] < node->SP) {
                current = node->left;
                if (!InsectWithBox(pos, dir, treeList[current].BL, treeList[current].BH)) current = node->right;
            } else {
                current = node->right;
                if (!InsectWithBox(pos, dir, treeList[current].BL, treeList[current].BH)) current = node->left;
            }
        }
        global KDNodeD* leaf = &treeList[current];
        if (leaf->PA > 3) {
            int count = triTable[leaf->Triangles];
            for (int i = 1; i <= )CL";

// The tail closes the leaf loop the head opens. The spliced literal caps the loop, and `i > count`
// stops it at the leaf's own count. A hit counts only when its point lies inside the leaf's box
// (within 0.001), so a hit beyond the current leaf, which a nearer triangle in a leaf between
// could block, is not returned early. The first leaf with an accepted hit returns it. Otherwise
// the leaf's exit face picks the rope, and a -1 rope or no exit ends the search with -1 and
// *hitdis at FLT_MAX.
const char* const SEARCH_CODE_TAIL = R"CL(; ++i) {
                if (i > count) break;
                int tri = triTable[leaf->Triangles + i];
                global TriangleD* triangle = &triangles[tri];
                float t = Triangle_getDistanceUntilHit(vertexes[triangle->ix].pos, vertexes[triangle->iy].pos,
                                                       vertexes[triangle->iz].pos, pos, dir);
                if (t > 0.0f && t < nearest) {
                    float p[3] = {pos[0] + t * dir[0], pos[1] + t * dir[1], pos[2] + t * dir[2]};
                    if (ContainInBox(p, leaf->BL, leaf->BH)) {
                        nearest = t;
                        result = tri;
                    }
                }
            }
        }
        *hitdis = nearest;
        if (result >= 0) return result;
        if (!InsectWithBoxFace(pos, dir, leaf->BL, leaf->BH, &raydis, &face)) break;
        if (leaf->RopeIndex[face] < 0) break;
        current = leaf->RopeIndex[face];
    }
    return result;
}
)CL";
} // namespace

// The source repeats the host records as OpenCL structs. It finds ray–triangle hits by Cramer's
// rule, accepting t above 0.001 and barycentrics within a small tolerance, with a negative return
// marking a miss. It numbers a box's exit face 2 * axis, plus 1 when the ray moves toward +axis,
// as RopeConstruction does. From the root or a rope target, the search descends while PA < 3,
// taking the child on the origin's side of the split and switching children when the ray misses
// that box.
std::string KdTree::GetGPUSearchCode(int maxTriangles)
{
    // maxTriangles becomes a decimal literal in the loop bound: 9 gives `for (int i = 1; i <= 9;
    // ++i)`. The source must therefore be rebuilt for any tree whose bound differs.
    return std::string(SEARCH_CODE_HEAD) + std::to_string(maxTriangles) + SEARCH_CODE_TAIL;
}

} // namespace ns_zarn
