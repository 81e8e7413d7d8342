// The registry of game message handlers: for each message type, at most one
// handler per module, and the delivery of a message to them.
#pragma once

#include "GameMessage.h"
#include "HandleTable.h"
#include "IGameMessageHandler.h"

#include <cstdint>
#include <unordered_set>

namespace ns_zarn {

// Not locked: handlers are added, removed and called on the frame-loop thread.
class GameMessageHandlerManager {
public:
    // Module values 0 to 6 have a slot in each type's record.
    static constexpr uint8_t MODULE_COUNT = 7;
    static constexpr uint16_t INVLIAD_HANDLER_ID = IGameMessageHandler::NO_HANDLER_ID;
    // Message types 0 to MESSAGE_TYPE_LIMIT - 1 can be registered.
    static constexpr uint32_t MESSAGE_TYPE_LIMIT = 2097152;

    // One message type's handler ids, by module; INVLIAD_HANDLER_ID marks an empty slot.
    struct MSG_HANDLERS {
        uint16_t handlers[MODULE_COUNT];
    };

    GameMessageHandlerManager();
    ~GameMessageHandlerManager();
    GameMessageHandlerManager(const GameMessageHandlerManager&) = delete;
    GameMessageHandlerManager& operator=(const GameMessageHandlerManager&) = delete;

    // Registers the handler for each type of its list, replacing the handler of
    // the same module there. Refused (false, logged): a null handler, one already
    // registered, a module of 7 or more. Types at or beyond MESSAGE_TYPE_LIMIT are
    // skipped (logged). The handler must outlive its registration.
    bool AddMessageHandler(IGameMessageHandler* handler);
    // Empties the handler's module slot of each type of its list, even where
    // another handler of that module has taken it since; a type left with no
    // handler loses its record. False (logged) for a handler not registered here.
    bool RemoveMessageHandler(IGameMessageHandler* handler);
    // Delivers the message at once: to every handler of its type, in module order,
    // for MODULE_ALL, else to the handler of its target module. True when some
    // handler received it. A type at or beyond MESSAGE_TYPE_LIMIT (negative ones
    // included) and a target module from 7 to 254 are dropped (logged).
    bool HandleMsg(const GAME_MSG& message);

private:
    static MSG_HANDLERS* CreateMsgHandlers();
    static void DestroyMsgHandlers(MSG_HANDLERS* record);
    bool IsRegistered(const IGameMessageHandler* handler) const;
    bool Deliver(uint16_t handlerId, const GAME_MSG& message) const;

    LinkedHandleTable<MSG_HANDLERS> m_TypeTable;     // claimed under the type's own number
    HandleTable<IGameMessageHandler> m_HandlerTable; // hands out the handler ids
    std::unordered_set<uint32_t> m_Types;            // types holding a record, freed once at the end
};

} // namespace ns_zarn
