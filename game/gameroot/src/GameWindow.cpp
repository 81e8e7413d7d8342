// The game player's window.
#include "GameWindow.h"

#include "GameFileRead.h"
#include "GameRootLog.h"
#include "GraphicsRoot.h"
#include "PlayerState.h"
#include "VeltaneLogSystem.h"

#include <QCloseEvent>
#include <QPainter>

#include <cstdio>
#include <string>

namespace ns_zarn {

GameWindow::GameWindow(PlayerState& state) : QWidget(nullptr), m_State(state)
{
    setWindowTitle(QStringLiteral("LUMORA Game"));
    // Each branch of paintEvent fills or draws, so Qt is told not to erase the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    std::printf("Hello! I'm a CONSOLE. The WINDOW is my baby.\n");
    std::fflush(stdout);
}

GameWindow::~GameWindow()
{
    std::printf("Goodbye!\n\n");
    std::fflush(stdout);
}

QString GameWindow::HandleText()
{
    // The native window id, written as decimal text.
    return QString::number(static_cast<qulonglong>(winId()));
}

void GameWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client(0, 0, m_State.clientWidth, m_State.clientHeight);
    if (m_State.splash) {
        // The flag is set even when the read fails, so a missing or refused picture is read, and
        // logged, only once.
        if (!m_SplashRead) {
            ReadSplash();
            m_SplashRead = true;
        }
        // A null image comes from a missing, refused or undecodable picture; the whole widget is
        // then painted black.
        if (m_Splash.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawImage(client, m_Splash);
        return;
    }
    const QImage frame =
        m_State.graphicsRoot != nullptr ? m_State.graphicsRoot->GetFrameImage(m_State.renderWindow) : QImage();
    if (frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Source mode makes the frame's pixels, alpha included, replace what is there instead of
    // blending with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, frame);
}

void GameWindow::ReadSplash()
{
    std::string bytes;
    std::string reason;
    bool missing = false;
    // A missing picture is silent; any other failure is logged with the reason that ReadGameFile
    // gives.
    if (ReadGameFile(SPLASH_PICTURE, MAX_SPLASH_BYTES, bytes, reason, missing))
        m_Splash.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    else if (!missing)
        VELTANE_LOG_ERROR(GAME_ROOT_LOGGER, "The splash picture [%s] is not read: %s", SPLASH_PICTURE, reason.c_str());
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the window is shown, and after the loop ends, sizes are not passed on.
    if (!m_State.running || m_State.graphicsRoot == nullptr)
        return;
    // frameGeometry includes the window's frame, so the graphics root gets the outer position and
    // size.
    const QRect outer = frameGeometry();
    m_State.graphicsRoot->Resize(outer.x(), outer.y(), outer.width(), outer.height());
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // Closing only clears the running flag and ignores the event; the window stays open until
    // whatever reads that flag ends the game.
    m_State.running = false;
    event->ignore();
}

} // namespace ns_zarn
