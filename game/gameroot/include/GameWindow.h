// The game player's one window: the splash while the engine is set up, then the
// rendered frames; a close request ends the frame loop instead of closing it.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstddef>

namespace ns_zarn {

struct PlayerState;

class GameWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* SPLASH_PICTURE = "ui/logo/Loading_Screen.bmp";
    // Larger than any window's picture needs: a larger file is not read.
    static constexpr size_t MAX_SPLASH_BYTES = size_t{64} << 20;

    explicit GameWindow(PlayerState& state);
    ~GameWindow() override;

    // The native window id as decimal text: the render window's handle text.
    QString HandleText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The splash picture, through the game's file gate; a refused one is logged.
    void ReadSplash();

    PlayerState& m_State;
    QImage m_Splash; // read from the working folder on the first paint that shows it
    bool m_SplashRead = false;
};

} // namespace ns_zarn
