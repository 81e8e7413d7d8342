// The test player's page in Qt WebKit: loads, scripts, input, forwarded calls and paints.
#include "TestWebBrowser.h"

#include "gameshared/GameUIInputTranslator.h"
#include "gameshared/GameUIWebPage.h"
#include "gameshared/GameUIWebRender.h"
#include "gameshared/IGameUIView.h"
#include "gameshared/PageWorkWatch.h"
#include "TestBrowserClient.h"
#include "TestCEF.h"
#include "TestCEFApp.h"
#include "TestPlayerLog.h"
#include "VeltaneDeviceEvent.h"
#include "WindowsKeyCodes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QUrl>
#include <QWebFrame>

#include <algorithm>

namespace ns_zarn::testplayer {

namespace {

constexpr uint32_t LEFT_BUTTON = 1;

std::vector<TestWebBrowser*>& OpenBrowsers()
{
    static std::vector<TestWebBrowser*> browsers;
    return browsers;
}

bool IsOpen(TestWebBrowser* browser)
{
    const std::vector<TestWebBrowser*>& browsers = OpenBrowsers();
    return std::find(browsers.begin(), browsers.end(), browser) != browsers.end();
}

void Forget(TestWebBrowser* browser)
{
    std::vector<TestWebBrowser*>& browsers = OpenBrowsers();
    browsers.erase(std::remove(browsers.begin(), browsers.end(), browser), browsers.end());
}

QUrl PageAddress(const QString& text)
{
    const QUrl address(text, QUrl::StrictMode);
    // A one-letter scheme is a drive letter.
    if (address.isValid() && address.scheme().size() > 1)
        return address;
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

} // namespace

// The client's render handler as the page's view: its rectangle, and each paint
// handed over as a paint of the view.
class TestWebBrowser::RenderView final : public IGameUIView {
public:
    explicit RenderView(ITestRenderHandler& handler) : m_Handler(handler) {}

    void GetViewRect(VeltaneRect& rect) override
    {
        const TestRect view = Current();
        rect = VeltaneRect{view.x, view.y, view.width, view.height};
    }
    unsigned int GetWidth() override { return static_cast<unsigned int>(std::max(Current().width, 0)); }
    unsigned int GetHeight() override { return static_cast<unsigned int>(std::max(Current().height, 0)); }
    bool UpdateCanvas(const void* pixels) override
    {
        const TestRect view = Current();
        m_Handler.OnPaint(PET_VIEW, pixels, view.width, view.height);
        return true;
    }
    void Resize(const VeltaneRect&) override {}

    // Whether the size differs from the one the page was last laid out at.
    bool Changed()
    {
        const TestRect view = Current();
        const bool changed = view.width != m_LaidOut.width || view.height != m_LaidOut.height;
        m_LaidOut = view;
        return changed;
    }

private:
    TestRect Current()
    {
        TestRect rect;
        if (!m_Handler.GetViewRect(rect))
            rect = TestRect();
        return rect;
    }

