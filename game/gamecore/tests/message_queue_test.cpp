// The message queue: priority order, promotion by age, and faithful copies.
#include "GameMessageAutoArrangeQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ns_zarn;

namespace {

GAME_MSG Tagged(int32_t id)
{
    GAME_MSG message;
    message.id = id;
    return message;
}

// The ids of every message left, in pop order.
std::vector<int32_t> DrainIds(GameMessageAutoArrangeQueue& queue)
{
    std::vector<int32_t> ids;
    GAME_MSG message;
    while (queue.Pop(message))
        ids.push_back(message.id);
    return ids;
}

ENUM_GAME_MESSAGE_PRIORITY Priority(int value)
{
    return static_cast<ENUM_GAME_MESSAGE_PRIORITY>(value);
}

} // namespace

TEST(MessageQueueTest, LowestPriorityNumberFirstThenPushOrder)
{
    GameMessageAutoArrangeQueue queue;
    queue.Push(Tagged(1), GAME_MESSAGE_PRIORITY_LOW);
    queue.Push(Tagged(2), GAME_MESSAGE_PRIORITY_NORMAL);
    queue.Push(Tagged(3), GAME_MESSAGE_PRIORITY_HIGH);
    queue.Push(Tagged(4), GAME_MESSAGE_PRIORITY_NORMAL);
    EXPECT_EQ(DrainIds(queue), (std::vector<int32_t>{3, 2, 4, 1}));
}

TEST(MessageQueueTest, PopOnEmptyQueueLeavesTheRecordAlone)
{
    GameMessageAutoArrangeQueue queue;
    GAME_MSG message = Tagged(42);
    message.info = "kept";
    EXPECT_FALSE(queue.Pop(message));
    EXPECT_EQ(message.id, 42);
    EXPECT_EQ(message.info, "kept");

    queue.Push(Tagged(1), GAME_MESSAGE_PRIORITY_NORMAL);
    EXPECT_TRUE(queue.Pop(message));
    EXPECT_FALSE(queue.Pop(message));
    EXPECT_EQ(message.id, 1);
}

// Without a clock nothing is promoted: a low message waits for everything
// pushed before the pop, however much that is.
TEST(MessageQueueTest, WithoutUpdateLowPriorityWaitsForAllHigherOnes)
{
    GameMessageAutoArrangeQueue queue;
    queue.Push(Tagged(100), GAME_MESSAGE_PRIORITY_LOW);
    for (int32_t i = 0; i < 300; ++i)
        queue.Push(Tagged(i), Priority(i % 2));
    const std::vector<int32_t> ids = DrainIds(queue);
    ASSERT_EQ(ids.size(), 301u);
    EXPECT_EQ(ids.back(), 100);
}

// A priority outside 0 to 2 is filed under 2, behind the normal ones.
TEST(MessageQueueTest, PriorityOutOfRangeIsFiledAsLowest)
{
    GameMessageAutoArrangeQueue queue;
    queue.Push(Tagged(1), Priority(7));
    queue.Push(Tagged(2), Priority(-1));
    queue.Push(Tagged(3), GAME_MESSAGE_PRIORITY_LOW);
    queue.Push(Tagged(4), GAME_MESSAGE_PRIORITY_NORMAL);
    queue.Push(Tagged(5), Priority(3));
    EXPECT_EQ(DrainIds(queue), (std::vector<int32_t>{4, 1, 2, 3, 5}));
}

TEST(MessageQueueTest, AllSevenFieldsComeOutAsTheyWentIn)
{
    GameMessageAutoArrangeQueue queue;
    GAME_MSG in;
    in.info = "a page name longer than fifteen characters.html";
    in.id = -17;
    in.type = 2097151;
    in.objId = 100023;
    in.callback = 1;
    in.targetModule = MODULE_ALL;
    in.module = MODULE_GRAPHICS;
    queue.Push(in, GAME_MESSAGE_PRIORITY_NORMAL);

    GAME_MSG out;
    out.info = "text of the caller's record before the pop";
    ASSERT_TRUE(queue.Pop(out));
    EXPECT_EQ(out.info, in.info);
    EXPECT_EQ(out.id, in.id);
    EXPECT_EQ(out.type, in.type);
    EXPECT_EQ(out.objId, in.objId);
    EXPECT_EQ(out.callback, in.callback);
    EXPECT_EQ(out.targetModule, in.targetModule);
    EXPECT_EQ(out.module, in.module);
}

// Nodes and texts are reused: a short message after a long one, and many rounds
// through the same record, never show an earlier message's text.
TEST(MessageQueueTest, ReusedStorageNeverLeaksAnEarlierText)
{
    GameMessageAutoArrangeQueue queue;
    GAME_MSG out;
    for (int round = 0; round < 3000; ++round) {
        GAME_MSG in = Tagged(round);
        in.info = round % 3 == 0 ? std::string(40 + round % 7, 'x') : std::to_string(round);
        queue.Push(in, Priority(round % 3));
        if (round % 5 == 4) {
            // Let a few wait so that nodes come from the spare list in mixed order.
            continue;
        }
        ASSERT_TRUE(queue.Pop(out));
        const std::string expected = out.id % 3 == 0 ? std::string(40 + out.id % 7, 'x') : std::to_string(out.id);
        ASSERT_EQ(out.info, expected) << "round " << round;
    }
    std::vector<int32_t> rest = DrainIds(queue);
    EXPECT_EQ(rest.size(), 600u);
}

struct PromotionCase {
    const char* name;
    uint32_t clockAtPush; // stamp of the first three messages
    uint32_t updateTo;    // the clock after them
    std::vector<int32_t> expected;
};

