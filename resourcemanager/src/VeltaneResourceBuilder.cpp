// VeltaneResourceBuilder: building from the resource script and keeping the script up to date.
#include "ResourceBuilder.h"

#include "GuardedJson.h"
#include "ResourceCollection.h"
#include "ResourceFileSystem.h"
#include "ResourceGroupManager.h"
#include "ResourceManager.h"
#include "ResourceManagerLog.h"
#include "ResourceManagerNames.h"
#include "ResourcePath.h"
#include "ResourceScript.h"

#include <string_view>
#include <utility>
#include <vector>

namespace ns_zarn {

namespace {

// MAX_ID is 1048575, the largest id the script may give a resource or group; MAX_TYPE is the
// largest 16-bit value.
const uint32_t MAX_ID = 1024u * 1024u - 1;
const uint32_t MAX_TYPE = 0xFFFF;

ResourceManager& Manager()
{
    return ResourceManager::GetSingleton();
}

ResourceGroupManager& Groups()
{
    return *ResourceManager::GetSingleton().GetResourceGroupManager();
}

bool GroupExists(uint32_t groupId)
{
    // A group counts as existing when the group manager reports a valid type for it.
    return Groups().GetGroupType(groupId) != ResourceGroupManager::INVALID_GROUP_TYPE;
}

// Reads an unsigned integer no larger than the limit without letting JsonCpp
// throw on values of another kind.
bool ReadUInt(const Json::Value& value, uint32_t limit, uint32_t& out)
{
    // isUInt rejects negatives, fractions, text and values too big for 32 bits: -1, 3.5 and "7"
    // all fail, and an id of 2000000 fails against MAX_ID.
    if (!value.isUInt())
        return false;
    const Json::UInt number = value.asUInt();
    if (number > limit)
        return false;
    out = number;
    return true;
}

// The member name of a resource or group entry: its id in decimal.
std::string Key(uint32_t id)
{
    // For ids up to MAX_ID the int cast does not change the number, so id 42 is stored under the
    // key "42".
    return std::to_string(static_cast<int>(id));
}

// A member the builder reads, looked up as the script format expects: a missing
// member is added as null, so a saved script lists every member it was read for.
// The shared null value when parent is neither an object nor null.
const Json::Value& LookUp(Json::Value& parent, const char* key)
{
    const Json::Value* member = GuardedJson::FindOrCreate(parent, key);
    // Falling back to the shared null lets callers test isNull without checking for a missing
    // parent.
    return member != nullptr ? *member : Json::Value::nullSingleton();
}

// The members of a resource entry the builder reads, found in one walk over the
// entry instead of a look-up each; null for those the entry lacks (LookUp adds them
// when they are read).
struct RESOURCE_MEMBERS {
    // Each pointer stays null when the entry has no member of that name.
    Json::Value* id = nullptr;
    Json::Value* name = nullptr;
    Json::Value* path = nullptr;
    Json::Value* type = nullptr;
};

RESOURCE_MEMBERS ResourceMembers(Json::Value& entry)
{
    RESOURCE_MEMBERS members;
    const std::pair<std::string_view, Json::Value**> read[] = {{SCRIPT_KEY_ID, &members.id},
                                                               {SCRIPT_KEY_NAME, &members.name},
                                                               {SCRIPT_KEY_PATH, &members.path},
                                                               {SCRIPT_KEY_TYPE, &members.type}};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const char* end = nullptr;
        const char* begin = it.memberName(&end);
        // The key is built from memberName's begin and end, so it is compared over its full
        // length.
        const std::string_view key(begin, static_cast<size_t>(end - begin));
        for (const auto& [name, member] : read)
            if (key == name) {
                *member = &*it;
                // Once a key has matched one wanted name, the rest of the names are not checked
                // for that member.
                break;
            }
    }
    return members;
}

// A member found by ResourceMembers, or LookUp's when the entry lacks it.
const Json::Value& Member(const Json::Value* found, Json::Value& entry, const char* key)
{
    // Only a member that was not found is looked up again, and that look-up adds it as null.
    return found != nullptr ? *found : LookUp(entry, key);
}

// The entry the script holds under key: present and not null. Adds nothing.
Json::Value* ScriptEntry(Json::Value& section, const std::string& key)
{
    Json::Value* entry = GuardedJson::FindExisting(section, key);
    // A member whose value is null counts as absent here, just like one that is missing.
    return entry != nullptr && !entry->isNull() ? entry : nullptr;
}

} // namespace

