// A model as the OGRE mesh and skeleton files the graphics library loads.
#pragma once

#include "FbxModel.h"

#include <cstdint>
#include <vector>

namespace ns_zarn {

// The mesh file (format 1.100): per sub-mesh its own vertices (position, normal,
// texture coordinates), its triangles and bone weights; the link to a skeleton
// when the model has bones; the bounds. Sub-meshes name no material: the model's
// material resource is shown on the whole mesh.
std::vector<uint8_t> WriteOgreMesh(const FbxModel& model);
// The skeleton file (format 1.80): the bones in their binding pose and the
// animations with their key frames.
std::vector<uint8_t> WriteOgreSkeleton(const FbxModel& model);

} // namespace ns_zarn
