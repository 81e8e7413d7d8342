// The OpenCL source of the octree method's ray-tracing kernel.
#include "OctreeKernel.h"

namespace ns_zarn {

// Adds one light's share to each texel. A light's pos has w = 0 for a directional
// light, whose pos holds the direction of travel; dir is a spot light's direction
// of travel. The walk visits every node whose box the ray meets: an inner node goes
// to its first non-empty child slot, anything else to its next node. The kernel's
// parameters are named in OctreeRayTraceArgument (OctreeKernel.h): keep both alike.
const char* const OCTREE_RAY_TRACE_SOURCE = R"CL(
typedef struct { float pos[3]; float nx; float ny; float nz; float u; float v; } VertexD;
typedef struct { uint ix; uint iy; uint iz; } TriangleD;
typedef struct { float4 pos; float3 dir; float4 attenuation; float4 spotlight_params; } LightInfo;

float Determinant3(float3 c0, float3 c1, float3 c2) {
    return dot(c0, cross(c1, c2));
}

float InsertWithTriangle(global VertexD* A, global VertexD* B, global VertexD* C, float3 origin, float3 dir) {
    float3 a = (float3)(A->pos[0], A->pos[1], A->pos[2]);
    float3 e1 = (float3)(B->pos[0], B->pos[1], B->pos[2]) - a;
    float3 e2 = (float3)(C->pos[0], C->pos[1], C->pos[2]) - a;
    float3 r = origin - a;
    float det = Determinant3(e1, e2, -dir);
    if (det == 0.0f) return -666.0f;
    float U = Determinant3(r, e2, -dir) / det;
    float V = Determinant3(e1, r, -dir) / det;
    float t = Determinant3(e1, e2, r) / det;
    if (t > 0.001f && U >= -0.000001f && V >= -0.000001f && U + V <= 1.000001f) return t;
    return -666.0f;
}

bool InsectWithBox(float3 origin, float3 dir, float4 low, float4 high, float* entry) {
    float o[3] = {origin.x, origin.y, origin.z};
    float d[3] = {dir.x, dir.y, dir.z};
    float bl[3] = {low.x, low.y, low.z};
    float bh[3] = {high.x, high.y, high.z};
    float tnear = -99999.9f;
    float tfar = 99999.9f;
    for (int k = 0; k < 3; ++k) {
        if (d[k] == 0.0f) {
            if (o[k] < bl[k] || o[k] > bh[k]) return false;
            continue;
        }
        float t1 = (bl[k] - o[k]) / d[k];
        float t2 = (bh[k] - o[k]) / d[k];
        if (t1 > t2) { float s = t1; t1 = t2; t2 = s; }
        tnear = max(tnear, t1);
        tfar = min(tfar, t2);
        if (tnear > tfar || tfar < 0.0f) return false;
    }
    *entry = tnear;
    return true;
}

__kernel void ray_trace(__global const float4* poslist, __global const float4* normal, __global VertexD* vertexes,
                        __global TriangleD* triangles, __global const uint* _node_map,
                        __global const uint* _next_node_map, __global const float4* _node_aabb_min,
                        __global const float4* _node_aabb_max, __global const uint* _tri_num_map,
                        __global const uint* _tri_offset_map, __global const uint* _tri_look_table,
                        __global const LightInfo* lightlist, __global float* res, const int num,
                        const int idx_offset, const int lightindex, const int last_offset) {
    int idx = get_global_id(0) + idx_offset;
    if (idx >= num) return;
    LightInfo light = lightlist[lightindex];
    float3 P = poslist[idx].xyz;
    float3 N = normal[idx].xyz;
    if (N.x == 0.0f && N.y == 0.0f && N.z == 0.0f) return;
    float3 R = light.pos.w == 0.0f ? -light.pos.xyz : light.pos.xyz - P;
    float rl = length(R);
    if (rl > 0.0f) R = R / rl;

    uint node = 0;
    float distance = FLT_MAX;
    int hitTriangle = -1;
    for (int step = 0; step < 9999; ++step) {
        uint first = _node_map[node];
        if (first != 0xFFFFFFFFu) {
            float entry = 0.0f;
            if (InsectWithBox(P, R, _node_aabb_min[node], _node_aabb_max[node], &entry) && entry < distance) {
                uint child = 0xFFFFFFFFu;
                for (uint k = 0; k < 8; ++k) {
                    if (_node_map[first + k] != 0u) { child = first + k; break; }
                }
                if (child != 0xFFFFFFFFu) { node = child; continue; }
            }
        } else {
            uint leaf = node - (uint)last_offset;
            uint count = _tri_num_map[leaf];
            uint offset = _tri_offset_map[leaf];
            for (uint k = 0; k < count; ++k) {
                uint t = _tri_look_table[offset + k];
                float d = InsertWithTriangle(&vertexes[triangles[t].ix], &vertexes[triangles[t].iy],
                                             &vertexes[triangles[t].iz], P, R);
                if (d > 0.0f && d < distance) { distance = d; hitTriangle = (int)t; }
            }
        }
        uint next = _next_node_map[node];
        if (next == 0xFFFFFFFFu) break;
        node = next;
    }

    float len = FLT_MAX;
    float luminosity = 1.0f;
    if (light.pos.w == 1.0f) {
        len = length(light.pos.xyz - P);
        if (len < light.attenuation.x) {
            float den = light.attenuation.y + light.attenuation.z * len + light.attenuation.w * len * len;
            luminosity = den > 0.0f ? 1.0f / den : 1.0f;
        } else {
            luminosity = 0.0f;
        }
    }
    float inner = light.spotlight_params.x;
    float outer = light.spotlight_params.y;
    float along = dot(light.dir, -R);
    float spot;
    if (inner - outer > 0.000001f) {
        float base = max((along - outer) / (inner - outer), 0.0f);
        spot = clamp(pow(base, light.spotlight_params.z), 0.0f, 1.0f);
    } else {
        spot = along >= outer ? 1.0f : 0.0f;
    }
    float value = dot(R, N) * luminosity * spot * light.spotlight_params.w;
    if (hitTriangle >= 0 && distance < len) value = 0.0f;
    if (isnan(value)) value = 0.0f;
    res[idx] = clamp(res[idx] + value * 0.1f, 0.0f, 1.0f);
}
)CL";

} // namespace ns_zarn
