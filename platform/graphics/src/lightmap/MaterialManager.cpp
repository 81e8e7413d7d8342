#include "MaterialManager.h"

namespace ns_zarn {

Material* MaterialManager::GetMaterial(const std::string& name) const {
    for (const auto& material : m_materials)
        if (material->GetName() == name)
            return material.get();
    return nullptr;
}

Material* MaterialManager::GetMaterialByIndex(uint32_t index) const {
    return index < m_materials.size() ? m_materials[index].get() : nullptr;
}

Material* MaterialManager::Create(const std::string& name) {
    if (Material* existing = GetMaterial(name))
        return existing;
    m_materials.emplace_back(new Material(name, static_cast<uint32_t>(m_materials.size())));
    return m_materials.back().get();
}

} // namespace ns_zarn
