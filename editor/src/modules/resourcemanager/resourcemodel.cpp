// The resource tree model: building, searching, moving and deleting.
#include "resourcemodel.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "resourceitem.h"
#include "resourcemodelprivate.h"
#include "ResourceNodeKinds.h"
#include "designrecords.h"

#include <QSettings>

#include <stack>

namespace ns_zarn {

using namespace design;

namespace {

// Project setting; once written false the icon update never runs again for that project.
const char* const UPDATE_ICONS_KEY = "Project/Update/ResourceImage";
// Only the tab with this filter name follows the world editor's type and so shows the material
// rows (setDataFilterName).
const char* const BASE_FILTER = "Base";

// Whether the one-time icon update is still due: the project setting, true until a
// record was rewritten.
bool iconUpdateDue()
{
    // Without project settings the update is never due, which is why updateIconOnce can rely on
    // them being there.
    const QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    return settings != nullptr && settings->value(UPDATE_ICONS_KEY, true).toBool();
}

// The icon the one-time update gives a record: its kind's group icon when it has
// children; a stored icon stays only when it is the start point's; the rest take
// their kind's bare icon.
QString updatedIcon(const IObject& record)
{
    const ResourceKindRow& kind = ResourceKindOf(designrecord::readNumber(record, RESOURCE_NODE_KIND));
    // A record with child records takes its kind's group icon whatever icon it stored.
    if (!designrecord::childRecords(record.GetId()).empty())
        return QString::fromLatin1(kind.groupIcon);
    if (!record.HaveProperty(RESOURCE_NODE_ICON))
        return QString::fromLatin1(kind.bareIcon);
    const QString stored = designrecord::readText(record, RESOURCE_NODE_ICON);
    // Any stored icon other than the start point's is replaced, so a stored "Model/foo.png"
    // becomes "Model/particlesystemres.png".
    return stored == QLatin1String("Model/startpoint.png") ? stored : QStringLiteral("Model/particlesystemres.png");
}

// The one-time icon update: the record gets the icon its kind and children call for,
// and the project setting turns it off for good.
void updateIconOnce(IObject& record)
{
    const QString icon = updatedIcon(record);
    {
        // The property is written while a RecordingPause lives; saveChange runs only after that
        // scope ends.
        designrecord::RecordingPause pause;
        record.SetProperty(RESOURCE_NODE_ICON, icon.toStdString());
    }
    designrecord::saveChange("the resource icons' update");
    // projectSettings is used unchecked here because this runs only while iconUpdateDue found the
    // settings present.
    ProjectManager::getInstance(nullptr)->projectSettings()->setValue(UPDATE_ICONS_KEY, false);
}

bool matches(const ResourceItem* item, const QString& text)
{
    // Case-sensitive substring test; a null item never matches, which also covers a row past the
    // end of its parent.
    return item != nullptr && item->itemName().contains(text, Qt::CaseSensitive);
}

} // namespace

// The single data entry makes columnCount 1 for every index of the model.
ResourceModelPrivate::ResourceModelPrivate(ResourceModel* model) : m_pRootItem(new ResourceItem), m_pModel(model)
{
    m_pRootItem->appendData(QStringLiteral("test"));
}

ResourceModelPrivate::~ResourceModelPrivate()
{
    // Material rows taken out of the root are not owned by it, so they are deleted first; after
    // delete m_pRootItem the contains check could not run.
    forgetMaterialRows();
    delete m_pRootItem;
}

void ResourceModelPrivate::recursiveResourceTree(ResourceItem* parentItem, unsigned int parentId)
{
    // Depth first, in the order childRecords gives; an id without a record is skipped and gets no
    // row.
    for (const unsigned int recordId : designrecord::childRecords(parentId)) {
        IObject* record = designrecord::findRecord(recordId);
        if (record == nullptr)
            continue;
        auto* item = new ResourceItem;
        item->setItemName(designrecord::readText(*record, RESOURCE_NODE_NAME));
        item->setMeshName(designrecord::readText(*record, RESOURCE_NODE_MESH));
        // The record is rewritten before its icon is read below, so the row shows the updated
        // icon.
        if (m_bIconUpdateDue) {
            updateIconOnce(*record);
            m_bIconUpdateDue = false;
        }
        if (record->HaveProperty(RESOURCE_NODE_ICON))
            item->setIcon(m_iconTexts.text(*record, RESOURCE_NODE_ICON));
        item->setGroupID(parentId);
        item->setSelfID(recordId);
        // Leaf rows keep the record's RESOURCE_ID; this is the id used to delete scene entities
        // and decide dragging.
        item->setResourceGroupID(designrecord::readNumber(*record, RESOURCE_ID));
        parentItem->addChild(item);
        // A parent that gets any child loses its resource id, so group rows, the root included,
        // always carry NONE.
        parentItem->setResourceGroupID(NONE);
        recursiveResourceTree(item, recordId);
    }
}

void ResourceModelPrivate::deleteChildItems()
{
    forgetMaterialRows();
    // Deleting each top-level child frees its subtree; material rows still under the root go here,
    // and forgetMaterialRows has already nulled their pointers.
    qDeleteAll(m_pRootItem->childrenList());
    m_pRootItem->childrenList().clear();
}

void ResourceModelPrivate::releaseItem(const ResourceItem* item)
{
    // A material pointer that names the item about to be deleted or handed out is nulled, so it
    // never dangles.
    for (ResourceItem** row : {&m_pWallMaterialItem, &m_pFloorMaterialItem, &m_pOutdoorMaterialItem})
        if (*row == item)
            *row = nullptr;
}

void ResourceModelPrivate::forgetMaterialRows()
{
    for (ResourceItem** row : {&m_pWallMaterialItem, &m_pFloorMaterialItem, &m_pOutdoorMaterialItem}) {
        // Only rows out of the root's list are deleted here; rows still in it are left to whoever
        // deletes the root's children.
        if (*row != nullptr && !m_pRootItem->childrenList().contains(*row))
            delete *row;
        *row = nullptr;
    }
}

void ResourceModelPrivate::showParentAgain(const QModelIndex& parentIndex)
{
    // A parent with a matching child must be visible, so its own pair, keyed by the grandparent's
    // index, is dropped.
    if (parentIndex.isValid())
        m_invisibleRowMap.remove(parentIndex.parent(), static_cast<unsigned int>(parentIndex.row()));
}

void ResourceModelPrivate::searchWholeTree(const QString& text)
{
    // The root's index is an invalid QModelIndex, so top-level rows are stored under the invalid
    // index.
    std::stack<ResourceItem*> pending;
    pending.push(m_pRootItem);
    while (!pending.empty()) {
        ResourceItem* parent = pending.top();
        pending.pop();
        const QModelIndex parentIndex = m_pModel->indexFromItem(parent, 0);
        for (int row = 0; row < parent->childCount(); ++row) {
            ResourceItem* child = parent->child(row);
            if (matches(child, text)) {
                // Matches are kept so a later, longer search rechecks only these rows.
                m_searchedRowMap.insert(parentIndex, static_cast<unsigned int>(row));
                showParentAgain(parentIndex);
            } else {
                m_invisibleRowMap.insert(parentIndex, static_cast<unsigned int>(row));
            }
            // Every group is searched whether or not it matches, so a match deep in a non-matching
            // group shows that group again; the group is hidden before its children are scanned,
            // so the match can undo that.
            if (child->hasChildren())
                pending.push(child);
        }
    }
}

// Rows outside the earlier matches are not looked at again until an empty search clears both maps.
void ResourceModelPrivate::searchMatchedRows(const QString& text)
{
    for (auto pair = m_searchedRowMap.cbegin(); pair != m_searchedRowMap.cend(); ++pair) {
        const QModelIndex& parentIndex = pair.key();
        const ResourceItem* parent = m_pModel->getItem(parentIndex);
        // A stored row past the parent's current children gives a null child, which does not match
        // and stays hidden.
        if (matches(parent->child(static_cast<int>(pair.value())), text)) {
            // A row that still matches is taken out again in case an earlier text hid it.
            m_invisibleRowMap.remove(parentIndex, pair.value());
            showParentAgain(parentIndex);
        } else {
            m_invisibleRowMap.insert(parentIndex, pair.value());
        }
    }
}

void ResourceModelPrivate::showIndoorMaterialRows(unsigned int wallMaterial, unsigned int floorMaterial)
{
    // The outdoor row is only detached and kept for reuse.
    if (m_pOutdoorMaterialItem != nullptr)
        m_pRootItem->removeChild(m_pOutdoorMaterialItem);
    if (m_pWallMaterialItem == nullptr)
        m_pWallMaterialItem = new ResourceItem;
    // The rows are created once and reused; each call refreshes their icons, names and material
    // ids.
    m_pWallMaterialItem->setIcon(QStringLiteral("Model/wall_small1.png"));
    m_pWallMaterialItem->setItemName(ResourceModel::tr("current wall material"));
    m_pWallMaterialItem->setSelfID(wallMaterial);
    if (m_pFloorMaterialItem == nullptr)
        m_pFloorMaterialItem = new ResourceItem;
    m_pFloorMaterialItem->setIcon(QStringLiteral("Model/floor_small1.png"));
    m_pFloorMaterialItem->setItemName(ResourceModel::tr("current floor material"));
    m_pFloorMaterialItem->setSelfID(floorMaterial);
    // Rows are prepended only when switching from another type, so repeated indoor calls add
    // nothing twice; wall goes in first, so floor ends as row 0 and wall as row 1.
    if (m_eEditorType != INDOOR_SCENE_MODE) {
        m_pRootItem->preAddChild(m_pWallMaterialItem);
        m_pRootItem->preAddChild(m_pFloorMaterialItem);
    }
}

void ResourceModelPrivate::showOutdoorMaterialRow(unsigned int terrainMaterial)
{
    // The indoor rows are detached, not deleted.
    for (ResourceItem* row : {m_pWallMaterialItem, m_pFloorMaterialItem})
        if (row != nullptr)
            m_pRootItem->removeChild(row);
    if (m_pOutdoorMaterialItem == nullptr)
        m_pOutdoorMaterialItem = new ResourceItem;
    m_pOutdoorMaterialItem->setItemName(ResourceModel::tr("outdoor editor current terrian material"));
    m_pOutdoorMaterialItem->setSelfID(terrainMaterial);
    // Same guard as the indoor rows: added once per switch into outdoor mode.
    if (m_eEditorType != OUTDOOR_SCENE_MODE)
        m_pRootItem->preAddChild(m_pOutdoorMaterialItem);
}

ResourceModel::ResourceModel(QObject* parent)
    : QAbstractItemModel(parent), d(std::make_unique<ResourceModelPrivate>(this))
{
    connect(MessageHandler::getInstance(), &MessageHandler::closeProject, this, &ResourceModel::clearModel);
}

ResourceModel::~ResourceModel() = default;

void ResourceModel::readResourceItems(unsigned int tabRecordId)
{
    // Both maps are keyed by indexes of rows that this read can move.
    d->m_searchedRowMap.clear();
    d->m_invisibleRowMap.clear();
    const IObject* tab = designrecord::findRecord(tabRecordId);
    if (tab != nullptr) {
        d->m_pRootItem->setItemName(designrecord::readText(*tab, RESOURCE_NODE_NAME));
        d->m_pRootItem->setIcon(designrecord::readText(*tab, RESOURCE_NODE_ICON));
    }
    // The root stands for the tab: its own id is the tab record and its group id is the resource
    // root.
    d->m_pRootItem->setGroupID(designrecord::resourceRootId());
    d->m_pRootItem->setSelfID(tabRecordId);
    d->m_pRootItem->setResourceGroupID(NONE);
    designrecord::indexParentLinks();
    // The setting is read once: only the first record read while it holds is rewritten.
    d->m_bIconUpdateDue = iconUpdateDue();
    d->recursiveResourceTree(d->m_pRootItem, tabRecordId);
    d->m_iconTexts.clear();
    // Views learn of the new tree only through this reset.
    resetModel();
}

void ResourceModel::clearModel()
{
    beginResetModel();
    // Resetting the type makes the next indoor or outdoor switch prepend its material rows again,
    // since their guards compare with this value.
    d->m_eEditorType = MEDIUM_ENVIRONMENT_EDITOR;
    d->deleteChildItems();
    // Pairs of the old tree would name rows that are gone.
    d->m_searchedRowMap.clear();
    d->m_invisibleRowMap.clear();
    endResetModel();
}

void ResourceModel::resetEditorType(WORLD_EDITOR_TYPE editorType, unsigned int sceneRecordId)
{
    // Without a running engine or the scene record, neither the rows nor the stored editor type
    // change.
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    const IObject* scene =
        engine != nullptr && engine->IsInitialized() ? engine->GetIObjectPtr(sceneRecordId) : nullptr;
    if (scene == nullptr)
        return;
    beginResetModel();
    if (editorType == INDOOR_SCENE_MODE) {
        d->showIndoorMaterialRows(designrecord::readNumber(*scene, INDOOR_WALL_MATERIAL),
                                  designrecord::readNumber(*scene, INDOOR_FLOOR_MATERIAL));
    } else if (editorType == OUTDOOR_SCENE_MODE) {
        // The id comes from the application settings; a missing value gives 0 through toUInt.
        d->showOutdoorMaterialRow(QSettings().value(QStringLiteral("OutDoor_Material_ID")).toUInt());
    }
    // The type is stored only after the rows, because the show functions compare against the
    // previous type.
    d->m_eEditorType = editorType;
    endResetModel();
}

const QMultiMap<QModelIndex, unsigned int>& ResourceModel::searchItems(const QString& text)
{
    // An empty text makes every row visible again and starts the next search on the whole tree.
    if (text.isEmpty()) {
        d->m_searchedRowMap.clear();
        d->m_invisibleRowMap.clear();
    } else if (!d->m_searchedRowMap.isEmpty()) {
        d->searchMatchedRows(text);
    } else {
        d->searchWholeTree(text);
    }
    // The view hides each pair as a row under its parent index.
    return d->m_invisibleRowMap;
}

const QMultiMap<QModelIndex, unsigned int>& ResourceModel::invisibleRowMap() const
{
    return d->m_invisibleRowMap;
}

void ResourceModel::dragDropItem(ResourceItem* item, ResourceItem* newParent, ResourceItem* oldParent)
{
    beginResetModel();
    // Removing before adding keeps the item in one list only; the row's group id and the record's
    // parent property then follow the new parent.
    oldParent->removeChild(item);
    newParent->addChild(item);
    item->setGroupID(newParent->selfID());
    if (IObject* record = designrecord::findRecord(item->selfID()))
        record->SetProperty(RESOURCE_NODE_PARENT, newParent->selfID());
    endResetModel();
}

void ResourceModel::deleteItemAndResource(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    ResourceItem* item = getItem(index);
    // Rows are announced as removed before the item leaves its parent, and the removal ends only
    // after the record is destroyed.
    beginRemoveRows(index.parent(), index.row(), index.row());
    item->parentItem()->removeChild(item);
    // The kind is read while the record still exists, since it is destroyed a few lines later.
    const unsigned int kind = designrecord::readNumber(item->selfID(), RESOURCE_NODE_KIND);
    // Scene entities made from this resource are deleted by its resource id and kind.
    Q_EMIT MessageHandler::getInstance()->deleteEntityByResourceID(item->resourceGroupID(), kind);
    {
        designrecord::RecordingPause pause;
        VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
        if (designrecord::findRecord(item->selfID()) != nullptr)
            engine->DestoryIObject(item->selfID());
    }
    designrecord::saveChange("the removal of the resource row");
    endRemoveRows();
    // Material pointers are released before the delete so none of them names freed memory.
    d->releaseItem(item);
    delete item;
}

void ResourceModel::deleteAllResource()
{
    // Leaves are deleted one by one with their records and entities; groups are only collected on
    // the way.
    std::stack<ResourceItem*> pending;
    for (ResourceItem* child : d->m_pRootItem->childrenList())
        pending.push(child);
    QList<ResourceItem*> groups;
    while (!pending.empty()) {
        ResourceItem* item = pending.top();
        pending.pop();
        if (item->hasChildren()) {
            // Prepending puts deeper groups first: with group A holding group B, A is met first
            // and the list ends as B, A, so B is gone before A.
            groups.prepend(item);
            for (ResourceItem* child : item->childrenList())
                pending.push(child);
        } else {
            deleteItemAndResource(indexOf(item));
        }
    }
    // The groups, deepest first, once everything below them is gone; their records stay.
    beginResetModel();
    for (ResourceItem* group : groups) {
        group->parentItem()->removeChild(group);
        delete group;
    }
    // Material rows taken out of the root are freed and all material pointers cleared.
    d->forgetMaterialRows();
    endResetModel();
}

ResourceItem* ResourceModel::getItem(const QModelIndex& index) const
{
    // An invalid index, or one without a pointer, stands for the root.
    if (index.isValid()) {
        if (auto* item = static_cast<ResourceItem*>(index.internalPointer()))
            return item;
    }
    return d->m_pRootItem;
}

ResourceItem* ResourceModel::getItem(unsigned int recordId) const
{
    // Depth first through the whole tree, the root included; the first item whose record id
    // matches wins.
    std::stack<ResourceItem*> pending;
    pending.push(d->m_pRootItem);
    while (!pending.empty()) {
        ResourceItem* item = pending.top();
        pending.pop();
        if (item->selfID() == recordId)
            return item;
        for (ResourceItem* child : item->childrenList())
            pending.push(child);
    }
    return nullptr;
}

ResourceItem* ResourceModel::rootItem() const
{
    return d->m_pRootItem;
}

QModelIndex ResourceModel::indexOf(ResourceItem* item) const
{
    return indexFromItem(item, 0);
}

QModelIndex ResourceModel::indexFromItem(ResourceItem* item, int column) const
{
    // The root and parentless items have no index; an item its parent no longer lists gets NONE
    // from parentRow and so an invalid index too.
    if (item == nullptr || item == d->m_pRootItem || item->parentItem() == nullptr)
        return QModelIndex();
    const unsigned int row = item->parentRow();
    return row == NONE ? QModelIndex() : createIndex(static_cast<int>(row), column, item);
}

void ResourceModel::setDataFilterName(const QString& name)
{
    d->m_sDataFilterName = name;
    // UniqueConnection keeps repeated calls from connecting the slot twice.
    if (name == QLatin1String(BASE_FILTER))
        connect(MessageHandler::getInstance(), &MessageHandler::changeWorldEditorType, this,
                &ResourceModel::resetEditorType, Qt::UniqueConnection);
}

const QString& ResourceModel::dataFilterName() const
{
    return d->m_sDataFilterName;
}

void ResourceModel::resetModel()
{
    // An empty reset makes views reread a tree changed in place.
    beginResetModel();
    endResetModel();
}

void ResourceModel::addItem(ResourceItem* item, const QModelIndex& parent)
{
    // Unlike appendItem, this refreshes views by a full reset.
    getItem(parent)->addChild(item);
    resetModel();
}

void ResourceModel::appendItem(ResourceItem* item, ResourceItem* parent)
{
    if (parent == nullptr)
        parent = d->m_pRootItem;
    // The new row goes after the last child, so its number is the old child count.
    const int row = parent->childCount();
    beginInsertRows(indexOf(parent), row, row);
    parent->addChild(item);
    endInsertRows();
}

// Like deleteItemAndResource, but entities are not deleted and the item is handed back for the
// caller to own and delete.
ResourceItem* ResourceModel::takeItem(const QModelIndex& index)
{
    if (!index.isValid())
        return nullptr;
    ResourceItem* item = getItem(index);
    beginRemoveRows(index.parent(), index.row(), index.row());
    item->parentItem()->removeChild(item);
    {
        designrecord::RecordingPause pause;
        if (designrecord::findRecord(item->selfID()) != nullptr)
            VeltaneObjectEngine::GetSingletonPtr()->DestoryIObject(item->selfID());
    }
    designrecord::saveChange("the removal of the moved resource row");
    endRemoveRows();
    d->releaseItem(item);
    return item;
}

void ResourceModel::removeItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    ResourceItem* item = getItem(index);
    beginRemoveRows(index.parent(), index.row(), index.row());
    item->parentItem()->removeChild(item);
    endRemoveRows();
    d->releaseItem(item);
    delete item;
}