class MessageQueuePromotionTest : public ::testing::TestWithParam<PromotionCase> {};

// A high 1, a low 2 and a normal 3 wait; the clock moves; a fresh high 4 and
// normal 5 follow. Promoted, 3 and then 2 (moved through the normal list in the
// same pass) stand behind 1 and before 4.
TEST_P(MessageQueuePromotionTest, PromotesByAge)
{
    const PromotionCase& c = GetParam();
    GameMessageAutoArrangeQueue queue;
    queue.Update(c.clockAtPush);
    queue.Push(Tagged(1), GAME_MESSAGE_PRIORITY_HIGH);
    queue.Push(Tagged(2), GAME_MESSAGE_PRIORITY_LOW);
    queue.Push(Tagged(3), GAME_MESSAGE_PRIORITY_NORMAL);
    queue.Update(c.updateTo);
    queue.Push(Tagged(4), GAME_MESSAGE_PRIORITY_HIGH);
    queue.Push(Tagged(5), GAME_MESSAGE_PRIORITY_NORMAL);
    EXPECT_EQ(DrainIds(queue), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ages, MessageQueuePromotionTest,
                         ::testing::Values(PromotionCase{"Age99", 0, 99, {1, 4, 3, 5, 2}},
                                           PromotionCase{"Age100", 0, 100, {1, 3, 2, 4, 5}},
                                           PromotionCase{"SameTime", 5000, 5000, {1, 4, 3, 5, 2}},
                                           // The clock went backwards: the unsigned age is huge.
                                           PromotionCase{"ClockBackwards", 5000, 4999, {1, 3, 2, 4, 5}}),
                         [](const ::testing::TestParamInfo<PromotionCase>& info) { return info.param.name; });

// Younger messages stay where they are, in their order.
TEST(MessageQueueTest, PromotionKeepsYoungerMessagesInPlace)
{
    GameMessageAutoArrangeQueue queue;
    queue.Push(Tagged(1), GAME_MESSAGE_PRIORITY_LOW); // stamped 0
    queue.Update(60);
    queue.Push(Tagged(2), GAME_MESSAGE_PRIORITY_LOW);  // stamped 60
    queue.Push(Tagged(3), GAME_MESSAGE_PRIORITY_LOW);  // stamped 60
    queue.Push(Tagged(4), GAME_MESSAGE_PRIORITY_HIGH); // stamped 60
    queue.Update(100);                                 // only 1 is old enough
    queue.Push(Tagged(5), GAME_MESSAGE_PRIORITY_NORMAL);
    EXPECT_EQ(DrainIds(queue), (std::vector<int32_t>{4, 1, 5, 2, 3}));
}

namespace {

// Replays one scripted pass on a queue: each message handed over may push new
// messages at various priorities and move the clock, as handlers do. Returns
// the ids in the order they were handed over.
class ScriptedPass final : public GameMessageAutoArrangeQueue::IReceiver {
public:
    explicit ScriptedPass(GameMessageAutoArrangeQueue& queue) : m_Queue(queue) {}

    void Receive(const GAME_MSG& message) override
    {
        m_Order.push_back(message.id);
        if (m_NextId < 1400 && message.id % 3 != 0) {
            for (int extra = 0; extra < message.id % 4; ++extra)
                m_Queue.Push(Tagged(m_NextId++), Priority((message.id + extra) % 3));
        }
        if (message.id % 11 == 0)
            m_Queue.Update(m_Clock += 60);
    }

    void Start()
    {
        for (int32_t i = 1; i <= 40; ++i)
            m_Queue.Push(Tagged(i), Priority(i % 3));
        m_NextId = 1000;
    }

    std::vector<int32_t> m_Order;

private:
    GameMessageAutoArrangeQueue& m_Queue;
    int32_t m_NextId = 0;
    uint32_t m_Clock = 0;
};

} // namespace

// Drain hands messages over in exactly the order of repeated Pops, also while
// the receiver pushes at every priority and moves the clock.
TEST(MessageQueueDrainTest, DrainGivesTheOrderOfRepeatedPops)
{
    GameMessageAutoArrangeQueue byPop;
    ScriptedPass popPass(byPop);
    popPass.Start();
    GAME_MSG message;
    while (byPop.Pop(message))
        popPass.Receive(message);

    GameMessageAutoArrangeQueue byDrain;
    ScriptedPass drainPass(byDrain);
    drainPass.Start();
    byDrain.Drain(drainPass);

    ASSERT_GT(popPass.m_Order.size(), 200u);
    EXPECT_EQ(drainPass.m_Order, popPass.m_Order);
    EXPECT_TRUE(byDrain.IsEmpty());
    EXPECT_FALSE(byDrain.Pop(message));
}

TEST(MessageQueueDrainTest, DrainedQueueIsEmptyAndReusable)
{
    GameMessageAutoArrangeQueue queue;
    EXPECT_TRUE(queue.IsEmpty());
    ScriptedPass pass(queue);
    queue.Drain(pass); // nothing to hand over
    EXPECT_TRUE(pass.m_Order.empty());
    for (int round = 0; round < 3; ++round) {
        queue.Push(Tagged(3), GAME_MESSAGE_PRIORITY_LOW);
        queue.Push(Tagged(6), GAME_MESSAGE_PRIORITY_HIGH);
        EXPECT_FALSE(queue.IsEmpty());
        queue.Drain(pass);
        EXPECT_TRUE(queue.IsEmpty());
    }
    EXPECT_EQ(pass.m_Order, (std::vector<int32_t>{6, 3, 6, 3, 6, 3}));
}
