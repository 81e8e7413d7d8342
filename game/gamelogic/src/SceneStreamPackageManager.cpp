// Scene streaming: packages of scene resources, their loads, counts and eviction.
#include "SceneStreamPackageManager.h"

#include "DataStreamLoader.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "VeltaneDataStream.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"

#include <algorithm>

namespace ns_zarn {

namespace {

bool UsesEntityResource(design::EntityKind kind)
{
    using design::EntityKind;
    // Each of these kinds names its one resource in RESOURCE_ID. Other non-mesh kinds add nothing
    // to the package.
    return kind == EntityKind::PARTICLE_SYSTEM || kind == EntityKind::CHARACTER ||
           kind == EntityKind::CYLINDER_EFFECT || kind == EntityKind::BOARD_EFFECT ||
           kind == EntityKind::BILLBOARD_EFFECT;
}

} // namespace

bool ResourceManagerStreams::Load(uint32_t handle, uint32_t& bytes)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    VeltaneDataStream* stream = resources != nullptr ? resources->LoadDataStream(handle) : nullptr;
    // bytes is 0 whenever no stream came back, and the return value tells the two cases apart.
    bytes = stream != nullptr ? stream->GetSize() : 0;
    return stream != nullptr;
}

void ResourceManagerStreams::Unload(uint32_t handle)
{
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        resources->UnloadDataStream(handle);
}

SceneStreamPackageManager::SceneStreamPackageManager(VeltaneWorkQueue* queue, ISceneResourceStreams* streams)
    : m_WorkQueue(queue)
{
    // When no stream source is supplied, the manager makes and owns one backed by the resource
    // manager. m_Streams then points into m_OwnStreams, which lives as long as the manager.
    if (streams == nullptr) {
        m_OwnStreams = std::make_unique<ResourceManagerStreams>();
        streams = m_OwnStreams.get();
    }
    m_Streams = streams;
}

SceneStreamPackageManager::~SceneStreamPackageManager() = default;

const SceneStreamPackage* SceneStreamPackageManager::GetPackage(uint32_t sceneId) const
{
    auto found = m_Packages.find(sceneId);
    return found != m_Packages.end() ? found->second.get() : nullptr;
}

uint32_t SceneStreamPackageManager::GetResourceUsers(uint32_t handle) const
{
    auto found = m_Resources.find(handle);
    // An unknown handle counts as 0 users, and the map is not changed.
    return found != m_Resources.end() ? found->second.users : 0;
}

void SceneStreamPackageManager::AddHandle(uint32_t handle, SceneStreamPackage& package)
{
    package.AddResource(handle);
    // try_emplace adds a zeroed entry only for a new handle, so counts already held for a handle
    // shared with another scene are kept.
    m_Resources.try_emplace(handle);
}

SceneStreamPackage* SceneStreamPackageManager::ParseSceneObject(uint32_t sceneId)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    IObject* scene = engine != nullptr ? engine->GetIObjectPtr(sceneId) : nullptr;
    // A missing scene or one with the null id gives no package, and nothing is cached, so a later
    // load tries the parse again.
    if (scene == nullptr || scene->GetId() == NULL_OBJECT_ID)
        return nullptr;
    auto package = std::make_unique<SceneStreamPackage>(sceneId);
    const IObject& object = *scene;
    // Indoor scenes read their wall and floor materials and wall meshes directly. Outdoor scenes
    // add terrain and sky box only when present. Entities are added for both.
    if (object[design::SCENE_EDITOR_TYPE].AsString() != design::OUTDOOR_EDITOR) {
        AddHandle(object[design::INDOOR_WALL_MATERIAL].AsUint32(), *package);
        AddHandle(object[design::INDOOR_FLOOR_MATERIAL].AsUint32(), *package);
        const VeltaneObjectProperty& list = object[design::INDOOR_WALL_MESHES];
        for (unsigned int i = 0; i < list.Size(); ++i)
            AddHandle(list[i].AsUint32(), *package);
    } else {
        for (ENUM_OBJECT_PROPERTY property : {design::OUTDOOR_TERRAIN, design::OUTDOOR_SKY_BOX}) {
            if (object.HaveProperty(property))
                AddHandle(object[property].AsUint32(), *package);
        }
    }
    if (object.HaveProperty(design::SCENE_ENTITIES)) {
        const VeltaneObjectProperty& entities = object[design::SCENE_ENTITIES];
        for (unsigned int i = 0; i < entities.Size(); ++i)
            ParseEntityObject(entities[i].AsUint32(), *package);
    }
    SceneStreamPackage* made = package.get();
    // The map owns the package; the returned pointer stays valid while it remains in m_Packages.
    m_Packages[sceneId] = std::move(package);
    return made;
}

