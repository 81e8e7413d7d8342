// The interface of a game message handler: the message types it serves and the
// module it speaks for.
#pragma once

#include "GameMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

class GameMessageHandlerManager;

class IGameMessageHandler {
public:
    static constexpr uint16_t NO_HANDLER_ID = 0xFFFF;

    virtual void HandleMessage(const GAME_MSG& message) = 0;
    // Clears types, then lists the message types served.
    virtual void GetTargetMsgs(std::vector<unsigned>& types) const = 0;
    virtual ENUM_MODULE_IDENTIFIER GetModuleId() const = 0;
    virtual const std::string& GetClassNameStr() const = 0;

    // The id the registry gave the handler; NO_HANDLER_ID while not registered.
    uint16_t GetHandlerId() const { return m_HandlerId; }

protected:
    IGameMessageHandler() = default;
    IGameMessageHandler(const IGameMessageHandler&) = delete;
    IGameMessageHandler& operator=(const IGameMessageHandler&) = delete;
    // Handlers are owned and deleted by their concrete type.
    ~IGameMessageHandler() = default;

private:
    friend class GameMessageHandlerManager; // writes the id on adding, reads it on removing
    uint16_t m_HandlerId = NO_HANDLER_ID;
};

} // namespace ns_zarn
