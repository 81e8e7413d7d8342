// MaterialManager: the materials by index and by name.
#pragma once

#include "Material.h"
#include "Singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace ns_zarn {

// The materials by index and by name. The index of a material is the handle of its
// "material" resource: materials are loaded from those resources, and Create makes
// one when the resource manager serves the type. Materials whose names begin with
// "Zarn/" are the library's own and never become resources; they, and materials
// made without a resource manager, take indices from 0x40000000 up.
class MaterialManager : public Singleton<MaterialManager> {
public:
    static constexpr uint32_t OWN_INDEX_BASE = 0x40000000;

    MaterialManager();
    ~MaterialManager();
    MaterialManager(const MaterialManager&) = delete;
    MaterialManager& operator=(const MaterialManager&) = delete;

    // The living manager; one is made on first use, so the manager always exists.
    static MaterialManager* GetSingletonPtr();
    static MaterialManager& GetSingleton() { return *GetSingletonPtr(); }

    // The material of that name, made when absent.
    Material* Create(const std::string& name);
    // A material of that name with the settings of a new one: an existing one keeps
    // its index and is reset.
    Material* Recreate(const std::string& name);
    // By index: a material known already, else one loaded from the material resource
    // of that handle; null when there is none.
    Material* GetMaterial(uint32_t index);
    Material* GetMaterial(const std::string& name) const;
    bool Exist(const std::string& name) const { return GetMaterial(name) != nullptr; }
    // Forgets every material (their resources stay, with the settings they had).
    void CleanAllResources();
    // The material known for that resource, if any, writes its changed settings
    // into the resource's document (before the resource is saved).
    void WriteChangesIntoResource(uint32_t index);

private:
    Material* Add(const std::string& name, uint32_t index);

    // Taken by every member: the light-map bake asks for its material from a worker.
    mutable std::recursive_mutex m_Lock;
    std::map<uint32_t, std::unique_ptr<Material>> m_Materials;
    uint32_t m_NextOwnIndex = OWN_INDEX_BASE;
};

} // namespace ns_zarn
