// The game message queue: priority lists, promotion by age, draining in runs,
// and node reuse.
#include "GameMessageAutoArrangeQueue.h"

#include "GameCoreLog.h"

#include <utility>

namespace ns_zarn {

namespace {
// Emptied nodes kept for reuse; a one-off flood beyond this is given back.
constexpr uint32_t MAX_SPARE_NODES = 16384;
} // namespace

struct GameMessageAutoArrangeQueue::Node {
    MSG_INFO info;
    Node* next = nullptr;
};

GameMessageAutoArrangeQueue::~GameMessageAutoArrangeQueue()
{
    for (NodeList& list : m_Lists)
        FreeNodes(list.head);
    FreeNodes(m_SpareNodes);
}

void GameMessageAutoArrangeQueue::FreeNodes(Node* node)
{
    while (node) {
        Node* next = node->next;
        delete node;
        node = next;
    }
}

void GameMessageAutoArrangeQueue::Changed()
{
    // Written only under the lock, so a plain increment does.
    m_Version.store(m_Version.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void GameMessageAutoArrangeQueue::Push(const GAME_MSG& message, ENUM_GAME_MESSAGE_PRIORITY priority)
{
    int index = priority;
    if (index < GAME_MESSAGE_PRIORITY_HIGH || index > GAME_MESSAGE_PRIORITY_LOW) {
        VELTANE_LOG_WARNING(GAME_CORE_LOGGER, "Message type %d queued with priority %d, filed under %d", message.type,
                            index, static_cast<int>(GAME_MESSAGE_PRIORITY_LOW));
        index = GAME_MESSAGE_PRIORITY_LOW;
    }
    VeltaneWriteGuard guard(m_Lock);
    Node* node = TakeNode();
    CreateMsgInfo(message, node->info);
    Append(m_Lists[index], node);
    m_Count.store(m_Count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    Changed();
}

void GameMessageAutoArrangeQueue::Append(NodeList& list, Node* node)
{
    if (list.tail)
        list.tail->next = node;
    else
        list.head = node;
    list.tail = node;
}

bool GameMessageAutoArrangeQueue::Pop(GAME_MSG& message)
{
    // A consumer polling an empty queue leaves the lock to the producers.
    if (IsEmpty())
        return false;
    VeltaneWriteGuard guard(m_Lock);
    for (NodeList& list : m_Lists) {
        Node* node = list.head;
        if (!node)
            continue;
        list.head = node->next;
        if (!list.head)
            list.tail = nullptr;
        GAME_MSG& stored = node->info.message;
        // The swap hands the text over and leaves the caller's old buffer in the
        // node, ready for the next push.
        std::swap(message.info, stored.info);
        message.id = stored.id;
        message.type = stored.type;
        message.objId = stored.objId;
        message.callback = stored.callback;
        message.targetModule = stored.targetModule;
        message.module = stored.module;
        RecycleNode(node);
        m_Count.store(m_Count.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
        Changed();
        return true;
    }
    return false;
}

void GameMessageAutoArrangeQueue::Update(uint32_t time)
{
    VeltaneWriteGuard guard(m_Lock);
    m_CurrentTime = time;
    // With a run out, the pass waits until the run's rest is back in its list.
    if (m_RunOut)
        m_RearrangePending = true;
    else
        RearrangeQueue();
    Changed();
}

void GameMessageAutoArrangeQueue::Drain(IReceiver& receiver)
{
    if (IsEmpty())
        return;
    Run run;
    uint32_t version = 0;
    while (ExchangeRun(run, version)) {
        while (run.waiting) {
            Node* node = run.waiting;
            run.waiting = node->next;
            receiver.Receive(node->info.message);
            node->next = run.done;
            run.done = node;
            ++run.doneCount;
            // Anything pushed, popped or promoted meanwhile may come first: the
            // rest goes back and the order is settled under the lock.
            if (run.waiting && m_Version.load(std::memory_order_relaxed) != version)
                break;
        }
    }
}

bool GameMessageAutoArrangeQueue::ExchangeRun(Run& run, uint32_t& version)
{
    VeltaneWriteGuard guard(m_Lock);
    if (run.waiting) {
        NodeList& list = m_Lists[run.priority];
        run.tail->next = list.head;
        if (!list.tail)
            list.tail = run.tail;
        list.head = run.waiting;
        run.waiting = nullptr;
    }
    while (run.done) {
        Node* next = run.done->next;
        RecycleNode(run.done);
        run.done = next;
    }
    m_Count.store(m_Count.load(std::memory_order_relaxed) - run.doneCount, std::memory_order_relaxed);
    run.doneCount = 0;
    if (m_RearrangePending) {
        m_RearrangePending = false;
        RearrangeQueue();
    }
    for (int priority = 0; priority < PRIORITY_COUNT; ++priority) {
        NodeList& list = m_Lists[priority];
        if (!list.head)
            continue;
        run.waiting = list.head;
        run.tail = list.tail;
        run.priority = priority;
        list = NodeList();
        m_RunOut = true;
        version = m_Version.load(std::memory_order_relaxed);
        return true;
    }
    m_RunOut = false;
    return false;
}

void GameMessageAutoArrangeQueue::RearrangeQueue()
{
    PromoteAged(m_Lists[GAME_MESSAGE_PRIORITY_LOW], m_Lists[GAME_MESSAGE_PRIORITY_NORMAL]);
    PromoteAged(m_Lists[GAME_MESSAGE_PRIORITY_NORMAL], m_Lists[GAME_MESSAGE_PRIORITY_HIGH]);
}

void GameMessageAutoArrangeQueue::PromoteAged(NodeList& from, NodeList& to)
{
    Node* previous = nullptr;
    Node* node = from.head;
    while (node) {
        Node* next = node->next;
        // Unsigned difference: a clock that went backwards reads as a great age.
        if (m_CurrentTime - node->info.time >= UPGRADE_TIME_DIFF) {
            if (previous)
                previous->next = next;
            else
                from.head = next;
            if (from.tail == node)
                from.tail = previous;
            node->next = nullptr;
            Append(to, node);
        } else {
            previous = node;
        }
        node = next;
    }
}

void GameMessageAutoArrangeQueue::CreateMsgInfo(const GAME_MSG& message, MSG_INFO& info) const
{
    info.time = m_CurrentTime;
    info.message = message;
}

GameMessageAutoArrangeQueue::Node* GameMessageAutoArrangeQueue::TakeNode()
{
    Node* node = m_SpareNodes;
    if (!node)
        return new Node;
    m_SpareNodes = node->next;
    --m_SpareCount;
    node->next = nullptr;
    return node;
}

void GameMessageAutoArrangeQueue::RecycleNode(Node* node)
{
    if (m_SpareCount >= MAX_SPARE_NODES) {
        delete node;
        return;
    }
    node->next = m_SpareNodes;
    m_SpareNodes = node;
    ++m_SpareCount;
}

} // namespace ns_zarn