    ITestRenderHandler& m_Handler;
    TestRect m_LaidOut;
};

TestWebBrowser::TestWebBrowser(std::shared_ptr<TestBrowserClient> client, TestCEFApp& app, const std::string& address)
    : m_Client(std::move(client)), m_App(app), m_View(new RenderView(m_Client->GetRenderHandler())),
      m_Page(new GameUIWebPage())
{
    // The page paints in the byte order of the texture the paints go to.
    m_Render = std::make_unique<GameUIWebRender>(*m_Page, *m_View, QImage::Format_RGBA8888_Premultiplied);
    m_Input = std::make_unique<GameUIInputTranslator>(*m_Page);
    WatchFrame(m_Page->mainFrame());
    QObject::connect(m_Page.get(), &QWebPage::frameCreated, [this](QWebFrame* frame) { WatchFrame(frame); });
    m_View->Changed();
    m_Render->LayOut();
    // The page takes key events once it has the focus, as the one thing shown.
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_Page.get(), &focus);
    OpenBrowsers().push_back(this);
    LoadURL(address);
}

TestWebBrowser::~TestWebBrowser()
{
    CloseBrowser(true);
}

void TestWebBrowser::WatchFrame(QWebFrame* frame)
{
    QObject::connect(frame, &QWebFrame::javaScriptWindowObjectCleared, m_Page.get(),
                     [this, frame] { m_App.OnContextCreated(*this, frame); });
}

void TestWebBrowser::LoadURL(const std::string& address)
{
    if (!m_Page)
        return;
    // The page shown runs its unload handlers.
    const PageWork work;
    m_Page->Load(PageAddress(QString::fromStdString(address)));
}

void TestWebBrowser::ExecuteJavaScript(const std::string& code)
{
    if (m_Page)
        EvaluateInPage(*m_Page->mainFrame(), QString::fromStdString(code));
}

void TestWebBrowser::ReloadIgnoreCache()
{
    if (!m_Page)
        return;
    const PageWork work;
    m_Page->triggerAction(QWebPage::ReloadAndBypassCache);
}

void TestWebBrowser::SendMouseMoveEvent(const TestMouseEvent& event, bool mouseLeave)
{
    if (!m_Page)
        return;
    if (mouseLeave) {
        m_Input->Flush();
        QEvent leave(QEvent::Leave);
        const PageWork work;
        QCoreApplication::sendEvent(m_Page.get(), &leave);
        return;
    }
    const VeltaneMouseEvent move(MOUSE_EVENT_MOVE, event.x, event.y, 0, m_HeldButtons, 0);
    m_Input->Send(&move);
}

void TestWebBrowser::SendMouseClickEvent(const TestMouseEvent& event, ENUM_TEST_MOUSE_BUTTON button, bool mouseUp, int)
{
    if (!m_Page)
        return;
    const uint32_t code = button == MBT_RIGHT ? 2 : button == MBT_MIDDLE ? 4 : LEFT_BUTTON;
    m_HeldButtons = mouseUp ? m_HeldButtons & ~code : m_HeldButtons | code;
    const VeltaneMouseEvent click(mouseUp ? MOUSE_EVENT_RELEASE : MOUSE_EVENT_PRESS, event.x, event.y, code,
                                  m_HeldButtons, code);
    m_Input->Send(&click);
}

void TestWebBrowser::SendKeyEvent(const TestKeyEvent& event)
{
    if (!m_Page)
        return;
    const VeltaneKeyboardEvent key(event.type == KEYEVENT_KEYUP ? KEYBOARD_EVENT_UP : KEYBOARD_EVENT_DOWN,
                                   QtKeyOfWindowsVirtualKey(static_cast<uint32_t>(event.windowsKeyCode)),
                                   static_cast<uint32_t>(event.windowsKeyCode), 0, 0, 0);
    m_Input->Send(&key);
}

void TestWebBrowser::CloseBrowser(bool)
{
    if (!m_Page)
        return;
    Forget(this);
    m_Input.reset();
    m_Render.reset();
    {
        // The page's unload handlers run as it goes; its frames call into their
        // handlers until they are gone.
        const PageWork work;
        m_Page.reset();
    }
    m_Messages.clear();
}

void TestWebBrowser::SendProcessMessage(TestProcessMessage message)
{
    if (m_Page)
        m_Messages.push_back(std::move(message));
}

void TestWebBrowser::DoWork()
{
    if (!m_Page)
        return;
    m_Input->Flush();
    if (m_View->Changed())
        m_Render->LayOut();
    std::vector<TestProcessMessage> messages;
    messages.swap(m_Messages);
    for (const TestProcessMessage& message : messages)
        m_Client->OnProcessMessageReceived(message);
    m_Render->Paint();
}

void TestDoMessageLoopWork()
{
    static bool running = false;
    if (running || QCoreApplication::instance() == nullptr)
        return;
    running = true;
    {
        // The page's loads, timers and scripts run inside.
        const PageWork work;
        QCoreApplication::processEvents();
        // Outside a running event loop objects deleted later go only when asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A client's answer may close a browser: only those still open take their step.
    const std::vector<TestWebBrowser*> browsers = OpenBrowsers();
    for (TestWebBrowser* browser : browsers) {
        if (IsOpen(browser))
            browser->DoWork();
    }
    running = false;
}

} // namespace ns_zarn::testplayer
