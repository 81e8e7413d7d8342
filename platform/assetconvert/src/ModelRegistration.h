// A converted model's resources and groups in the resource manager.
#pragma once

#include "FbxModel.h"

#include <cstdint>
#include <string>

namespace ns_zarn {

class ResourceChanges;

// The resource manager's null id, of resources and groups alike.
inline constexpr uint32_t NO_ID = 0xFFFFFFFF;

// What one model became: its photo group (type 1) with the photo as its member and
// the model group (type 0) as its child, which holds the mesh, the skeleton (when
// the model has bones) and the material.
struct RegisteredModel {
    uint32_t photoGroup = NO_ID;
    uint32_t modelGroup = NO_ID;
    uint32_t photo = NO_ID;
    uint32_t mesh = NO_ID;
    uint32_t skeleton = NO_ID;
    uint32_t material = NO_ID;
    // The material's texture ("texture/png"), when the model has one.
    uint32_t texture = NO_ID;
};

// Adds the model's resources and groups, all named after it, through the changes
// (their files are written when the changes are stored). The photo is a
// placeholder until a thumbnail is taken; the texture is a resource of its own,
// named by its id, that the material shows. False (logged) when the resource
// manager refuses one of them.
bool RegisterModel(ResourceChanges& changes, const FbxModel& model, const std::string& name, RegisteredModel& made);

} // namespace ns_zarn
