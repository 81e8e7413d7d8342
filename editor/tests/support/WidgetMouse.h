// One mouse event sent straight to a widget, without the presses and releases QTest adds around it.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ns_zarn::test {

// Sends a mouse event at a point of the widget (its global position follows); the left
// button is held during every event but a release.
inline void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::NoButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace ns_zarn::test