bool ResourceModel::isTopLevelItem(const ResourceItem* item) const
{
    return item != nullptr && item->parentItem() == d->m_pRootItem;
}

QModelIndex ResourceModel::index(int row, int column, const QModelIndex& parent) const
{
    // An out-of-range row gives a null child and so an invalid index, as does any column but 0.
    ResourceItem* child = getItem(parent)->child(row);
    return child != nullptr && column >= 0 && column < columnCount() ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ResourceModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    // A top-level row's parent is the root, which maps to the invalid index.
    return indexFromItem(getItem(index)->parentItem(), 0);
}

int ResourceModel::rowCount(const QModelIndex& parent) const
{
    return getItem(parent)->childCount();
}

int ResourceModel::columnCount(const QModelIndex&) const
{
    return d->m_pRootItem->columnCount();
}

bool ResourceModel::hasChildren(const QModelIndex& parent) const
{
    return getItem(parent)->hasChildren();
}

QVariant ResourceModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ResourceItem* item = getItem(index);
    switch (role) {
    case NAME_ROLE:
        return item->itemName();
    case ICON_ROLE:
        return item->iconPathName();
    case RESOURCE_ID_ROLE:
        return item->resourceGroupID();
    case RECORD_ID_ROLE:
        return item->selfID();
    default:
        return QVariant();
    }
}

