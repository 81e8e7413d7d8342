// The way-point tree: loading and placing way points, groups, deleting, drag and drop, and the group lines.
#include "scenewaypointtreewidget.h"

#include "DesignRecordIds.h"
#include "GraphicsTypes.h"
#include "entitykinds.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/designrecords.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/itemrename.h"
#include "utilsmodule/userdialogs.h"

#include <QAction>
#include <QCursor>
#include <QDataStream>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace ns_zarn {

using entitykind::DRAWER_ROLE;
using entitykind::ENTITY_ID_ROLE;
using entitykind::entityIdOf;
using entitykind::OBJECT_ID_ROLE;
using entitykind::objectIdOf;

namespace {
// Stored in the entity role of group items, which have no entity of their own.
constexpr unsigned int NO_ENTITY = GRAPHICS_NONE_ID;
// Both group kinds accept drops, so a dragged way point can land on a group. Only named groups add
// ItemIsEditable, so the unclassified group cannot be renamed in place.
const Qt::ItemFlags UNCLASSIFIED_FLAGS = Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
const Qt::ItemFlags NAMED_GROUP_FLAGS = UNCLASSIFIED_FLAGS | Qt::ItemIsEditable;

// The tree has two levels: top-level items are groups and their children are way points, so having
// no parent is what marks an item as a group.
bool isGroup(const QTreeWidgetItem* item)
{
    return item->parent() == nullptr;
}

// Adds one child per index, in the order given. For example, 3 entity ids, 3 object ids and 2
// names add only the first two way points.
void appendWayPoints(QTreeWidgetItem* group, const QList<unsigned int>& entityIds, const QList<unsigned int>& objectIds,
                     const QList<QString>& names)
{
    // Lists of unequal length give only the way points all three describe.
    const int count = std::min({entityIds.size(), objectIds.size(), names.size()});
    for (int i = 0; i < count; ++i)
        group->addChild(entitykind::makeItem(names[i], entityIds[i], objectIds[i]));
}
} // namespace

// The key under which mimeData writes the tree's address and the entity id, and under which
// dropEvent reads them back.
const char* const SceneWayPointTreeWidget::WAY_POINT_DRAG_FORMAT = "application/x-lumora-way-point";

// The menu actions are created in menu order; mousePressEvent shows only those that fit the item
// under the cursor.
SceneWayPointTreeWidget::SceneWayPointTreeWidget(QWidget* parent)
    : QTreeWidget(parent), m_pMenu(new QMenu(this)),
      m_pCreateAction(m_pMenu->addAction(QObject::tr("Create Way Points Group"))),
      m_pDeleteEntityAction(m_pMenu->addAction(QObject::tr("Delete Entity"))),
      m_pDeleteGroupAction(m_pMenu->addAction(QObject::tr("Delete Way Points Group"))),
      m_pPropertyAction(m_pMenu->addAction(QObject::tr("Properties...")))
{
    setColumnCount(1);
    setHeaderHidden(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    viewport()->setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(dragDropMode());
    setDropIndicatorShown(true);

    connect(m_pCreateAction, &QAction::triggered, this, &SceneWayPointTreeWidget::creatWayPoints);
    connect(m_pDeleteEntityAction, &QAction::triggered, this, &SceneWayPointTreeWidget::deleteEntity);
    connect(m_pDeleteGroupAction, &QAction::triggered, this, &SceneWayPointTreeWidget::deleteWayPoints);
    connect(m_pPropertyAction, &QAction::triggered, this, &SceneWayPointTreeWidget::showPropertyEditor);
    // itemChanged fires for every text or data change, not only for edits; changeWayPointsName
    // filters out everything that is not a rename of a named group.
    connect(this, &QTreeWidget::itemChanged, this, &SceneWayPointTreeWidget::changeWayPointsName);
    // The selection goes out on the bus on each press of an item.
    connect(this, &QTreeWidget::itemPressed, this, &SceneWayPointTreeWidget::currentItemClicked);
    // The bus drives loading, adding, renaming, moving and scene-mode changes; records are changed
    // by whoever answers the signals this tree emits.
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::addUnclassifidWayPoints, this, &SceneWayPointTreeWidget::addUnclassifidWayPointsItem);
    connect(bus, &MessageHandler::addWayPointInScene, this, &SceneWayPointTreeWidget::addWayPointInScene);
    connect(bus, &MessageHandler::addWayPointsCompleted, this, &SceneWayPointTreeWidget::addWayPointsCompleted);
    connect(bus, &MessageHandler::entityNameChanged, this, &SceneWayPointTreeWidget::resetCurrentEntityName);
    connect(bus, &MessageHandler::loadWayPoints, this, &SceneWayPointTreeWidget::loadWayPoints);
    connect(bus, &MessageHandler::waypointPosChanged, this, &SceneWayPointTreeWidget::resetDrawerLinesAfterMoving);
    connect(bus, &MessageHandler::switchToBattleSceneEntityMode, this, &SceneWayPointTreeWidget::switchSceneMode);
}

