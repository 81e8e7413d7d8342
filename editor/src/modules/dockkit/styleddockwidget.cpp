// Title bars and floating of the side docks.
#include "styleddockwidget.h"

#include <QMouseEvent>

namespace ns_zarn {

StyledDockWidget::StyledDockWidget(QWidget* parent) : QDockWidget(parent)
{
    // Made docked: no title bar until it floats.
    setTitleBarWidget(new QWidget(this));
    connect(this, &QDockWidget::topLevelChanged, this, &StyledDockWidget::floatingStatusChanged);
}

void StyledDockWidget::setWidget(QWidget* widget)
{
    widget->installEventFilter(this);
    QDockWidget::setWidget(widget);
}

bool StyledDockWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the content passes on: a double click that a panel takes stays
    // with it; one that nothing takes reaches the dock and floats it.
    return QDockWidget::eventFilter(watched, event);
}

void StyledDockWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setFloating(true);
    QWidget::mouseDoubleClickEvent(event);
}

void StyledDockWidget::floatingStatusChanged(bool bFloating)
{
    QWidget* previous = titleBarWidget();
    // The standard title bar while floating, none while docked.
    setTitleBarWidget(bFloating ? nullptr : new QWidget(this));
    delete previous;
}

} // namespace ns_zarn
