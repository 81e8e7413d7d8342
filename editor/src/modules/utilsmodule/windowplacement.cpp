// Placing a top-level window inside the available screen area.
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ns_zarn {

// The result has the wanted size where it fits, and its top-left corner is what
// placeOnPrimaryScreen moves the window to.
QRect placeInside(const QSize& wanted, const QRect& available)
{
    // Each side is shrunk on its own: wanted 1920x1200 in a 1600x900 area gives 1600x900, and
    // wanted 800x1200 gives 800x900.
    const QSize size = wanted.boundedTo(available.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(available.center());
    return frame;
}

void placeOnPrimaryScreen(QWidget& window, const QSize& wanted)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen only the size is set and the window system chooses the position.
    if (screen == nullptr) {
        window.resize(wanted);
        return;
    }
    const QRect placed = placeInside(wanted, screen->availableGeometry());
    window.resize(placed.size());
    window.move(placed.topLeft());
}

} // namespace ns_zarn
