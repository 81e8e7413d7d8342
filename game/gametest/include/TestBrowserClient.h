// TestBrowserClient: the browser side of the test player's page.
#pragma once

namespace ns_zarn::testplayer {

class ITestRenderHandler;
class TestScriptInfoQueue;
struct TestInputFlags;
struct TestProcessMessage;

// Hands the browser its view and takes the page's forwarded calls (ids 1 to 7 of
// TEST_PAGE_NATIVES), in the order the page made them, on the frame-loop thread:
// the stop and start calls switch the scene input flags, "__sendInfo" (id, type,
// extra, msg, callback) queues a notification from "ui" for the host scripts.
// Other names change nothing.
class TestBrowserClient {
public:
    TestBrowserClient(ITestRenderHandler& renderHandler, TestInputFlags& flags, TestScriptInfoQueue& infos);

    ITestRenderHandler& GetRenderHandler() { return m_RenderHandler; }
    // Answers false: the message is left to others as well.
    bool OnProcessMessageReceived(const TestProcessMessage& message);

private:
    ITestRenderHandler& m_RenderHandler;
    TestInputFlags& m_Flags;
    TestScriptInfoQueue& m_Infos;
};

} // namespace ns_zarn::testplayer
