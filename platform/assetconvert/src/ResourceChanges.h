// The resources and groups one conversion adds, taken back unless the conversion keeps them.
#pragma once

#include "ResourceGroupManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

class ResourceEntity;
class ResourceManager;

// Adds resources and groups to the resource manager (whose own locks guard each
// call) and remembers them: unless Keep is called, the destructor destroys them
// again, files and script entries included, so a failed conversion leaves the
// resource manager as it found it.
class ResourceChanges {
public:
    explicit ResourceChanges(ResourceManager& resources) : m_Resources(resources) {}
    ~ResourceChanges();
    ResourceChanges(const ResourceChanges&) = delete;
    ResourceChanges& operator=(const ResourceChanges&) = delete;

    ResourceManager& Resources() const { return m_Resources; }

    // A new permanent resource of the type holding the entity, which it takes over
    // (deleted when the resource cannot be made); the invalid id when it cannot be
    // made (an unknown type). Its file is written by Store.
    uint32_t AddResource(const char* typeName, const std::string& name, ResourceEntity* entity);
    // A new permanent resource of the type whose file holds the bytes, named by its
    // id and the suffix ("12.png"), never by anything of the source; the invalid id
    // when it cannot be made or its file cannot be written.
    uint32_t AddFileResource(const char* typeName, const std::string& suffix, const std::vector<uint8_t>& bytes);
    // A new group; the invalid group id when none can be made.
    uint32_t AddGroup(ENUM_RESOURCE_GROUP_TYPE groupType, const std::string& name);
    // Makes a resource a member of a group.
    void Join(uint32_t resource, uint32_t group);

    // Writes the files of the resources added (their entities are unloaded then),
    // puts them and the groups into the resource manager script and saves it; false
    // when something is not written.
    bool Store();
    // What was added stays.
    void Keep() { m_Kept = true; }

private:
    ResourceManager& m_Resources;
    std::vector<uint32_t> m_ResourceIds;
    // Resources whose files are written already.
    std::vector<uint32_t> m_FileResourceIds;
    std::vector<uint32_t> m_GroupIds;
    bool m_Kept = false;
};

} // namespace ns_zarn
