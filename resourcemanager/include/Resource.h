// Resource and ResourceEntity: a resource's interface and its loaded content.
#pragma once

#include "GuardedListenerSet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// The loaded content of a resource.
class ResourceEntity {
public:
    ResourceEntity() = default;
    ResourceEntity(const ResourceEntity&) = default;
    ResourceEntity& operator=(const ResourceEntity&) = default;
    virtual ~ResourceEntity() = default;
    virtual std::string GetEntityType() = 0;
};

// A managed resource: identified by its handle, with a name, a file, a type, group
// memberships and, while loaded, an entity. Every change is reported to listeners.
class Resource {
public:
    struct Listener {
        virtual ~Listener() = default;
        virtual void AddEntityComplete(Resource* /*resource*/) {}
        virtual void RemoveEntityComplete(Resource* /*resource*/) {}
        virtual void AddGroupComplete(Resource* /*resource*/, uint32_t /*groupId*/) {}
        virtual void RemoveGroupComplete(Resource* /*resource*/, uint32_t /*groupId*/) {}
        virtual void AddNameComplete(Resource* /*resource*/, const std::string& /*name*/) {}
        virtual void AddTypeComplete(Resource* /*resource*/, uint32_t /*typeId*/) {}
        virtual void ChangeNameComplete(Resource* /*resource*/, const std::string& /*name*/) {}
        virtual void ChangeTypeComplete(Resource* /*resource*/, uint32_t /*typeId*/) {}
    };

    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    virtual ~Resource();

    virtual uint32_t GetId() const = 0;
    virtual void SetId(uint32_t id) = 0;
    virtual bool HaveName() const { return false; }
    virtual bool HaveEntity() const { return false; }
    virtual bool HaveGroup(uint32_t /*groupId*/) const { return false; }
    virtual bool HaveFile() const { return false; }
    virtual bool HaveType() const { return false; }
    virtual void AddFile(const std::string& /*path*/, bool /*unnamed*/) {}
    virtual void AddName(const std::string& /*name*/) {}
    virtual void AddGroup(uint32_t /*groupId*/) {}
    virtual void AddEntity(ResourceEntity* /*entity*/) {}
    virtual void AddResourceType(uint32_t /*typeId*/) {}
    virtual void RemoveEntity() {}
    virtual void RemoveGroup(uint32_t /*groupId*/) {}
    virtual void RemoveAllGroup() {}
    virtual void RemoveResourceType() {}
    virtual void RemoveName() {}
    virtual void SetName(const std::string& /*name*/) {}
    virtual void SetResourceType(uint32_t /*typeId*/) {}
    virtual void SetResourceEntity(ResourceEntity* /*entity*/) {}
    virtual std::string GetName() { return std::string(); }
    virtual std::string GetFileName() { return std::string(); }
    virtual ResourceEntity* GetResourceEntity() const = 0;
    virtual std::string GetFileExtension() = 0;
    virtual std::string GetFileAbsolutePath() = 0;
    virtual std::string GetFileRelativePath() = 0;
    virtual uint16_t GetResourceType() const = 0;
    virtual std::vector<uint32_t> GetGroups() { return std::vector<uint32_t>(); }
    virtual bool IsTemp() const { return false; }
    virtual void AddEntityComplete();
    virtual void RemoveEntityComplete();
    virtual void AddGroupComplete(uint32_t groupId);
    virtual void RemoveGroupComplete(uint32_t groupId);
    virtual void ChangeNameComplete(const std::string& name);
    virtual void ChangeTypeComplete(uint32_t typeId);
    virtual void AddNameComplete(const std::string& name);
    virtual void AddTypeComplete(uint32_t typeId);

    void AddListener(Listener* listener);
    void RemoveListener(Listener* listener);

protected:
    // Derived destructors call this first so that no listener hears the teardown.
    void ClearListeners();

private:
    GuardedListenerSet<Listener> m_Listeners;
};

} // namespace ns_zarn
