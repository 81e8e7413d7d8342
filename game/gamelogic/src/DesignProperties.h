// Property ids of game-design objects that more than one of the logic's parts reads.
// Ids whose meaning depends on the kind of descriptor stay beside their readers.
#pragma once

#include <cstdint>

namespace ns_zarn::design_properties {

enum : uint32_t {
    // An entity's place, its kind, a model's resource group and an effect's or
    // character's resource.
    PROPERTY_POSITION = 2012,
    PROPERTY_ORIENTATION = 4007,
    PROPERTY_OBJECT_KIND = 4010,
    PROPERTY_MODEL_GROUP = 4006,
    PROPERTY_RESOURCE = 5205,
    // An indoor scene's wall meshes (the first is the floor) and its two materials.
    PROPERTY_WALL_MESHES = 1007,
    PROPERTY_WALL_MATERIAL_A = 1009,
    PROPERTY_WALL_MATERIAL_B = 1010,
};

} // namespace ns_zarn::design_properties
