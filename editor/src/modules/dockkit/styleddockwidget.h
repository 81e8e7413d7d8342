// The dock container of the main window's side areas.
#pragma once

#include <QDockWidget>

namespace ns_zarn {

// Hides its title bar while docked (an empty title-bar widget) and shows the standard
// one while floating; a left double click on the dock itself, outside its content,
// makes it float.
class StyledDockWidget : public QDockWidget {
    Q_OBJECT

public:
    explicit StyledDockWidget(QWidget* parent);

    // Watches the content, then makes it the dock's widget.
    void setWidget(QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private Q_SLOTS:
    void floatingStatusChanged(bool bFloating);
};

} // namespace ns_zarn