VeltaneResourceBuilder::~VeltaneResourceBuilder()
{
    // Listeners are detached before the id sets are cleared, because detaching walks those sets;
    // m_Entity is not deleted here.
    DetachScriptListeners();
    m_ScriptedResources.clear();
    m_ScriptedGroups.clear();
    m_Entity = nullptr;
}

void VeltaneResourceBuilder::AddEntity(ResourceEntity* entity)
{
    // An entity of any other type leaves m_Entity null, after which BuildResource and every script
    // edit do nothing.
    m_Entity = dynamic_cast<ResourceScriptEntity*>(entity);
}

ResourceEntity* VeltaneResourceBuilder::GetResourceEntity() const
{
    return m_Entity;
}

void VeltaneResourceBuilder::AddResourceType(uint32_t typeId)
{
    // Registers the builder's own id m_Id as a member of the type group.
    Groups().AddProperty(typeId, m_Id);
}

void VeltaneResourceBuilder::RemoveResourceType()
{
    // Always removes group 0 from m_Id, whatever type was added.
    Groups().RemoveGroupFromResource(m_Id, 0);
}

std::string VeltaneResourceBuilder::GetFileName()
{
    return RESOURCE_SCRIPT_FILE;
}

std::string VeltaneResourceBuilder::GetFileRelativePath()
{
    return RESOURCE_SCRIPT_FILE;
}

std::string VeltaneResourceBuilder::GetFileExtension()
{
    const std::string name = RESOURCE_SCRIPT_FILE;
    // The extension runs from the first dot: a name "res.script.json" would give ".script.json".
    return name.substr(name.find('.'));
}

std::string VeltaneResourceBuilder::GetFileAbsolutePath()
{
    return Manager().GetRootFolder() + "/" + RESOURCE_SCRIPT_FILE;
}

Json::Value* VeltaneResourceBuilder::Section(const char* key)
{
    if (m_Entity == nullptr)
        return nullptr;
    // Added as null when missing, as the script format expects.
    Json::Value* section = GuardedJson::FindOrCreate(*m_Entity->GetResourceScriptPtr(), key);
    // A missing section comes back as a new null value; any section that is neither an object nor
    // null yields nullptr.
    if (section == nullptr || (!section->isObject() && !section->isNull()))
        return nullptr;
    return section;
}

// ---------------------------------------------------------------------------
// Building from the script

void VeltaneResourceBuilder::BuildResource()
{
    if (m_Entity == nullptr)
        return;
    // Sections are read in this order so that types exist before the resources
    // and groups that use them. A null (absent) section holds nothing.
    auto parseable = [this](const char* key) -> Json::Value* {
        Json::Value* section = Section(key);
        if (section == nullptr)
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Script section [%s] is not an object and is skipped", key);
        return section != nullptr && section->isObject() ? section : nullptr;
    };
    if (Json::Value* section = parseable(SCRIPT_KEY_GROUP_TYPE))
        ParseGroupTypes(*section);
    if (Json::Value* section = parseable(SCRIPT_KEY_RESOURCE_TYPE))
        ParseResourceTypes(*section);
    if (Json::Value* section = parseable(SCRIPT_KEY_RESOURCE))
        ParseResources(*section);
    if (Json::Value* section = parseable(SCRIPT_KEY_GROUP))
        ParseGroups(*section);
    if (Json::Value* section = parseable(SCRIPT_KEY_FILE_SYSTEM))
        ParseFolderMaps(*section);
    // Listeners are attached only after all five sections are read.
    AttachScriptListeners();
}

