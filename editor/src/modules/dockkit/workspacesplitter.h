// A splitter whose tab widgets take back the panels dragged over them.
#pragma once

#include <QSplitter>

class QTabWidget;

namespace ns_zarn {

// Every child that is a QTabWidget is a drop target: a dragged panel that hovers over
// one of its tabs (or over an empty tab widget that did not lose it) docks there at
// once, and one released over a tab bar becomes its last tab. A tab widget emptied by
// a drag is destroyed while the splitter keeps another child; the last panel of a
// splitter's only tab widget goes straight back.
class WorkspaceSplitter : public QSplitter {
    Q_OBJECT

public:
    explicit WorkspaceSplitter(QWidget* parent);

    // True when the splitter has fewer than two children; otherwise destroys the tab
    // widget (later) when it is a child with no tabs, and answers false.
    Q_INVOKABLE bool lastWidgetDragged(QWidget* pWidget);

public Q_SLOTS:
    void onDropWidget(const QPoint& globalPoint);
    void onDragDropWidgetMoved(const QPoint& globalPoint);
    void onLastWidgetDragged(QWidget* pWidget);

private:
    // The child at the index when it is a tab widget, else null.
    QTabWidget* tabWidgetAt(int index) const;
    // Ends the drag with the panel docked.
    void finishDrag();
};

} // namespace ns_zarn
