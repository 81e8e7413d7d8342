// The handler registry: handler ids, per-type records and message delivery.
#include "GameMessageHandlerManager.h"

#include "GameCoreLog.h"

#include <vector>

namespace ns_zarn {

namespace {
// 128 cubed is 2,097,152, the same number as MESSAGE_TYPE_LIMIT, the bound every type is checked
// against before it reaches the type table.
constexpr uint16_t TYPE_TABLE_PAGE_SLOTS = 128;
constexpr uint8_t TYPE_TABLE_LEVELS = 3;
// 256 squared is 65,536, the count of 16-bit values; handler ids must also stay below
// INVLIAD_HANDLER_ID (0xFFFF), which AddMessageHandler checks.
constexpr uint16_t HANDLER_TABLE_PAGE_SLOTS = 256;
constexpr uint8_t HANDLER_TABLE_LEVELS = 2;
} // namespace

GameMessageHandlerManager::GameMessageHandlerManager()
    : m_TypeTable(TYPE_TABLE_PAGE_SLOTS, TYPE_TABLE_LEVELS),
      m_HandlerTable(HANDLER_TABLE_PAGE_SLOTS, HANDLER_TABLE_LEVELS)
{
}

GameMessageHandlerManager::~GameMessageHandlerManager()
{
    // Only the records are freed, each once because m_Types is a set of the types holding one; the
    // handlers belong to their owners and are not touched.
    for (uint32_t type : m_Types)
        DestroyMsgHandlers(m_TypeTable.Get(type));
}

GameMessageHandlerManager::MSG_HANDLERS* GameMessageHandlerManager::CreateMsgHandlers()
{
    // A plain new leaves the array uninitialised, so every slot is marked empty before the record
    // is used.
    MSG_HANDLERS* record = new MSG_HANDLERS;
    for (uint16_t& slot : record->handlers)
        slot = INVLIAD_HANDLER_ID;
    return record;
}

void GameMessageHandlerManager::DestroyMsgHandlers(MSG_HANDLERS* record)
{
    delete record;
}

bool GameMessageHandlerManager::IsRegistered(const IGameMessageHandler* handler) const
{
    // Both parts are needed: a handler added to another registry carries an id that is valid here
    // too, but this table holds a different pointer under it, so it counts as not registered.
    return handler->m_HandlerId != INVLIAD_HANDLER_ID && m_HandlerTable.Get(handler->m_HandlerId) == handler;
}

bool GameMessageHandlerManager::AddMessageHandler(IGameMessageHandler* handler)
{
    if (!handler) {
        VELTANE_LOG_ERROR(GAME_CORE_LOGGER, "A null message handler was not registered");
        return false;
    }
    // The module is checked before any id is claimed, so a refused handler leaves both tables
    // untouched; MODULE_ALL (255) fails this check too.
    const unsigned module = handler->GetModuleId();
    if (module >= MODULE_COUNT) {
        VELTANE_LOG_ERROR(GAME_CORE_LOGGER, "Message handler %s of module %u refused: modules go up to %u",
                          handler->GetClassNameStr().c_str(), module, MODULE_COUNT - 1u);
        return false;
    }
    if (IsRegistered(handler)) {
        VELTANE_LOG_ERROR(GAME_CORE_LOGGER, "Message handler %s is registered already",
                          handler->GetClassNameStr().c_str());
        return false;
    }
    std::vector<unsigned> types;
    handler->GetTargetMsgs(types);
    // An id of 0xFFFF or more is given back at once; only an id other than the table's own
    // INVALID_ID is removed.
    const uint32_t id = m_HandlerTable.Add(handler);
    if (id >= INVLIAD_HANDLER_ID) {
        // Ids are 16 bits wide and the last one marks an empty slot.
        if (id != HandleTable<IGameMessageHandler>::INVALID_ID)
            m_HandlerTable.Remove(id);
        VELTANE_LOG_ERROR(GAME_CORE_LOGGER, "No handler id left for message handler %s",
                          handler->GetClassNameStr().c_str());
        return false;
    }
    handler->m_HandlerId = static_cast<uint16_t>(id);
    // A skipped type, or one with no room, does not undo the registration: the handler stays
    // registered for its other types and true is returned.
    for (unsigned type : types) {
        if (type >= MESSAGE_TYPE_LIMIT) {
            VELTANE_LOG_ERROR(GAME_CORE_LOGGER, "Message handler %s: type %u skipped, types go up to %u",
                              handler->GetClassNameStr().c_str(), type, MESSAGE_TYPE_LIMIT - 1);
            continue;
        }
        MSG_HANDLERS* record = m_TypeTable.Get(type);
        if (!record) {
            record = CreateMsgHandlers();
            if (!m_TypeTable.InsertAt(type, record)) {
                VELTANE_LOG_ERROR(GAME_CORE_LOGGER, "Message handler %s: no room for type %u",
                                  handler->GetClassNameStr().c_str(), type);
                DestroyMsgHandlers(record);
                continue;
            }
            // m_Types gains a type only together with a new record, so the destructor frees each
            // record once.
            m_Types.insert(type);
        }
        // Overwrites the slot of the same module: the replaced handler keeps its id and table
        // entry, so it stays registered and still gets its other types. A type listed twice just
        // gets the same id written twice.
        record->handlers[module] = handler->m_HandlerId;
    }
    return true;
}

bool GameMessageHandlerManager::RemoveMessageHandler(IGameMessageHandler* handler)
{
    // Null is tested first because IsRegistered reads the handler's id field.
    if (!handler || !IsRegistered(handler)) {
        VELTANE_LOG_ERROR(GAME_CORE_LOGGER, "Removal of a message handler that is not registered");
        return false;
    }
    std::vector<unsigned> types;
    handler->GetTargetMsgs(types);
    const unsigned module = handler->GetModuleId();
    for (unsigned type : types) {
        MSG_HANDLERS* record = type < MESSAGE_TYPE_LIMIT ? m_TypeTable.Get(type) : nullptr;
        if (!record)
            continue;
        // Cleared whatever id it holds: if logic handlers A then B took type 41, removing A also
        // empties 41 for B.
        record->handlers[module] = INVLIAD_HANDLER_ID;
        bool empty = true;
        for (uint16_t slot : record->handlers)
            empty = empty && slot == INVLIAD_HANDLER_ID;
        // A record with all seven slots empty leaves the table and m_Types together, so the
        // destructor will not free it a second time.
        if (empty) {
            m_TypeTable.Remove(type);
            m_Types.erase(type);
            DestroyMsgHandlers(record);
        }
    }
    m_HandlerTable.Remove(handler->m_HandlerId);
    // Resetting the id lets the same handler be added again later.
    handler->m_HandlerId = INVLIAD_HANDLER_ID;
    return true;
}

bool GameMessageHandlerManager::Deliver(uint16_t handlerId, const GAME_MSG& message) const
{
    if (handlerId == INVLIAD_HANDLER_ID)
        return false;
    // A handler removed by an earlier one of the same fan-out has left the table.
    IGameMessageHandler* handler = m_HandlerTable.Get(handlerId);
    if (!handler)
        return false;
    handler->HandleMessage(message);
    return true;
}

bool GameMessageHandlerManager::HandleMsg(const GAME_MSG& message)
{
    // The cast turns negative types into huge ones, for example -1 into 4294967295, so one
    // comparison rejects both ends.
    const uint32_t type = static_cast<uint32_t>(message.type);
    if (type >= MESSAGE_TYPE_LIMIT) {
        VELTANE_LOG_WARNING(GAME_CORE_LOGGER, "Message of type %d dropped: types go from 0 to %u", message.type,
                            MESSAGE_TYPE_LIMIT - 1);
        return false;
    }
    const MSG_HANDLERS* record = m_TypeTable.Get(type);
    if (!record)
        return false;
    if (message.targetModule == MODULE_ALL) {
        // Handlers may change the registry while they run: go by a copy of the slots.
        const MSG_HANDLERS slots = *record;
        bool delivered = false;
        // The slots are indexed by module value, so the fan-out goes from module 0 to module 6.
        for (uint16_t handlerId : slots.handlers)
            delivered = Deliver(handlerId, message) || delivered;
        return delivered;
    }
    if (message.targetModule >= MODULE_COUNT) {
        VELTANE_LOG_WARNING(GAME_CORE_LOGGER, "Message of type %d dropped: target module %u is no module", message.type,
                            static_cast<unsigned>(message.targetModule));
        return false;
    }
    // An empty slot of a valid module gives false, without a log.
    return Deliver(record->handlers[message.targetModule], message);
}

} // namespace ns_zarn