void VeltaneResourceBuilder::ParseGroupTypes(const Json::Value& section)
{
    for (auto it = section.begin(); it != section.end(); ++it) {
        const std::string name = it.name();
        uint32_t groupType = 0;
        if (!ReadUInt(*it, MAX_TYPE, groupType)) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Script group type [%s] is not a 16-bit number and is skipped",
                              name.c_str());
            continue;
        }
        // Group type names are the member keys; a value outside 0 to 65535 or not an integer skips
        // that one type.
        Groups().AddGroupType(name, static_cast<uint16_t>(groupType));
    }
}

void VeltaneResourceBuilder::ParseResourceTypes(const Json::Value& section)
{
    for (auto it = section.begin(); it != section.end(); ++it) {
        const std::string name = it.name();
        uint32_t typeId = 0;
        if (!ReadUInt(*it, MAX_TYPE, typeId)) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Script resource type [%s] is not a 16-bit number and is skipped", name.c_str());
            continue;
        }
        // A resource type of 0 is read but not registered.
        if (typeId != 0)
            Manager().GetResourceCollection()->AddResourceType(name, static_cast<uint16_t>(typeId));
    }
}

void VeltaneResourceBuilder::ParseResources(Json::Value& section)
{
    ResourceCollection* collection = Manager().GetResourceCollection();
    // Reserving for every entry avoids regrowing the id set while it is filled.
    m_ScriptedResources.reserve(section.size());
    for (auto it = section.begin(); it != section.end(); ++it) {
        const std::string memberKey = it.name();
        const char* key = memberKey.c_str();
        Json::Value& entry = *it;
        // An entry that is not an object gets a null id, so it ends the section as described
        // below.
        const RESOURCE_MEMBERS members = entry.isObject() ? ResourceMembers(entry) : RESOURCE_MEMBERS();
        const Json::Value& id =
            entry.isObject() ? Member(members.id, entry, SCRIPT_KEY_ID) : Json::Value::nullSingleton();
        if (id.isNull()) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Parse reosurce manager script fail due to Resource:[%s] lack of resource id", key);
            // Unlike the faults below, which skip one entry, a resource without an id
            // ends the section, as the script format has it: the entries after it
            // (in key order) are not read, those before it stay created.
            return;
        }
        uint32_t handle = 0;
        Resource* resource = nullptr;
        // An id that is not an unsigned integer or is above MAX_ID leaves the resource null, and
        // the log then shows id 0; a null from CreateResource is logged the same way.
        if (ReadUInt(id, MAX_ID, handle))
            resource = collection->CreateResource(handle, ResourceCollection::RESOURCE_CLASS_RESOURCE);
        if (resource == nullptr) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Parse reosurce manager script fail when create resource id:[%d]",
                              static_cast<int>(handle));
            continue;
        }
        // Recorded so that AttachScriptListeners and later script edits treat this resource as
        // part of the script.
        m_ScriptedResources.insert(handle);
        const Json::Value& name = Member(members.name, entry, SCRIPT_KEY_NAME);
        // A name that is not text is logged and the resource stays nameless; a missing name is not
        // logged.
        if (name.isString())
            resource->AddName(name.asString());
        else if (!name.isNull())
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Script resource [%s] has a name that is not text", key);

        const Json::Value& path = Member(members.path, entry, SCRIPT_KEY_PATH);
        // A missing path and a rejected one are logged differently; either way the resource gets
        // no file.
        if (path.isNull()) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Parse reosurce manager script fail due to Resource:[%s] lack of resource path", key);
        } else if (!path.isString() || !ResourcePath::IsInsideRoot(path.asString())) {
            // Paths from the script stay below the resource root.
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Script resource [%s] has a path outside the resource root",
                              key);
        } else {
            resource->AddFile(path.asString(), false);
        }

        const Json::Value& type = Member(members.type, entry, SCRIPT_KEY_TYPE);
        uint32_t typeId = 0;
        if (type.isNull()) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Parse reosurce manager script fail due to Resource:[%s] lack of resource type", key);
        } else if (!ReadUInt(type, MAX_TYPE, typeId)) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Script resource [%s] has a type that is not a 16-bit number",
                              key);
        } else {
            // Types were parsed before resources, so the type names are registered by the time
            // resources use them.
            resource->AddResourceType(typeId);
        }
    }
}

