// Dragging, floating and docking a wrapped panel.
#include "dragdropcontainer.h"

#include "dockkitlog.h"
#include "dragdropcontainertitlebar.h"
#include "dragdropdatahandler.h"
#include "messagehandler/messagehandler.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace ns_zarn {

// Starts docked, with the title bar hidden and a placeholder central widget.
DragDropContainer::DragDropContainer(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_TitleBar = new DragDropContainerTitleBar(this);
    m_TitleBar->hide();
    layout->addWidget(m_TitleBar);
    m_CentralWidget = new QWidget(this);
    layout->addWidget(m_CentralWidget);
    // Every container hears each drag announcement. changeDraggingStatus ignores those that are
    // not about itself.
    connect(MessageHandler::getInstance(), &MessageHandler::changeDraggingWidgetStatus, this,
            &DragDropContainer::changeDraggingStatus);
}

void DragDropContainer::setCentralWidget(QWidget* widget)
{
    // The first call deletes the constructor's placeholder. Passing null leaves no central widget
    // at all.
    delete m_CentralWidget;
    m_CentralWidget = widget;
    // Appended to the layout, so it sits below the title bar.
    if (widget != nullptr)
        layout()->addWidget(widget);
}

void DragDropContainer::setTitleBarVisible(bool visible)
{
    m_TitleBar->setVisible(visible);
}

void DragDropContainer::setTitleText(const QString& text)
{
    m_TitleBar->setTitleText(text);
}

QString DragDropContainer::titleText() const
{
    return m_TitleBar->titleText();
}

void DragDropContainer::changeDraggingStatus(bool bDragging)
{
    DragDropDataHandler* handler = DragDropDataHandler::instance();
    // The handler's dragging widget decides which container the broadcast is about.
    if (handler->draggingWidget() != this)
        return;
    if (bDragging) {
        // Out of the tab widget's page stack: a frameless window of its own. A
        // container that floats already keeps its place and stays shown.
        if (parent() != nullptr)
            setParent(nullptr);
        setWindowOpacity(0.5);
        m_TitleBar->show();
        m_TitleBar->setTitleText(handler->title());
    } else {
        // Only a container that has a parent again hides its title bar. A still floating one keeps
        // the bar and just regains full opacity.
        if (parent() != nullptr)
            m_TitleBar->hide();
        setWindowOpacity(1.0);
    }
}

void DragDropContainer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        qCDebug(lcDockKit) << "DragDropContainer::mousePressEvent";
        // Only a floating container starts a drag on press. A docked one passes the press to the
        // base class alone.
        if (parent() == nullptr) {
            m_Pressed = true;
            DragDropDataHandler* handler = DragDropDataHandler::instance();
            handler->setDraggingWidget(this);
            handler->setTitle(titleText());
            changeDraggingStatus(true);
        }
    }
    QWidget::mousePressEvent(event);
}

void DragDropContainer::mouseMoveEvent(QMouseEvent* event)
{
    if (m_Pressed && parent() == nullptr) {
        // The window's top-left corner follows the cursor, and each global position is announced
        // on the bus.
        move(event->globalPos());
        Q_EMIT MessageHandler::getInstance()->draggingWidgetMoved(event->globalPos());
    }
    QWidget::mouseMoveEvent(event);
}

void DragDropContainer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && parent() == nullptr) {
        m_Pressed = false;
        // Only the drop point is announced here. Docking is left to whatever listens on the bus.
        Q_EMIT MessageHandler::getInstance()->draggingWidgetDropped(event->globalPos());
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace ns_zarn
