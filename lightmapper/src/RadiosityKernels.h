#pragma once

#include <string>

namespace ns_zarn {

// Kernel programs of the radiosity method: the kd-tree search code for leaves of up
// to maxTriangles - 1 triangles, then the kernel.
std::string GetBaseLightingSource(int maxTriangles);
std::string GetRadiositySource(int maxTriangles);

} // namespace ns_zarn