void VeltaneResourceBuilder::ParseGroups(Json::Value& section)
{
    // Entries are kept for a second pass so that members and child groups are linked only once
    // every group exists, whatever the key order.
    std::vector<std::pair<uint32_t, Json::Value*>> created;
    for (auto it = section.begin(); it != section.end(); ++it) {
        const std::string memberKey = it.name();
        const char* key = memberKey.c_str();
        Json::Value& entry = *it;
        // Because LookUp adds id and type as null when they are missing, a saved script shows both
        // members even for a group that stopped the section.
        if (!entry.isObject() || LookUp(entry, SCRIPT_KEY_ID).isNull() || LookUp(entry, SCRIPT_KEY_TYPE).isNull()) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Parse reosurce manager script fail due to Group:[%s] lack of Group id", key);
            // Unlike the faults below, which skip one entry, a group without an id or
            // type ends the section, as the script format has it: the groups after it
            // are not read, and no group gets its members (the second pass).
            return;
        }
        uint32_t groupId = 0;
        uint32_t groupType = 0;
        if (!ReadUInt(LookUp(entry, SCRIPT_KEY_ID), MAX_ID, groupId) ||
            !ReadUInt(LookUp(entry, SCRIPT_KEY_TYPE), MAX_TYPE, groupType)) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Script group [%s] has an id or type out of range; skipped",
                              key);
            continue;
        }
        const Json::Value& name = LookUp(entry, SCRIPT_KEY_NAME);
        // A name that is not text gives the group an empty name; the entry goes into the second
        // pass even when the group could not be created.
        Groups().CreateGroup(groupId, static_cast<uint16_t>(groupType), name.isString() ? name.asString() : "");
        if (GroupExists(groupId))
            m_ScriptedGroups.insert(groupId);
        created.emplace_back(groupId, &entry);
    }

    ResourceCollection* collection = Manager().GetResourceCollection();
    for (const auto& item : created) {
        const uint32_t groupId = item.first;
        // A missing members object is added as null, and its lists then read as null, so nothing
        // is linked.
        Json::Value* members = GuardedJson::FindOrCreate(*item.second, SCRIPT_KEY_MEMBERS);
        if (members == nullptr || (!members->isObject() && !members->isNull())) {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Script group [%d] has members that are not an object",
                              static_cast<int>(groupId));
            continue;
        }
        // Lists read as null when absent; anything but an array lists nothing.
        auto forEachId = [groupId](const Json::Value& list, const char* what, auto use) {
            // Anything but an array is ignored without a log; elements that are not ids in range
            // are logged one by one and skipped.
            if (!list.isArray())
                return;
            for (const Json::Value& element : list) {
                uint32_t id = 0;
                if (ReadUInt(element, MAX_ID, id))
                    use(id);
                else
                    VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Script group [%d] lists a %s that is not an id",
                                      static_cast<int>(groupId), what);
            }
        };
        forEachId(LookUp(*members, SCRIPT_KEY_RESOURCES), "resource", [&](uint32_t handle) {
            // Ids with no resource in the collection are skipped silently.
            if (Resource* resource = collection->GetResource(handle))
                resource->AddGroup(groupId);
        });
        forEachId(LookUp(*members, SCRIPT_KEY_CHILD_GROUPS), "child group",
                  [&](uint32_t childId) { Groups().AddGroupToGroup(groupId, childId); });
    }
}

