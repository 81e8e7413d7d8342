// Docking dragged panels into the splitter's tab widgets.
#include "workspacesplitter.h"

#include "dockkitlog.h"
#include "dragdropdatahandler.h"
#include "messagehandler/messagehandler.h"

#include <QTabBar>
#include <QTabWidget>

namespace ns_zarn {

WorkspaceSplitter::WorkspaceSplitter(QWidget* parent) : QSplitter(parent)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // Every splitter receives every drag message, so each one checks the point only against its
    // own children.
    connect(bus, &MessageHandler::draggingWidgetDropped, this, &WorkspaceSplitter::onDropWidget);
    connect(bus, &MessageHandler::draggingWidgetMoved, this, &WorkspaceSplitter::onDragDropWidgetMoved);
    connect(bus, &MessageHandler::lastWidgetDragged, this, &WorkspaceSplitter::onLastWidgetDragged);
}

QTabWidget* WorkspaceSplitter::tabWidgetAt(int index) const
{
    // qobject_cast yields null for a child of any other type, and callers skip those.
    return qobject_cast<QTabWidget*>(widget(index));
}

void WorkspaceSplitter::finishDrag()
{
    // After reset, isDragging is false, so no tab widget's filter moves or drops the panel any
    // more.
    Q_EMIT MessageHandler::getInstance()->changeDraggingWidgetStatus(false);
    DragDropDataHandler::instance()->reset();
}

void WorkspaceSplitter::onDragDropWidgetMoved(const QPoint& globalPoint)
{
    DragDropDataHandler* handler = DragDropDataHandler::instance();
    QWidget* dragged = handler->draggingWidget();
    if (dragged == nullptr)
        return;
    for (int child = 0; child < count(); ++child) {
        QTabWidget* tabs = tabWidgetAt(child);
        if (tabs == nullptr)
            continue;
        // The global point goes through the splitter's coordinates into the tab widget's
        // coordinates.
        const QPoint point = tabs->mapFrom(this, mapFromGlobal(globalPoint));
        if (!tabs->rect().contains(point))
            continue;
        int index = 0;
        // A tab widget with tabs takes the panel only when the point falls on a tab. The bar's
        // area is its size measured from the widget's top-left corner. The panel is inserted at
        // that tab's index, so hovering over tab 2 puts it at 2.
        if (tabs->count() > 0) {
            if (!QRect(QPoint(0, 0), tabs->tabBar()->size()).contains(point))
                continue;
            index = tabs->tabBar()->tabAt(tabs->tabBar()->mapFrom(tabs, point));
            if (index < 0)
                continue;
        } else if (handler->sourceWidget() != nullptr) {
            continue;
        }
        tabs->insertTab(index, dragged, handler->title());
        tabs->setCurrentIndex(index);
        // The first matching child ends the search; the panel is docked without waiting for a
        // release.
        finishDrag();
        return;
    }
}

void WorkspaceSplitter::onDropWidget(const QPoint& globalPoint)
{
    qCDebug(lcDockKit) << "drop widget begin";
    DragDropDataHandler* handler = DragDropDataHandler::instance();
    QWidget* dragged = handler->draggingWidget();
    if (dragged == nullptr)
        return;
    qCDebug(lcDockKit) << "drop widget";
    for (int child = 0; child < count(); ++child) {
        QTabWidget* tabs = tabWidgetAt(child);
        // The drop tests the tab bar's geometry inside its tab widget and appends the panel
        // instead of inserting it.
        if (tabs != nullptr && tabs->tabBar()->geometry().contains(tabs->mapFrom(this, mapFromGlobal(globalPoint)))) {
            tabs->addTab(dragged, handler->title());
            break;
        }
    }
    // Released over no tab bar, the panel stays a floating window.
    finishDrag();
}

void WorkspaceSplitter::onLastWidgetDragged(QWidget* pWidget)
{
    auto* tabs = qobject_cast<QTabWidget*>(pWidget);
    // Only a tab widget that is a direct child of this splitter is handled; any other is ignored.
    if (tabs == nullptr || indexOf(tabs) < 0)
        return;
    DragDropDataHandler* handler = DragDropDataHandler::instance();
    // With two or more children, an emptied tab widget goes. Clearing the source lets empty tab
    // widgets accept the panel again on hover.
    if (count() >= 2) {
        if (tabs->count() == 0) {
            // Deferred: the tab widget is still handling its tab bar's mouse event.
            tabs->deleteLater();
            handler->setSourceWidget(nullptr);
        }
        return;
    }
    // The last panel of the only tab widget cannot be taken away.
    if (handler->draggingWidget() != nullptr)
        tabs->addTab(handler->draggingWidget(), handler->title());
    // With fewer than two children the panel has already gone back as the last tab, so the drag
    // ends here at once.
    finishDrag();
}

// Callable by name through Qt's meta-object system. Unlike onLastWidgetDragged, it leaves the drag
// record and the dragged panel alone.
bool WorkspaceSplitter::lastWidgetDragged(QWidget* pWidget)
{
    if (count() < 2)
        return true;
    auto* tabs = qobject_cast<QTabWidget*>(pWidget);
    if (tabs != nullptr && indexOf(tabs) >= 0 && tabs->count() == 0)
        tabs->deleteLater();
    return false;
}

} // namespace ns_zarn
