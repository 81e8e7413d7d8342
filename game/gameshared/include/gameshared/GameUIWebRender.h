// The page's paints into the host's view.
#pragma once

#include <QImage>
#include <QObject>
#include <QRegion>

class QWebPage;

namespace ns_zarn {

class IGameUIView;

// Lays the page out at the view's rectangle and paints what the page changed
// into a canvas of that size, which goes to the view whole after each paint. A
// canvas whose size is not the view's current size never reaches the view: the
// view reads its own width x height x 4 bytes, in the canvas's byte order.
class GameUIWebRender {
public:
    // Neither is owned; the page outlives the render. The page paints straight into
    // pixels of the given format (4 bytes each, premultiplied alpha), so a view that
    // keeps its pixels in another byte order gets them without a conversion.
    GameUIWebRender(QWebPage& page, IGameUIView& view,
                    QImage::Format canvasFormat = QImage::Format_ARGB32_Premultiplied);
    GameUIWebRender(const GameUIWebRender&) = delete;
    GameUIWebRender& operator=(const GameUIWebRender&) = delete;

    // Takes the view's rectangle as the page's viewport, and repaints all of it.
    void LayOut();
    // Paints what changed since the last paint and hands the canvas to the view;
    // nothing when nothing changed.
    void Paint();

private:
    void HandToView();

    QWebPage& m_Page;
    IGameUIView& m_View;
    const QImage::Format m_CanvasFormat;
    QImage m_Canvas;
    QRegion m_Dirty;
    bool m_DropReported = false;
    // Receives the page's repaint requests while the render lives.
    QObject m_PageSignals;
};

} // namespace ns_zarn
