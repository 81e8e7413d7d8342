// The resource script of a sample resource root: every graphics resource type and
// its folder, around the resources and groups a root holds.
#pragma once

#include <string>

namespace ns_zarn::samples {

// A plain red material, lit by the ambient light too.
extern const char* const RED_MATERIAL;

// The whole script: the group and resource types, the resources and groups given
// (the inner text of the "Resource" and "Group" objects, each the JSON members of
// its entries) and the folders of the permanent and temporary files.
std::string SampleResourceScript(const std::string& resources, const std::string& groups);

} // namespace ns_zarn::samples
