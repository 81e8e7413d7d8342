// A panel wrapper that can be dragged out of a tab widget, float, and be docked again.
#pragma once

#include <QString>
#include <QWidget>

namespace ns_zarn {

class DragDropContainerTitleBar;

// Holds one central widget below a title bar that shows only while the container
// floats. When the docking kit announces a drag of this container
// (changeDraggingWidgetStatus), it leaves its tab widget and becomes a frameless,
// half-transparent window; a floating container is picked up again with the left
// button and announces its moves and its drop on the bus.
class DragDropContainer : public QWidget {
    Q_OBJECT

public:
    explicit DragDropContainer(QWidget* parent);

    QWidget* centralWidget() const { return m_CentralWidget; }
    // Deletes the current central widget and puts this one below the title bar.
    void setCentralWidget(QWidget* widget);
    void setTitleBarVisible(bool visible);
    void setTitleText(const QString& text);
    QString titleText() const;

public Q_SLOTS:
    // Acts only when this container is the one being dragged: true floats it, false
    // ends the floating look once it has a parent again.
    void changeDraggingStatus(bool bDragging);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Children of the container.
    DragDropContainerTitleBar* m_TitleBar = nullptr;
    QWidget* m_CentralWidget = nullptr;
    // A left press on the floating container has started a move.
    bool m_Pressed = false;
};

} // namespace ns_zarn
