// The compact table of object bounds that picking runs over.
#include "ObjectBoundsTable.h"

#include "GraphicsObject.h"

namespace ns_zarn {

size_t ObjectBoundsTable::Add(GraphicsObject& object)
{
    Entry entry{};
    entry.id = object.GetId();
    entry.mask = object.GetVisibilityMask();
    entry.owner = object.GetOwnerWindow();
    entry.shown = object.GetVisiable();
    entry.handle = object.GetType() == OBJECT_TYPE_AXIS;
    entry.selfMoving = object.BoundsMoveByThemselves();
    entry.stale = true;
    entry.object = &object;
    m_Entries.push_back(entry);
    const size_t slot = m_Entries.size() - 1;
    object.JoinBoundsTable(this, slot);
    return slot;
}

void ObjectBoundsTable::Remove(size_t slot)
{
    m_Entries[slot].object->JoinBoundsTable(nullptr, 0);
    if (slot + 1 != m_Entries.size()) {
        m_Entries[slot] = m_Entries.back();
        m_Entries[slot].object->JoinBoundsTable(this, slot);
    }
    m_Entries.pop_back();
}

void ObjectBoundsTable::Clear()
{
    for (Entry& entry : m_Entries)
        entry.object->JoinBoundsTable(nullptr, 0);
    m_Entries.clear();
}

bool ObjectBoundsTable::Refresh(Entry& entry)
{
    if (entry.stale || entry.selfMoving) {
        Vector3 low, high;
        entry.bounded = entry.object->GetWorldBounds(low, high);
        for (int axis = 0; axis < 3; ++axis) {
            entry.low[axis] = low[axis];
            entry.high[axis] = high[axis];
        }
        entry.stale = false;
    }
    return entry.bounded;
}

} // namespace ns_zarn
