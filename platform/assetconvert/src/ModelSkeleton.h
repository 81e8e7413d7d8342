// The skeleton a model's meshes are skinned to, and the scene's animations of it.
#pragma once

#include "FbxModel.h"

#include <cstdint>
#include <string>
#include <unordered_map>

struct aiScene;

namespace ns_zarn {

class SceneNodes;
struct SceneNode;

// Fills the model's bones and animations from the bones its node's meshes name:
// every such bone's node and the nodes between it and the scene's root become
// bones, in scene order. Handles gets the handle of each bone name the meshes use
// (nothing when the meshes have no bones). False, with the reason, when a bone
// names no node or there are more bones than a skeleton file holds.
bool ReadModelSkeleton(const aiScene& scene, const SceneNodes& nodes, const SceneNode& modelNode, FbxModel& model,
                       std::unordered_map<std::string, uint16_t>& handles, std::string& error);

} // namespace ns_zarn
