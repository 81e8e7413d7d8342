// The page's forwarded calls on the browser side: scene input flags and notifications.
#include "TestBrowserClient.h"

#include "TestPageNatives.h"
#include "TestScriptInfo.h"

namespace ns_zarn::testplayer {

TestBrowserClient::TestBrowserClient(ITestRenderHandler& renderHandler, TestInputFlags& flags,
                                     TestScriptInfoQueue& infos)
    : m_RenderHandler(renderHandler), m_Flags(flags), m_Infos(infos)
{
}

bool TestBrowserClient::OnProcessMessageReceived(const TestProcessMessage& message)
{
    switch (PageNativeId(message.name)) {
    case PAGE_STOP_SCENE_OPERATION:
        m_Flags.sceneKeyboardInput = 0;
        m_Flags.sceneMouseInput = 0;
        break;
    case PAGE_START_SCENE_OPERATION:
        m_Flags.sceneKeyboardInput = 1;
        m_Flags.sceneMouseInput = 1;
        break;
    case PAGE_STOP_SCENE_KEYBOARD:
        m_Flags.sceneKeyboardInput = 0;
        break;
    case PAGE_START_SCENE_KEYBOARD:
        m_Flags.sceneKeyboardInput = 1;
        break;
    case PAGE_STOP_SCENE_MOUSE:
        m_Flags.sceneMouseInput = 0;
        break;
    case PAGE_START_SCENE_MOUSE:
        m_Flags.sceneMouseInput = 1;
        break;
    case PAGE_SEND_INFO: {
        TestScriptInfo info;
        info.module = "ui";
        info.id = ListInteger(message.arguments, 0);
        info.type = ListText(message.arguments, 1);
        info.extra = ListText(message.arguments, 2);
        info.msg = ListText(message.arguments, 3);
        info.callback = ListInteger(message.arguments, 4);
        m_Infos.Push(std::move(info));
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace ns_zarn::testplayer
