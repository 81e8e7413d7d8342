// TestBrowserClient: the browser side of the test player's page.
#pragma once

class QJsonArray;

namespace ns_zarn::testplayer {

class ITestRenderHandler;
class TestScriptInfoQueue;
struct TestInputFlags;
struct TestProcessMessage;

// Hands the browser its view and takes the page's forwarded calls (the rows of
// TEST_PAGE_NATIVES with a forwarded action), in the order the page made them, on the
// frame-loop thread: the stop and start calls switch the scene input flags,
// "__sendInfo" (id, type, extra, msg, callback) queues a notification from "ui" for
// the host scripts. Other names change nothing.
class TestBrowserClient {
public:
    TestBrowserClient(ITestRenderHandler& renderHandler, TestInputFlags& flags, TestScriptInfoQueue& infos);

    ITestRenderHandler& GetRenderHandler() { return m_RenderHandler; }
    // Answers false: the message is left to others as well.
    bool OnProcessMessageReceived(const TestProcessMessage& message);

    // The forwarded calls' actions, named in TEST_PAGE_NATIVES.
    void StopSceneOperation(const QJsonArray& arguments);
    void StartSceneOperation(const QJsonArray& arguments);
    void StopSceneKeyboard(const QJsonArray& arguments);
    void StartSceneKeyboard(const QJsonArray& arguments);
    void StopSceneMouse(const QJsonArray& arguments);
    void StartSceneMouse(const QJsonArray& arguments);
    void SendInfo(const QJsonArray& arguments);

private:
    ITestRenderHandler& m_RenderHandler;
    TestInputFlags& m_Flags;
    TestScriptInfoQueue& m_Infos;
};

} // namespace ns_zarn::testplayer
