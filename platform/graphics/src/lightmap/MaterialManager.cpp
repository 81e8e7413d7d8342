/*
 * Keeps materials in creation order, each built with its list position, found by name through a
 * linear search or by position; creating an existing name returns that material instead of adding
 * a duplicate.
 */
#include "MaterialManager.h"

#include "LazySingleton.h"

namespace ns_zarn {

MaterialManager* MaterialManager::GetSingletonPtr()
{
    return LazySingleton<MaterialManager>();
}

Material* MaterialManager::GetMaterial(const std::string& name) const
{
    for (const auto& material : m_Materials)
        if (material->GetName() == name)
            return material.get();
    return nullptr;
}

Material* MaterialManager::GetMaterialByIndex(uint32_t index) const
{
    return index < m_Materials.size() ? m_Materials[index].get() : nullptr;
}

Material* MaterialManager::Create(const std::string& name)
{
    if (Material* existing = GetMaterial(name))
        return existing;
    // The list size before the append is the new material's position, so GetMaterialByIndex finds
    // it there.
    m_Materials.emplace_back(new Material(name, static_cast<uint32_t>(m_Materials.size())));
    return m_Materials.back().get();
}

} // namespace ns_zarn
