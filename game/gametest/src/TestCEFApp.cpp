// The page functions in every script context, and their handler.
#include "TestCEFApp.h"

#include "gameshared/PageFunctionScript.h"
#include "TestWebBrowser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebFrame>

namespace ns_zarn::testplayer {

namespace {

// The name under which the handler reaches a new window object; the functions take
// it into their closure and remove it before the frame's own scripts run.
const QString HANDLER_NAME = QStringLiteral("__veltaneTestPageHandler");

// The sixteen page functions, which answer what the handler answers.
QString InstallScript()
{
    QStringList names;
    for (const TestPageNative& native : TEST_PAGE_NATIVES)
        names << QString::fromLatin1(native.name);
    return PageFunctionScript(names, HANDLER_NAME, QStringLiteral("Execute"), true);
}

} // namespace

TestV8Handler::TestV8Handler(Sender send, QObject* parent) : QObject(parent), m_Send(std::move(send)) {}

QVariant TestV8Handler::Execute(const QString& name, const QString& arguments)
{
    const std::string function = name.toStdString();
    const TestPageNative* native = FindPageNative(function);
    if (native == nullptr)
        return QVariant();
    const QJsonArray values = QJsonDocument::fromJson(arguments.toUtf8()).array();
    if (native->forwarded != nullptr) {
        m_Send({function, values});
        return QVariant();
    }
    return native->read(values);
}

void TestCEFApp::OnContextCreated(TestWebBrowser& browser, QWebFrame* frame)
{
    static const QString script = InstallScript();
    // The frame's previous context is gone, and its functions with it.
    for (TestV8Handler* old : frame->findChildren<TestV8Handler*>(QString(), Qt::FindDirectChildrenOnly))
        old->deleteLater();
    auto* handler = new TestV8Handler(
        [&browser](TestProcessMessage message) { browser.SendProcessMessage(std::move(message)); }, frame);
    frame->addToJavaScriptWindowObject(HANDLER_NAME, handler);
    frame->evaluateJavaScript(script);
}

} // namespace ns_zarn::testplayer
