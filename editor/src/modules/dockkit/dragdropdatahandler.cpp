// The shared record of the docking kit's drag.
#include "dragdropdatahandler.h"

#include "dockkitlog.h"

namespace ns_zarn {

DragDropDataHandler* DragDropDataHandler::instance()
{
    // A function-local static, built on the first call; every caller gets the same object's
    // address.
    static DragDropDataHandler handler;
    return &handler;
}

DragDropDataHandler::~DragDropDataHandler()
{
    qCDebug(lcDockKit) << "delete DragDropDataHandler";
}

void DragDropDataHandler::setDraggingWidget(QWidget* widget)
{
    // A null widget leaves both the dragged widget and the drag flag as they were.
    if (widget == nullptr)
        return;
    m_DraggingWidget = widget;
    m_Dragging = true;
}

void DragDropDataHandler::setSourceWidget(QWidget* widget)
{
    m_SourceWidget = widget;
}

void DragDropDataHandler::setTitle(const QString& title)
{
    m_Title = title;
}

void DragDropDataHandler::reset()
{
    m_DraggingWidget = nullptr;
    m_SourceWidget = nullptr;
    // Only here does isDragging turn false again.
    m_Dragging = false;
}

} // namespace ns_zarn
