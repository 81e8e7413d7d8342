// The OpenCL source of the octree method's ray-tracing kernel, and its parameters.
#pragma once

namespace ns_zarn {

// The self-contained kernel source of the octree method (entry "ray_trace").
extern const char* const OCTREE_RAY_TRACE_SOURCE;

// The parameters of "ray_trace", in its order.
namespace OctreeRayTraceArgument {
enum : int {
    POSITIONS,
    NORMALS,
    VERTICES,
    TRIANGLES,
    NODE_MAP,
    NEXT_NODE_MAP,
    NODE_BOX_MIN,
    NODE_BOX_MAX,
    TRIANGLE_NUMBERS,
    TRIANGLE_OFFSETS,
    TRIANGLE_LOOK_TABLE,
    LIGHTS,
    RESULT,
    NUM,
    INDEX_OFFSET,
    LIGHT_INDEX,
    LAST_OFFSET
};
}

} // namespace ns_zarn
