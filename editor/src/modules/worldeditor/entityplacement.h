// Placing entities dragged in from the resource browser: the graphics object on the drop, its object on release.
#pragma once

#include "GraphicsTypes.h"
#include "ResourceNodeKinds.h"
#include "entityobjectmap.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace ns_zarn {

class WorldEditorContext;

// A drop builds the graphics object, which follows the mouse (the mouse is grabbed)
// until the left release writes its entity object in one undo package. The scene
// loader and the menu adders build through the same adders and leave their last
// entity as the one being placed. GUI thread only.
class EntityPlacement {
public:
    explicit EntityPlacement(WorldEditorContext& context);

    // The graphics id of the entity being placed, all bits set outside a placement.
    quint32 dragEntityId() const { return m_nDragEntityID; }
    void setDragEntityId(quint32 entityId) { m_nDragEntityID = entityId; }
    bool isDragging() const { return m_bDraggingEntity; }

    // A resource item (its node kind, ENUM_RESOURCE_TYPE) dropped at a view point: the
    // view grabs the mouse and the item's graphics object follows it from now on. A
    // kind that builds nothing leaves nothing to place on release.
    void beginDrop(quint32 resourceId, quint32 resourceType, const QPoint& position);
    // A named object under the cursor, placed the same way; the selection is let go.
    void beginNamedObject(const QString& name, const QPoint& position);
    // The placed entity follows the mouse.
    void follow(const QPoint& position) const;
    // The left release: the entity stays there and its object is written.
    void release(const QPoint& position);

    // The graphics side of the drops.
    void dropModel(quint32 photoGroupId, int x, int y);
    void addMeshByGroup(quint32 groupId, int x, int y);
    quint32 addCharacter(quint32 resourceId);
    quint32 add2DEffect(quint32 resourceId, quint32 resourceType, bool loading);
    // None when the particle system could not be built.
    quint32 addParticleSystem(quint32 resourceId);

    // The object side: writes the object of a dragged-in entity by its resource type.
    void writeDragged(quint32 entityId, quint32 resourceType);
    void writeMesh(quint32 resourceId, quint32 entityId, const QString& name);
    void writeCharacter(quint32 entityId, quint32 resourceId);
    void write2DEffect(quint32 entityId, quint32 resourceId, const QString& name, quint32 resourceType,
                       QList<QString>* params);
    void writeParticleSystem(quint32 entityId, quint32 resourceId, const QString& name);

    // Nothing being placed (the scene is gone); the staged effect parameters stay.
    void reset();

private:
    // The object of a dropped particle system, named after its definition; none
    // without a definition.
    void writeDroppedParticleSystem(quint32 entityId, quint32 resourceId);

    WorldEditorContext* m_pContext;
    quint32 m_nDragEntityID = EntityObjectMap::NONE;
    bool m_bDraggingEntity = false;
    quint32 m_nDragResourceType = EntityObjectMap::NONE;
    // A dropped 2D effect's definition name, drop type and six number texts, staged
    // for its object.
    QList<QString> m_lstEffectDropParams;
};

} // namespace ns_zarn
