// TestWindow: the test player's one window, showing the rendered frames.
#pragma once

#include <QWidget>

#include <cstdint>

namespace ns_zarn {
class GraphicsRoot;
}

namespace ns_zarn::testplayer {

// "VeltaneTestWindow" with a client area of the logical screen size. Making it
// sets the running flag and writes "Hello! I'm a CONSOLE. The WINDOW is my baby."
// to standard output; a close request clears the flag and leaves the window
// open; deleting it writes "Goodbye!" and a blank line. Each paint shows the
// render window's last frame (black before there is one). The system cursor is
// hidden: the player draws its own.
class TestWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* TITLE = "VeltaneTestWindow";

    TestWindow(bool& running, int width, int height);
    ~TestWindow() override;

    // The native window id as decimal text: the render window's handle text.
    QString HandleText();
    // The frames to show from now on.
    void ShowFrames(const GraphicsRoot* root, uint32_t renderWindow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool& m_Running;
    const GraphicsRoot* m_Root = nullptr;
    uint32_t m_RenderWindow = 0;
};

} // namespace ns_zarn::testplayer
