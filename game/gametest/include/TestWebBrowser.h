// TestWebBrowser: the test player's page in Qt WebKit, off screen, behind the
// browser calls the player makes.
#pragma once

#include "TestBrowser.h"
#include "TestPageNatives.h"

#include <memory>
#include <vector>

class QWebFrame;

namespace ns_zarn {
class GameUIInputTranslator;
class GameUIWebPage;
class GameUIWebRender;
} // namespace ns_zarn

namespace ns_zarn::testplayer {

class TestBrowserClient;
class TestCEFApp;

// One off-screen page laid out at the client's view rectangle and painted into it
// (the view's OnPaint), with the page functions of the application object in
// every frame. Runs on the thread of the QApplication, the frame-loop thread: what
// the page does, its forwarded calls and its paints happen in
// TestDoMessageLoopWork. Made by TestCEF::CreateBrowser; the client and the
// application object outlive it.
class TestWebBrowser final : public TestBrowser {
public:
    TestWebBrowser(std::shared_ptr<TestBrowserClient> client, TestCEFApp& app, const std::string& address);
    ~TestWebBrowser() override;
    TestWebBrowser(const TestWebBrowser&) = delete;
    TestWebBrowser& operator=(const TestWebBrowser&) = delete;

    // A path without a scheme is a file; relative ones from the working folder.
    void LoadURL(const std::string& address) override;
    // Runs the code in the main frame now; its result is not used.
    void ExecuteJavaScript(const std::string& code) override;
    void ReloadIgnoreCache() override;
    // A move with the leave flag tells the page the pointer left it.
    void SendMouseMoveEvent(const TestMouseEvent& event, bool mouseLeave) override;
    void SendMouseClickEvent(const TestMouseEvent& event, ENUM_TEST_MOUSE_BUTTON button, bool mouseUp,
                             int clickCount) override;
    void SendKeyEvent(const TestKeyEvent& event) override;
    // The page goes; later calls do nothing.
    void CloseBrowser(bool force) override;

    // From the page's functions: a call for the browser side, handed to the
    // client at the loop's next step.
    void SendProcessMessage(TestProcessMessage message);
    // One step of the loop: the page laid out anew when the view's size changed,
    // the forwarded calls to the client in order, then what the page changed
    // painted into the view.
    void DoWork();

private:
    class RenderView;

    void WatchFrame(QWebFrame* frame);

    std::shared_ptr<TestBrowserClient> m_Client;
    TestCEFApp& m_App;
    std::unique_ptr<RenderView> m_View;
    std::unique_ptr<GameUIWebPage> m_Page;
    std::unique_ptr<GameUIWebRender> m_Render;
    std::unique_ptr<GameUIInputTranslator> m_Input;
    std::vector<TestProcessMessage> m_Messages;
    uint32_t m_HeldButtons = 0;
};

// One step of every page's loop, on the frame-loop thread: Qt's pending events
// (page loads, page timers, the window's own events), then each open browser's
// step. Does nothing without a Qt application; a call made from inside a step
// returns at once.
void TestDoMessageLoopWork();

} // namespace ns_zarn::testplayer
