// The system and user-interface handlers: the input switch, and pages and
// messages for the page.
#include "GameLogicFixture.h"
#include "GameMessageTypes.h"

#include <filesystem>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using SystemHandlerTest = GameLogicFixture;

} // namespace

// A message for everybody runs the system handler, then the logic handler: the
// same switch twice.
TEST_F(SystemHandlerTest, InputSwitchOffResetsTheInputAndOnTurnsItBack)
{
    m_Logic->gameInput->OnKeyPressed(KC_W, 0);
    m_Center.HandleMsg(Message(GAME_MSG_INPUT_SWITCH, MODULE_ALL, "false"));
    EXPECT_FALSE(GameInput::_mouse_enable);
    EXPECT_FALSE(GameInput::_keyboard_enable);
    EXPECT_EQ(m_Logic->gameInput->GetTranslator()->GetMoveDir(), Vector3::ZERO);
    m_Center.HandleMsg(Message(GAME_MSG_INPUT_SWITCH, MODULE_SYSTEM, "maybe"));
    EXPECT_FALSE(GameInput::_keyboard_enable);
    m_Center.HandleMsg(Message(GAME_MSG_INPUT_SWITCH, MODULE_SYSTEM, "true"));
    EXPECT_TRUE(GameInput::_mouse_enable);
    EXPECT_TRUE(GameInput::_keyboard_enable);
    EXPECT_TRUE(m_Logic->scriptMessages.empty());
}

namespace {

using UIHandlerTest = GameLogicFixture;

std::string WorkingFolder()
{
    return std::filesystem::current_path().string();
}

} // namespace

TEST_F(UIHandlerTest, PageNamesLoadFromTheWorkingFoldersUiFolderOnly)
{
    const struct {
        const char* name;
        std::string loaded; // empty: refused
    } cases[] = {
        {"main.html", WorkingFolder() + "/ui/main.html"},
        {"menu/options.html", WorkingFolder() + "/ui/menu/options.html"},
        {"menu\\options.html", WorkingFolder() + "/ui/menu/options.html"},
        {"a..b.html", WorkingFolder() + "/ui/a..b.html"},
        {"../secret.html", ""},
        {"menu/../../secret.html", ""},
        {"..\\secret.html", ""},
        {"/etc/passwd", ""},
        {"\\\\server\\share.html", ""},
        {"C:\\game\\ui\\main.html", ""},
        {"file:///etc/passwd", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Center.HandleMsg(Message(GAME_MSG_LOAD_PAGE, MODULE_UI, c.name));
        const std::vector<std::string> page = TakePage();
        if (c.loaded.empty())
            EXPECT_TRUE(page.empty());
        else
            EXPECT_EQ(page, std::vector<std::string>{"LoadUI " + c.loaded});
    }
}

// Every other type of its list goes to the page's "ProcessMessage" with the type
// as text, the id, the info and 0; a completion for the logic alone does not.
TEST_F(UIHandlerTest, OtherMessagesGoToThePage)
{
    m_Center.HandleMsg(Message(GAME_MSG_COMPLETION, MODULE_ALL, "done", 12));
    m_Center.HandleMsg(Message(GAME_MSG_COMPLETION, MODULE_LOGIC, "not for the page", 13));
    m_Center.HandleMsg(Message(106, MODULE_UI, "hp", 3));
    m_Center.HandleMsg(Message(182, MODULE_UI, "", -1));
    EXPECT_EQ(TakePage(), (std::vector<std::string>{"ProcessMessage 41 12 done 0", "ProcessMessage 106 3 hp 0",
                                                    "ProcessMessage 182 4294967295  0"}));
}
