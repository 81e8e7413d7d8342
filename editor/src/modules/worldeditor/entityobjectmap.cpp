// The graphics-id to object-id registry of the world editor.
#include "entityobjectmap.h"

namespace ns_zarn {

void EntityObjectMap::reserve(int entries)
{
    m_Objects.reserve(entries);
    m_Entities.reserve(entries);
}

void EntityObjectMap::insert(quint32 entityId, quint32 objectId)
{
    remove(entityId);
    const quint32 previous = m_Entities.value(objectId, NONE);
    if (previous != NONE)
        m_Objects.remove(previous);
    m_Objects.insert(entityId, objectId);
    m_Entities.insert(objectId, entityId);
}

void EntityObjectMap::remove(quint32 entityId)
{
    const auto found = m_Objects.constFind(entityId);
    if (found == m_Objects.constEnd())
        return;
    m_Entities.remove(found.value());
    m_Objects.erase(found);
}

void EntityObjectMap::clear()
{
    m_Objects.clear();
    m_Entities.clear();
}

} // namespace ns_zarn
