// The message center against the plain containers one would otherwise reach for:
// a processing pass against a std::deque drained into a std::unordered_map of
// handlers, and the queue against a mutex-guarded std::deque.
#include "GameMessageAutoArrangeQueue.h"
#include "IGameMessageHandler.h"
#include "VeltaneGameMessageCenter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

using namespace ns_zarn;

namespace {

// The five modules' handlers, each serving a few of the types the runtime uses.
class CountingHandler final : public IGameMessageHandler {
public:
    // Keeps the module id and the types it serves. Every delivered message adds to m_Sum, so the
    // delivery work stays observable.
    CountingHandler(ENUM_MODULE_IDENTIFIER module, std::vector<unsigned> types) : m_Module(module), m_Types(types) {}
    // Adds the message id plus the info length: message 9, type 162 with info "12.5", adds 9 + 4 =
    // 13.
    void HandleMessage(const GAME_MSG& message) override { m_Sum += message.id + message.info.size(); }
    void GetTargetMsgs(std::vector<unsigned>& types) const override { types = m_Types; }
    ENUM_MODULE_IDENTIFIER GetModuleId() const override { return m_Module; }
    const std::string& GetClassNameStr() const override { return m_Name; }
    uint64_t Sum() const { return m_Sum; }

private:
    ENUM_MODULE_IDENTIFIER m_Module;
    std::vector<unsigned> m_Types;
    std::string m_Name = "CountingHandler";
    uint64_t m_Sum = 0;
};

// Type 41 is served by four handlers (system, ui, graphics, logic) and type 2 by two (system,
// logic), while audio shares no type with the others. all lists the five handlers for registration
// loops.
struct Handlers {
    CountingHandler system{MODULE_SYSTEM, {41, 2, 5}};
    CountingHandler ui{MODULE_UI, {41, 17, 161, 162, 163}};
    CountingHandler graphics{MODULE_GRAPHICS, {41, 6, 14, 16, 150}};
    CountingHandler logic{MODULE_LOGIC, {0, 41, 2, 3, 4, 44, 128, 130, 149, 164, 184}};
    CountingHandler audio{MODULE_AUDIO, {135, 136, 137, 138}};
    std::array<CountingHandler*, 5> all{&system, &ui, &graphics, &logic, &audio};
};

// The mix the frame loop sees: completions to the logic, page messages, a few
// broadcasts, a message nobody serves.
GAME_MSG MessageNumber(int i)
{
    static const struct {
        int32_t type;
        uint8_t target;
        const char* info;
    } mix[] = {{41, MODULE_LOGIC, ""},     {162, MODULE_UI, "12.5"},    {130, MODULE_LOGIC, ""},
               {41, MODULE_ALL, ""},       {149, MODULE_LOGIC, "0.15"}, {6, MODULE_GRAPHICS, "scene"},
               {137, MODULE_AUDIO, "0.8"}, {90, MODULE_ALL, ""}};
    // Message i takes entry i % 8 of the mix, so i = 9 gives type 162 to the UI with info "12.5".
    // Type 90 appears in no handler's list, so it reaches no handler.
    const auto& kind = mix[i % (sizeof(mix) / sizeof(mix[0]))];
    GAME_MSG message;
    message.type = kind.type;
    message.targetModule = kind.target;
    message.info = kind.info;
    message.id = i;
    // The sender is always the logic module; only the type, target, info and id vary with i.
    message.module = MODULE_LOGIC;
    return message;
}

// Each iteration queues count messages at normal priority and runs one processing pass; with count
// 0 the pass runs over an empty queue.
void ProcessMsg_Ours(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    VeltaneGameMessageCenter center;
    center.Initialize();
    Handlers handlers;
    for (CountingHandler* handler : handlers.all)
        center.AddMessageHandler(handler);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            center.AddMsg(MessageNumber(i), GAME_MESSAGE_PRIORITY_NORMAL);
        center.ProcessMsg(0);
    }
    benchmark::DoNotOptimize(handlers.logic.Sum());
    // Handlers are removed before the function ends, because handlers, declared after center, is
    // destroyed before it.
    for (CountingHandler* handler : handlers.all)
        center.RemoveMessageHandler(handler);
}

// The same delivery with a deque of messages and a map from type to the
// handlers of each module slot.
void ProcessMsg_Baseline(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Handlers handlers;
    // Maps each type to seven slots indexed by module id, so delivering a message takes one hash
    // lookup and at most seven slot checks.
    std::unordered_map<uint32_t, std::array<IGameMessageHandler*, 7>> byType;
    for (CountingHandler* handler : handlers.all) {
        std::vector<unsigned> types;
        handler->GetTargetMsgs(types);
        for (unsigned type : types) {
            auto inserted = byType.try_emplace(type);
            // A new type's slots start null, so a slot with no handler is skipped at delivery.
            if (inserted.second)
                inserted.first->second.fill(nullptr);
            inserted.first->second[handler->GetModuleId()] = handler;
        }
    }
    std::deque<GAME_MSG> queue;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            queue.push_back(MessageNumber(i));
        // Drains the queue in FIFO order. A type without an entry is dropped, and a MODULE_ALL
        // message reaches every filled slot, so type 41 reaches four handlers. Any other target
        // reaches only its own slot, and only when it is below 7.
        while (!queue.empty()) {
            const GAME_MSG message = queue.front();
            queue.pop_front();
            auto found = byType.find(static_cast<uint32_t>(message.type));
            if (found == byType.end())
                continue;
            if (message.targetModule == MODULE_ALL) {
                for (IGameMessageHandler* handler : found->second)
                    if (handler)
                        handler->HandleMessage(message);
            } else if (message.targetModule < 7 && found->second[message.targetModule]) {
                found->second[message.targetModule]->HandleMessage(message);
            }
        }
    }
    benchmark::DoNotOptimize(handlers.logic.Sum());
}

