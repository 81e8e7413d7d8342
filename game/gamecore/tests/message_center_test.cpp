// The message center: life cycle, queued and immediate delivery.
#include "RecordingMessageHandler.h"
#include "VeltaneGameMessageCenter.h"

#include <gtest/gtest.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using Names = std::vector<std::string>;

// Each test starts from an initialised center. The two handlers share one log, so the order of
// delivery across handlers can be checked. m_Log is declared before the handlers because they keep
// a reference to it and are built after it.
class MessageCenterTest : public ::testing::Test {
protected:
    void SetUp() override { m_Center.Initialize(); }

    // Collects the ids of every logged delivery in the order they arrived, whichever handler
    // received them.
    std::vector<int32_t> ReceivedIds() const
    {
        std::vector<int32_t> ids;
        for (const ReceivedMessage& received : m_Log)
            ids.push_back(received.message.id);
        return ids;
    }

    VeltaneGameMessageCenter m_Center;
    std::vector<ReceivedMessage> m_Log;
    // Logic serves types 41 and 44, and UI serves 41 and 17. Only type 41 reaches both handlers.
    RecordingMessageHandler m_Logic{"logic", MODULE_LOGIC, {41, 44}, m_Log};
    RecordingMessageHandler m_Ui{"ui", MODULE_UI, {41, 17}, m_Log};
};

} // namespace

TEST(MessageCenterLifeTest, SingletonFollowsTheObjectAndRepeatedCallsAreHarmless)
{
    // No center exists yet, so there is no singleton. The pointer is tied to the object's
    // lifetime, not to Initialize.
    EXPECT_EQ(VeltaneGameMessageCenter::GetSingletonPtr(), nullptr);
    {
        VeltaneGameMessageCenter center;
        EXPECT_EQ(VeltaneGameMessageCenter::GetSingletonPtr(), &center);
        EXPECT_FALSE(center.IsInitialized());
        // Uninitialize before Initialize is a no-op, and the repeated Initialize and Uninitialize
        // calls below are also expected to leave the state unchanged.
        center.Uninitialize();
        center.Initialize();
        center.Initialize();
        EXPECT_TRUE(center.IsInitialized());
        center.Uninitialize();
        center.Uninitialize();
        EXPECT_FALSE(center.IsInitialized());
        center.Initialize(); // left for the destructor
    }
    EXPECT_EQ(VeltaneGameMessageCenter::GetSingletonPtr(), nullptr);
}

// Outside the contract, but refused without harm: nothing is stored or delivered.
TEST(MessageCenterLifeTest, CallsBeforeInitializeAreRefused)
{
    VeltaneGameMessageCenter center;
    std::vector<ReceivedMessage> log;
    RecordingMessageHandler logic("logic", MODULE_LOGIC, {41}, log);
    EXPECT_FALSE(center.AddMessageHandler(&logic));
    EXPECT_FALSE(center.RemoveMessageHandler(&logic));
    center.AddMsg(MakeMessage(41, MODULE_ALL), GAME_MESSAGE_PRIORITY_NORMAL);
    center.HandleMsg(MakeMessage(41, MODULE_ALL));
    center.ProcessMsg(0);
    center.Initialize();
    ASSERT_TRUE(center.AddMessageHandler(&logic));
    // The AddMsg made before Initialize was never stored, so this pass has nothing for the newly
    // added handler.
    center.ProcessMsg(0);
    EXPECT_TRUE(log.empty());
}

TEST_F(MessageCenterTest, ProcessMsgDeliversQueuedMessagesByPriorityUntilEmpty)
{
    ASSERT_TRUE(m_Center.AddMessageHandler(&m_Logic));
    ASSERT_TRUE(m_Center.AddMessageHandler(&m_Ui));
    m_Center.AddMsg(MakeMessage(41, MODULE_ALL, 1), GAME_MESSAGE_PRIORITY_LOW);
    m_Center.AddMsg(MakeMessage(44, MODULE_LOGIC, 2), GAME_MESSAGE_PRIORITY_NORMAL);
    m_Center.AddMsg(MakeMessage(17, MODULE_UI, 3), GAME_MESSAGE_PRIORITY_HIGH);
    m_Center.AddMsg(MakeMessage(500, MODULE_ALL, 4), GAME_MESSAGE_PRIORITY_HIGH); // nobody serves 500
    EXPECT_TRUE(m_Log.empty());
    // Trace of this pass: the high messages go first in push order. Id 3 (type 17, UI) reaches
    // only UI, and id 4 (type 500) reaches no one. Normal id 2 (type 44, logic) reaches logic. Low
    // id 1 (type 41, all) reaches both, UI before logic.
    m_Center.ProcessMsg(0);
    EXPECT_EQ(ReceivedIds(), (std::vector<int32_t>{3, 2, 1, 1}));
    EXPECT_EQ(Receivers(m_Log), (Names{"ui", "logic", "ui", "logic"}));

    m_Log.clear();
    m_Center.ProcessMsg(0); // the queue is empty now
    EXPECT_TRUE(m_Log.empty());
}

