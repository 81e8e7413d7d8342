// The triangle meshes of a model's node as sub-meshes, their bounds and material.
#pragma once

#include "FbxModel.h"

#include <cstdint>
#include <string>
#include <unordered_map>

struct aiScene;

namespace ns_zarn {

struct SceneNode;

// Fills the model's sub-meshes (one per triangle mesh of its node, moved into
// scene space, with their bone weights by the handles of the bone names), its
// bounds and the colours and texture of its first mesh's material (textures named
// by file are looked for in the texture folder, see ReadModelTexture). A node
// without triangles gives no sub-mesh. False, with the reason, when a vertex lies
// nowhere finite.
bool ReadModelGeometry(const aiScene& scene, const SceneNode& modelNode,
                       const std::unordered_map<std::string, uint16_t>& boneHandles, const std::string& textureFolder,
                       FbxModel& model, std::string& error);

} // namespace ns_zarn
