// The entity kinds of the entity panel and lists, and the item roles the lists share.
#pragma once

#include <QString>

#include <Qt>

class QTreeWidgetItem;

namespace ns_zarn {

namespace entitykind {

// Item data roles of the entity lists and the way-point tree.
constexpr int ENTITY_ID_ROLE = Qt::UserRole + 1000;
constexpr int OBJECT_ID_ROLE = Qt::UserRole + 1001;
constexpr int DRAWER_ROLE = Qt::UserRole + 1002;

// The kinds in the order of the panel's buttons and the lists' pages.
enum Kind {
    NONE = -1,
    STATIC = 0,
    DYNAMIC,
    LIGHT,
    PARTICLE,
    EFFECT,
    START_POINT,
    CAMERA,
    TRIGGER,
    AIR_WALL,
    WAY_POINT,
    COUNT
};

// The kind of a graphics object type; NONE for types no list shows.
Kind ofType(int objectType);
// The graphics object type of a scene object, -1 when the id names none (or the
// graphics library is not running).
int typeOfEntity(unsigned int entityId);
// The kind of a scene object; NONE when the id names none.
Kind ofEntity(unsigned int entityId);

// Items are filled before they are added to a tree, so adding raises no change
// notification. An entity list item's column 1 holds the group text of the record,
// empty when the record has none or is gone.
QTreeWidgetItem* makeItem(const QString& name, unsigned int entityId, unsigned int objectId);
QTreeWidgetItem* makeListItem(const QString& name, unsigned int entityId, unsigned int objectId);
unsigned int entityIdOf(const QTreeWidgetItem* item);
unsigned int objectIdOf(const QTreeWidgetItem* item);

} // namespace entitykind
} // namespace ns_zarn
