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
    Material(const std::string& name, uint32_t index) : m_name(name), m_index(index) {}

    const std::string& GetName() const { return m_name; }
    uint32_t GetIndex() const { return m_index; }
    void SetUvUnwrap(bool unwrap, bool flipV) { m_uvUnwrap = unwrap; m_flipV = flipV; }
    bool IsUvUnwrap() const { return m_uvUnwrap; }
    void SetCreateGBufferPosNormal(bool create) { m_gbufferPosNormal = create; }
    bool IsCreateGBufferPosNormal() const { return m_gbufferPosNormal; }
    // Keeps the material when unused materials are purged.
    void Retain() { ++m_retainCount; }
    uint32_t GetRetainCount() const { return m_retainCount; }
    // Makes the switches take effect for the next draw.
    void Reload() { m_loaded = true; }
    bool IsLoaded() const { return m_loaded; }

private:
    std::string m_name;
    uint32_t m_index;
    bool m_uvUnwrap = false;
    bool m_flipV = false;
    bool m_gbufferPosNormal = false;
    bool m_loaded = false;
    uint32_t m_retainCount = 0;
};

// Materials by name; the index of a material is its position of creation.
class MaterialManager : public Singleton<MaterialManager> {
public:
    MaterialManager() = default;
    MaterialManager(const MaterialManager&) = delete;
    MaterialManager& operator=(const MaterialManager&) = delete;

    bool Exist(const std::string& name) const { return GetMaterial(name) != nullptr; }
    Material* GetMaterial(const std::string& name) const;
    Material* GetMaterialByIndex(uint32_t index) const;
    // The material of that name, made when absent.
    Material* Create(const std::string& name);

private:
    std::vector<std::unique_ptr<Material>> m_materials;
};

} // namespace ns_zarn