void VeltaneResourceBuilder::ParseFolderMaps(Json::Value& section)
{
    // Folder maps are read from two tables, the permanent and the temporary, each tagged with its
    // file type.
    const std::pair<const char*, ResourceFileSystem::ENUM_FILE_TYPE> tables[] = {
        {SCRIPT_KEY_PERMANENT, ResourceFileSystem::PERMANENT_FILE}, {SCRIPT_KEY_TEMP, ResourceFileSystem::TEMP_FILE}};
    ResourceFileSystem* folders = Manager().GetResourceFileSystem();
    for (const auto& [key, fileType] : tables) {
        // A missing table is added to the section as null and skipped.
        const Json::Value& table = LookUp(section, key);
        if (!table.isObject())
            continue;
        for (auto it = table.begin(); it != table.end(); ++it) {
            const std::string typeName = it.name();
            const Json::Value& folder = *it;
            // A folder that is not text or that leaves the resource root skips only that type's
            // map.
            if (!folder.isString() || !ResourcePath::IsInsideRoot(folder.asString())) {
                VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                                  "Script folder of type [%s] is not a path below the resource root; skipped",
                                  typeName.c_str());
                continue;
            }
            folders->AddResourceFolderMap(typeName, folder.asString(), fileType);
        }
    }
}

void VeltaneResourceBuilder::AttachScriptListeners()
{
    // Only once the whole script is read: the builder hears nothing of what reading it
    // does to the resources and groups.
    ResourceCollection* collection = Manager().GetResourceCollection();
    // Resources recorded but no longer in the collection are skipped.
    for (uint32_t handle : m_ScriptedResources)
        if (Resource* resource = collection->GetResource(handle))
            resource->AddListener(this);
    for (uint32_t groupId : m_ScriptedGroups)
        Groups().AddGroupListener(groupId, this);
}

void VeltaneResourceBuilder::DetachScriptListeners()
{
    // When the manager or its collection is already gone, nothing is detached.
    ResourceManager* manager = ResourceManager::GetSingletonPtr();
    if (manager == nullptr || manager->GetResourceCollection() == nullptr)
        return;
    for (uint32_t handle : m_ScriptedResources) {
        if (Resource* resource = manager->GetResourceCollection()->GetResource(handle))
            resource->RemoveListener(this);
    }
    for (uint32_t groupId : m_ScriptedGroups)
        manager->GetResourceGroupManager()->RemoveGroupListener(groupId, this);
}

// ---------------------------------------------------------------------------
// Script edits

bool VeltaneResourceBuilder::AddResourceToScript(Resource* resource)
{
    // The public entry takes the write lock; DumpComplete, which already holds it, calls the
    // locked variant directly.
    VeltaneWriteGuard guard(m_Lock);
    return AddResourceToScriptLocked(resource);
}

bool VeltaneResourceBuilder::AddResourceToScriptLocked(Resource* resource)
{
    Json::Value* section = Section(SCRIPT_KEY_RESOURCE);
    if (section == nullptr || resource == nullptr)
        return false;
    const uint32_t handle = resource->GetId();
    // operator[] creates the entry as null when it is missing; a non-null entry means the resource
    // is in the script already, and nothing is changed.
    Json::Value& entry = (*section)[Key(handle)];
    if (!entry.isNull())
        return false;
    entry[SCRIPT_KEY_ID] = handle;
    // Only groups that already have a script entry get the handle added, because AppendToGroupList
    // needs that entry.
    for (uint32_t groupId : resource->GetGroups())
        AddMemberToScriptGroup(handle, groupId);
    if (resource->HaveName())
        entry[SCRIPT_KEY_NAME] = resource->GetName();
    // A resource without a type is still added, with no type member and a logged error.
    if (resource->HaveType()) {
        entry[SCRIPT_KEY_TYPE] = resource->GetResourceType();
    } else {
        VELTANE_LOG_ERROR(
            RESOURCE_MANAGER_LOGGER,
            "Resource Manager AddResourceToScript fail due to the resource [id: %d] lack of resource type",
            static_cast<int>(handle));
    }
    if (resource->HaveFile())
        entry[SCRIPT_KEY_PATH] = resource->GetFileRelativePath();
    // From now on changes to this resource reach the script through the listener methods below.
    resource->AddListener(this);
    m_ScriptedResources.insert(handle);
    return true;
}

