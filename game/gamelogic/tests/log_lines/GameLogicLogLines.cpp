// Runs from a folder whose "Log/LogConfig.json" lists the "VeltaneGameLogic"
// logger, so the lines the handlers log can be read back.
#include "GameLogicFixture.h"
#include "GameMessageTypes.h"
#include "ProcessPaths.h"
#include "TestFolder.h"

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using GameLogicLogTest = GameLogicFixture;

std::string LogText()
{
    return ReadWholeFile(ExecutableFolder() + "/Log/logs/VeltaneGameLogic.log");
}

} // namespace

TEST_F(GameLogicLogTest, ScriptLinesAndRefusedPagesAreLogged)
{
    m_Center.HandleMsg(Message(GAME_MSG_LOG, MODULE_LOGIC, "the script says hello"));
    m_Center.HandleMsg(Message(GAME_MSG_LOAD_PAGE, MODULE_UI, "../../etc/passwd"));
    const std::string log = LogText();
    EXPECT_NE(log.find("the script says hello"), std::string::npos) << log;
    EXPECT_NE(log.find("Page \"../../etc/passwd\" refused"), std::string::npos) << log;
    EXPECT_TRUE(TakePage().empty());
}
