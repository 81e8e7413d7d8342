// The game message center: the one switchboard through which the game runtime's
// modules queue messages and have them delivered to the registered handlers.
#pragma once

#include "GameMessage.h"
#include "GameMessageAutoArrangeQueue.h"
#include "Singleton.h"

#include <memory>

namespace ns_zarn {

class GameMessageHandlerManager;
class IGameMessageHandler;

// The registry and its handlers belong to the frame-loop thread; AddMsg may be
// called from any thread while the center is initialised.
class VeltaneGameMessageCenter : public Singleton<VeltaneGameMessageCenter> {
public:
    VeltaneGameMessageCenter();
    ~VeltaneGameMessageCenter();
    VeltaneGameMessageCenter(const VeltaneGameMessageCenter&) = delete;
    VeltaneGameMessageCenter& operator=(const VeltaneGameMessageCenter&) = delete;

    // Creates the registry and the queue; a second call does nothing.
    void Initialize();
    // Destroys the queue with any messages still in it, then the registry; does
    // nothing when not initialised.
    void Uninitialize();
    bool IsInitialized() const { return m_Initialized; }

    // The registry's operations; false (logged) when not initialised.
    bool AddMessageHandler(IGameMessageHandler* handler);
    bool RemoveMessageHandler(IGameMessageHandler* handler);

    // Queues a copy for the next ProcessMsg.
    void AddMsg(const GAME_MSG& message, ENUM_GAME_MESSAGE_PRIORITY priority);
    // Delivers the message now, on the caller's thread.
    void HandleMsg(const GAME_MSG& message);
    // Delivers queued messages, highest priority and oldest first, until the queue
    // is empty, including those that handlers queue meanwhile. The argument is
    // not used. A call from a handler during a pass returns at once.
    void ProcessMsg(int /*unused*/)
    {
        // Inline, so that a frame without messages costs a load or two.
        if (!m_Initialized || !m_Queue->IsEmpty())
            ProcessQueuedMsgs();
    }

private:
    bool CheckInitialized(const char* operation) const;
    void ProcessQueuedMsgs();

    std::unique_ptr<GameMessageHandlerManager> m_Registry;
    std::unique_ptr<GameMessageAutoArrangeQueue> m_Queue;
    bool m_Initialized = false;
    bool m_Processing = false;
};

} // namespace ns_zarn
