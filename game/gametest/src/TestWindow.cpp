// The test player's window.
#include "TestWindow.h"

#include "GraphicsRoot.h"

#include <QCloseEvent>
#include <QPainter>

#include <cstdio>

namespace ns_zarn::testplayer {

// m_Running refers to the caller's flag: it is set true here and false only when the user asks to
// close the window.
TestWindow::TestWindow(bool& running, int width, int height) : QWidget(nullptr), m_Running(running)
{
    setWindowTitle(QString::fromLatin1(TITLE));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Hides the pointer over the window.
    setCursor(Qt::BlankCursor);
    resize(width, height);
    m_Running = true;
    std::printf("Hello! I'm a CONSOLE. The WINDOW is my baby.\n");
    std::fflush(stdout);
}

TestWindow::~TestWindow()
{
    std::printf("Goodbye!\n\n");
    std::fflush(stdout);
}

QString TestWindow::HandleText()
{
    // The native window handle as decimal text; winId creates the native window if it does not
    // exist yet.
    return QString::number(static_cast<qulonglong>(winId()));
}

void TestWindow::ShowFrames(const GraphicsRoot* root, uint32_t renderWindow)
{
    m_Root = root;
    m_RenderWindow = renderWindow;
}

void TestWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The frame is fetched afresh on every paint; with no root, or a null frame, the window is
    // filled black.
    const QImage frame = m_Root != nullptr ? m_Root->GetFrameImage(m_RenderWindow) : QImage();
    if (frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Source mode copies the frame's pixels, alpha included, instead of blending them over what
    // was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, frame);
}

void TestWindow::closeEvent(QCloseEvent* event)
{
    // The close is ignored, so the window stays open; only the running flag drops, and closing is
    // left to the loop that reads it.
    m_Running = false;
    event->ignore();
}

} // namespace ns_zarn::testplayer