SceneWayPointTreeWidget::~SceneWayPointTreeWidget() = default;

// The pointer is owned by m_Drawers and stays valid only while its group is in the tree. An item
// without a drawer role yields a null pointer.
SceneWayPointTreeWidget::LinesDrawer* SceneWayPointTreeWidget::drawerOf(const QTreeWidgetItem* group)
{
    return static_cast<LinesDrawer*>(group->data(0, DRAWER_ROLE).value<void*>());
}

void SceneWayPointTreeWidget::emitSelectionCleared()
{
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->clearSelectedInScene();
    Q_EMIT bus->clearContentInProperty();
}

// The unclassified group gets no drawer and no name entry, so it draws no lines and is never
// treated as a rename; it becomes m_pUnclassified.
QTreeWidgetItem* SceneWayPointTreeWidget::makeUnclassifiedItem(unsigned int groupId)
{
    auto* group = new QTreeWidgetItem();
    group->setText(0, tr("Unclassified"));
    group->setData(0, OBJECT_ID_ROLE, groupId);
    group->setFlags(UNCLASSIFIED_FLAGS);
    addTopLevelItem(group);
    m_pUnclassified = group;
    return group;
}

// m_Drawers owns the drawer, keyed by the item, while the item holds only a raw pointer to it. The
// name goes into m_hashGroupNames so later edits can be compared against it.
QTreeWidgetItem* SceneWayPointTreeWidget::makeNamedGroup(unsigned int groupId, const QString& name)
{
    auto drawer = std::make_unique<LinesDrawer>(EditorEngine::currentGraphicsRoot());
    auto* group = new QTreeWidgetItem();
    group->setText(0, name);
    group->setData(0, ENTITY_ID_ROLE, NO_ENTITY);
    group->setData(0, OBJECT_ID_ROLE, groupId);
    group->setData(0, DRAWER_ROLE, QVariant::fromValue(static_cast<void*>(drawer.get())));
    group->setFlags(NAMED_GROUP_FLAGS);
    m_Drawers[group] = std::move(drawer);
    m_hashGroupNames.insert(group, name);
    addTopLevelItem(group);
    return group;
}

// Groups without a drawer role, such as the unclassified one, are skipped. For a named group the
// lines pass through its way points in child order, so reordering the children reorders the line.
void SceneWayPointTreeWidget::resetDrawerLines(QTreeWidgetItem* group)
{
    const QVariant drawer = group->data(0, DRAWER_ROLE);
    if (!drawer.isValid())
        return;
    std::vector<unsigned int> points;
    for (int i = 0; i < group->childCount(); ++i)
        points.push_back(entityIdOf(group->child(i)));
    Q_EMIT MessageHandler::getInstance()->updateWaypointLines(drawer, points);
}

// While there is no unclassified group, the group being loaded becomes it, whatever its id, and
// draws no lines. Otherwise the group is looked up by object id among the top-level items and made
// as a named group when it is absent.
void SceneWayPointTreeWidget::loadWayPoints(unsigned int wPtsId, const QList<unsigned int>& entityId,
                                            const QList<unsigned int>& objectId, const QList<QString>& name)
{
    if (m_pUnclassified == nullptr) {
        QTreeWidgetItem* group = makeUnclassifiedItem(wPtsId);
        group->setData(0, ENTITY_ID_ROLE, NO_ENTITY);
        appendWayPoints(group, entityId, objectId, name);
        return;
    }
    QTreeWidgetItem* group = nullptr;
    // Stops at the first top-level item whose object id matches.
    for (int i = 0; i < topLevelItemCount() && group == nullptr; ++i)
        if (objectIdOf(topLevelItem(i)) == wPtsId)
            group = topLevelItem(i);
    if (group == m_pUnclassified) {
        appendWayPoints(group, entityId, objectId, name);
        return;
    }
    if (group == nullptr) {
        // A group record without a name (or without a record) still shows as a group.
        const IObject* record = designrecord::findRecord(wPtsId);
        const QString groupName = record != nullptr ? designrecord::readText(*record, design::ENTITY_NAME) : QString();
        group = makeNamedGroup(wPtsId, groupName.isEmpty() ? tr("Way Points Group") : groupName);
    }
    appendWayPoints(group, entityId, objectId, name);
    // Repeats the limit used by appendWayPoints, so the lines pass through exactly the way points
    // just added. For example, 4 entity ids with 3 names send the first 3 ids.
    const int count = std::min({entityId.size(), objectId.size(), name.size()});
    Q_EMIT MessageHandler::getInstance()->updateWaypointLines(
        group->data(0, DRAWER_ROLE), std::vector<unsigned int>(entityId.begin(), entityId.begin() + count));
}

