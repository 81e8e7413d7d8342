// BinaryResource: a loaded resource kept as the bytes of its file.
#pragma once

#include "Resource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// A loaded resource kept as the bytes of its file: meshes, skeletons, shaders and
// photos. The graphics root turns meshes and skeletons into OGRE's own on first use.
class BinaryResource : public ResourceEntity {
public:
    explicit BinaryResource(const std::string& typeName) : m_TypeName(typeName) {}
    std::string GetEntityType() override { return m_TypeName; }
    std::vector<uint8_t>& GetBytes() { return m_Bytes; }
    const std::vector<uint8_t>& GetBytes() const { return m_Bytes; }

private:
    std::string m_TypeName;
    std::vector<uint8_t> m_Bytes;
};

} // namespace ns_zarn
