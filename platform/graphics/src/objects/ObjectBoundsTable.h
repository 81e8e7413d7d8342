// ObjectBoundsTable: the compact table of object bounds, masks and owners that picking runs over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ns_zarn {

class GraphicsObject;

// What picking and the band read of every object, kept close together in one
// array so that a pass over many objects stays in the cache: pick bounds (taken
// from the object again only after it moved, or always for kinds that move by
// themselves), mask, owner, whether it shows and whether a ray that meets the
// bounds is tested against its shape too. Objects tell their entry when they move
// or are shown or hidden.
class ObjectBoundsTable {
public:
    struct Entry {
        float low[3];
        float high[3];
        uint32_t id;
        uint32_t mask;
        uint32_t owner;
        bool shown;
        bool selfMoving;
        bool stale;
        bool bounded;
        bool byShape;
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

    size_t GetSize() const { return m_Entries.size(); }
    const Entry& GetEntry(size_t slot) const { return m_Entries[slot]; }
    GraphicsObject& GetObject(size_t slot) const { return *m_Objects[slot]; }
    // Brings the slot's bounds up to date; false when its object has none.
    bool Refresh(size_t slot)
    {
        Entry& entry = m_Entries[slot];
        if (entry.stale || entry.selfMoving)
            Reread(slot);
        return entry.bounded;
    }

private:
    // Takes the bounds from the object again.
    void Reread(size_t slot);

    std::vector<Entry> m_Entries;
    // The objects of the entries, apart: the passes seldom need them.
    std::vector<GraphicsObject*> m_Objects;
};

} // namespace ns_zarn
