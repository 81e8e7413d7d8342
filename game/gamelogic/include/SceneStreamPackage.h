// One scene's package for scene streaming: the resources it needs, the bytes
// loaded for it, how many users it has and how recently it was loaded.
#pragma once

#include <cstdint>
#include <unordered_set>

namespace ns_zarn {

class SceneStreamPackage {
public:
    // The frequency update's constant: each load halves the old score and adds it.
    static constexpr uint32_t MAX = 0x80000000u;

    explicit SceneStreamPackage(uint32_t sceneId) : m_SceneId(sceneId) {}

    void AddResource(uint32_t handle) { m_Resources.insert(handle); }
    const std::unordered_set<uint32_t>& GetResources() const { return m_Resources; }
    void AddBytes(uint32_t bytes) { m_TotalBytes += bytes; }
    uint32_t GetTotalBytes() const { return m_TotalBytes; }
    uint32_t GetSceneId() const { return m_SceneId; }

    // 0 not loaded, 1 loaded and unused, 2 or more in use.
    uint32_t GetReferenceCount() const { return m_ReferenceCount; }
    void AddFirstLoadRef() { m_ReferenceCount = 2; }
    void AddRef() { ++m_ReferenceCount; }
    void RemoveRef()
    {
        if (m_ReferenceCount > 0)
            --m_ReferenceCount;
    }
    bool IsLoaded() const { return m_ReferenceCount != 0; }
    bool CanUnload() const { return m_ReferenceCount == 1; }

    void UpdateFrequency() { m_Frequency = m_Frequency / 2 + MAX; }
    uint32_t GetFrequency() const { return m_Frequency; }

private:
    std::unordered_set<uint32_t> m_Resources;
    uint32_t m_SceneId;
    uint32_t m_TotalBytes = 0;
    uint32_t m_ReferenceCount = 0;
    uint32_t m_Frequency = 0;
};

} // namespace ns_zarn
