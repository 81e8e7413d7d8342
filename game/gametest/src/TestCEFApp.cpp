// The page functions in every script context, and their handler.
#include "TestCEFApp.h"

#include "JavaScriptText.h"
#include "TestWebBrowser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebFrame>

namespace ns_zarn::testplayer {

namespace {

// The name under which the handler reaches a new window object; the functions take
// it into their closure and remove it before the frame's own scripts run.
const QString HANDLER_NAME = QStringLiteral("__veltaneTestPageHandler");

// Makes the page functions. Each passes its arguments on as one JSON text, with
// arrays, texts, booleans and numbers kept and anything else as null; an answer's
// null means "not set": at the top it is undefined, in arrays and objects the
// slot or member is removed. The JSON functions are taken now, so a page that
// replaces them later does not change the functions.
QString InstallScript()
{
    QString natives;
    for (const TestPageNative& native : TEST_PAGE_NATIVES) {
        const QString name = JavaScriptStringLiteral(QString::fromLatin1(native.name));
        natives += QStringLiteral("global[%1] = makeNative(%1);\n").arg(name);
    }
    return QStringLiteral(R"((function (global, handler) {
    var stringify = JSON.stringify, isArray = Array.isArray;
    function keep(key) {
        var raw = this[key], kind = typeof raw;
        return isArray(raw) || kind === "string" || kind === "boolean" || kind === "number" ? raw : null;
    }
    function unset(value) {
        if (value === null || typeof value !== "object")
            return value;
        for (var key in value) {
            if (value[key] === null)
                delete value[key];
            else
                unset(value[key]);
        }
        return value;
    }
    function makeNative(name) {
        return function () {
            var values = [];
            for (var i = 0; i < arguments.length; ++i)
                values[i] = arguments[i];
            var text;
            try {
                text = stringify(values, keep);
            } catch (error) {
                text = "[]"; // an array that holds itself
            }
            var answer = handler.Execute(name, text);
            return answer === null ? undefined : unset(answer);
        };
    }
    %1
})(this, this.%2);
delete this.%2;)")
        .arg(natives, HANDLER_NAME);
}

} // namespace

TestV8Handler::TestV8Handler(Sender send, QObject* parent) : QObject(parent), m_Send(std::move(send)) {}

QVariant TestV8Handler::Execute(const QString& name, const QString& arguments)
{
    const std::string function = name.toStdString();
    const ENUM_TEST_PAGE_NATIVE id = PageNativeId(function);
    const QJsonArray values = QJsonDocument::fromJson(arguments.toUtf8()).array();
    if (IsForwardedPageNative(id)) {
        m_Send({function, values});
        return QVariant();
    }
    return AnswerObjectRead(id, values);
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
