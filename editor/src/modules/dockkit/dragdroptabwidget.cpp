// Dragging a page out of a tab widget by its tab.
#include "dragdroptabwidget.h"

#include "dockkitlog.h"
#include "dragdropdatahandler.h"
#include "messagehandler/messagehandler.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

namespace ns_zarn {

DragDropTabWidget::DragDropTabWidget(QWidget* parent) : QTabWidget(parent)
{
    // The tab bar takes focus only from a mouse click.
    tabBar()->setFocusPolicy(Qt::ClickFocus);
    // Every tab bar event now passes through eventFilter below before the tab bar handles it.
    tabBar()->installEventFilter(this);
}

bool DragDropTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other watched object go to the base class unchanged.
    if (watched != tabBar())
        return QTabWidget::eventFilter(watched, event);
    DragDropDataHandler* handler = DragDropDataHandler::instance();
    MessageHandler* bus = MessageHandler::getInstance();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        // The press position is in tab bar coordinates. A press outside the bar's rectangle is
        // sent on to the current page as a left press that carries the global position. The event
        // is not consumed, so the bar still handles it.
        if (tabBar()->rect().contains(press->pos())) {
            m_TabPressed = true;
        } else if (currentWidget() != nullptr) {
            QMouseEvent forwarded(QEvent::MouseButtonPress, press->globalPos(), Qt::LeftButton, Qt::NoButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(currentWidget(), &forwarded);
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        QWidget* dragged = handler->draggingWidget();
        // This applies only while a drag is running that this bar holds no press for. The bar's
        // moves then reposition the floating panel and are consumed.
        if (!m_TabPressed && handler->isDragging() && dragged != nullptr) {
            dragged->move(move->globalPos());
            Q_EMIT bus->draggingWidgetMoved(move->globalPos());
            return true;
        }
        // Leaving the bar's rectangle is what starts a drag. draggedCurrentWidget decides whether
        // one really starts, and the move is consumed either way.
        if (!tabBar()->rect().contains(move->pos())) {
            draggedCurrentWidget(move->globalPos());
            move->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // A release during a drag this bar has no press for counts as the drop. It is consumed, so
        // the bar does not take it as a click.
        if (!m_TabPressed && handler->isDragging()) {
            qCDebug(lcDockKit) << "enter dialog release button";
            Q_EMIT bus->draggingWidgetDropped(static_cast<QMouseEvent*>(event)->globalPos());
            return true;
        }
        break;
    default:
        break;
    }
    return QTabWidget::eventFilter(watched, event);
}

void DragDropTabWidget::draggedCurrentWidget(const QPoint& globalPos)
{
    DragDropDataHandler* handler = DragDropDataHandler::instance();
    QWidget* page = currentWidget();
    // Nothing starts without a press on this bar, while a drag is already running, or with no
    // page. Example: a second move outside the bar after the drag began finds isDragging true and
    // stops here.
    if (!m_TabPressed || handler->isDragging() || page == nullptr)
        return;
    // The title is read while the page still has its tab at currentIndex.
    handler->setTitle(tabText(currentIndex()));
    handler->setDraggingWidget(page);
    // The tab bar ends its own press handling.
    QMouseEvent release(QEvent::MouseButtonRelease, globalPos, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tabBar(), &release);
    // Cleared so that this bar's later moves and its release take the !m_TabPressed branches in
    // eventFilter.
    m_TabPressed = false;
    // A DragDropContainer leaves the tab widget now and floats.
    Q_EMIT MessageHandler::getInstance()->changeDraggingWidgetStatus(true);
    // Puts the page centred under the cursor with its top 10 pixels above it. Example: a 200-wide
    // page at (500, 300) lands at (400, 290).
    page->move(globalPos.x() - page->width() / 2, globalPos.y() - 10);
    page->show();
    handler->setSourceWidget(this);
    // count() is read after the page has left, so zero means the dragged page was the last one
    // here.
    if (count() == 0)
        Q_EMIT MessageHandler::getInstance()->lastWidgetDragged(this);
}

} // namespace ns_zarn