bool ResourceModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    // Empty text changes nothing, yet the call still returns true.
    const QString text = value.toString();
    if (!text.isEmpty()) {
        // The decoration role sets the icon path and the edit role the name; any other role is
        // ignored.
        if (role == Qt::DecorationRole)
            getItem(index)->setIcon(text);
        else if (role == Qt::EditRole)
            getItem(index)->setItemName(text);
    }
    return true;
}

Qt::ItemFlags ResourceModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const ResourceItem* item = getItem(index);
    // Group rows are editable drop targets but can be neither selected nor dragged.
    if (item->hasChildren())
        return Qt::ItemIsEditable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
    // In the Light and Trigger tabs every leaf can be dragged, whatever its kind.
    if (d->m_sDataFilterName == QLatin1String("Light") || d->m_sDataFilterName == QLatin1String("Trigger"))
        return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    const unsigned int kind = designrecord::readNumber(item->selfID(), RESOURCE_NODE_KIND);
    // Leaves without a resource id, and audio and game UI resources, can be selected but not
    // dragged or edited.
    if (item->resourceGroupID() == NONE || kind == AUDIO_RESOURCE || kind == GAME_UI_RESOURCE)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
           Qt::ItemIsEnabled;
}

Qt::DropActions ResourceModel::supportedDropActions() const
{
    // Drops are accepted only as moves, matching the arrange mode that files rows into other
    // groups.
    return Qt::MoveAction;
}

} // namespace ns_zarn