// Messages queued by a handler during the pass are handled in the same pass,
// by priority among what is still waiting.
TEST_F(MessageCenterTest, MessageQueuedFromAHandlerIsHandledInTheSamePass)
{
    ASSERT_TRUE(m_Center.AddMessageHandler(&m_Logic));
    // Id 10 is queued at high priority while normal id 2 is still waiting, so it is delivered
    // between 1 and 2.
    m_Logic.onMessage = [&](const GAME_MSG& message) {
        if (message.id == 1)
            m_Center.AddMsg(MakeMessage(44, MODULE_LOGIC, 10), GAME_MESSAGE_PRIORITY_HIGH);
    };
    m_Center.AddMsg(MakeMessage(44, MODULE_LOGIC, 1), GAME_MESSAGE_PRIORITY_NORMAL);
    m_Center.AddMsg(MakeMessage(44, MODULE_LOGIC, 2), GAME_MESSAGE_PRIORITY_NORMAL);
    m_Center.ProcessMsg(0);
    EXPECT_EQ(ReceivedIds(), (std::vector<int32_t>{1, 10, 2}));
}

// A handler that asks for a pass during one leaves the work to the running pass.
TEST_F(MessageCenterTest, ProcessMsgFromAHandlerLeavesTheRestToTheRunningPass)
{
    ASSERT_TRUE(m_Center.AddMessageHandler(&m_Logic));
    m_Logic.onMessage = [&](const GAME_MSG& message) {
        if (message.id == 1) {
            m_Center.AddMsg(MakeMessage(44, MODULE_LOGIC, 10), GAME_MESSAGE_PRIORITY_NORMAL);
            // This nested pass returns without delivering anything; the log still holds only id 1.
            m_Center.ProcessMsg(0);
            EXPECT_EQ(m_Log.size(), 1u);
        }
    };
    m_Center.AddMsg(MakeMessage(44, MODULE_LOGIC, 1), GAME_MESSAGE_PRIORITY_NORMAL);
    m_Center.AddMsg(MakeMessage(44, MODULE_LOGIC, 2), GAME_MESSAGE_PRIORITY_NORMAL);
    m_Center.ProcessMsg(0);
    // Id 10 was queued at normal priority behind the waiting id 2, so the running pass delivers it
    // last.
    EXPECT_EQ(ReceivedIds(), (std::vector<int32_t>{1, 2, 10}));
}

TEST_F(MessageCenterTest, HandleMsgDeliversAtOnceAndQueuedMessagesWait)
{
    ASSERT_TRUE(m_Center.AddMessageHandler(&m_Logic));
    m_Center.AddMsg(MakeMessage(44, MODULE_LOGIC, 1), GAME_MESSAGE_PRIORITY_HIGH);
    // Delivered synchronously, ahead of the high-priority id 1, which stays queued until
    // ProcessMsg.
    m_Center.HandleMsg(MakeMessage(44, MODULE_LOGIC, 2));
    EXPECT_EQ(ReceivedIds(), (std::vector<int32_t>{2}));
    m_Center.ProcessMsg(0);
    EXPECT_EQ(ReceivedIds(), (std::vector<int32_t>{2, 1}));
}

// Uninitialize drops what is still queued; a fresh start delivers nothing old.
TEST_F(MessageCenterTest, UninitializeDropsQueuedMessagesAndHandlers)
{
    ASSERT_TRUE(m_Center.AddMessageHandler(&m_Logic));
    m_Center.AddMsg(MakeMessage(44, MODULE_LOGIC, 1), GAME_MESSAGE_PRIORITY_NORMAL);
    // Registered handlers are dropped along with the queue. After the restart even HandleMsg
    // reaches nobody.
    m_Center.Uninitialize();
    m_Center.Initialize();
    m_Center.ProcessMsg(0);
    m_Center.HandleMsg(MakeMessage(44, MODULE_LOGIC, 2));
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(MessageCenterTest, RemovedHandlerHearsNothingMore)
{
    ASSERT_TRUE(m_Center.AddMessageHandler(&m_Logic));
    ASSERT_TRUE(m_Center.AddMessageHandler(&m_Ui));
    m_Center.AddMsg(MakeMessage(41, MODULE_ALL, 1), GAME_MESSAGE_PRIORITY_NORMAL);
    // The message was queued while logic was still registered, yet only UI receives it: delivery
    // looks at the handlers present during the pass. A second removal reports false.
    ASSERT_TRUE(m_Center.RemoveMessageHandler(&m_Logic));
    EXPECT_FALSE(m_Center.RemoveMessageHandler(&m_Logic));
    m_Center.ProcessMsg(0);
    EXPECT_EQ(Receivers(m_Log), (Names{"ui"}));
}
