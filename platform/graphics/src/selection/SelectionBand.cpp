// The multi-selection band and its outline on the frame.
#include "SelectionBand.h"

#include <QImage>
#include <QPainter>

namespace ns_zarn {

// Both corners start at the press point, so the band is empty until MoveTo.
void SelectionBand::Start(uint32_t window, int x, int y)
{
    m_Active = true;
    m_Window = window;
    m_StartX = m_EndX = x;
    m_StartY = m_EndY = y;
}

void SelectionBand::MoveTo(int x, int y)
{
    m_EndX = x;
    m_EndY = y;
}

void SelectionBand::Paint(QImage& frame) const
{
    QPainter painter(&frame);
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    // Normalising keeps the rectangle positive when it is dragged up or left. Paint draws whether
    // or not the band is active; IsActiveIn is the check.
    painter.drawRect(QRect(QPoint(m_StartX, m_StartY), QPoint(m_EndX, m_EndY)).normalized());
}

} // namespace ns_zarn
