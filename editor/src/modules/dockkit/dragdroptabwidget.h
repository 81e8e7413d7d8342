// A tab widget whose pages can be dragged out by their tabs.
#pragma once

#include <QTabWidget>

namespace ns_zarn {

// A left press on the tab bar followed by a move out of the tab bar drags the current
// page out (it must be a DragDropContainer to leave the tab widget); moves and the
// release that follow are announced on the bus for the WorkspaceSplitter to dock the
// page again.
class DragDropTabWidget : public QTabWidget {
    Q_OBJECT

public:
    explicit DragDropTabWidget(QWidget* parent);

    // Watches the tab bar's mouse events.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Starts the drag of the current page at the global position.
    void draggedCurrentWidget(const QPoint& globalPos);

    // Set by a press on the tab bar, cleared when a page is dragged out.
    bool m_TabPressed = false;
};

} // namespace ns_zarn
