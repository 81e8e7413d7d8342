// The game logic's life: what Initialize registers, in which order the handlers
// hear a message for everybody, and what Uninitialize and destruction give back.
#include "GameLogicFixture.h"
#include "GameLogicMessageHandlers.h"
#include "GameMessageHandlerManager.h"
#include "GameMessageTypes.h"

#include <algorithm>
#include <set>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using GameLogicLifeTest = GameLogicFixture;

std::set<unsigned> TypesOf(const IGameMessageHandler& handler)
{
    std::vector<unsigned> types;
    handler.GetTargetMsgs(types);
    return std::set<unsigned>(types.begin(), types.end());
}

} // namespace

// Types 0 to 184 are served, except 45, 50 to 100, 103 and 116; nothing above.
TEST_F(GameLogicLifeTest, HandlersServeEveryTypeOfTheTableAndNoOther)
{
    std::set<unsigned> served;
    const IGameMessageHandler* handlers[] = {m_Logic->logicHandler.get(), m_Logic->systemHandler.get(),
                                             m_Logic->graphicsHandler.get(), m_Logic->uiHandler.get(),
                                             m_Logic->audioHandler.get()};
    for (const IGameMessageHandler* handler : handlers) {
        const std::set<unsigned> types = TypesOf(*handler);
        served.insert(types.begin(), types.end());
    }
    std::set<unsigned> expected;
    for (unsigned type = 0; type <= 184; ++type) {
        if (type != 45 && (type < 50 || type > 100) && type != 103 && type != 116)
            expected.insert(type);
    }
    EXPECT_EQ(served, expected);
    EXPECT_EQ(TypesOf(*m_Logic->systemHandler), (std::set<unsigned>{2, 5, 41}));
    EXPECT_EQ(TypesOf(*m_Logic->audioHandler), (std::set<unsigned>{135, 136, 137, 138}));
    EXPECT_EQ(TypesOf(*m_Logic->logicHandler).count(41), 1u);
    EXPECT_EQ(m_Logic->systemHandler->GetClassNameStr(), "SystemMessageHandler");
    EXPECT_EQ(m_Logic->uiHandler->GetModuleId(), MODULE_UI);
    EXPECT_EQ(m_Logic->graphicsHandler->GetModuleId(), MODULE_GRAPHICS);
    EXPECT_EQ(m_Logic->audioHandler->GetModuleId(), MODULE_AUDIO);
}

// Each handler's table feeds both its registration and its dispatch: every type it
// registers has a row, every row's type is registered once, and a registry hands the
// handler exactly the types it has rows for.
template <typename Handler>
void ExpectRegistrationFollowsTheRows(VeltaneGameLogic& logic)
{
    Handler handler;
    handler.SetLogic(&logic);
    SCOPED_TRACE(handler.GetClassNameStr());
    GameMessageHandlerManager registry;
    ASSERT_TRUE(registry.AddMessageHandler(&handler));
    std::vector<unsigned> registered;
    handler.GetTargetMsgs(registered);
    EXPECT_EQ(std::set<unsigned>(registered.begin(), registered.end()).size(), registered.size())
        << "a type registered twice";
    for (int32_t type = -1; type <= 200; ++type) {
        const bool isRegistered = std::count(registered.begin(), registered.end(), type) > 0;
        EXPECT_EQ(handler.HasRow(type), isRegistered) << "type " << type;
        GAME_MSG message;
        message.type = type;
        message.targetModule = static_cast<uint8_t>(handler.GetModuleId());
        EXPECT_EQ(registry.HandleMsg(message), isRegistered) << "type " << type;
    }
    registry.RemoveMessageHandler(&handler);
}

TEST_F(GameLogicLifeTest, EveryRegisteredTypeHasARowAndEveryRowIsRegistered)
{
    ExpectRegistrationFollowsTheRows<LogicMessageHandler>(*m_Logic);
    ExpectRegistrationFollowsTheRows<SystemMessageHandler>(*m_Logic);
    ExpectRegistrationFollowsTheRows<GraphicsMessageHandler>(*m_Logic);
    ExpectRegistrationFollowsTheRows<UIMessageHandler>(*m_Logic);
    ExpectRegistrationFollowsTheRows<AudioMessageHandler>(*m_Logic);
}

// A completion for everybody reaches the page and the scripts; one for the
// logic alone only the scripts.
TEST_F(GameLogicLifeTest, CompletionForEverybodyReachesPageAndScripts)
{
    m_Center.HandleMsg(Message(GAME_MSG_COMPLETION, MODULE_ALL, "", 5));
    m_Center.HandleMsg(Message(GAME_MSG_COMPLETION, MODULE_LOGIC, "", 6));
    EXPECT_EQ(TakePage(), std::vector<std::string>{"ProcessMessage 41 5  0"});
    EXPECT_EQ(KeptTypes(), (std::vector<int32_t>{GAME_MSG_COMPLETION, GAME_MSG_COMPLETION}));
}

TEST_F(GameLogicLifeTest, UninitializeRemovesTheHandlersAndASecondInitializeIsRefused)
{
    EXPECT_FALSE(m_Logic->Initialize(&m_UI));
    const uint32_t timer = m_Logic->timerWorkerId;
    m_Logic->Uninitialize();
    EXPECT_EQ(m_Logic->gameInput, nullptr);
    EXPECT_EQ(m_Logic->logicHandler, nullptr);
    m_Center.HandleMsg(Message(GAME_MSG_COMPLETION, MODULE_ALL, "", 5));
    m_Center.HandleMsg(Message(GAME_MSG_END_GAME, MODULE_LOGIC));
    EXPECT_TRUE(m_Logic->scriptMessages.empty());
    EXPECT_TRUE(TakePage().empty());
    // Initialised again, the logic keeps its timer and hears messages again.
    ASSERT_TRUE(m_Logic->Initialize(&m_UI));
    EXPECT_EQ(m_Logic->timerWorkerId, timer);
    m_Center.HandleMsg(Message(30, MODULE_LOGIC));
    EXPECT_EQ(KeptTypes(), std::vector<int32_t>{30});
}

// Without a message center, timer manager or thread manager the logic still
// starts and stops; its handlers simply hear nothing.
TEST(GameLogicWithoutServicesTest, StartsAndStopsAlone)
{
    VeltaneGameLogic logic;
    EXPECT_TRUE(logic.Initialize(nullptr));
    EXPECT_NE(logic.gameInput, nullptr);
    logic.Uninitialize();
    EXPECT_FALSE(logic.IsInitialized());
}
