// The one record of the panel being dragged between tab widgets.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace ns_zarn {

// Shared by the docking kit (DragDropTabWidget, DragDropContainer, WorkspaceSplitter):
// which panel is dragged, from which tab widget, and the title it carries. A drag
// runs from setDraggingWidget to reset; at most one runs in the process. GUI thread
// only, not locked.
class DragDropDataHandler {
public:
    // Made on first use, destroyed at process exit.
    static DragDropDataHandler* instance();
    ~DragDropDataHandler();
    DragDropDataHandler(const DragDropDataHandler&) = delete;
    DragDropDataHandler& operator=(const DragDropDataHandler&) = delete;

    QWidget* draggingWidget() const { return m_DraggingWidget; }
    // Starts a drag of the widget; a null widget is ignored.
    void setDraggingWidget(QWidget* widget);
    QWidget* sourceWidget() const { return m_SourceWidget; }
    void setSourceWidget(QWidget* widget);
    bool isDragging() const { return m_Dragging; }
    // The text of the dragged panel's title bar, and of its tab when it is dropped;
    // kept after a reset.
    const QString& title() const { return m_Title; }
    void setTitle(const QString& title);
    // Ends the drag: no dragged widget, no source.
    void reset();

private:
    DragDropDataHandler() = default;

    // Borrowed from their windows; a widget deleted meanwhile reads as null.
    QPointer<QWidget> m_DraggingWidget;
    QPointer<QWidget> m_SourceWidget;
    bool m_Dragging = false;
    QString m_Title;
};

} // namespace ns_zarn
