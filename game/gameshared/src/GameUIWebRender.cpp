// Page layout at the view's size, and paints of the changed parts into the view.
#include "gameshared/GameUIWebRender.h"

#include "GameSharedLog.h"
#include "gameshared/IGameUIView.h"
#include "gameshared/PageWorkWatch.h"

#include <QPainter>
#include <QWebFrame>
#include <QWebPage>

#include <algorithm>
#include <cstring>

namespace ns_zarn {

GameUIWebRender::GameUIWebRender(QWebPage& page, IGameUIView& view, QImage::Format canvasFormat)
    : m_Page(page), m_View(view), m_CanvasFormat(canvasFormat)
{
    const auto invalidate = [this](const QRect& rect) { m_Dirty += rect; };
    QObject::connect(&page, &QWebPage::repaintRequested, &m_PageSignals, invalidate);
    QObject::connect(&page, &QWebPage::scrollRequested, &m_PageSignals,
                     [invalidate](int, int, const QRect& rect) { invalidate(rect); });
}

void GameUIWebRender::LayOut()
{
    VeltaneRect rect;
    m_View.GetViewRect(rect);
    const QSize size(std::max(rect.width, 0), std::max(rect.height, 0));
    {
        // The page's resize handlers run inside.
        const PageWork work;
        m_Page.setViewportSize(size);
    }
    if (m_Canvas.size() != size) {
        m_Canvas = size.isEmpty() ? QImage() : QImage(size, m_CanvasFormat);
        if (m_Canvas.isNull() && !size.isEmpty())
            VELTANE_LOG_ERROR(GAME_PAGE_LOGGER, "No memory for a canvas of %dx%d: the page is not painted",
                              size.width(), size.height());
    }
    m_Dirty = QRegion(m_Canvas.rect());
}

void GameUIWebRender::Paint()
{
    const QRegion region = m_Dirty & m_Canvas.rect();
    m_Dirty = QRegion();
    if (region.isEmpty())
        return;
    // The page paints over what is there: what it changed starts transparent.
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memset(m_Canvas.scanLine(y) + rect.left() * 4, 0, static_cast<size_t>(rect.width()) * 4);
    }
    QPainter painter(&m_Canvas);
    // The page paints some of its parts (rounded, half-transparent boxes) over the
    // whole of the region's bounds: kept to the cleared region, nothing is painted twice.
    painter.setClipRegion(region);
    {
        // A layout the paint needs first runs the page's handlers.
        const PageWork work;
        m_Page.mainFrame()->render(&painter, region);
    }
    painter.end();
    HandToView();
}

void GameUIWebRender::HandToView()
{
    const unsigned int width = m_View.GetWidth();
    const unsigned int height = m_View.GetHeight();
    if (width != static_cast<unsigned int>(m_Canvas.width()) ||
        height != static_cast<unsigned int>(m_Canvas.height())) {
        if (!m_DropReported)
            VELTANE_LOG_WARNING(GAME_PAGE_LOGGER,
                                "A paint of %dx%d does not fit the view's %ux%u: dropped until they agree",
                                m_Canvas.width(), m_Canvas.height(), width, height);
        m_DropReported = true;
        return;
    }
    m_DropReported = false;
    m_View.UpdateCanvas(m_Canvas.constBits());
}

} // namespace ns_zarn