bool VeltaneResourceBuilder::AddGroupToScript(uint32_t groupId)
{
    VeltaneWriteGuard guard(m_Lock);
    Json::Value* section = Section(SCRIPT_KEY_GROUP);
    // A group unknown to the group manager is not added.
    if (section == nullptr || !GroupExists(groupId))
        return false;
    Json::Value& entry = (*section)[Key(groupId)];
    if (!entry.isNull())
        return false;
    entry[SCRIPT_KEY_ID] = groupId;

    ResourceGroupManager& groups = Groups();
    std::vector<uint32_t> ids;
    groups.GetGroupMember(groupId, false, ids);
    // The list stays null when no member is scripted, and the first append turns it into an array:
    // members 3, 5 and 8 with only 5 scripted give [5].
    Json::Value resources(Json::nullValue);
    for (uint32_t handle : ids) {
        if (m_ScriptedResources.count(handle) != 0)
            resources.append(handle);
    }
    entry[SCRIPT_KEY_MEMBERS][SCRIPT_KEY_RESOURCES] = resources;

    ids.clear();
    groups.GetGroupChildGroup(groupId, false, ids);
    Json::Value children(Json::nullValue);
    for (uint32_t childId : ids) {
        if (m_ScriptedGroups.count(childId) != 0)
            children.append(childId);
    }
    entry[SCRIPT_KEY_MEMBERS][SCRIPT_KEY_CHILD_GROUPS] = children;

    ids.clear();
    // Each parent already in the script gets this group appended to its child list.
    groups.GetGroupParentGroup(groupId, false, ids);
    for (uint32_t parentId : ids)
        AddChildToScriptGroup(parentId, groupId);

    entry[SCRIPT_KEY_TYPE] = groups.GetGroupType(groupId);
    entry[SCRIPT_KEY_NAME] = groups.GetGroupName(groupId);
    // The listener is registered only after the entry is complete.
    groups.AddGroupListener(groupId, this);
    m_ScriptedGroups.insert(groupId);
    return true;
}

bool VeltaneResourceBuilder::AppendToGroupList(uint32_t groupId, const char* listKey, uint32_t id)
{
    Json::Value* section = Section(SCRIPT_KEY_GROUP);
    // A group without a script entry yields false, and nothing is created along the chain.
    Json::Value* entry = section != nullptr ? ScriptEntry(*section, Key(groupId)) : nullptr;
    Json::Value* members = entry != nullptr ? GuardedJson::FindOrCreate(*entry, SCRIPT_KEY_MEMBERS) : nullptr;
    Json::Value* list = members != nullptr ? GuardedJson::FindOrCreate(*members, listKey) : nullptr;
    // A null list becomes an array on its first append; an id already in the list is appended
    // again.
    if (list == nullptr || (!list->isArray() && !list->isNull()))
        return false;
    list->append(id);
    return true;
}

void VeltaneResourceBuilder::RemoveFromGroupList(uint32_t groupId, const char* listKey, uint32_t id)
{
    Json::Value* section = Section(SCRIPT_KEY_GROUP);
    Json::Value* entry = section != nullptr ? ScriptEntry(*section, Key(groupId)) : nullptr;
    Json::Value* members = entry != nullptr ? GuardedJson::FindExisting(*entry, SCRIPT_KEY_MEMBERS) : nullptr;
    Json::Value* list = members != nullptr ? GuardedJson::FindExisting(*members, listKey) : nullptr;
    if (list == nullptr || !list->isArray())
        return;
    // Only the first matching element is dropped: [4, 7, 4] with id 4 becomes [7, 4], and an
    // emptied list is stored as null, as AddGroupToScript writes one.
    Json::Value rebuilt(Json::arrayValue);
    bool removed = false;
    for (const Json::Value& element : *list) {
        if (!removed && element.isUInt() && element.asUInt() == id)
            removed = true;
        else
            rebuilt.append(element);
    }
    if (!removed)
        return;
    *list = rebuilt.empty() ? Json::Value(Json::nullValue) : rebuilt;
}

