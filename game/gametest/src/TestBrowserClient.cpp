// The page's forwarded calls on the browser side: scene input flags and notifications.
#include "TestBrowserClient.h"

#include "TestPageNatives.h"
#include "TestScriptInfo.h"

namespace ns_zarn::testplayer {

// Only references are held: the render handler, flags and queue must outlive the client.
TestBrowserClient::TestBrowserClient(ITestRenderHandler& renderHandler, TestInputFlags& flags,
                                     TestScriptInfoQueue& infos)
    : m_RenderHandler(renderHandler), m_Flags(flags), m_Infos(infos)
{
}

bool TestBrowserClient::OnProcessMessageReceived(const TestProcessMessage& message)
{
    // Only table rows with a forwarded member run here. Unknown names and reading rows are
    // ignored, and false is returned in every case.
    const TestPageNative* native = FindPageNative(message.name);
    if (native != nullptr && native->forwarded != nullptr)
        (this->*native->forwarded)(message.arguments);
    return false;
}

void TestBrowserClient::StopSceneOperation(const QJsonArray&)
{
    // TestInput tests these flags for nonzero before it passes mouse and keyboard input to the
    // scene.
    m_Flags.sceneKeyboardInput = 0;
    m_Flags.sceneMouseInput = 0;
}

void TestBrowserClient::StartSceneOperation(const QJsonArray&)
{
    m_Flags.sceneKeyboardInput = 1;
    m_Flags.sceneMouseInput = 1;
}

void TestBrowserClient::StopSceneKeyboard(const QJsonArray&)
{
    m_Flags.sceneKeyboardInput = 0;
}

void TestBrowserClient::StartSceneKeyboard(const QJsonArray&)
{
    m_Flags.sceneKeyboardInput = 1;
}

void TestBrowserClient::StopSceneMouse(const QJsonArray&)
{
    m_Flags.sceneMouseInput = 0;
}

void TestBrowserClient::StartSceneMouse(const QJsonArray&)
{
    m_Flags.sceneMouseInput = 1;
}

void TestBrowserClient::SendInfo(const QJsonArray& arguments)
{
    // Argument positions: 0 id, 1 type, 2 extra, 3 msg, 4 callback. A missing or wrongly typed
    // value becomes 0 or an empty string. The module is always "ui".
    TestScriptInfo info;
    info.module = "ui";
    info.id = ListInteger(arguments, 0);
    info.type = ListText(arguments, 1);
    info.extra = ListText(arguments, 2);
    info.msg = ListText(arguments, 3);
    info.callback = ListInteger(arguments, 4);
    m_Infos.Push(std::move(info));
}

} // namespace ns_zarn::testplayer
