// The scene objects by id and the owner rule of the windows.
#include "ObjectRegistry.h"

#include "GraphicsObject.h"
#include "GraphicsTypes.h"
#include "RenderWindow.h"

#include <algorithm>

namespace ns_zarn {

ObjectRegistry::ObjectRegistry() = default;

ObjectRegistry::~ObjectRegistry()
{
    Clear();
}

GraphicsObject* ObjectRegistry::Add(std::unique_ptr<GraphicsObject> object)
{
    GraphicsObject* added = object.get();
    if (added->GetOwnerWindow() != GRAPHICS_NONE_ID)
        m_Owned.push_back(added);
    m_Objects[added->GetId()] = std::move(object);
    return added;
}

GraphicsObject* ObjectRegistry::Find(uint32_t id) const
{
    auto found = m_Objects.find(id);
    return found == m_Objects.end() ? nullptr : found->second.get();
}

bool ObjectRegistry::Remove(uint32_t id)
{
    auto found = m_Objects.find(id);
    if (found == m_Objects.end())
        return false;
    m_Owned.erase(std::remove(m_Owned.begin(), m_Owned.end(), found->second.get()), m_Owned.end());
    m_Objects.erase(found);
    return true;
}

std::vector<uint32_t> ObjectRegistry::RemoveIf(const std::function<bool(const GraphicsObject&)>& predicate)
{
    std::vector<uint32_t> removed;
    for (const auto& entry : m_Objects)
        if (predicate(*entry.second))
            removed.push_back(entry.first);
    for (uint32_t id : removed)
        Remove(id);
    return removed;
}

void ObjectRegistry::Clear()
{
    m_Owned.clear();
    m_Objects.clear();
    m_UnownedHidden = false;
}

void ObjectRegistry::PrepareWindow(const RenderWindow& window, uint32_t ordinaryMasks)
{
    for (GraphicsObject* object : m_Owned)
        object->SetShownInWindow(object->GetOwnerWindow() == window.GetId());
    // Unowned objects are touched only around preview windows: ordinary windows,
    // where the big scenes are, pay for the owned objects alone.
    if (window.IsPreview()) {
        for (const auto& entry : m_Objects) {
            GraphicsObject& object = *entry.second;
            if (object.GetOwnerWindow() == GRAPHICS_NONE_ID)
                object.SetShownInWindow((object.GetVisibilityMask() & ordinaryMasks) == 0);
        }
        m_UnownedHidden = true;
    } else if (m_UnownedHidden) {
        for (const auto& entry : m_Objects)
            if (entry.second->GetOwnerWindow() == GRAPHICS_NONE_ID)
                entry.second->SetShownInWindow(true);
        m_UnownedHidden = false;
    }
}

} // namespace ns_zarn