bool VeltaneResourceBuilder::AddMemberToScriptGroup(uint32_t handle, uint32_t groupId)
{
    return AppendToGroupList(groupId, SCRIPT_KEY_RESOURCES, handle);
}

bool VeltaneResourceBuilder::AddChildToScriptGroup(uint32_t parentId, uint32_t childId)
{
    return AppendToGroupList(parentId, SCRIPT_KEY_CHILD_GROUPS, childId);
}

void VeltaneResourceBuilder::RemoveMemberFromScriptGroup(uint32_t groupId, uint32_t handle)
{
    RemoveFromGroupList(groupId, SCRIPT_KEY_RESOURCES, handle);
}

void VeltaneResourceBuilder::RemoveChildFromScriptGroup(uint32_t parentId, uint32_t childId)
{
    RemoveFromGroupList(parentId, SCRIPT_KEY_CHILD_GROUPS, childId);
}

#ifndef VELTANE_RUNTIME_BUILD
void VeltaneResourceBuilder::RemoveResourceFromScript(uint32_t handle)
{
    VeltaneWriteGuard guard(m_Lock);
    // Only resources the builder recorded are removed.
    if (m_ScriptedResources.count(handle) == 0)
        return;
    Json::Value* section = Section(SCRIPT_KEY_RESOURCE);
    if (section == nullptr || ScriptEntry(*section, Key(handle)) == nullptr)
        return;
    Resource* resource = Manager().GetResourceCollection()->GetResource(handle);
    if (resource != nullptr) {
        for (uint32_t groupId : resource->GetGroups())
            RemoveMemberFromScriptGroup(groupId, handle);
        // Groups are taken from the live resource; when the resource is gone from the collection,
        // group lists keep the handle.
        DetachScriptResource(resource);
    }
    // Also covers a resource missing from the collection, which DetachScriptResource never saw.
    m_ScriptedResources.erase(handle);
    // The entry is removed last, after the group lists that name it.
    section->removeMember(Key(handle));
}

void VeltaneResourceBuilder::DetachScriptResource(Resource* resource)
{
    resource->RemoveListener(this);
    m_ScriptedResources.erase(resource->GetId());
}

void VeltaneResourceBuilder::RemoveGroupFromScript(uint32_t groupId)
{
    VeltaneWriteGuard guard(m_Lock);
    if (m_ScriptedGroups.count(groupId) == 0)
        return;
    Json::Value* section = Section(SCRIPT_KEY_GROUP);
    if (section == nullptr || ScriptEntry(*section, Key(groupId)) == nullptr)
        return;
    std::vector<uint32_t> parents;
    // The group is taken out of its parents' child lists; its own entry goes below with its member
    // lists.
    Groups().GetGroupParentGroup(groupId, false, parents);
    for (uint32_t parentId : parents)
        RemoveChildFromScriptGroup(parentId, groupId);
    Groups().RemoveGroupListener(groupId, this);
    m_ScriptedGroups.erase(groupId);
    section->removeMember(Key(groupId));
}
#endif

// ---------------------------------------------------------------------------
// Listener reactions

void VeltaneResourceBuilder::SetEntryField(const char* sectionKey, uint32_t id, const char* field,
                                           const Json::Value& value)
{
    Json::Value* section = Section(sectionKey);
    Json::Value* entry = section != nullptr ? ScriptEntry(*section, Key(id)) : nullptr;
    // Only an existing object entry is changed; a field is never created for an id without an
    // entry.
    if (entry != nullptr && entry->isObject())
        (*entry)[field] = value;
}

