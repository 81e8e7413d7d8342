// The message queue shared between producer threads and the frame loop.
#include "GameMessageAutoArrangeQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace ns_zarn;

// Each producer pushes numbered messages at one priority while the main thread
// pops: every message arrives exactly once, and each producer's messages in order.
TEST(MessageQueueConcurrencyTest, ProducersAndConsumerLoseNothingAndKeepOrder)
{
    constexpr int PRODUCERS = 3;
    constexpr int32_t PER_PRODUCER = 20000;
    GameMessageAutoArrangeQueue queue;
    std::vector<std::thread> producers;
    for (int p = 0; p < PRODUCERS; ++p) {
        producers.emplace_back([&queue, p] {
            GAME_MSG message;
            message.module = static_cast<uint8_t>(p);
            for (int32_t i = 0; i < PER_PRODUCER; ++i) {
                message.id = i;
                message.info = std::to_string(i);
                queue.Push(message, static_cast<ENUM_GAME_MESSAGE_PRIORITY>(p));
            }
        });
    }
    std::vector<int32_t> next(PRODUCERS, 0);
    int received = 0;
    bool ordered = true;
    GAME_MSG message;
    while (received < PRODUCERS * PER_PRODUCER) {
        if (!queue.Pop(message)) {
            std::this_thread::yield();
            continue;
        }
        ordered = ordered && message.id == next[message.module] && message.info == std::to_string(message.id);
        next[message.module] = message.id + 1;
        ++received;
    }
    for (std::thread& producer : producers)
        producer.join();
    EXPECT_TRUE(ordered);
    EXPECT_FALSE(queue.Pop(message));
    for (int p = 0; p < PRODUCERS; ++p)
        EXPECT_EQ(next[p], PER_PRODUCER);
}

namespace {

// Checks that each producer's messages arrive once and in order.
class OrderCheck final : public GameMessageAutoArrangeQueue::IReceiver {
public:
    explicit OrderCheck(int producers) : next(producers, 0) {}
    void Receive(const GAME_MSG& message) override
    {
        ordered = ordered && message.id == next[message.module];
        next[message.module] = message.id + 1;
        ++received;
    }
    std::vector<int32_t> next;
    int received = 0;
    bool ordered = true;
};

} // namespace

// The frame loop drains while producers push: runs taken under the lock and
// handed over outside it lose and reorder nothing.
TEST(MessageQueueConcurrencyTest, DrainWhileProducersPushLosesNothingAndKeepsOrder)
{
    constexpr int PRODUCERS = 2;
    constexpr int32_t PER_PRODUCER = 20000;
    GameMessageAutoArrangeQueue queue;
    std::vector<std::thread> producers;
    for (int p = 0; p < PRODUCERS; ++p) {
        producers.emplace_back([&queue, p] {
            GAME_MSG message;
            message.module = static_cast<uint8_t>(p);
            for (int32_t i = 0; i < PER_PRODUCER; ++i) {
                message.id = i;
                queue.Push(message, static_cast<ENUM_GAME_MESSAGE_PRIORITY>(p));
            }
        });
    }
    OrderCheck check(PRODUCERS);
    while (check.received < PRODUCERS * PER_PRODUCER)
        queue.Drain(check);
    for (std::thread& producer : producers)
        producer.join();
    EXPECT_TRUE(check.ordered);
    EXPECT_TRUE(queue.IsEmpty());
}

// The clock may be moved by one thread while others push and pop.
TEST(MessageQueueConcurrencyTest, UpdateWhilePushingLosesNothing)
{
    constexpr int32_t COUNT = 20000;
    GameMessageAutoArrangeQueue queue;
    std::atomic<bool> done{false};
    std::thread clock([&] {
        for (uint32_t time = 0; !done.load(); time += 7)
            queue.Update(time);
    });
    std::thread producer([&] {
        GAME_MSG message;
        for (int32_t i = 0; i < COUNT; ++i) {
            message.id = i;
            queue.Push(message, static_cast<ENUM_GAME_MESSAGE_PRIORITY>(i % 3));
        }
    });
    std::vector<bool> seen(COUNT, false);
    int received = 0;
    GAME_MSG message;
    while (received < COUNT) {
        if (!queue.Pop(message)) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_FALSE(seen[message.id]);
        seen[message.id] = true;
        ++received;
    }
    producer.join();
    done = true;
    clock.join();
    EXPECT_FALSE(queue.Pop(message));
}
