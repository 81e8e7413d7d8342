// The interface of the queue that holds game messages between posting and processing.
#pragma once

#include "GameMessage.h"

#include <cstdint>

namespace ns_zarn {

class IGameMessageQueue {
public:
    virtual void Push(const GAME_MSG& message, ENUM_GAME_MESSAGE_PRIORITY priority) = 0;
    // Fills message with the next one and removes it; false, message untouched, when empty.
    virtual bool Pop(GAME_MSG& message) = 0;
    // Sets the queue's clock; messages waiting long enough move up a priority.
    virtual void Update(uint32_t time) = 0;

protected:
    // Queues are owned and deleted by their concrete type.
    ~IGameMessageQueue() = default;
};

} // namespace ns_zarn
