// TestCEFApp and TestV8Handler: the page functions bound into every script context of the test player's page.
#pragma once

#include "TestPageNatives.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QWebFrame;

namespace ns_zarn::testplayer {

class TestWebBrowser;

// The functions of one script context, shared by its sixteen page functions.
class TestV8Handler final : public QObject {
    Q_OBJECT

public:
    using Sender = std::function<void(TestProcessMessage)>;

    // Calls 1 to 7 go to send; the frame is the handler's parent.
    TestV8Handler(Sender send, QObject* parent);

    // For the page functions only: one call by name with the JSON array of its
    // arguments. Forwarded calls answer null at once; object reads answer their
    // value, null for nothing; unknown names do nothing.
    Q_INVOKABLE QVariant Execute(const QString& name, const QString& arguments);

private:
    Sender m_Send;
};

// The application object of the test player's browser: for every script context
// a page makes (each frame, at every load) it puts the sixteen functions of
// TEST_PAGE_NATIVES on the context's global object, bound to a new TestV8Handler
// for the browser, before the page's own scripts run. A function copied by the
// page keeps its name. Functions read their arguments as JSON (arrays, texts,
// booleans and numbers; anything else as null) and leave array slots and members
// the answer does not set unset.
class TestCEFApp {
public:
    void OnContextCreated(TestWebBrowser& browser, QWebFrame* frame);
};

} // namespace ns_zarn::testplayer
