// The user-interface handler: pages to load, and messages for the page.
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GameMessageTable.h"
#include "GameMessageTypes.h"
#include "PagePath.h"
#include "StringHelper.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameUI.h"

namespace ns_zarn {

// Every row in this table maps a message type to one action. The constructor registers the table's
// types, and HandleMessage dispatches through the same table, so registration and dispatch cannot
// disagree. The table tests show that a second row for a type is refused and the first row stays.
const std::string UIMessageHandler::CLASS_NAME = "UIMessageHandler";

const GameMessageTable<UIMessageHandler>& UIMessageHandler::Table()
{
    using UI = UIMessageHandler;
    // The table is a function-local static, so it is built once, on first use, and shared by every
    // instance. AddEach sends all of GAME_PAGE_MESSAGE_TYPES to PassToPage as well.
    static const GameMessageTable<UI> table = GameMessageTable<UI>({
                                                                       {GAME_MSG_COMPLETION, &UI::PassToPage},
                                                                       {GAME_MSG_LOAD_PAGE, &UI::LoadPage},
                                                                       {GAME_MSG_CHARACTER_ACTIVE, &UI::PassToPage},
                                                                       {GAME_MSG_CHARACTER_INACTIVE, &UI::PassToPage},
                                                                       {GAME_MSG_CLEAR_MARKS, &UI::PassToPage},
                                                                       {GAME_MSG_SHOW_CURSORS, &UI::PassToPage},
                                                                       {GAME_MSG_SELECT_CHARACTER, &UI::PassToPage},
                                                                       {GAME_MSG_SHOW_TEXTS, &UI::PassToPage},
                                                                       {GAME_MSG_DISPLAY_SWITCHED, &UI::PassToPage},
                                                                       {GAME_MSG_MOVEMENT_REPORT, &UI::PassToPage},
                                                                       {GAME_MSG_FRAME_RATE_REPORT, &UI::PassToPage},
                                                                   })
                                                  .AddEach(GAME_PAGE_MESSAGE_TYPES, &UI::PassToPage);
    return table;
}

// Table() here supplies the types passed to the base constructor for registration.
UIMessageHandler::UIMessageHandler() : GameLogicMessageHandler(MODULE_UI, CLASS_NAME, Table().Types()) {}

bool UIMessageHandler::HasRow(int32_t type) const
{
    // HasRow answers for exactly the types the constructor registered, which the life test checks
    // from -1 to 200.
    return Table().HasRow(type);
}

void UIMessageHandler::HandleMessage(const GAME_MSG& message)
{
    // Both actions dereference gameUI, so this check must come before Dispatch. Initialize accepts
    // a null UI, and messages are then logged and dropped.
    if (!m_Logic->gameUI) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "No user interface: message %d not shown", message.type);
        return;
    }
    Table().Dispatch(*this, message);
}

void UIMessageHandler::LoadPage(const GAME_MSG& message)
{
    std::string path;
    // When PagePath cannot give a path from the info, no page is loaded and nothing is logged.
    if (PagePath(message.info, path))
        m_Logic->gameUI->LoadUI(path);
}

void UIMessageHandler::PassToPage(const GAME_MSG& message)
{
    // The page receives the type as text, then the id, the info and 0. For example, a completion
    // with id 5 and empty info becomes "ProcessMessage 41 5  0".
    m_Logic->gameUI->RunScript(StringHelper::ConvertToString(message.type), static_cast<unsigned int>(message.id),
                               message.info, 0);
}

} // namespace ns_zarn
