// The browser view of one resource tab.
#include "resourceeditview.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "resourceitem.h"
#include "resourceitemdelegate.h"
#include "resourceitemdraggingdialog.h"
#include "resourcemodel.h"
#include "designrecords.h"
#include "utilsmodule/userdialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

namespace ns_zarn {

using namespace design;

namespace {

// The path of a resource's file relative to the resource root; empty when there is none.
QString relativeFilePath(unsigned int resourceId)
{
    // A null manager or an unknown id gives an empty string, which callers use as the icon path.
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr || !resources->HaveResource(resourceId))
        return QString();
    return QString::fromStdString(resources->GetResource(resourceId)->GetFileRelativePath());
}

// The rows of the "Light" tab carry kinds 2 to 6 of their own and are dragged by
// their record.
bool isLightRowKind(unsigned int kind)
{
    // Kinds 2 to 6 inclusive; 1 and 7 are not light rows.
    return kind >= 2 && kind <= 6;
}

// Walks up the parent chain starting at item itself, so an item counts as inside itself.
bool isInside(const ResourceItem* item, const ResourceItem* ancestor)
{
    for (; item != nullptr; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

} // namespace

// Builds the item menu, with Delete and a hidden edit action, and the view menu with the "Used
// Entity" toggle, then connects the bus and the model.
ResourceEditView::ResourceEditView(QWidget* parent)
    : ResourceView(parent), m_pItemMenu(new QMenu(this)), m_pEditAction(new QAction(tr("Edit Character"), this))
{
    setItemDelegate(new ResourceItemDelegate(ResourceItemDelegate::ICON_AND_NAME, this));

    connect(m_pItemMenu->addAction(tr("Delete")), &QAction::triggered, this, &ResourceEditView::deleteResourceItem);
    // Stays hidden until execItemContextMenu finds a kind with an edit text.
    m_pEditAction->setVisible(false);
    m_pItemMenu->addAction(m_pEditAction);
    connect(m_pEditAction, &QAction::triggered, this, &ResourceEditView::editResource);
    setItemContextMenu(m_pItemMenu);

    auto* modeMenu = new QMenu(this);
    QAction* usedEntity = modeMenu->addAction(tr("Used Entity"));
    usedEntity->setCheckable(true);
    // Checked by default and applied at once by the call below, so the view starts in single
    // selection with no internal moves.
    usedEntity->setChecked(true);
    connect(usedEntity, &QAction::toggled, this, &ResourceEditView::usedEntityChecked);
    setContextMenu(modeMenu);
    usedEntityChecked(true);

    viewport()->installEventFilter(this);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::hideDraggingDialog, this, &ResourceEditView::hideDraggingDialog);
    connect(bus, &MessageHandler::takeResourceNewPicture, this, &ResourceEditView::takeResourcePicture);
    connect(this, &ResourceView::resourceSelectChanged, this, &ResourceEditView::onResourceSelectChanged);
    // The current item must not outlive its row.
    connect(resourceModel(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &ResourceEditView::forgetRemovedCurrentItem);
    // On project close only the pointer is dropped; the model is not touched here.
    connect(MessageHandler::getInstance(), &MessageHandler::closeProject, this, [this] { m_pCurrentItem = nullptr; });
    setSortingEnabled(true);
}

ResourceEditView::~ResourceEditView() = default;

void ResourceEditView::setResourceFilterName(const QString& name)
{
    resourceModel()->setDataFilterName(name);
}

void ResourceEditView::readResource(unsigned int tabRecordId)
{
    resourceModel()->readResourceItems(tabRecordId);
}

void ResourceEditView::clearModel()
{
    // The pointer is cleared before the model, so it never refers to a row being removed.
    m_pCurrentItem = nullptr;
    resourceModel()->clearModel();
}

bool ResourceEditView::hasResource() const
{
    return resourceModel()->rootItem()->hasChildren();
}

bool ResourceEditView::isUsingEntity() const
{
    return m_bUsingEntity;
}

ResourceItem* ResourceEditView::currentItem() const
{
    return m_pCurrentItem;
}

ResourceItemDraggingDialog* ResourceEditView::draggingDialog() const
{
    return m_pDraggingDialog;
}

unsigned int ResourceEditView::nodeKind(const QModelIndex& index)
{
    // The kind is read from the row's record, found through the record id the row carries.
    return designrecord::readNumber(index.data(ResourceModel::RECORD_ID_ROLE).toUInt(), RESOURCE_NODE_KIND);
}

ResourceItem* ResourceEditView::getReourceGroupItem(ENUM_RESOURCE_TYPE kind, unsigned int tabRecordId)
{
    // Each kind is filed into a group record of its filing kind under the tab; the tab's children
    // are searched for the first record of that kind.
    const ResourceKindRow& filing = FilingGroupOf(kind);
    const QString name = tr(filing.groupName);
    ResourceModel* model = resourceModel();
    for (const unsigned int recordId : designrecord::childRecords(tabRecordId)) {
        if (designrecord::readNumber(recordId, RESOURCE_NODE_KIND) != static_cast<unsigned int>(filing.kind))
            continue;
        // A group of the tab is a top row unless it was moved; the whole tree is
        // searched only then.
        for (ResourceItem* top : model->rootItem()->childrenList())
            if (top->selfID() == recordId)
                return top;
        // A group that was moved is found by a search of the whole tree.
        if (ResourceItem* found = model->getItem(recordId))
            return found;
        // A group record with no row yet gets a new top-level row.
        auto* item = new ResourceItem;
        item->setGroupID(tabRecordId);
        item->setSelfID(recordId);
        item->setItemName(name);
        item->setIcon(QString::fromLatin1(filing.groupIcon));
        model->appendItem(item, nullptr);
        return item;
    }
    // No group record of this kind exists under the tab, so one is made and saved and given a
    // top-level row.
    IObject& record =
        VeltaneObjectEngine::GetSingletonPtr()->CreateIObject(RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
    record.SetProperty(RESOURCE_NODE_NAME, name.toStdString());
    designrecord::writeNumber(record, RESOURCE_NODE_PARENT, tabRecordId);
    record.SetProperty(RESOURCE_NODE_ICON, std::string(filing.groupIcon));
    designrecord::writeNumber(record, RESOURCE_ID, NONE);
    designrecord::writeNumber(record, RESOURCE_NODE_KIND, filing.kind);
    designrecord::saveChange("the new resource group");
    auto* item = new ResourceItem;
    item->setGroupID(tabRecordId);
    item->setSelfID(record.GetId());
    item->setItemName(name);
    item->setIcon(QString::fromLatin1(filing.groupIcon));
    model->appendItem(item, nullptr);
    return item;
}

// Makes a resource node record under the group's record and a matching row under the group's row.
// The row keeps the resource id as its resource-group id.
ResourceItem* ResourceEditView::fileRecord(ResourceItem* group, const QString& name, unsigned int resourceId,
                                           unsigned int kind, const QString& icon)
{
    // Class 10001 gives a new record default values, which adding a property would
    // keep: every value is set.
    IObject& record =
        VeltaneObjectEngine::GetSingletonPtr()->CreateIObject(RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
    designrecord::writeNumber(record, RESOURCE_NODE_PARENT, group->selfID());
    record.SetProperty(RESOURCE_NODE_NAME, name.toStdString());
    designrecord::writeNumber(record, RESOURCE_ID, resourceId);
    designrecord::writeNumber(record, RESOURCE_NODE_KIND, kind);
    // Only 2D effect kinds get their setting set to 0.
    if (IsTwoDimensionEffectKind(kind))
        record.SetSetting(0);
    record.SetProperty(RESOURCE_NODE_ICON, icon.toStdString());
    auto* item = new ResourceItem;
    item->setGroupID(group->selfID());
    item->setSelfID(record.GetId());
    item->setItemName(name);
    item->setResourceGroupID(resourceId);
    item->setIcon(icon);
    resourceModel()->appendItem(item, group);
    return item;
}

// Returns NONE as an int when the tab's root record is gone, and otherwise the new record's id.
int ResourceEditView::importNewResource(const QString& name, unsigned int resourceId, ENUM_RESOURCE_TYPE kind,
                                        unsigned int photoId)
{
    if (designrecord::findRecord(resourceModel()->rootItem()->selfID()) == nullptr)
        return static_cast<int>(NONE);
    // The pause covers the group lookup and the record creation, so neither is recorded; the saves
    // inside still run.
    designrecord::RecordingPause pause;
    ResourceItem* group = getReourceGroupItem(kind, resourceModel()->rootItem()->selfID());
    QString icon;
    // A photo takes priority, so photoId 42 gives "photo/42.photo". Otherwise a game UI resource
    // shows its own file, and any other kind uses its kind's file icon.
    if (photoId != NONE)
        icon = QStringLiteral("photo/%1.photo").arg(photoId);
    else if (kind == GAME_UI_RESOURCE)
        icon = relativeFilePath(resourceId);
    else
        icon = QString::fromLatin1(ResourceKindOf(kind).fileIcon);
    const ResourceItem* item = fileRecord(group, name, resourceId, kind, icon);
    designrecord::saveChange("the filed resource");
    showFiledRows(group);
    return static_cast<int>(item->selfID());
}

// The group is chosen by kind, but each photo group is filed as a MESH_RESOURCE row named after
// the group, with the group's photo file as icon. One save follows the loop.
void ResourceEditView::importNewResource(const QList<unsigned int>& photoGroupIds, ENUM_RESOURCE_TYPE kind)
{
    if (designrecord::findRecord(resourceModel()->rootItem()->selfID()) == nullptr)
        return;
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    designrecord::RecordingPause pause;
    ResourceItem* group = getReourceGroupItem(kind, resourceModel()->rootItem()->selfID());
    for (const unsigned int photoGroup : photoGroupIds) {
        const QString name = QString::fromStdString(resources->GetGroupName(photoGroup));
        fileRecord(group, name, photoGroup, MESH_RESOURCE, relativeFilePath(resources->GetPhoto(photoGroup)));
    }
    designrecord::saveChange("the imported models");
    showFiledRows(group);
}

void ResourceEditView::showFiledRows(ResourceItem* group)
{
    // The rows went in one by one; the group and the groups above it open as a rebuilt
    // tree would show them.
    for (QModelIndex index = resourceModel()->indexOf(group); index.isValid(); index = index.parent())
        expand(index);
}

void ResourceEditView::searchItem(const QString& text)
{
    // Text that the locale compares as equal to the current search does nothing.
    if (QString::localeAwareCompare(text, m_sSearchText) == 0)
        return;
    ResourceModel* model = resourceModel();
    // Rows hidden before are shown again only when the new text does not contain the old one.
    // Going from "gr" to "gra" only hides more rows, while going from "gra" to "gr" reveals them
    // first.
    if (!text.contains(m_sSearchText, Qt::CaseSensitive)) {
        const auto& hidden = model->invisibleRowMap();
        for (auto pair = hidden.cbegin(); pair != hidden.cend(); ++pair)
            setRowHidden(static_cast<int>(pair.value()), pair.key(), false);
    }
    // Each pair is a parent index and a row under it.
    const auto& toHide = model->searchItems(text);
    for (auto pair = toHide.cbegin(); pair != toHide.cend(); ++pair)
        setRowHidden(static_cast<int>(pair.value()), pair.key(), true);
    m_sSearchText = text;
}

void ResourceEditView::deleteAllResource()
{
    m_pCurrentItem = nullptr;
    resourceModel()->deleteAllResource();
}

void ResourceEditView::deleteResourceItem()
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    const QString title = tr("Delete Resource Information");
    if (selected.isEmpty()) {
        UserDialogs::current().information(this, title, tr("No items selected, please select delete items."));
        return;
    }
    const QString warning = tr("Delete resource will delete all entities used this resource\nand clear all the undo "
                               "redo operation, continue?");
    if (UserDialogs::current().question(this, title, warning) != QMessageBox::Yes)
        return;
    // Each deletion moves the rows after it: the rows are found again from the items.
    QList<ResourceItem*> items;
    for (const QModelIndex& index : selected)
        items << resourceModel()->getItem(index);
    for (ResourceItem* item : items) {
        const QModelIndex index = resourceModel()->indexOf(item);
        // Items whose row no longer gives a valid index are skipped.
        if (index.isValid())
            resourceModel()->deleteItemAndResource(index);
    }
}

void ResourceEditView::editResource()
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const QModelIndex& first = selected.first();
    const unsigned int kind = nodeKind(first);
    // Only the first selected row decides. A kind with an editor sends its record id, and audio
    // sends its resource id to be played; other kinds send nothing.
    if (ResourceKindOf(kind).hasEditor)
        Q_EMIT MessageHandler::getInstance()->editResource(first.data(ResourceModel::RECORD_ID_ROLE).toUInt());
    else if (kind == AUDIO_RESOURCE)
        Q_EMIT MessageHandler::getInstance()->playAudio(first.data(ResourceModel::RESOURCE_ID_ROLE).toUInt());
}

void ResourceEditView::onResourceSelectChanged(const QModelIndex& selModelIndex)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // An invalid index sends NONE for all three values.
    if (!selModelIndex.isValid()) {
        Q_EMIT bus->resourceItemSelectChanged(NONE, NONE, NONE);
        return;
    }
    ResourceModel* model = resourceModel();
    m_pCurrentItem = model->getItem(selModelIndex);
    const unsigned int recordId = selModelIndex.data(ResourceModel::RECORD_ID_ROLE).toUInt();
    // In the "Base" tab only rows without children announce their record as a material id, and the
    // general selection signal is not sent.
    if (model->dataFilterName() == QLatin1String("Base")) {
        if (!m_pCurrentItem->hasChildren())
            Q_EMIT bus->resourceMaterialIDChanged(recordId);
        return;
    }
    const unsigned int resourceId = selModelIndex.data(ResourceModel::RESOURCE_ID_ROLE).toUInt();
    const unsigned int kind = nodeKind(selModelIndex);
    unsigned int chosen = NONE;
    // Kinds with an editor pass the record id, and mesh and audio pass the resource id. A row
    // without a resource passes NONE while still giving its kind and record.
    if (resourceId != NONE && ResourceKindOf(kind).hasEditor)
        chosen = recordId;
    else if (resourceId != NONE && (kind == MESH_RESOURCE || kind == AUDIO_RESOURCE))
        chosen = resourceId;
    Q_EMIT bus->resourceItemSelectChanged(chosen, kind, recordId);
}

void ResourceEditView::execItemContextMenu(const QPoint& globalPos)
{
    // The "Light" tab shows no item menu.
    if (resourceModel()->dataFilterName() == QLatin1String("Light"))
        return;
    const QModelIndexList selected = selectionModel()->selectedRows();
    const unsigned int kind = selected.isEmpty() ? NONE : nodeKind(selected.first());
    QString editText;
    if (kind == PARTICLE_SYSTEM_RESOURCE)
        editText = tr("Edit Particle");
    else if (IsTwoDimensionEffectKind(kind))
        editText = tr("Edit 2DEffect");
    else if (kind == CHARACTER_RESOURCE)
        editText = tr("Edit Character");
    else if (kind == AUDIO_RESOURCE)
        editText = tr("Play Audio File");
    // An empty text hides the action, so a row with no selection or a kind without an edit text
    // offers Delete only.
    m_pEditAction->setText(editText);
    m_pEditAction->setVisible(!editText.isEmpty());
    ResourceView::execItemContextMenu(globalPos);
}

void ResourceEditView::setItemMovedMode()
{
    // Sets the used-entity mode without touching the menu's check mark or the selection mode.
    m_bUsingEntity = true;
    setDragDropMode(QAbstractItemView::NoDragDrop);
}

void ResourceEditView::usedEntityChecked(bool checked)
{
    m_bUsingEntity = checked;
    // Unchecked allows rearranging by internal move with multiple selection; checked turns
    // left-drags into the dragging dialog of the event filter.
    setDragDropMode(checked ? QAbstractItemView::NoDragDrop : QAbstractItemView::InternalMove);
    setSelectionMode(checked ? QAbstractItemView::SingleSelection : QAbstractItemView::MultiSelection);
}

void ResourceEditView::dropEvent(QDropEvent* event)
{
    // In used-entity mode drops are ignored.
    if (m_bUsingEntity)
        return;
    ResourceView::dropEvent(event);
}

void ResourceEditView::resizeEvent(QResizeEvent* event)
{
    // Updates are off during the base resize, and a single update afterwards repaints the
    // viewport.
    viewport()->setUpdatesEnabled(false);
    ResourceView::resizeEvent(event);
    viewport()->setUpdatesEnabled(true);
    viewport()->update();
}

bool ResourceEditView::eventFilter(QObject* watched, QEvent* event)
{
    // Tracks the left button only in used-entity mode; the base filter is called afterwards in
    // every case, so no event is consumed here.
    if (watched == viewport() && m_bUsingEntity) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
                m_bLeftPressed = true;
            } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
                m_bLeftPressed = false;
                // A left release ends the drag: the mouse is released, the dialog hidden and its
                // flag cleared, so the next drag loads its pixmap again.
                if (m_pDraggingDialog != nullptr) {
                    m_pDraggingDialog->releaseMouse();
                    m_pDraggingDialog->hide();
                    m_pDraggingDialog->setDragging(false);
                }
            } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
                clearSelection();
            } else if (type == QEvent::MouseMove && m_bLeftPressed && !selectionModel()->selectedRows().isEmpty()) {
                // Every move with the left button held calls startDragging with the first selected
                // row, moving the dialog to the cursor.
                startDragging(selectionModel()->selectedRows().first(), mouse->globalPos());
            }
        }
    }
    return ResourceView::eventFilter(watched, event);
}

