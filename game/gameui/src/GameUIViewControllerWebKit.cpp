// The browser controller on Qt WebKit: the page's life, loads, scripts, layout
// and input.
#include "GameUIViewControllerWebKit.h"

#include "GameUIControllerRegistry.h"
#include "gameshared/GameUIInputTranslator.h"
#include "GameUILog.h"
#include "GameUIPageBridge.h"
#include "gameshared/GameUIWebPage.h"
#include "gameshared/GameUIWebRender.h"
#include "gameshared/IGameUIView.h"
#include "gameshared/PageWorkWatch.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QThread>
#include <QUrl>
#include <QWebFrame>

namespace ns_zarn {

namespace {

// Strict parsing; "C:/ui/main.html" parses with the scheme "c", one letter long, so it falls
// through to the local-file branch. "ui/main.html" has an empty scheme and falls through too.
QUrl PageAddress(const QString& text)
{
    const QUrl address(text, QUrl::StrictMode);
    // A one-letter scheme is a drive letter.
    if (address.isValid() && address.scheme().size() > 1)
        return address;
    // absoluteFilePath resolves a relative path against the current working folder.
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

// The checks run in order (view, then QApplication, then thread) and the first that fails is
// logged. A bare QCoreApplication fails the qobject_cast.
bool CanStart(const IGameUIView* view)
{
    if (!view) {
        VELTANE_LOG_ERROR(GAME_UI_LOGGER, "Startup without a view: the game's pages are not shown");
        return false;
    }
    const QCoreApplication* application = QCoreApplication::instance();
    if (!qobject_cast<const QApplication*>(application)) {
        VELTANE_LOG_ERROR(GAME_UI_LOGGER, "Startup without a QApplication: the game's pages are not shown");
        return false;
    }
    if (QThread::currentThread() != application->thread()) {
        VELTANE_LOG_ERROR(GAME_UI_LOGGER, "Startup off the QApplication's thread: the game's pages are not shown");
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<IGameUIViewController> CreateGameUIViewController(IGameUIView* view)
{
    return std::make_unique<GameUIViewControllerWebKit>(view);
}

GameUIViewControllerWebKit::GameUIViewControllerWebKit(IGameUIView* view) : m_View(view) {}

GameUIViewControllerWebKit::~GameUIViewControllerWebKit()
{
    Shutdown();
}

void GameUIViewControllerWebKit::Startup()
{
    // m_Page doubles as the started flag: a second Startup while started does nothing, and a
    // failed check leaves it null, so the other operations stay inert.
    if (m_Page || !CanStart(m_View))
        return;
    // The page comes first because the bridge, renderer and translator all take references to it.
    m_Page = std::make_unique<GameUIWebPage>();
    m_Bridge = std::make_unique<GameUIPageBridge>(*m_Page);
    m_Render = std::make_unique<GameUIWebRender>(*m_Page, *m_View);
    m_Input = std::make_unique<GameUIInputTranslator>(*m_Page);
    m_Render->LayOut();
    // The page takes key events once it has the focus, as the one thing shown.
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_Page.get(), &focus);
    // Registered only after every part exists, so a step of the message loop never sees a
    // half-built controller.
    GameUIControllerRegistry::AddController(this);
}

void GameUIViewControllerWebKit::Shutdown()
{
    if (!m_Page)
        return;
    // Leaving the registry first makes a step already running skip this controller's Paint through
    // its IsStarted check.
    GameUIControllerRegistry::RemoveController(this);
    // The translator and renderer hold references to the page, so they are released before it.
    m_Input.reset();
    m_Render.reset();
    {
        // The page's unload handlers run as it goes; its frames call into the
        // bridge until they are gone.
        const PageWork work;
        m_Page.reset();
    }
    // Calls still queued in the bridge are discarded with it.
    m_Bridge.reset();
}

void GameUIViewControllerWebKit::Refresh()
{
    if (!m_Page)
        return;
    const PageWork work;
    m_Page->triggerAction(QWebPage::ReloadAndBypassCache);
}

void GameUIViewControllerWebKit::LoadUI(const std::string& url)
{
    if (!m_Page)
        return;
    if (url.empty()) {
        VELTANE_LOG_ERROR(GAME_UI_LOGGER, "LoadUI with an empty address: the page stays");
        return;
    }
    // No check is made that a network address is reachable; only local files are tested for
    // existence.
    const QUrl address = PageAddress(QString::fromStdString(url));
    // A missing page would replace the one shown by an empty one, without a word.
    if (address.isLocalFile() && !QFileInfo::exists(address.toLocalFile())) {
        VELTANE_LOG_ERROR(GAME_UI_LOGGER, "The page %s is missing: the page stays",
                          address.toLocalFile().toStdString().c_str());
        return;
    }
    // The page shown runs its unload handlers.
    const PageWork work;
    m_Page->Load(address);
}

void GameUIViewControllerWebKit::RunScript(const std::string& typeText, unsigned int id, const std::string& info,
                                           signed char flag)
{
    // The bridge exists exactly while the page does, so this is the started check.
    if (m_Bridge)
        m_Bridge->CallProcessMessage(id, typeText, info, flag);
}

void GameUIViewControllerWebKit::RunScript(const std::string& code)
{
    if (m_Page)
        EvaluateInPage(*m_Page->mainFrame(), QString::fromStdString(code));
}

void GameUIViewControllerWebKit::Resize(const VeltaneRect& rect)
{
    if (!m_Page)
        return;
    // m_View is non-null here because a page exists only after CanStart accepted the view.
    m_View->Resize(rect);
    m_Render->LayOut();
}

bool GameUIViewControllerWebKit::SendDeviceEvent(IVeltaneDeviceEvent* event)
{
    // Before Startup or after Shutdown m_Input is null and the event is reported as not handed on.
    return m_Input && m_Input->Send(event);
}

std::vector<GameUIPageCall> GameUIViewControllerWebKit::TakePageCalls()
{
    if (!m_Page)
        return {};
    // Flushing first lets calls made by the page's handlers for that key event land in this same
    // take.
    m_Input->Flush();
    return m_Bridge->TakeCalls();
}

void GameUIViewControllerWebKit::Paint()
{
    if (m_Render)
        m_Render->Paint();
}

} // namespace ns_zarn
