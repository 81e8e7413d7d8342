// The resource tab's tree view: presses, menus and moving rows inside the tree.
#include "resourceview.h"

#include "resourceitem.h"
#include "resourcemodel.h"
#include "utilsmodule/userdialogs.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <stack>

namespace ns_zarn {

// The menus are kept through QPointer, so a menu deleted elsewhere reads as null rather than
// dangling.
class ResourceViewPrivate {
public:
    QPointer<QMenu> m_pContextMenu;
    QPointer<QMenu> m_pItemContextMenu;
};

namespace {

// The view owns each menu it is given: a different menu, or null, deletes the one kept before,
// while passing the same menu again keeps it alive.
void replaceMenu(QPointer<QMenu>& kept, QMenu* menu)
{
    if (kept != menu)
        delete kept.data();
    kept = menu;
}

} // namespace

// The model is parented to the view. Editing is off and drops default to moves, and each model
// reset re-expands the groups.
ResourceView::ResourceView(QWidget* parent)
    : QTreeView(parent), d(std::make_unique<ResourceViewPrivate>()), m_pModel(new ResourceModel(this))
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::MoveAction);
    header()->hide();
    setModel(m_pModel);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &ResourceView::expandGroups);
}

ResourceView::~ResourceView()
{
    // Passing null deletes both kept menus.
    replaceMenu(d->m_pContextMenu, nullptr);
    replaceMenu(d->m_pItemContextMenu, nullptr);
}

ResourceModel* ResourceView::resourceModel() const
{
    return m_pModel;
}

void ResourceView::setContextMenu(QMenu* menu)
{
    replaceMenu(d->m_pContextMenu, menu);
}

void ResourceView::setItemContextMenu(QMenu* menu)
{
    replaceMenu(d->m_pItemContextMenu, menu);
}

QMenu* ResourceView::contextMenu() const
{
    return d->m_pContextMenu;
}

QMenu* ResourceView::itemContextMenu() const
{
    return d->m_pItemContextMenu;
}

void ResourceView::execItemContextMenu(const QPoint& globalPos)
{
    if (d->m_pItemContextMenu != nullptr)
        UserDialogs::current().runMenu(*d->m_pItemContextMenu, globalPos);
}

// Rows dragged inside the view then count as internal moves in dropEvent even when the drop action
// is not a move.
void ResourceView::setItemMovedMode()
{
    setDragDropMode(QAbstractItemView::InternalMove);
}

void ResourceView::expandGroups()
{
    // With a layout pending, expand only records the index.
    scheduleDelayedItemsLayout();
    // Walks the tree depth first with an explicit stack, expanding and descending into only the
    // rows that have children; leaves are never pushed.
    std::stack<QModelIndex> pending;
    pending.push(QModelIndex());
    while (!pending.empty()) {
        const QModelIndex parent = pending.top();
        pending.pop();
        const int rows = m_pModel->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = m_pModel->index(row, 0, parent);
            if (m_pModel->hasChildren(child)) {
                expand(child);
                pending.push(child);
            }
        }
    }
}

void ResourceView::mousePressEvent(QMouseEvent* event)
{
    // The base press runs first, so the selection checked below already reflects this click.
    QTreeView::mousePressEvent(event);
    // With a selection, a press on a row adds it to the selection. A right press then opens the
    // item menu and a left press reports the row. A press on empty space clears the selection and
    // reports an invalid index.
    if (!selectionModel()->selectedIndexes().isEmpty()) {
        const QModelIndex pressed = indexAt(event->pos());
        if (pressed.isValid()) {
            selectionModel()->select(pressed, QItemSelectionModel::Select | QItemSelectionModel::Current);
            if (event->button() == Qt::RightButton)
                execItemContextMenu(event->globalPos());
            else if (event->button() == Qt::LeftButton)
                Q_EMIT resourceSelectChanged(pressed);
        } else {
            clearSelection();
            Q_EMIT resourceSelectChanged(QModelIndex());
        }
    } else if (event->button() == Qt::LeftButton) {
        clearSelection();
        Q_EMIT resourceSelectChanged(QModelIndex());
    } else if (event->button() == Qt::RightButton && d->m_pContextMenu != nullptr) {
        UserDialogs::current().runMenu(*d->m_pContextMenu, event->globalPos());
    }
}

void ResourceView::dropEvent(QDropEvent* event)
{
    // A drop already accepted elsewhere is left alone.
    if (event->isAccepted())
        return;
    const bool internalMove = event->source() == this && (event->dropAction() == Qt::MoveAction ||
                                                          dragDropMode() == QAbstractItemView::InternalMove);
    // Drops from other sources, and internal drops that are neither moves nor in internal-move
    // mode, take the base handling.
    if (!internalMove) {
        QTreeView::dropEvent(event);
        return;
    }
    // The items first: each move resets the model, which makes the indexes stale.
    QList<ResourceItem*> moved;
    for (const QModelIndex& selected : selectionModel()->selectedRows())
        moved << m_pModel->getItem(selected);
    for (ResourceItem* item : moved) {
        // The target is looked up again for every item because the previous move reset the model.
        // An empty drop position stops the remaining moves.
        const QModelIndex target = indexAt(event->pos());
        if (!target.isValid())
            break;
        m_pModel->dragDropItem(item, m_pModel->getItem(target), item->parentItem());
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    // The moves reset the model, so the groups are expanded again before the base handling runs.
    expandGroups();
    QTreeView::dropEvent(event);
}

} // namespace ns_zarn
