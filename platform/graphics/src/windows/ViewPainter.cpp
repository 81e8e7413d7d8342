// Hands a rendered frame to the Qt view it was rendered for.
#include "ViewPainter.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cerrno>
#include <cstdlib>

namespace ns_zarn {

namespace {
// Returns null when there is no widget application (a plain QCoreApplication is not enough), when
// the text is not wholly decimal digits, when it overflows (errno is set), or when it is zero.
// Otherwise it asks Qt for the widget with that native id.
QWidget* FindView(const std::string& handleText)
{
    if (handleText.empty() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    char* end = nullptr;
    errno = 0;
    const unsigned long long handle = std::strtoull(handleText.c_str(), &end, 10);
    // For example, "123abc" leaves end at 'a' and is refused, and "" never gets here.
    if (errno != 0 || end == nullptr || *end != '\0' || handle == 0)
        return nullptr;
    return QWidget::find(static_cast<WId>(handle));
}
} // namespace

bool PaintFrameOnView(const std::string& handleText, const QImage& frame)
{
    QWidget* view = FindView(handleText);
    // A painter can only be opened on a widget during its paint event, so outside one nothing is
    // drawn.
    if (view == nullptr || !view->testAttribute(Qt::WA_WState_InPaintEvent))
        return false;
    QPainter painter(view);
    // Source mode replaces the view's pixels with the frame's instead of blending the two.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, frame);
    return true;
}

} // namespace ns_zarn
