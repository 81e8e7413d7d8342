// VeltaneResourceBuilder: builds the resources from the resource script and keeps the script up to date.
#pragma once

#include "Resource.h"
#include "ResourceGroup.h"
#include "ResourceSerializer.h"
#include "VeltaneLock.h"

#include <json/value.h>

#include <string>
#include <unordered_set>

namespace ns_zarn {

class ResourceScriptEntity;

class ResourceBuilder {
public:
    virtual void BuildResource() {}
    virtual ~ResourceBuilder() = default;
    virtual std::string GetClassName() { return "ResourceBuilder"; }
};

// The resource of handle 0: holds the resource manager script as its entity,
// builds types, resources, groups and folders from it at start-up and keeps it in
// step with the resources and groups it lists afterwards.
class VeltaneResourceBuilder : public ResourceBuilder,
                               public Resource,
                               public ResourceSerializer::Listener,
                               public ResourceGroup::Listener,
                               public Resource::Listener {
public:
    VeltaneResourceBuilder() = default;
    ~VeltaneResourceBuilder() override;

    // ResourceBuilder
    void BuildResource() override;
    std::string GetClassName() override { return "VeltaneResourceBuilder"; }

    // Resource
    uint32_t GetId() const override { return m_Id; }
    void SetId(uint32_t id) override { m_Id = id; }
    bool HaveName() const override { return true; }
    bool HaveEntity() const override { return m_Entity != nullptr; }
    bool HaveFile() const override { return true; }
    bool HaveType() const override { return true; }
    void AddEntity(ResourceEntity* entity) override;
    void AddResourceType(uint32_t typeId) override;
    void RemoveEntity() override { m_Entity = nullptr; }
    void RemoveResourceType() override;
    std::string GetName() override { return "ResourceScript"; }
    std::string GetFileName() override;
    ResourceEntity* GetResourceEntity() const override;
    std::string GetFileExtension() override;
    std::string GetFileAbsolutePath() override;
    std::string GetFileRelativePath() override;
    uint16_t GetResourceType() const override { return 0; }

    // Script edits; each takes the builder lock.
    bool AddResourceToScript(Resource* resource);
    bool AddGroupToScript(uint32_t groupId);
#ifndef VELTANE_RUNTIME_BUILD
    void RemoveResourceFromScript(uint32_t handle);
    void RemoveGroupFromScript(uint32_t groupId);
#endif

    // ResourceSerializer::Listener
    void DumpComplete(Resource* resource) override;
    // ResourceGroup::Listener
    void AddChildGroupComplete(uint32_t groupId, uint32_t childId) override;
    void AddResourceComplete(uint32_t groupId, uint32_t handle) override;
    void RemoveResourceComplete(uint32_t groupId, uint32_t handle) override;
    void RemoveChildGroupComplete(uint32_t groupId, uint32_t childId) override;
    void GroupNameChangeComplete(uint32_t groupId, const std::string& name) override;
    void GroupTypeChangeComplete(uint32_t groupId, uint16_t groupType) override;
    // Resource::Listener; the resource's own notifications stay visible beside them.
    using Resource::AddNameComplete;
    using Resource::AddTypeComplete;
    using Resource::ChangeNameComplete;
    using Resource::ChangeTypeComplete;
    void AddNameComplete(Resource* resource, const std::string& name) override;
    void AddTypeComplete(Resource* resource, uint32_t typeId) override;
    void ChangeNameComplete(Resource* resource, const std::string& name) override;
    void ChangeTypeComplete(Resource* resource, uint32_t typeId) override;

private:
    // Internal steps: the caller holds the builder lock.
    bool AddResourceToScriptLocked(Resource* resource);
    bool AddMemberToScriptGroup(uint32_t handle, uint32_t groupId);
    bool AddChildToScriptGroup(uint32_t parentId, uint32_t childId);
    void RemoveMemberFromScriptGroup(uint32_t groupId, uint32_t handle);
    void RemoveChildFromScriptGroup(uint32_t parentId, uint32_t childId);
    bool AppendToGroupList(uint32_t groupId, const char* listKey, uint32_t id);
    void RemoveFromGroupList(uint32_t groupId, const char* listKey, uint32_t id);
    void SetEntryField(const char* sectionKey, uint32_t id, const char* field, const Json::Value& value);
    // Listens to the resources and groups the script holds (those its reading found,
    // in m_ScriptedResources and m_ScriptedGroups).
    void AttachScriptListeners();
    void DetachScriptListeners();
#ifndef VELTANE_RUNTIME_BUILD
    void DetachScriptResource(Resource* resource);
#endif
    void ParseGroupTypes(const Json::Value& section);
    void ParseResourceTypes(const Json::Value& section);
    void ParseResources(Json::Value& section);
    void ParseGroups(Json::Value& section);
    void ParseFolderMaps(Json::Value& section);
    // The document's section, or null when the document has none it can edit.
    Json::Value* Section(const char* key);

    std::unordered_set<uint32_t> m_ScriptedResources;
    std::unordered_set<uint32_t> m_ScriptedGroups;
    ResourceScriptEntity* m_Entity = nullptr;
    uint32_t m_Id = 0;
    VeltaneRWLock m_Lock;
};

} // namespace ns_zarn
