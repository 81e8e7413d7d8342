// One flat entity list: the index of its items, the bus signals of its clicks and menu, the group edit.
#include "sceneentitymanagertreewidget.h"

#include "DesignRecordIds.h"
#include "VeltaneDataLogSystem.h"
#include "entitykinds.h"
#include "entitypanellog.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "resourcemanager/designrecords.h"
#include "utilsmodule/userdialogs.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QItemSelection>
#include <QMenu>
#include <QMouseEvent>

namespace ns_zarn {

using entitykind::entityIdOf;
using entitykind::objectIdOf;

namespace {
// A column is never narrower than a short word; Qt's own floor is the font's widest glyph.
constexpr int MINIMUM_COLUMN_WIDTH = 30;
} // namespace

// The menu is parented to the tree, and its two actions belong to the menu.
SceneEntityManagerTreeWidget::SceneEntityManagerTreeWidget(QWidget* parent)
    : QTreeWidget(parent), m_pMenu(new QMenu(this)), m_pDeleteAction(m_pMenu->addAction(tr("Delete"))),
      m_pPropertyAction(m_pMenu->addAction(tr("Properties...")))
{
    setHeaderLabels({tr("TargetName"), tr("TargetGroup")});
    // The name takes the room the group leaves: a narrow dock still shows names whole.
    header()->setMinimumSectionSize(MINIMUM_COLUMN_WIDTH);
    // The group column fits its contents and the name column stretches into the rest.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Sorting places items by text, so row order is not insertion order. Items are found through
    // m_hashItems, never by row.
    setSortingEnabled(true);
    setEnabled(true);
    // Extended selection lets Ctrl and Shift pick several rows; currentItemClicked then sends all
    // their ids.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_pDeleteAction, &QAction::triggered, this, &SceneEntityManagerTreeWidget::deleteCurrentSceneEntityItem);
    connect(m_pPropertyAction, &QAction::triggered, this, &SceneEntityManagerTreeWidget::showPropertyEditor);
    connect(this, &QTreeWidget::itemPressed, this, &SceneEntityManagerTreeWidget::currentItemClicked);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &SceneEntityManagerTreeWidget::sceneEntityItemDoubleClicked);
    // itemChanged fires for any column; setCurrentEntityGroupText acts only on column 1, the
    // user's group edits.
    connect(this, &QTreeWidget::itemChanged, this, &SceneEntityManagerTreeWidget::setCurrentEntityGroupText);
    connect(MessageHandler::getInstance(), &MessageHandler::entityNameChanged, this,
            &SceneEntityManagerTreeWidget::resetCurrentEntityName);
}

SceneEntityManagerTreeWidget::~SceneEntityManagerTreeWidget() = default;

void SceneEntityManagerTreeWidget::addEntityItem(QTreeWidgetItem* item)
{
    // m_hashItems keeps several entries per key. Adding the same entity twice gives two rows and
    // two entries.
    m_hashItems.insert(entityIdOf(item), item);
    addTopLevelItem(item);
}

QTreeWidgetItem* SceneEntityManagerTreeWidget::itemOfEntity(unsigned int entityId) const
{
    // The entity's first item is the last of its entries.
    QTreeWidgetItem* first = nullptr;
    // Equal keys sit together with the newest first. For example, if id 7 is added as A and then
    // B, the loop meets B and then A, and returns A.
    for (auto it = m_hashItems.constFind(entityId); it != m_hashItems.constEnd() && it.key() == entityId; ++it)
        first = it.value();
    return first;
}

void SceneEntityManagerTreeWidget::discardItem(QTreeWidgetItem* item)
{
    // remove(key, value) drops only this item's entry, so a duplicate for the same id stays
    // indexed. The item must be top-level for takeTopLevelItem to find it.
    m_hashItems.remove(entityIdOf(item), item);
    delete takeTopLevelItem(indexOfTopLevelItem(item));
}

bool SceneEntityManagerTreeWidget::findAndRemoveEntityItem(unsigned int entityId)
{
    // Only the first item of an id is removed; a later duplicate row stays.
    QTreeWidgetItem* item = itemOfEntity(entityId);
    if (item == nullptr)
        return false;
    qCDebug(lcEntityPanel).noquote() << "Delete Entity items:" << item->text(0);
    discardItem(item);
    return true;
}

bool SceneEntityManagerTreeWidget::findAndSelectEntityItem(unsigned int entityId)
{
    // The result is true when the entity had an item, which is then selected and scrolled into
    // view.
    return selectEntityItems({entityId}).isEmpty();
}

