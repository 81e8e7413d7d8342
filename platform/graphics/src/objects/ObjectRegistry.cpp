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
    // Clear empties the lists and the bounds table before the objects are destroyed.
    Clear();
}

GraphicsObject* ObjectRegistry::Add(std::unique_ptr<GraphicsObject> object)
{
    GraphicsObject* added = object.get();
    // Only owned objects go into m_Owned, which PrepareWindow visits before every window.
    if (added->GetOwnerWindow() != GRAPHICS_NONE_ID)
        m_Owned.push_back(added);
    // Only objects that need updates are kept for Update.
    if (added->NeedsUpdates())
        m_Moving.push_back(added);
    // The gizmo's handles are picked by their lines on screen, apart from the table.
    if (added->GetType() != OBJECT_TYPE_AXIS)
        m_Bounds.Add(*added);
    // The map owns the object. The other lists and the id pages hold plain pointers that Remove
    // takes out.
    m_Objects[added->GetId()] = std::move(object);
    IndexId(added->GetId(), added);
    return added;
}

void ObjectRegistry::IndexId(uint32_t id, GraphicsObject* object)
{
    // With PAGE_BITS 10, id 2050 lands in page 2 (2050 >> 10) at index 2 (2050 & 1023).
    const size_t page = id >> PAGE_BITS;
    if (page >= m_IdPages.size())
        m_IdPages.resize(page + 1);
    // Pages are created only when an id in them is first indexed.
    if (!m_IdPages[page])
        m_IdPages[page] = std::make_unique<IdPage>();
    const size_t index = id & ((1u << PAGE_BITS) - 1);
    GraphicsObject*& slot = m_IdPages[page]->slots[index];
    // used counts filled slots. Indexing an id whose slot is already filled does not count it
    // twice.
    if (slot == nullptr)
        ++m_IdPages[page]->used;
    slot = object;
    // The type is kept as one byte beside the slot. NO_TYPE marks a slot with no object.
    m_IdPages[page]->types[index] = static_cast<uint8_t>(object->GetType());
}

void ObjectRegistry::ForgetId(uint32_t id)
{
    const size_t page = id >> PAGE_BITS;
    if (page >= m_IdPages.size() || !m_IdPages[page])
        return;
    const size_t index = id & ((1u << PAGE_BITS) - 1);
    GraphicsObject*& slot = m_IdPages[page]->slots[index];
    if (slot == nullptr)
        return;
    slot = nullptr;
    m_IdPages[page]->types[index] = NO_TYPE;
    // The page is freed once its last slot empties. The vector keeps a null entry in its place.
    if (--m_IdPages[page]->used == 0)
        m_IdPages[page].reset();
}

GraphicsObject* ObjectRegistry::Find(uint32_t id) const
{
    const size_t page = id >> PAGE_BITS;
    if (page >= m_IdPages.size() || !m_IdPages[page])
        return nullptr;
    // An empty slot in a present page also answers null.
    return m_IdPages[page]->slots[id & ((1u << PAGE_BITS) - 1)];
}

int ObjectRegistry::FindType(uint32_t id) const
{
    const size_t page = id >> PAGE_BITS;
    if (page >= m_IdPages.size() || !m_IdPages[page])
        return -1;
    const uint8_t type = m_IdPages[page]->types[id & ((1u << PAGE_BITS) - 1)];
    return type == NO_TYPE ? -1 : type;
}

bool ObjectRegistry::Remove(uint32_t id)
{
    auto found = m_Objects.find(id);
    if (found == m_Objects.end())
        return false;
    // The object is taken out of both lists by pointer before the map erase below destroys it.
    m_Owned.erase(std::remove(m_Owned.begin(), m_Owned.end(), found->second.get()), m_Owned.end());
    m_Moving.erase(std::remove(m_Moving.begin(), m_Moving.end(), found->second.get()), m_Moving.end());
    // Removing from the table may move another object into this slot. It is done while the object
    // still exists.
    if (found->second->IsInBoundsTable())
        m_Bounds.Remove(found->second->GetBoundsSlot());
    ForgetId(id);
    m_Objects.erase(found);
    return true;
}

std::vector<uint32_t> ObjectRegistry::Update(float seconds)
{
    std::vector<uint32_t> spent;
    // Spent objects are collected as ids rather than removed here, which leaves m_Moving unchanged
    // while it is walked.
    for (GraphicsObject* object : m_Moving) {
#ifdef VELTANE_RUNTIME_BUILD
        if (!object->IsUpdateEnabled())
            continue;
#endif
        object->Update(seconds);
        if (object->IsSpent())
            spent.push_back(object->GetId());
    }
    return spent;
}

void ObjectRegistry::Clear()
{
    m_Owned.clear();
    m_Moving.clear();
    // The table is cleared before the objects are destroyed, so each object learns it left the
    // table.
    m_Bounds.Clear();
    m_IdPages.clear();
    m_Objects.clear();
    m_UnownedHidden = false;
}

bool ObjectRegistry::OwnerRuleAllows(const RenderWindow& window, const GraphicsObject& object, uint32_t ordinaryMasks)
{
    return OwnerRuleAllows(window.GetId(), window.IsPreview(), object.GetVisibilityMask(), object.GetOwnerWindow(),
                           ordinaryMasks);
}

void ObjectRegistry::PrepareWindow(const RenderWindow& window, uint32_t ordinaryMasks)
{
    // Owned objects are decided for every window.
    for (GraphicsObject* object : m_Owned)
        object->SetShownInWindow(OwnerRuleAllows(window, *object, ordinaryMasks));
    // Unowned objects are touched only around preview windows: ordinary windows,
    // where the big scenes are, pay for the owned objects alone.
    if (window.IsPreview()) {
        // For a preview window, an unowned object is shown only when its mask shares no bit with
        // ordinaryMasks. A mask of 0b100 against 0b011 shows; 0b010 does not.
        for (const auto& entry : m_Objects) {
            GraphicsObject& object = *entry.second;
            if (object.GetOwnerWindow() == GRAPHICS_NONE_ID)
                object.SetShownInWindow(OwnerRuleAllows(window, object, ordinaryMasks));
        }
        // Records that unowned objects may now be hidden, so the next ordinary window restores
        // them.
        m_UnownedHidden = true;
    } else if (m_UnownedHidden) {
        // After a preview, the first ordinary window shows every unowned object again and clears
        // the flag. Later ordinary windows skip this walk.
        for (const auto& entry : m_Objects)
            if (entry.second->GetOwnerWindow() == GRAPHICS_NONE_ID)
                entry.second->SetShownInWindow(true);
        m_UnownedHidden = false;
    }
}

} // namespace ns_zarn
