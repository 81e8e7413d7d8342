// Scene streaming: the resources of a scene's game-design objects loaded as data
// streams on a work queue in batches, counted per scene, and unloaded when the
// loaded data would pass a budget.
#pragma once

#include "SceneStreamPackage.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

class IObject;
class VeltaneWorkQueue;

// One load batch: travels to a worker thread and back.
struct RESOURCE_FILES_INFO {
    std::vector<uint32_t> handles;
    std::vector<uint32_t> sizes; // bytes of each handle's loaded data, same order
    uint32_t totalBytes = 0;
    uint32_t sceneId = 0;
    uint32_t reserved = 0;
};

// Where the data of a resource comes from: the resource manager's data streams,
// or a test's stand-in.
class ISceneResourceStreams {
public:
    virtual ~ISceneResourceStreams() = default;
    // Loads the handle's data; false when it cannot be loaded. May run on a worker thread.
    virtual bool Load(uint32_t handle, uint32_t& bytes) = 0;
    virtual void Unload(uint32_t handle) = 0;
};

// The resource manager's LoadDataStream and UnloadDataStream.
class ResourceManagerStreams final : public ISceneResourceStreams {
public:
    bool Load(uint32_t handle, uint32_t& bytes) override;
    void Unload(uint32_t handle) override;
};

// Used on one thread, the one that also processes the work queue's responses.
// A resource is counted once per loaded scene that needs it: the first scene's
// load requests its data, and the data is released when the last scene that
// uses it is unloaded.
class SceneStreamPackageManager {
public:
    static constexpr uint32_t LOAD_RESERVE_BYTES = 0x4000000; // 64 MiB made room for per load
    static constexpr uint32_t BUDGET_BYTES = 0x1F400000;      // 500 MiB
    static constexpr uint32_t MAX_BATCH_RESOURCES = 10;

    // The streams default to the resource manager's.
    explicit SceneStreamPackageManager(VeltaneWorkQueue* queue, ISceneResourceStreams* streams = nullptr);
    ~SceneStreamPackageManager();
    SceneStreamPackageManager(const SceneStreamPackageManager&) = delete;
    SceneStreamPackageManager& operator=(const SceneStreamPackageManager&) = delete;

    // A scene without a game-design object is neither loaded nor unloaded.
    void LoadSceneStream(uint32_t sceneId);
    void UnloadSceneStream(uint32_t sceneId);
    // A batch's data has been loaded (called by the loader); takes the batch.
    void LoadComplete(RESOURCE_FILES_INFO* batch);
    // A batch's data could not be loaded; takes the batch. Its resources may be requested again.
    void LoadFailed(RESOURCE_FILES_INFO* batch);

    ISceneResourceStreams& Streams() { return *m_Streams; }
    uint32_t GetLoadedBytes() const { return m_LoadedBytes; }
    // Null for a scene never parsed.
    const SceneStreamPackage* GetPackage(uint32_t sceneId) const;
    // Loaded scenes using the resource.
    uint32_t GetResourceUsers(uint32_t handle) const;

private:
    struct RESOURCE_INFO {
        uint32_t users = 0;
        uint32_t bytes = 0;
        bool pending = false; // its data is on its way
        bool loaded = false;  // its data has arrived and not been released
    };

    SceneStreamPackage* ParseSceneObject(uint32_t sceneId);
    void ParseEntityObject(uint32_t entityId, SceneStreamPackage& package);
    void AddHandle(uint32_t handle, SceneStreamPackage& package);
    void EnsureLimit(uint32_t bytes);
    void LoadStreamBackground(uint32_t sceneId, std::vector<uint32_t>& handles);
    void ReleaseResource(uint32_t handle, RESOURCE_INFO& info);
    static bool SceneStreamPackageSort(const SceneStreamPackage* first, const SceneStreamPackage* second);

    std::unordered_map<uint32_t, RESOURCE_INFO> m_Resources;
    std::unordered_map<uint32_t, std::unique_ptr<SceneStreamPackage>> m_Packages;
    VeltaneWorkQueue* m_WorkQueue;
    std::unique_ptr<ResourceManagerStreams> m_OwnStreams;
    ISceneResourceStreams* m_Streams;
    uint32_t m_LoadedBytes = 0;
};

} // namespace ns_zarn