// Does nothing when an unclassified group already exists, so repeated announcements keep a single
// such group with its first id.
void SceneWayPointTreeWidget::addUnclassifidWayPointsItem(unsigned int nUnclassifyId)
{
    if (m_pUnclassified == nullptr)
        makeUnclassifiedItem(nUnclassifyId);
}

// Way points added in the scene go into the unclassified group; they are dropped silently while
// that group does not exist.
void SceneWayPointTreeWidget::addWayPointInScene(const QString& sName, unsigned int nEntityId, unsigned int nObjId)
{
    if (m_pUnclassified != nullptr)
        m_pUnclassified->addChild(entitykind::makeItem(sName, nEntityId, nObjId));
}

// Each completion makes a new named group with the default name and no way points, so its lines
// stay empty until way points are dragged in.
void SceneWayPointTreeWidget::addWayPointsCompleted(unsigned int nWayPointsId)
{
    makeNamedGroup(nWayPointsId, tr("Way Points Group"));
}

// The tree makes no group itself; the group appears when addWayPointsCompleted arrives.
void SceneWayPointTreeWidget::creatWayPoints()
{
    Q_EMIT MessageHandler::getInstance()->addWayPointsInEntityManager();
}

// Only items in m_hashGroupNames count, so way points, the unclassified group and a change that
// keeps the text are all ignored. When takeItemName refuses, neither the stored name nor the bus
// hears of the change.
void SceneWayPointTreeWidget::changeWayPointsName(QTreeWidgetItem* item)
{
    const auto known = m_hashGroupNames.find(item);
    if (known == m_hashGroupNames.end() || *known == item->text(0) ||
        !takeItemName(*item, 0, design::ENTITY_NAME, *known))
        return;
    *known = item->text(0);
    Q_EMIT MessageHandler::getInstance()->changeWayPointsName(objectIdOf(item), item->text(0));
}

// Only the first selected item is checked, so a renamed entity that is not the first in the
// selection keeps its old text here.
void SceneWayPointTreeWidget::resetCurrentEntityName(const QString& sName, unsigned int nEntityId)
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty() && entityIdOf(selected.first()) == nEntityId)
        selected.first()->setText(0, sName);
}

// A linear scan over groups in tree order, then over way points in child order.
QTreeWidgetItem* SceneWayPointTreeWidget::wayPointItem(unsigned int entityId) const
{
    for (int g = 0; g < topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            if (entityIdOf(group->child(i)) == entityId)
                return group->child(i);
    }
    return nullptr;
}

// A press on a group clears the scene selection only when the selection holds a single item. A
// press on a way point sends the entity ids of every selected way point, skipping groups, together
// with the pressed item's object id.
void SceneWayPointTreeWidget::currentItemClicked(QTreeWidgetItem* item)
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (isGroup(item)) {
        if (selected.size() == 1)
            emitSelectionCleared();
        return;
    }
    if (selected.isEmpty()) {
        emitSelectionCleared();
        return;
    }
    QList<unsigned int> ids;
    for (const QTreeWidgetItem* chosen : selected)
        if (!isGroup(chosen))
            ids.append(entityIdOf(chosen));
    Q_EMIT MessageHandler::getInstance()->selectedInEntityList(ids, objectIdOf(item));
}

// Leaves the rest of the selection untouched, and does nothing when the entity has no item here.
void SceneWayPointTreeWidget::selectEntityItem(unsigned int entityId)
{
    if (QTreeWidgetItem* item = wayPointItem(entityId)) {
        item->setSelected(true);
        scrollToItem(item, QAbstractItemView::EnsureVisible);
    }
}

