// The game message queue: three first-in-first-out lists served in priority order,
// with waiting messages promoted as the queue's clock advances.
#pragma once

#include "IGameMessageQueue.h"
#include "VeltaneLock.h"

#include <atomic>
#include <cstdint>

namespace ns_zarn {

// Every operation holds the queue's lock (in writer mode) for its whole run, so
// any thread may push while the frame loop pops. Messages are copied in; Pop
// hands the stored text over by swapping it with the caller's, and emptied nodes
// are kept for reuse, so a steady flow allocates nothing.
class GameMessageAutoArrangeQueue final : public IGameMessageQueue {
public:
    struct MSG_INFO {
        uint32_t time = 0; // the queue's clock when the message was pushed
        GAME_MSG message;
    };

    // Takes the messages of Drain, one at a time.
    class IReceiver {
    public:
        virtual void Receive(const GAME_MSG& message) = 0;

    protected:
        ~IReceiver() = default;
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

    // Hands every message to the receiver in the order of repeated Pops, until the
    // queue is empty, including messages pushed meanwhile (by the receiver or by
    // other threads) and promotions of Update calls made meanwhile. Faster than
    // Pop: it takes a whole list under one lock and hands its messages over in
    // place, going back under the lock only when the queue changed. For the
    // queue's one consumer: a Pop on another thread during a Drain may overtake
    // messages that the Drain has taken but not yet handed over. Not re-entrant.
    void Drain(IReceiver& receiver);

    // Without the lock: a message pushed on another thread just now may be missed.
    bool IsEmpty() const { return m_Count.load(std::memory_order_relaxed) == 0; }

private:
    struct Node;
    struct NodeList {
        Node* head = nullptr;
        Node* tail = nullptr;
    };
    // A list taken out by Drain: what is not handed over yet, and what is.
    struct Run {
        Node* waiting = nullptr;
        Node* tail = nullptr; // the list's last node when it was taken
        int priority = 0;
        Node* done = nullptr;
        uint32_t doneCount = 0;
    };
    static constexpr int PRIORITY_COUNT = 3;

    // Moves every message aged UPGRADE_TIME_DIFF or more up one list: 2 to 1,
    // then 1 (including those just moved) to 0, keeping their order.
    void RearrangeQueue();
    void PromoteAged(NodeList& from, NodeList& to);
    void CreateMsgInfo(const GAME_MSG& message, MSG_INFO& info) const;
    // Under the lock: puts a run's waiting messages back at the head of their
    // list, recycles its handed-over nodes, and takes out the next run; false
    // when the queue is empty.
    bool ExchangeRun(Run& run, uint32_t& version);
    void Changed();
    Node* TakeNode();
    void RecycleNode(Node* node);
    static void Append(NodeList& list, Node* node);
    static void FreeNodes(Node* node);

    NodeList m_Lists[PRIORITY_COUNT];
    uint32_t m_CurrentTime = 0;
    VeltaneRWLock m_Lock; // guards everything here; the atomics are written under it too
    Node* m_SpareNodes = nullptr;
    uint32_t m_SpareCount = 0;
    bool m_RunOut = false;           // a Drain holds a run
    bool m_RearrangePending = false; // an Update came while it did
    // Read without the lock by Drain and IsEmpty: every change bumps the
    // version; the count is of messages pushed and not yet handed over.
    std::atomic<uint32_t> m_Version{0};
    std::atomic<uint32_t> m_Count{0};
};

} // namespace ns_zarn