void SceneStreamPackageManager::ParseEntityObject(uint32_t entityId, SceneStreamPackage& package)
{
    IObject* entity = VeltaneObjectEngine::GetSingleton().GetIObjectPtr(entityId);
    if (entity == nullptr || !entity->HaveProperty(design::ENTITY_KIND))
        return;
    const IObject& object = *entity;
    const auto kind = static_cast<design::EntityKind>(object[design::ENTITY_KIND].AsUint32());
    if (kind == design::EntityKind::MESH) {
        ResourceManager* resources = ResourceManager::GetSingletonPtr();
        if (resources == nullptr)
            return;
        std::vector<uint32_t> handles;
        // A mesh adds every resource of its model group; an entity without a kind is skipped.
        resources->GetResourcesOfGroup(object[design::ENTITY_MODEL_GROUP].AsUint32(), false, handles);
        for (uint32_t handle : handles)
            AddHandle(handle, package);
    } else if (UsesEntityResource(kind)) {
        AddHandle(object[design::RESOURCE_ID].AsUint32(), package);
    }
}

void SceneStreamPackageManager::LoadSceneStream(uint32_t sceneId)
{
    auto found = m_Packages.find(sceneId);
    // A scene is parsed on first request only; later requests reuse the cached package.
    SceneStreamPackage* package = found != m_Packages.end() ? found->second.get() : ParseSceneObject(sceneId);
    if (package == nullptr)
        return;
    // A package already loaded only gains a reference. users counts packages per handle, not
    // references.
    if (package->IsLoaded()) {
        package->AddRef();
        return;
    }
    // Room is made before any load is requested, assuming LOAD_RESERVE_BYTES more data.
    EnsureLimit(LOAD_RESERVE_BYTES);
    std::vector<uint32_t> batch;
    for (uint32_t handle : package->GetResources()) {
        RESOURCE_INFO& info = m_Resources[handle];
        // Data loaded or on its way for another scene is not asked for again.
        if (info.users++ != 0 || info.pending)
            continue;
        info.pending = true;
        batch.push_back(handle);
        // A full batch is handed off at once. The swap inside LoadStreamBackground leaves batch
        // empty for the next handles.
        if (batch.size() == MAX_BATCH_RESOURCES)
            LoadStreamBackground(sceneId, batch);
    }
    if (!batch.empty())
        LoadStreamBackground(sceneId, batch);
    package->UpdateFrequency();
    package->AddFirstLoadRef();
}

void SceneStreamPackageManager::LoadStreamBackground(uint32_t sceneId, std::vector<uint32_t>& handles)
{
    auto* batch = new RESOURCE_FILES_INFO();
    // The caller's vector is swapped into the new batch, so it comes back empty.
    batch->handles.swap(handles);
    batch->sceneId = sceneId;
    if (m_WorkQueue == nullptr) {
        delete batch;
        return;
    }
    // The work queue takes the batch, which returns to LoadComplete or LoadFailed; both take
    // ownership and delete it.
    m_WorkQueue->AddRequest(DATA_STREAM_LOADER_CHANNEL, DATA_TYPE, Any(batch), 0, WORK_PRIORITY_NORMAL, false);
}

