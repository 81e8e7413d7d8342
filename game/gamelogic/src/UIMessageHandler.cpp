// The user-interface handler: pages to load, and messages for the page.
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GameMessageTypes.h"
#include "PagePath.h"
#include "StringHelper.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameUI.h"

namespace ns_zarn {

const std::string UIMessageHandler::CLASS_NAME = "UIMessageHandler";

UIMessageHandler::UIMessageHandler()
    : GameLogicMessageHandler(MODULE_UI, CLASS_NAME,
                              {41,  17,  19,  42,  43,  46,  102, 104, 105, 106, 107, 110, 111, 112, 119, 120,
                               122, 123, 124, 125, 126, 127, 146, 148, 152, 157, 161, 162, 163, 178, 182})
{
}

void UIMessageHandler::HandleMessage(const GAME_MSG& message)
{
    VeltaneGameUI* ui = m_Logic->gameUI;
    if (!ui) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "No user interface: message %d not shown", message.type);
        return;
    }
    if (message.type != GAME_MSG_LOAD_PAGE) {
        ui->RunScript(StringHelper::ConvertToString(message.type), static_cast<unsigned int>(message.id), message.info,
                      0);
        return;
    }
    std::string path;
    if (PagePath(message.info, path))
        ui->LoadUI(path);
}

} // namespace ns_zarn
