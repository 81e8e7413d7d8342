// The OpenCL sources of the radiosity method's kernels, and their parameters.
#pragma once

#include <string>

namespace ns_zarn {

// Kernel programs of the radiosity method: the kd-tree search code for leaves of up
// to maxTriangles - 1 triangles, then the kernel.
std::string GetBaseLightingSource(int maxTriangles);
std::string GetRadiositySource(int maxTriangles);

// The parameters of "CalculateBaseLighting", in its order.
namespace BaseLightingArgument {
enum : int { VERTICES, TRIANGLES, NODES, TRIANGLE_TABLE, RESULT, NUM, DIRECTION };
}

// The parameters of "CalculateRadiosity", in its order.
namespace RadiosityArgument {
enum : int { VERTICES, TRIANGLES, NODES, TRIANGLE_TABLE, INPUT, WEIGHT, OUTPUT, NUM, FADE, OFFSET, SENDER_COUNT };
}

} // namespace ns_zarn
