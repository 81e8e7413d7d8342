// LensFlareSet: the scene's lens flares by id.
#pragma once

#include "LensFlare.h"

#include <map>
#include <memory>

namespace ns_zarn {

// The scene's lens flares by id (from 1 upward), between Start and Stop.
class LensFlareSet {
public:
    void Start(Ogre::SceneManager* scene) { m_Scene = scene; }
    void Stop()
    {
        m_Flares.clear();
        m_Scene = nullptr;
    }

    // None (0) before Start.
    uint32_t Create()
    {
        if (m_Scene == nullptr)
            return 0;
        const uint32_t id = m_NextId++;
        m_Flares.emplace(id, std::make_unique<LensFlare>(m_Scene, id));
        return id;
    }
    LensFlare* Find(uint32_t id) const
    {
        auto found = m_Flares.find(id);
        return found != m_Flares.end() ? found->second.get() : nullptr;
    }
    bool Destroy(uint32_t id) { return m_Flares.erase(id) > 0; }
    void Clear() { m_Flares.clear(); }
    const std::map<uint32_t, std::unique_ptr<LensFlare>>& GetAll() const { return m_Flares; }

private:
    Ogre::SceneManager* m_Scene = nullptr;
    std::map<uint32_t, std::unique_ptr<LensFlare>> m_Flares;
    uint32_t m_NextId = 1;
};

} // namespace ns_zarn
