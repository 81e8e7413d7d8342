#pragma once

#include "Singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

// A material as far as the light-map bake uses one: the unwrap switches that make a
// pass draw geometry in light-map space and the G-buffer of positions and normals.
class Material {
public:
    Material(const std::string& name, uint32_t index) : m_Name(name), m_Index(index) {}

    const std::string& GetName() const { return m_Name; }
    uint32_t GetIndex() const { return m_Index; }
    void SetUvUnwrap(bool unwrap, bool flipV)
    {
        m_UvUnwrap = unwrap;
        m_FlipV = flipV;
    }
    bool IsUvUnwrap() const { return m_UvUnwrap; }
    void SetCreateGBufferPosNormal(bool create) { m_GbufferPosNormal = create; }
    bool IsCreateGBufferPosNormal() const { return m_GbufferPosNormal; }
    // Keeps the material when unused materials are purged.
    void Retain() { ++m_RetainCount; }
    uint32_t GetRetainCount() const { return m_RetainCount; }
    // Makes the switches take effect for the next draw.
    void Reload() { m_Loaded = true; }
    bool IsLoaded() const { return m_Loaded; }

private:
    std::string m_Name;
    uint32_t m_Index;
    bool m_UvUnwrap = false;
    bool m_FlipV = false;
    bool m_GbufferPosNormal = false;
    bool m_Loaded = false;
    uint32_t m_RetainCount = 0;
};

// Materials by name; the index of a material is its position of creation.
class MaterialManager : public Singleton<MaterialManager> {
public:
    MaterialManager() = default;
    MaterialManager(const MaterialManager&) = delete;
    MaterialManager& operator=(const MaterialManager&) = delete;

    // The living manager; one is made on first use, so the manager always exists.
    static MaterialManager* GetSingletonPtr();
    static MaterialManager& GetSingleton() { return *GetSingletonPtr(); }

    bool Exist(const std::string& name) const { return GetMaterial(name) != nullptr; }
    Material* GetMaterial(const std::string& name) const;
    Material* GetMaterialByIndex(uint32_t index) const;
    // The material of that name, made when absent.
    Material* Create(const std::string& name);

private:
    std::vector<std::unique_ptr<Material>> m_Materials;
};

} // namespace ns_zarn