void ResourceEditView::startDragging(const QModelIndex& index, const QPoint& globalPos)
{
    // Rows that are not drag-enabled never start a drag.
    if (!(index.model()->flags(index) & Qt::ItemIsDragEnabled))
        return;
    // Made on the first drag, parented to the view, and reused after that.
    if (m_pDraggingDialog == nullptr)
        m_pDraggingDialog = new ResourceItemDraggingDialog(this);
    // The pixmap is loaded only when a drag starts; later moves only reposition the dialog.
    if (!m_pDraggingDialog->isDragging()) {
        m_pDraggingDialog->loadPixmap(index.data(ResourceModel::ICON_ROLE).toString());
        m_pDraggingDialog->setDragging(true);
    }
    const unsigned int kind = nodeKind(index);
    // Light rows pass their record id and placeable kinds their resource id; for other kinds only
    // the type is set.
    if (isLightRowKind(kind))
        m_pDraggingDialog->setResourceID(index.data(ResourceModel::RECORD_ID_ROLE).toUInt());
    else if (IsPlaceableKind(kind))
        m_pDraggingDialog->setResourceID(index.data(ResourceModel::RESOURCE_ID_ROLE).toUInt());
    m_pDraggingDialog->setResourceType(kind);
    m_pDraggingDialog->move(globalPos);
    m_pDraggingDialog->show();
    // The mouse is released again on a left release seen by the filter, which hideDraggingDialog
    // also produces.
    m_pDraggingDialog->grabMouse();
}