// Uses only the first selected item; the context menu offers this action on way points only.
void SceneWayPointTreeWidget::showPropertyEditor()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    Q_EMIT MessageHandler::getInstance()->showEntityPropertyEditor(entityIdOf(selected.first()), mapToGlobal(pos()));
}

// A left press on empty space clears the scene and property selection, and one on a group clears
// the property panel. A right press also picks the menu's actions: empty space shows Create, a
// group shows Delete Group, a way point shows Delete Entity and Properties.
void SceneWayPointTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->pos());
    if (event->button() == Qt::LeftButton) {
        if (item == nullptr)
            emitSelectionCleared();
        else if (isGroup(item))
            Q_EMIT MessageHandler::getInstance()->clearContentInProperty();
    } else if (event->button() == Qt::RightButton) {
        m_pCreateAction->setVisible(item == nullptr);
        m_pDeleteGroupAction->setVisible(item != nullptr && isGroup(item));
        m_pDeleteEntityAction->setVisible(item != nullptr && !isGroup(item));
        m_pPropertyAction->setVisible(item != nullptr && !isGroup(item));
        if (item == nullptr)
            emitSelectionCleared();
        else if (isGroup(item))
            Q_EMIT MessageHandler::getInstance()->clearContentInProperty();
        UserDialogs::current().runMenu(*m_pMenu, QCursor::pos());
    }
    // The base handler still runs for every button, so selection and drag start behave as in
    // QTreeWidget.
    QTreeWidget::mousePressEvent(event);
}

// Dragging stays off while the selection is not exactly one item, matching mimeData and dropEvent,
// which move only a single way point; mouseReleaseEvent turns it back on.
void SceneWayPointTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (selectedItems().size() != 1)
        setDragEnabled(false);
    QTreeWidget::mouseMoveEvent(event);
}

void SceneWayPointTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    setDragEnabled(true);
    QTreeWidget::mouseReleaseEvent(event);
}

// item must be a way point, because a group here has no parent.
void SceneWayPointTreeWidget::takeWayPoint(QTreeWidgetItem* item)
{
    QTreeWidgetItem* group = item->parent();
    group->removeChild(item);
    resetDrawerLines(group);
}

// Groups in the selection are skipped. Each way point leaves its group, which redraws its lines,
// before it is deleted. The ids go out in one signal, which is empty when only groups were
// selected.
void SceneWayPointTreeWidget::deleteEntity()
{
    QList<unsigned int> ids;
    for (QTreeWidgetItem* item : selectedItems()) {
        if (isGroup(item))
            continue;
        ids.append(entityIdOf(item));
        takeWayPoint(item);
        delete item;
    }
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->deleteCurrentItemSceneEntity(ids);
    Q_EMIT bus->clearContentInProperty();
}

// Only the entity's first item is removed, and the only signal sent clears the property panel.
void SceneWayPointTreeWidget::deleteEntityItem(unsigned int entityId)
{
    QTreeWidgetItem* item = wayPointItem(entityId);
    if (item == nullptr)
        return;
    takeWayPoint(item);
    delete item;
    Q_EMIT MessageHandler::getInstance()->clearContentInProperty();
}

// m_pUnclassified is reset first so it never points at a deleted item. Deleting the group item
// also deletes its way points, and the drawer is released only after its item is gone.
void SceneWayPointTreeWidget::discardGroup(QTreeWidgetItem* group)
{
    if (group == m_pUnclassified)
        m_pUnclassified = nullptr;
    m_hashGroupNames.remove(group);
    delete takeTopLevelItem(indexOfTopLevelItem(group));
    m_Drawers.erase(group);
}

// Way points in the selection are skipped. Deleted groups are announced by their object ids, and
// their way points leave with them without a separate announcement.
void SceneWayPointTreeWidget::deleteWayPoints()
{
    QList<unsigned int> ids;
    for (QTreeWidgetItem* item : selectedItems()) {
        if (!isGroup(item))
            continue;
        ids.append(objectIdOf(item));
        discardGroup(item);
    }
    Q_EMIT MessageHandler::getInstance()->deleteWaypointsInEntityManager(ids);
}

