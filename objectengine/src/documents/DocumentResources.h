// The resource side of the object documents: loading, finding and saving "json" resources.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace ns_zarn {

class ResourceManager;
class VeltaneJsoncppEntity;

// The resource side of the object documents: documents are "json" resources,
// loaded synchronously on the caller's thread.
namespace DocumentResources {

constexpr uint8_t SYNCHRONOUS_PRIORITY = 1;

// A document resource as messages name it: "resource <id>".
std::string Name(uint32_t resourceId);

// Loads a resource and returns its JSON entity (null when it has none); loaded
// tells whether the resource is loaded now, by this call or by anyone before.
VeltaneJsoncppEntity* Load(ResourceManager& manager, uint32_t resourceId, bool& loaded);

// Loads the resource that member of the root document's "Root" names by id.
// Null, with resourceId unchanged, for a member that is absent, null or no id.
VeltaneJsoncppEntity* LoadMember(ResourceManager& manager, VeltaneJsoncppEntity* root, const std::string& member,
                                 uint32_t& resourceId, bool& loaded);

} // namespace DocumentResources
} // namespace ns_zarn