void ResourceEditView::hideDraggingDialog()
{
    // Sends a left release at the viewport's origin through the filter's release path, which hides
    // the dialog only while the view is in used-entity mode.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &release);
}

void ResourceEditView::takeResourcePicture()
{
    // Acts only on a mesh row with a resource; for imported models the resource-group id is the
    // photo group.
    if (m_pCurrentItem == nullptr || m_pCurrentItem->resourceGroupID() == NONE ||
        designrecord::readNumber(m_pCurrentItem->selfID(), RESOURCE_NODE_KIND) != MESH_RESOURCE)
        return;
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Follows photo group to model group, then takes that model group's mesh and material.
    const unsigned int modelGroup = resources->GetModelGroupOfPhotoGroup(m_pCurrentItem->resourceGroupID());
    Q_EMIT MessageHandler::getInstance()->takeResourcePicture(resources->GetMeshFromModelGroup(modelGroup),
                                                              resources->GetMaterialFromModelGroup(modelGroup));
}

void ResourceEditView::forgetRemovedCurrentItem(const QModelIndex& parent, int first, int last)
{
    // Checks each removed row with its subtree, drops the pointer when the current item is that
    // row or lies under it, and stops once it is dropped.
    for (int row = first; row <= last && m_pCurrentItem != nullptr; ++row)
        if (isInside(m_pCurrentItem, resourceModel()->getItem(resourceModel()->index(row, 0, parent))))
            m_pCurrentItem = nullptr;
}

} // namespace ns_zarn