// Delete acts only on a uniform selection: all way points deletes the entities, all groups deletes
// the groups. For example, two way points plus one group deletes nothing.
void SceneWayPointTreeWidget::keyPressEvent(QKeyEvent* event)
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (event->key() == Qt::Key_Delete && !selected.isEmpty()) {
        const auto groups = std::count_if(selected.begin(), selected.end(), isGroup);
        if (groups == 0)
            deleteEntity();
        else if (groups == selected.size())
            deleteWayPoints();
    }
    QTreeWidget::keyPressEvent(event);
}

// The tree's address is written as a 64-bit number so a drop can tell whether the drag came from
// this same tree. Only a drag of a single way point gets this extra payload.
QMimeData* SceneWayPointTreeWidget::mimeData(const QList<QTreeWidgetItem*> items) const
{
    QMimeData* data = QTreeWidget::mimeData(items);
    if (data != nullptr && items.size() == 1 && !isGroup(items.first())) {
        QByteArray payload;
        QDataStream out(&payload, QIODevice::WriteOnly);
        out << quint64(reinterpret_cast<quintptr>(this)) << entityIdOf(items.first());
        data->setData(WAY_POINT_DRAG_FORMAT, payload);
    }
    return data;
}

// The base dropEvent is never called, so Qt's own item move does not happen; the way point is
// moved by hand.
void SceneWayPointTreeWidget::dropEvent(QDropEvent* event)
{
    // Only a way point dragged alone inside this tree moves: a group, several items
    // or a drag from elsewhere have no group to leave.
    const QMimeData* data = event->mimeData();
    if (data == nullptr || !data->hasFormat(WAY_POINT_DRAG_FORMAT))
        return;
    QDataStream in(data->data(WAY_POINT_DRAG_FORMAT));
    quint64 tree = 0;
    unsigned int entityId = 0;
    in >> tree >> entityId;
    QTreeWidgetItem* dragged = wayPointItem(entityId);
    QTreeWidgetItem* target = itemAt(event->pos());
    if (tree != quint64(reinterpret_cast<quintptr>(this)) || dragged == nullptr || target == nullptr ||
        target == dragged)
        return;
    QTreeWidgetItem* source = dragged->parent();
    // The clone is made before the original is deleted, so its text and roles survive the move.
    QTreeWidgetItem* copy = dragged->clone();
    source->removeChild(dragged);
    delete dragged;
    // Dropped on a group, the way point goes last in that group; dropped on a way point, it goes
    // right after it, in that way point's group.
    QTreeWidgetItem* destination = isGroup(target) ? target : target->parent();
    if (isGroup(target))
        destination->addChild(copy);
    else
        destination->insertChild(destination->indexOfChild(target) + 1, copy);
    resetAfterDrag(source, destination);
}

// Lines are redrawn in both groups. The bus gets each group's object id with its way points'
// object ids in their new order; source and destination may be the same group.
void SceneWayPointTreeWidget::resetAfterDrag(QTreeWidgetItem* sourceGroup, QTreeWidgetItem* destGroup)
{
    const auto objectsOf = [](const QTreeWidgetItem* group) {
        QList<unsigned int> ids;
        for (int i = 0; i < group->childCount(); ++i)
            ids.append(objectIdOf(group->child(i)));
        return ids;
    };
    resetDrawerLines(sourceGroup);
    resetDrawerLines(destGroup);
    Q_EMIT MessageHandler::getInstance()->resetWayPointsData(objectIdOf(sourceGroup), objectsOf(sourceGroup),
                                                             objectIdOf(destGroup), objectsOf(destGroup));
}

// Only named groups carry a drawer, so only their lines get the new mode.
void SceneWayPointTreeWidget::switchSceneMode(int nMode)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QVariant drawer = topLevelItem(i)->data(0, DRAWER_ROLE);
        if (drawer.isValid())
            Q_EMIT MessageHandler::getInstance()->updateWaypointLinesAfterSwitchSceneMode(nMode, drawer);
    }
}

// A moved way point redraws the lines of the group that holds its first item.
void SceneWayPointTreeWidget::resetDrawerLinesAfterMoving(unsigned int nEntityId)
{
    if (QTreeWidgetItem* item = wayPointItem(nEntityId))
        resetDrawerLines(item->parent());
}

// The drawers are released only after clear() has deleted the items that point to them.
void SceneWayPointTreeWidget::clearAllItems()
{
    m_pUnclassified = nullptr;
    m_hashGroupNames.clear();
    clear();
    m_Drawers.clear();
}

} // namespace ns_zarn
