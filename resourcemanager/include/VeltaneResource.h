// VeltaneResource: the ordinary resource, its properties kept in the data manager.
#pragma once

#include "Resource.h"

#include <atomic>

namespace ns_zarn {

class ResourceDataManager;

// The ordinary resource: it keeps only its handle and type and stores every other
// property in the data manager's collections.
class VeltaneResource : public Resource {
public:
    // Held by m_Type while the resource has no type. HaveType tests against it, and
    // GetResourceType returns it as it is.
    static constexpr uint16_t NO_TYPE = 0xFFFF;

    // The data manager holds the name, file, entity and group of this resource in its property
    // collections, keyed by m_Handle.
    explicit VeltaneResource(ResourceDataManager* dataManager);
    ~VeltaneResource() override;

    // The id is the handle that keys this resource's entries in the data manager's collections.
    uint32_t GetId() const override { return m_Handle; }
    void SetId(uint32_t id) override { m_Handle = id; }
    bool HaveName() const override;
    bool HaveEntity() const override;
    bool HaveGroup(uint32_t groupId) const override;
    bool HaveFile() const override;
    bool HaveType() const override { return m_Type.load() != NO_TYPE; }
    void AddFile(const std::string& path, bool unnamed) override;
    void AddName(const std::string& name) override;
    void AddGroup(uint32_t groupId) override;
    void AddEntity(ResourceEntity* entity) override;
    void AddResourceType(uint32_t typeId) override;
    void RemoveEntity() override;
    void RemoveGroup(uint32_t groupId) override;
    void RemoveAllGroup() override;
    void RemoveResourceType() override;
    void RemoveName() override;
    void SetName(const std::string& name) override;
    void SetResourceType(uint32_t typeId) override;
    void SetResourceEntity(ResourceEntity* entity) override;
    std::string GetName() override;
    std::string GetFileName() override;
    ResourceEntity* GetResourceEntity() const override;
    // Always empty for this resource type, whatever file has been added.
    std::string GetFileExtension() override { return std::string(); }
    std::string GetFileAbsolutePath() override;
    std::string GetFileRelativePath() override;
    uint16_t GetResourceType() const override { return m_Type.load(); }
    std::vector<uint32_t> GetGroups() override;
    bool IsTemp() const override;
    virtual void RemoveFile();

private:
    // Starts at the same value as ResourcePropertyCollection::INVALID_PROPERTY_HANDLE and keeps it
    // until SetId gives a real handle.
    uint32_t m_Handle = 0xFFFFFFFF;
    // Atomic, so HaveType and GetResourceType can read it without taking a lock. Only 16 bits are
    // kept here, although the setters take a uint32_t.
    std::atomic<uint16_t> m_Type{NO_TYPE};
    ResourceDataManager* m_DataManager;
};

} // namespace ns_zarn