void VeltaneResourceBuilder::DumpComplete(Resource* resource)
{
    // Temporary resources are never written into the script.
    if (resource->IsTemp())
        return;
    {
        // Most dumps save a resource the script holds already: they only look.
        VeltaneReadGuard guard(m_Lock);
        // Between this check and the write lock another thread may add the resource;
        // AddResourceToScriptLocked then finds a non-null entry and returns false.
        if (m_ScriptedResources.count(resource->GetId()) != 0)
            return;
    }
    VeltaneWriteGuard guard(m_Lock);
    AddResourceToScriptLocked(resource);
}

void VeltaneResourceBuilder::AddChildGroupComplete(uint32_t groupId, uint32_t childId)
{
    VeltaneWriteGuard guard(m_Lock);
    // Only child groups already in the script are linked, and only into a parent that has a script
    // entry.
    if (m_ScriptedGroups.count(childId) != 0)
        AddChildToScriptGroup(groupId, childId);
}

void VeltaneResourceBuilder::RemoveChildGroupComplete(uint32_t groupId, uint32_t childId)
{
    VeltaneWriteGuard guard(m_Lock);
    if (m_ScriptedGroups.count(childId) != 0)
        RemoveChildFromScriptGroup(groupId, childId);
}

void VeltaneResourceBuilder::AddResourceComplete(uint32_t groupId, uint32_t handle)
{
    VeltaneWriteGuard guard(m_Lock);
    // Only scripted resources are listed; the group must also have a script entry.
    if (m_ScriptedResources.count(handle) != 0)
        AddMemberToScriptGroup(handle, groupId);
}

void VeltaneResourceBuilder::RemoveResourceComplete(uint32_t groupId, uint32_t handle)
{
    VeltaneWriteGuard guard(m_Lock);
    if (m_ScriptedResources.count(handle) != 0)
        RemoveMemberFromScriptGroup(groupId, handle);
}

void VeltaneResourceBuilder::GroupNameChangeComplete(uint32_t groupId, const std::string& name)
{
    VeltaneWriteGuard guard(m_Lock);
    // The name is written only when the group has a script entry.
    SetEntryField(SCRIPT_KEY_GROUP, groupId, SCRIPT_KEY_NAME, name);
}

void VeltaneResourceBuilder::GroupTypeChangeComplete(uint32_t groupId, uint16_t groupType)
{
    VeltaneWriteGuard guard(m_Lock);
    // Written as the 16-bit group type.
    SetEntryField(SCRIPT_KEY_GROUP, groupId, SCRIPT_KEY_TYPE, groupType);
}

void VeltaneResourceBuilder::AddNameComplete(Resource* resource, const std::string& name)
{
    VeltaneWriteGuard guard(m_Lock);
    // A new name and a changed name are written the same way into the resource's entry.
    SetEntryField(SCRIPT_KEY_RESOURCE, resource->GetId(), SCRIPT_KEY_NAME, name);
}

void VeltaneResourceBuilder::ChangeNameComplete(Resource* resource, const std::string& name)
{
    VeltaneWriteGuard guard(m_Lock);
    SetEntryField(SCRIPT_KEY_RESOURCE, resource->GetId(), SCRIPT_KEY_NAME, name);
}

void VeltaneResourceBuilder::AddTypeComplete(Resource* resource, uint32_t typeId)
{
    VeltaneWriteGuard guard(m_Lock);
    // Adding and changing a type both overwrite the type member of the resource's entry.
    SetEntryField(SCRIPT_KEY_RESOURCE, resource->GetId(), SCRIPT_KEY_TYPE, typeId);
}

void VeltaneResourceBuilder::ChangeTypeComplete(Resource* resource, uint32_t typeId)
{
    VeltaneWriteGuard guard(m_Lock);
    SetEntryField(SCRIPT_KEY_RESOURCE, resource->GetId(), SCRIPT_KEY_TYPE, typeId);
}

} // namespace ns_zarn
