// Placing a top-level window inside the available screen area.
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace ns_zarn {

QRect placeInside(const QSize& wanted, const QRect& available)
{
    const QSize size = wanted.boundedTo(available.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(available.center());
    return frame;
}

QRect placeOnPrimaryScreen(const QSize& wanted)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? placeInside(wanted, screen->availableGeometry()) : QRect(QPoint(), wanted);
}

} // namespace ns_zarn
