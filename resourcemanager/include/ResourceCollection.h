// ResourceCollection: every resource object by handle, and the resource types.
#pragma once

#include "ReserveIdBitmap.h"
#include "ResourceIdTable.h"
#include "VeltaneLock.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ns_zarn {

class Resource;
class ResourceDataManager;

// Owns every resource object by handle and keeps the table of resource types.
class ResourceCollection {
public:
    static constexpr uint32_t INVALID_RESOURCE_HANDLE = 0xFFFFFFFF;
    static constexpr uint32_t RESOURCE_MANAGER_BUILDER_HANDLE = 0;
    static constexpr uint32_t RESERVE_RESOURCE_RANGE = 1024;

    // 0: an ordinary resource; 1: the resource manager script builder.
    enum ENUM_RESOURCE_CLASS : uint8_t { RESOURCE_CLASS_RESOURCE = 0, RESOURCE_CLASS_BUILDER = 1 };

    ResourceCollection() = default;
    ResourceCollection(const ResourceCollection&) = delete;
    ResourceCollection& operator=(const ResourceCollection&) = delete;
    virtual ~ResourceCollection() = default;

    virtual void Clear() = 0;
    virtual uint32_t Size() = 0;
    // Creates the resource under a chosen handle; null when the handle is taken or
    // out of range, or the class makes nothing.
    virtual Resource* CreateResource(uint32_t handle, ENUM_RESOURCE_CLASS resourceClass) = 0;
    virtual uint32_t CreateResource(ENUM_RESOURCE_CLASS resourceClass) = 0;
    virtual void DestoryResource(uint32_t handle) = 0;
    virtual void AddResourceType(const std::string& typeName, uint16_t typeId) = 0;
    virtual void RemoveResourceType(uint16_t typeId) = 0;
    virtual Resource* GetResource(const uint32_t& handle) = 0;
    virtual Resource* SetResource(const uint32_t& handle, Resource* resource) = 0;
    virtual uint16_t GetResourceType(const std::string& typeName) = 0;
    virtual std::string GetResourceTypeName(uint16_t typeId) = 0;
    virtual void GetAllResourceType(std::vector<std::string>& typeNames) = 0;
    virtual bool HaveResource(const uint32_t& handle) = 0;
};

class VeltaneResourceCollection : public ResourceCollection {
public:
    // Resources keep their properties in the data manager, which also holds the
    // group manager that receives the type groups.
    explicit VeltaneResourceCollection(ResourceDataManager* dataManager);
    ~VeltaneResourceCollection() override;

    void Clear() override;
    uint32_t Size() override;
    Resource* CreateResource(uint32_t handle, ENUM_RESOURCE_CLASS resourceClass) override;
    uint32_t CreateResource(ENUM_RESOURCE_CLASS resourceClass) override;
    void DestoryResource(uint32_t handle) override;
    void AddResourceType(const std::string& typeName, uint16_t typeId) override;
    void RemoveResourceType(uint16_t typeId) override;
    Resource* GetResource(const uint32_t& handle) override;
    Resource* SetResource(const uint32_t& handle, Resource* resource) override;
    uint16_t GetResourceType(const std::string& typeName) override;
    std::string GetResourceTypeName(uint16_t typeId) override;
    void GetAllResourceType(std::vector<std::string>& typeNames) override;
    bool HaveResource(const uint32_t& handle) override;

private:
    Resource* CreateResourcePtr(ENUM_RESOURCE_CLASS resourceClass);
    static void DeleteResourcePtr(Resource* resource);
    void SetReserveIdFilled(uint32_t handle) { m_ReserveIds.SetFilled(handle); }
    void SetReserveIdUnfilled(uint32_t handle) { m_ReserveIds.SetUnfilled(handle); }
    int32_t PopUnfillReserveId() { return m_ReserveIds.PopUnfill(); }

    ResourceIdTable<Resource> m_Handles;
    std::unordered_set<Resource*> m_Resources;
    std::unordered_map<uint16_t, std::string> m_TypeNames;
    std::unordered_map<std::string, uint16_t> m_TypeIds;
    // Lock order: none; the handle and the type locks are never held together.
    VeltaneRWLock m_HandleLock;
    VeltaneRWLock m_TypeLock;
    ReserveIdBitmap m_ReserveIds;
    ResourceDataManager* m_DataManager;
};

} // namespace ns_zarn
