// The game message queue: three first-in-first-out lists served in priority order,
// with waiting messages promoted as the queue's clock advances.
#pragma once

#include "IGameMessageQueue.h"
#include "VeltaneLock.h"

#include <cstdint>

namespace ns_zarn {

// Every operation holds the queue's lock (in writer mode) for its whole run, so
// any thread may push while the frame loop pops. Messages are copied in; Pop
// hands the stored text over by swapping it with the caller's, and the emptied
// nodes are kept for reuse, so a steady flow allocates nothing.
class GameMessageAutoArrangeQueue final : public IGameMessageQueue {
public:
    struct MSG_INFO {
        uint32_t time = 0; // the queue's clock when the message was pushed
        GAME_MSG message;
    };

    // Age, in Update's time units, from which a waiting message moves up.
    static constexpr uint32_t UPGRADE_TIME_DIFF = 100;

    GameMessageAutoArrangeQueue() = default;
    ~GameMessageAutoArrangeQueue();
    GameMessageAutoArrangeQueue(const GameMessageAutoArrangeQueue&) = delete;
    GameMessageAutoArrangeQueue& operator=(const GameMessageAutoArrangeQueue&) = delete;

    // A priority outside 0 to 2 is filed under 2 (logged).
    void Push(const GAME_MSG& message, ENUM_GAME_MESSAGE_PRIORITY priority) override;
    bool Pop(GAME_MSG& message) override;
    void Update(uint32_t time) override;

private:
    struct Node;
    struct NodeList {
        Node* head = nullptr;
        Node* tail = nullptr;
    };
    static constexpr int PRIORITY_COUNT = 3;

    // Moves every message aged UPGRADE_TIME_DIFF or more up one list: 2 to 1,
    // then 1 (including those just moved) to 0, keeping their order.
    void RearrangeQueue();
    void PromoteAged(NodeList& from, NodeList& to);
    void CreateMsgInfo(const GAME_MSG& message, MSG_INFO& info) const;
    Node* TakeNode();
    void RecycleNode(Node* node);
    static void Append(NodeList& list, Node* node);
    static void FreeNodes(Node* node);

    NodeList m_Lists[PRIORITY_COUNT];
    uint32_t m_CurrentTime = 0;
    VeltaneRWLock m_Lock; // guards everything here
    Node* m_SpareNodes = nullptr;
    uint32_t m_SpareCount = 0;
};

} // namespace ns_zarn
