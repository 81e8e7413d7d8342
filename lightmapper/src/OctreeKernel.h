#pragma once

namespace ns_zarn {

// The self-contained kernel source of the octree method (entry "ray_trace").
extern const char* const OCTREE_RAY_TRACE_SOURCE;

} // namespace ns_zarn