constexpr int BATCH = 100;

// Push a batch at mixed priorities, then pop it all, on one thread.
void QueuePushPop_Ours(benchmark::State& state)
{
    // Priorities cycle 0, 1, 2 by i % 3. Each iteration pushes all 100 messages and pops until Pop
    // reports none, leaving the queue empty between iterations.
    GameMessageAutoArrangeQueue queue;
    GAME_MSG out;
    for (auto _ : state) {
        for (int i = 0; i < BATCH; ++i)
            queue.Push(MessageNumber(i), static_cast<ENUM_GAME_MESSAGE_PRIORITY>(i % 3));
        while (queue.Pop(out))
            benchmark::DoNotOptimize(out.id);
    }
}

// FIFO queue in which each Push and Pop takes the mutex; Pop returns false and leaves message
// untouched when the queue is empty.
class GuardedDeque {
public:
    void Push(const GAME_MSG& message)
    {
        std::lock_guard<std::mutex> guard(m_Mutex);
        m_Messages.push_back(message);
    }
    bool Pop(GAME_MSG& message)
    {
        std::lock_guard<std::mutex> guard(m_Mutex);
        if (m_Messages.empty())
            return false;
        message = m_Messages.front();
        m_Messages.pop_front();
        return true;
    }

private:
    std::mutex m_Mutex;
    std::deque<GAME_MSG> m_Messages;
};

void QueuePushPop_Baseline(benchmark::State& state)
{
    GuardedDeque queue;
    GAME_MSG out;
    for (auto _ : state) {
        for (int i = 0; i < BATCH; ++i)
            queue.Push(MessageNumber(i));
        while (queue.Pop(out))
            benchmark::DoNotOptimize(out.id);
    }
}

// A producer thread keeps up to WINDOW messages waiting while the frame-loop
// thread pops one per iteration: the traffic of a listener thread posting to
// the frame loop, with the backlog a frame would see.
constexpr int64_t WINDOW = 256;

// The producer pushes only while pushed minus the last published popped count is below WINDOW. The
// count it reads can only lag, so the backlog never exceeds WINDOW. The consumer spins until a pop
// succeeds and takes one message per iteration.
template <typename PUSH, typename POP>
void ProducerAndConsumer(benchmark::State& state, PUSH&& push, POP&& pop)
{
    std::atomic<int64_t> popped{0};
    std::atomic<bool> stop{false};
    std::thread producer([&] {
        GAME_MSG message = MessageNumber(1);
        int64_t pushed = 0;
        while (!stop.load(std::memory_order_relaxed)) {
            if (pushed - popped.load(std::memory_order_relaxed) >= WINDOW) {
                std::this_thread::yield();
                continue;
            }
            // Ids count up from 1; the rest of the message stays as MessageNumber(1) built it.
            message.id = static_cast<int32_t>(++pushed);
            push(message);
        }
    });
    GAME_MSG message;
    int64_t count = 0;
    for (auto _ : state) {
        while (!pop(message)) {}
        popped.store(++count, std::memory_order_relaxed);
    }
    // Setting stop lets the producer leave its loop before the join. The final drain then empties
    // up to WINDOW leftover messages before the queue goes out of scope.
    stop = true;
    producer.join();
    while (pop(message)) {}
}

// Every message goes in at the same normal priority.
void QueueOneProducer_Ours(benchmark::State& state)
{
    GameMessageAutoArrangeQueue queue;
    ProducerAndConsumer(
        state, [&](const GAME_MSG& m) { queue.Push(m, GAME_MESSAGE_PRIORITY_NORMAL); },
        [&](GAME_MSG& m) { return queue.Pop(m); });
}

void QueueOneProducer_Baseline(benchmark::State& state)
{
    GuardedDeque queue;
    ProducerAndConsumer(
        state, [&](const GAME_MSG& m) { queue.Push(m); }, [&](GAME_MSG& m) { return queue.Pop(m); });
}

} // namespace

BENCHMARK(ProcessMsg_Ours)->Arg(0)->Arg(100)->Arg(10000);
BENCHMARK(ProcessMsg_Baseline)->Arg(0)->Arg(100)->Arg(10000);
BENCHMARK(QueuePushPop_Ours);
BENCHMARK(QueuePushPop_Baseline);
// Timed by wall clock, since the main thread's iterations include spinning while the producer
// thread fills the queue.
BENCHMARK(QueueOneProducer_Ours)->UseRealTime();
BENCHMARK(QueueOneProducer_Baseline)->UseRealTime();
