// A converted model's resources and groups in the resource manager.
#pragma once

#include "FbxModel.h"

#include <cstdint>
#include <string>

namespace ns_zarn {

class ResourceChanges;

// What one model became: its photo group (type 1) with the photo as its member and
// the model group (type 0) as its child, which holds the mesh, the skeleton (when
// the model has bones) and the material.
struct RegisteredModel {
    uint32_t photoGroup = 0xFFFFFFFF;
    uint32_t modelGroup = 0xFFFFFFFF;
    uint32_t photo = 0xFFFFFFFF;
    uint32_t mesh = 0xFFFFFFFF;
    uint32_t skeleton = 0xFFFFFFFF;
    uint32_t material = 0xFFFFFFFF;
};

// Adds the model's resources and groups, all named after it, through the changes
// (their files are written when the changes are stored). The photo is a
// placeholder until a thumbnail is taken. False (logged) when the resource
// manager refuses one of them.
bool RegisterModel(ResourceChanges& changes, const FbxModel& model, const std::string& name, RegisteredModel& made);

} // namespace ns_zarn
