// The entity kinds of the entity panel and lists, read from the graphics library.
#include "entitykinds.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "resourcemanager/designrecords.h"
#include "utilsmodule/editorengine.h"

#include <QTreeWidgetItem>

namespace ns_zarn::entitykind {

// Mesh and billboard share STATIC, and the three effect types share EFFECT. Any value not listed
// gives NONE, including the -1 from typeOfEntity and any type added to the graphics library later.
Kind ofType(int objectType)
{
    switch (objectType) {
    case OBJECT_TYPE_MESH:
    case OBJECT_TYPE_BILLBOARD:
        return STATIC;
    case OBJECT_TYPE_CHARACTER:
        return DYNAMIC;
    case OBJECT_TYPE_LIGHT:
        return LIGHT;
    case OBJECT_TYPE_PARTICLE_SYSTEM:
        return PARTICLE;
    case OBJECT_TYPE_CYLINDER_EFFECT:
    case OBJECT_TYPE_BOARD_EFFECT:
    case OBJECT_TYPE_BILLBOARD_EFFECT:
        return EFFECT;
    case OBJECT_TYPE_START_POINT:
        return START_POINT;
    case OBJECT_TYPE_CAMERA:
        return CAMERA;
    case OBJECT_TYPE_TRIGGER:
        return TRIGGER;
    case OBJECT_TYPE_AIR_WALL:
        return AIR_WALL;
    case OBJECT_TYPE_WAY_POINT:
        return WAY_POINT;
    default:
        return NONE;
    }
}

int typeOfEntity(unsigned int entityId)
{
    // Without a current graphics root the answer is -1, which ofType turns into NONE. Otherwise it
    // is whatever GetObjectType reports for the id.
    const GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    return root != nullptr ? root->GetObjectType(entityId) : -1;
}

Kind ofEntity(unsigned int entityId)
{
    return ofType(typeOfEntity(entityId));
}

// The ids travel in column 0's data roles, so sorting or editing the texts leaves them in place.
// The new item belongs to the caller until a tree adopts it.
QTreeWidgetItem* makeItem(const QString& name, unsigned int entityId, unsigned int objectId)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, name);
    item->setData(0, ENTITY_ID_ROLE, entityId);
    item->setData(0, OBJECT_ID_ROLE, objectId);
    return item;
}

QTreeWidgetItem* makeListItem(const QString& name, unsigned int entityId, unsigned int objectId)
{
    QTreeWidgetItem* item = makeItem(name, entityId, objectId);
    // When objectId names no record, column 1 stays unset and shows empty.
    if (const IObject* object = designrecord::findRecord(objectId))
        item->setText(1, designrecord::readText(*object, design::ENTITY_GROUP));
    return item;
}

unsigned int entityIdOf(const QTreeWidgetItem* item)
{
    // An item lacking the role gives 0, because toUInt of an invalid variant is 0.
    return item->data(0, ENTITY_ID_ROLE).toUInt();
}

unsigned int objectIdOf(const QTreeWidgetItem* item)
{
    return item->data(0, OBJECT_ID_ROLE).toUInt();
}

} // namespace ns_zarn::entitykind
