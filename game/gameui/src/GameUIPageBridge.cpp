// The page functions in every frame, their queued calls, and game messages into
// the page's "ProcessMessage".
#include "GameUIPageBridge.h"

#include "GameUILog.h"
#include "gameshared/JavaScriptText.h"
#include "gameshared/PageFunctionScript.h"
#include "gameshared/PageWorkWatch.h"

#include <QJsonDocument>
#include <QWebFrame>
#include <QWebPage>

namespace ns_zarn {

namespace {

// The name under which the bridge reaches a new window object; the natives take
// it into their closure and remove it before the frame's own scripts run.
const QString BRIDGE_NAME = QStringLiteral("__veltaneGameUIBridge");

// The page functions, which queue their calls in the bridge and return undefined.
QString InstallScript()
{
    QStringList names;
    for (const GameUINative& native : GAME_UI_NATIVES)
        names << QString::fromLatin1(native.name);
    return PageFunctionScript(names, BRIDGE_NAME, QStringLiteral("Post"), false);
}

// Returns false when the page has no "ProcessMessage", true otherwise.
const char* const PROCESS_MESSAGE_SCRIPT = R"((function (global) {
    try {
        var receiver = global.ProcessMessage;
        if (receiver === undefined || receiver === null)
            return false;
        if (typeof receiver === "function")
            receiver(%1, %2, %3, %4);
    } catch (error) {
    }
    return true;
})(this))";

} // namespace

GameUIPageBridge::GameUIPageBridge(QWebPage& page) : m_Page(page)
{
    WatchFrame(page.mainFrame());
    connect(&page, &QWebPage::frameCreated, this, [this](QWebFrame* frame) { WatchFrame(frame); });
}

std::vector<GameUIPageCall> GameUIPageBridge::TakeCalls()
{
    std::vector<GameUIPageCall> calls;
    calls.swap(m_Calls);
    return calls;
}

void GameUIPageBridge::CallProcessMessage(unsigned int id, const std::string& typeText, const std::string& info,
                                          signed char flag)
{
    if (!m_MainFrameHasScript)
        return;
    const QString script =
        QString::fromLatin1(PROCESS_MESSAGE_SCRIPT)
            .arg(QString::number(id), JavaScriptStringLiteral(QString::fromStdString(typeText)),
                 JavaScriptStringLiteral(QString::fromStdString(info)), QString::number(static_cast<int>(flag)));
    const QVariant defined = EvaluateInPage(*m_Page.mainFrame(), script);
    if (defined.isValid() && !defined.toBool())
        VELTANE_LOG_ERROR(GAME_UI_LOGGER, "ProcessMessage is undefined!");
}

void GameUIPageBridge::Post(const QString& name, const QString& arguments)
{
    m_Calls.push_back({name.toStdString(), QJsonDocument::fromJson(arguments.toUtf8()).array()});
}

void GameUIPageBridge::WatchFrame(QWebFrame* frame)
{
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, [this, frame] { InstallNatives(frame); });
}

void GameUIPageBridge::InstallNatives(QWebFrame* frame)
{
    static const QString script = InstallScript();
    frame->addToJavaScriptWindowObject(BRIDGE_NAME, this);
    frame->evaluateJavaScript(script);
    if (frame == m_Page.mainFrame())
        m_MainFrameHasScript = true;
}

} // namespace ns_zarn
