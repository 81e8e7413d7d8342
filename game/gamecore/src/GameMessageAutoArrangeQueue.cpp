// The game message queue: priority lists, promotion by age, and node reuse.
#include "GameMessageAutoArrangeQueue.h"

#include "GameCoreLog.h"

#include <utility>

namespace ns_zarn {

namespace {
// Emptied nodes kept for reuse; a one-off flood beyond this is given back.
constexpr uint32_t MAX_SPARE_NODES = 1024;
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
        return true;
    }
    return false;
}

void GameMessageAutoArrangeQueue::Update(uint32_t time)
{
    VeltaneWriteGuard guard(m_Lock);
    m_CurrentTime = time;
    RearrangeQueue();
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
