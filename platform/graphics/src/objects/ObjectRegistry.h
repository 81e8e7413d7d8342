// ObjectRegistry: the scene objects by id.
#pragma once

#include "GraphicsTypes.h"
#include "ObjectBoundsTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace ns_zarn {

class GraphicsObject;
class RenderWindow;

// The scene objects by id. Ids run from 1 upward and are never used twice. Before
// a window is drawn the registry applies the owner rule: an object added for one
// window shows in no other, and a preview window shows an unowned object only when
// no ordinary window could show it.
class ObjectRegistry {
public:
    ObjectRegistry();
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    uint32_t MakeId() { return m_NextId++; }
    GraphicsObject* Add(std::unique_ptr<GraphicsObject> object);
    // Null for an unknown id.
    GraphicsObject* Find(uint32_t id) const;
    // The object's type, -1 for an unknown id; reads the id pages only, not the object.
    int FindType(uint32_t id) const;
    template <typename T>
    T* FindAs(uint32_t id) const
    {
        return dynamic_cast<T*>(Find(id));
    }
    bool Remove(uint32_t id);
    void Clear();

    // Advances every object that moves by itself by the seconds; the ids of those that
    // are spent by it, for the root to let go.
    std::vector<uint32_t> Update(float seconds);

    // Every object, in id order.
    const std::map<uint32_t, std::unique_ptr<GraphicsObject>>& GetAll() const { return m_Objects; }
    // The compact table picking runs over.
    ObjectBoundsTable& GetBoundsTable() { return m_Bounds; }

    // Shows and hides objects for the window about to be drawn; ordinaryMasks joins
    // the masks of every ordinary window.
    void PrepareWindow(const RenderWindow& window, uint32_t ordinaryMasks);
    // The owner rule alone: whether the window may show the object at all. An owned
    // object shows in its window only; a preview window shows the unowned objects
    // that no ordinary window can show.
    static bool OwnerRuleAllows(const RenderWindow& window, const GraphicsObject& object, uint32_t ordinaryMasks);
    static bool OwnerRuleAllows(uint32_t windowId, bool preview, uint32_t mask, uint32_t owner, uint32_t ordinaryMasks)
    {
        if (owner != GRAPHICS_NONE_ID)
            return owner == windowId;
        return !preview || (mask & ordinaryMasks) == 0;
    }

private:
    // The objects by id again, in pages of slots: ids are handed out in order, so a
    // look-up reads one page pointer and one slot lying beside those of the objects
    // made with it, where the map's walk visits nodes scattered over the heap. The
    // types lie in the page as well: asking for the kinds of thousands of objects then
    // reads a few pages instead of one cache line of every object.
    static constexpr uint32_t PAGE_BITS = 10;
    static constexpr uint8_t NO_TYPE = 0xFF;
    struct IdPage {
        IdPage() { types.fill(NO_TYPE); }
        std::array<GraphicsObject*, size_t(1) << PAGE_BITS> slots{};
        std::array<uint8_t, size_t(1) << PAGE_BITS> types;
        uint32_t used = 0;
    };
    void IndexId(uint32_t id, GraphicsObject* object);
    void ForgetId(uint32_t id);

    std::map<uint32_t, std::unique_ptr<GraphicsObject>> m_Objects;
    std::vector<std::unique_ptr<IdPage>> m_IdPages;
    ObjectBoundsTable m_Bounds;
    std::vector<GraphicsObject*> m_Owned;
    std::vector<GraphicsObject*> m_Moving;
    bool m_UnownedHidden = false;
    uint32_t m_NextId = 1;
};

} // namespace ns_zarn
