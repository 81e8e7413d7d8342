// The compact table of object bounds that picking runs over.
#include "ObjectBoundsTable.h"

#include "GraphicsObject.h"

namespace ns_zarn {

size_t ObjectBoundsTable::Add(GraphicsObject& object)
{
    // A new entry starts stale, so the first Refresh reads its bounds. Its corners mean nothing
    // until then.
    Entry entry{};
    entry.id = object.GetId();
    entry.mask = object.GetVisibilityMask();
    entry.owner = object.GetOwnerWindow();
    entry.shown = object.GetVisiable();
    entry.selfMoving = object.BoundsMoveByThemselves();
    entry.byShape = object.PicksByShape();
    entry.stale = true;
    m_Entries.push_back(entry);
    m_Objects.push_back(&object);
    // The slot is the new last index, and the object learns it before Add returns.
    const size_t slot = m_Entries.size() - 1;
    object.JoinBoundsTable(this, slot);
    return slot;
}

void ObjectBoundsTable::Remove(size_t slot)
{
    // The leaving object is told first that it no longer has a table.
    m_Objects[slot]->JoinBoundsTable(nullptr, 0);
    // Swap-and-pop. With 5 entries, removing slot 1 moves slot 4 into slot 1 and tells its object
    // the new slot; removing slot 4 only pops.
    if (slot + 1 != m_Entries.size()) {
        m_Entries[slot] = m_Entries.back();
        m_Objects[slot] = m_Objects.back();
        m_Objects[slot]->JoinBoundsTable(this, slot);
    }
    m_Entries.pop_back();
    m_Objects.pop_back();
}

void ObjectBoundsTable::Clear()
{
    for (GraphicsObject* object : m_Objects)
        object->JoinBoundsTable(nullptr, 0);
    m_Entries.clear();
    m_Objects.clear();
}

void ObjectBoundsTable::Reread(size_t slot)
{
    Entry& entry = m_Entries[slot];
    Vector3 low, high;
    // When the object has no pick bounds, only bounded tells this. The corners copied below are
    // whatever GetPickBounds left in low and high.
    entry.bounded = m_Objects[slot]->GetPickBounds(low, high);
    for (int axis = 0; axis < 3; ++axis) {
        entry.low[axis] = low[axis];
        entry.high[axis] = high[axis];
    }
    entry.stale = false;
}

} // namespace ns_zarn