QList<unsigned int> SceneEntityManagerTreeWidget::selectEntityItems(const QList<unsigned int>& entityIds)
{
    QList<unsigned int> missing;
    // All rows are gathered into one selection and applied in a single select call. Each range
    // runs from column 0 to the last column, so whole rows are selected.
    QItemSelection selection;
    QTreeWidgetItem* last = nullptr;
    for (unsigned int entityId : entityIds) {
        QTreeWidgetItem* item = itemOfEntity(entityId);
        if (item == nullptr) {
            missing.append(entityId);
            continue;
        }
        const QModelIndex index = indexFromItem(item);
        selection.select(index, index.sibling(index.row(), columnCount() - 1));
        last = item;
    }
    // When no id is found, the selection and scroll position stay untouched. Otherwise the view
    // scrolls to the last item found.
    if (last != nullptr) {
        selectionModel()->select(selection, QItemSelectionModel::Select);
        scrollToItem(last, QAbstractItemView::EnsureVisible);
    }
    // Missing ids come back in input order, with duplicates kept.
    return missing;
}

void SceneEntityManagerTreeWidget::clearEntityItems()
{
    // A list is mostly filled again with as many entities (a scene reloaded): the index
    // keeps its room, so that refilling it does not rehash every entry again and again.
    const int filled = m_hashItems.size();
    m_hashItems.clear();
    m_hashItems.reserve(filled);
    // clear() deletes every item, so pointers in callers' hands are dangling afterwards.
    clear();
}

void SceneEntityManagerTreeWidget::emitSelectionCleared()
{
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->clearSelectedInScene();
    Q_EMIT bus->clearContentInProperty();
}

void SceneEntityManagerTreeWidget::currentItemClicked()
{
    // An empty selection tells the scene and the property panel to clear. Otherwise all selected
    // ids are sent, but only the first item's object id.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        emitSelectionCleared();
        return;
    }
    QList<unsigned int> ids;
    ids.reserve(selected.size());
    for (const QTreeWidgetItem* item : selected)
        ids.append(entityIdOf(item));
    Q_EMIT MessageHandler::getInstance()->selectedInEntityList(ids, objectIdOf(selected.first()));
}

void SceneEntityManagerTreeWidget::mousePressEvent(QMouseEvent* event)
{
    // This runs before the base handler updates the selection. So Properties is shown when at most
    // one row was selected before this right-click, and a left click on empty space clears the
    // scene before the list does.
    const bool onItem = itemAt(event->pos()) != nullptr;
    if (event->button() == Qt::LeftButton && !onItem) {
        emitSelectionCleared();
    } else if (event->button() == Qt::RightButton) {
        if (onItem) {
            m_pDeleteAction->setVisible(true);
            m_pPropertyAction->setVisible(selectedItems().size() <= 1);
        } else {
            m_pDeleteAction->setVisible(false);
            m_pPropertyAction->setVisible(false);
            emitSelectionCleared();
        }
        UserDialogs::current().runMenu(*m_pMenu, QCursor::pos());
    }
    QTreeWidget::mousePressEvent(event);
}

void SceneEntityManagerTreeWidget::deleteCurrentSceneEntityItem()
{
    // Each id is read before its item is deleted. The items leave the list first, and then one
    // signal carries all the ids.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QList<unsigned int> ids;
    for (QTreeWidgetItem* item : selected) {
        ids.append(entityIdOf(item));
        discardItem(item);
    }
    Q_EMIT MessageHandler::getInstance()->deleteCurrentItemSceneEntity(ids);
}

void SceneEntityManagerTreeWidget::showPropertyEditor()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected entity's properties are requested.
    Q_EMIT MessageHandler::getInstance()->showEntityPropertyEditor(entityIdOf(selected.first()), mapToGlobal(pos()));
}

void SceneEntityManagerTreeWidget::sceneEntityItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    // A name double-click keeps the name read-only and focuses the view on the entity. A group
    // double-click makes the group text editable.
    if (column == 0) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        Q_EMIT MessageHandler::getInstance()->focusOnDoubleClickedSceneEntity(entityIdOf(item));
    } else if (column == 1) {
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
}

void SceneEntityManagerTreeWidget::setCurrentEntityGroupText(QTreeWidgetItem* item, int column)
{
    if (column != 1)
        return;
    // The write is bracketed as one undo record in the current edit sphere. Begin and End run even
    // when the record is gone and nothing is written.
    IObject* object = designrecord::findRecord(objectIdOf(item));
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    history->BeginRecord();
    if (object != nullptr)
        designrecord::writeText(*object, design::ENTITY_GROUP, item->text(1));
    history->EndRecord(DataSphereManager::getInstance()->currentEditSphere(), std::string());
}

// A rename changes the list only when that entity is the first selected item. The column 0 change
// it makes is ignored by setCurrentEntityGroupText.
void SceneEntityManagerTreeWidget::resetCurrentEntityName(const QString& sName, unsigned int nEntityId)
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty() && entityIdOf(selected.first()) == nEntityId)
        selected.first()->setText(0, sName);
}

} // namespace ns_zarn
