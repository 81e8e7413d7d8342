// The registry that joins a placed entity's graphics id to the object id of its scene-entity object.
#pragma once

#include "GraphicsTypes.h"

#include <QHash>
#include <QList>

namespace ns_zarn {

// Graphics id to object id, with the reverse lookup kept beside it so that finding
// the entity of an object does not scan the map. An object id appears once: a new
// entry for an object that is already mapped replaces the old one.
class EntityObjectMap {
public:
    static constexpr quint32 NONE = GRAPHICS_NONE_ID;

    // Room for that many entries, so that loading a scene grows the map once.
    void reserve(int entries);
    void insert(quint32 entityId, quint32 objectId);
    void remove(quint32 entityId);
    void clear();

    bool contains(quint32 entityId) const { return m_hashObjects.contains(entityId); }
    bool isEmpty() const { return m_hashObjects.isEmpty(); }
    int size() const { return m_hashObjects.size(); }
    // All bits set when unknown.
    quint32 objectOf(quint32 entityId) const { return m_hashObjects.value(entityId, NONE); }
    quint32 entityOf(quint32 objectId) const { return m_hashEntities.value(objectId, NONE); }
    QList<quint32> entities() const { return m_hashObjects.keys(); }

private:
    QHash<quint32, quint32> m_hashObjects;
    QHash<quint32, quint32> m_hashEntities;
};

} // namespace ns_zarn