void SceneStreamPackageManager::LoadComplete(RESOURCE_FILES_INFO* batch)
{
    // The unique_ptr deletes the batch on every path, including the null check.
    std::unique_ptr<RESOURCE_FILES_INFO> owned(batch);
    if (batch == nullptr)
        return;
    auto found = m_Packages.find(batch->sceneId);
    for (size_t i = 0; i < batch->handles.size(); ++i) {
        const uint32_t handle = batch->handles[i];
        // A handle without a reported size counts as 0 bytes.
        const uint32_t bytes = i < batch->sizes.size() ? batch->sizes[i] : 0;
        RESOURCE_INFO& info = m_Resources[handle];
        info.pending = false;
        // Every scene that wanted it was unloaded while it loaded: give it back at once.
        if (info.users == 0) {
            m_Streams->Unload(handle);
            continue;
        }
        info.bytes = bytes;
        info.loaded = true;
        m_LoadedBytes += bytes;
        // The scene is looked up once before the loop. Bytes are still counted in the total when
        // its package is gone.
        if (found != m_Packages.end())
            found->second->AddBytes(bytes);
    }
}

void SceneStreamPackageManager::LoadFailed(RESOURCE_FILES_INFO* batch)
{
    std::unique_ptr<RESOURCE_FILES_INFO> owned(batch);
    if (batch == nullptr)
        return;
    // Only the pending marks are cleared; users and loaded stay as they were.
    for (uint32_t handle : batch->handles)
        m_Resources[handle].pending = false;
}

void SceneStreamPackageManager::UnloadSceneStream(uint32_t sceneId)
{
    auto found = m_Packages.find(sceneId);
    if (found == m_Packages.end() || !found->second->IsLoaded())
        return;
    SceneStreamPackage& package = *found->second;
    // CanUnload is asked before RemoveRef, so the decision uses the reference count as it stood
    // with this caller's reference.
    const bool lastUser = package.CanUnload();
    package.RemoveRef();
    if (!lastUser)
        return;
    for (uint32_t handle : package.GetResources()) {
        RESOURCE_INFO& info = m_Resources[handle];
        // Skipping handles at 0 keeps the unsigned count from wrapping when a handle is released
        // twice.
        if (info.users == 0)
            continue;
        if (--info.users == 0)
            ReleaseResource(handle, info);
    }
}

void SceneStreamPackageManager::ReleaseResource(uint32_t handle, RESOURCE_INFO& info)
{
    // Data still on its way is given back when it arrives.
    if (!info.loaded)
        return;
    m_Streams->Unload(handle);
    // The subtraction is capped at the current total so m_LoadedBytes never wraps below zero.
    m_LoadedBytes -= std::min(m_LoadedBytes, info.bytes);
    info.bytes = 0;
    info.loaded = false;
}

bool SceneStreamPackageManager::SceneStreamPackageSort(const SceneStreamPackage* first,
                                                       const SceneStreamPackage* second)
{
    // Ascending order, so the least used packages are unloaded first.
    return first->GetFrequency() < second->GetFrequency();
}

void SceneStreamPackageManager::EnsureLimit(uint32_t bytes)
{
    // The sum is taken in 64 bits, so a large request cannot overflow before the budget test.
    if (static_cast<uint64_t>(m_LoadedBytes) + bytes <= BUDGET_BYTES)
        return;
    std::vector<SceneStreamPackage*> unused;
    for (const auto& [id, package] : m_Packages) {
        if (package->CanUnload())
            unused.push_back(package.get());
    }
    // A stable sort keeps equally frequent packages in the order they were gathered.
    std::stable_sort(unused.begin(), unused.end(), SceneStreamPackageSort);
    const uint64_t start = m_LoadedBytes;
    const uint64_t twice = 2ull * bytes;
    // Eviction aims at twice the request below the starting total, floored at 0: 100 MB loaded and
    // a 10 MB request give a target of 80 MB.
    const uint64_t target = twice > start ? 0 : start - twice;
    for (SceneStreamPackage* package : unused) {
        if (m_LoadedBytes <= target)
            break;
        // Unloading lowers m_LoadedBytes only through resources that are loaded and freed. The
        // loop stops once the total reaches the target or the candidates run out.
        UnloadSceneStream(package->GetSceneId());
    }
}

} // namespace ns_zarn
