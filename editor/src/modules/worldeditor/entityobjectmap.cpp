// The graphics-id to object-id registry of the world editor.
#include "entityobjectmap.h"

namespace ns_zarn {

void EntityObjectMap::reserve(int entries)
{
    m_hashObjects.reserve(entries);
    m_hashEntities.reserve(entries);
}

void EntityObjectMap::insert(quint32 entityId, quint32 objectId)
{
    // The entity's old object leaves the reverse map before anything else, so remapping an entity
    // leaves no stale object behind.
    remove(entityId);
    // An object already held by another entity is taken from it: insert(7, 40) then insert(9, 40)
    // leaves only 9 and 40 paired, in both maps.
    const quint32 previous = m_hashEntities.value(objectId, NONE);
    if (previous != NONE)
        m_hashObjects.remove(previous);
    m_hashObjects.insert(entityId, objectId);
    m_hashEntities.insert(objectId, entityId);
}

void EntityObjectMap::remove(quint32 entityId)
{
    const auto found = m_hashObjects.constFind(entityId);
    if (found == m_hashObjects.constEnd())
        return;
    m_hashEntities.remove(found.value());
    m_hashObjects.erase(found);
}

void EntityObjectMap::clear()
{
    m_hashObjects.clear();
    m_hashEntities.clear();
}

} // namespace ns_zarn
