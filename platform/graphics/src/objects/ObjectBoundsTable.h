// ObjectBoundsTable: the compact table of object bounds, masks and owners that picking runs over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ns_zarn {

class GraphicsObject;

// What picking and the band read of every object, kept close together in one
// array so that a pass over many objects stays in the cache: world bounds (taken
// from the object again only after it moved, or always for kinds that move by
// themselves), mask, owner and whether it shows. Objects tell their entry when
// they move or are shown or hidden.
class ObjectBoundsTable {
public:
    struct Entry {
        float low[3];
        float high[3];
        uint32_t id;
        uint32_t mask;
        uint32_t owner;
        bool shown;
        bool handle;
        bool selfMoving;
        bool stale;
        bool bounded;
        GraphicsObject* object;
    };

    // Answers the object's slot; the object learns it too.
    size_t Add(GraphicsObject& object);
    // The slot's object leaves the table; the last entry takes its place (its
    // object learns the new slot).
    void Remove(size_t slot);
    // The objects leave the table (they learn it too).
    void Clear();
    void MarkMoved(size_t slot) { m_Entries[slot].stale = true; }
    void SetShown(size_t slot, bool shown) { m_Entries[slot].shown = shown; }

    // Brings the entry's bounds up to date; false when the object has none.
    static bool Refresh(Entry& entry);
    std::vector<Entry>& GetEntries() { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

} // namespace ns_zarn
