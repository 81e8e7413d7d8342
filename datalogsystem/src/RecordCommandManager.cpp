// RecordCommandManager: registering record commands, finding them and marking undo and redo runs.
#include "RecordCommandManager.h"

namespace ns_zarn {

// Both paths set the caller's pointer to null, so a second call on the same variable does nothing.
void DestroyRecord(DataRecord*& record)
{
    if (!record)
        return;
    RecordCommandManager* manager = RecordCommandManager::GetSingletonPtr();
    RecordCommand* command = manager ? manager->GetCommand(record->GetCommandId()) : nullptr;
    if (command) {
        command->DestroyData(record);
    } else {
        delete record; // its command is gone: nobody else can
    }
    record = nullptr;
}

// On a full table the command keeps its previous id and the generation stays; on success the
// generation moves so each RecordCommandLookup resolves ids again.
uint32_t RecordCommandManager::ResigsterCommand(RecordCommand* command)
{
    if (!command)
        return NULL_RECORD_COMMAND_ID;
    VeltaneWriteGuard guard(m_Lock);
    const uint32_t id = m_Commands.Add(command);
    if (id == HandleTable<RecordCommand>::INVALID_ID)
        return NULL_RECORD_COMMAND_ID;
    command->m_CommandId = id;
    m_Ids.insert(id);
    m_Generation.fetch_add(1, std::memory_order_release);
    return id;
}

// The command's own id is reset before it goes back to the caller, and the generation moves so
// cached look-ups drop it.
RecordCommand* RecordCommandManager::UnregisterCommand(uint32_t id)
{
    VeltaneWriteGuard guard(m_Lock);
    RecordCommand* command = m_Commands.Remove(id);
    if (!command)
        return nullptr;
    command->m_CommandId = NULL_RECORD_COMMAND_ID;
    m_Ids.erase(id);
    m_Generation.fetch_add(1, std::memory_order_release);
    return command;
}

RecordCommand* RecordCommandManager::GetCommand(uint32_t id)
{
    VeltaneReadGuard guard(m_Lock);
    return m_Commands.Get(id);
}

// The read lock is held across every callback; the ids come from the ordered set, which gives the
// ascending order.
template <typename EACH>
void RecordCommandManager::ForEachCommand(EACH&& each)
{
    VeltaneReadGuard guard(m_Lock);
    for (uint32_t id : m_Ids)
        each(*m_Commands.Get(id));
}

// The hook runs before the count rises, so inside Preundo the count still shows only the runs
// already open; UnsetUndoing mirrors this, lowering the count after UndoingComplete.
void RecordCommandManager::SetUndoing()
{
    ForEachCommand([](RecordCommand& command) {
        command.Preundo();
        ++command.m_UndoingCount;
    });
}

void RecordCommandManager::SetRedoing()
{
    ForEachCommand([](RecordCommand& command) {
        command.Preredo();
        ++command.m_RedoingCount;
    });
}

void RecordCommandManager::UnsetUndoing()
{
    ForEachCommand([](RecordCommand& command) {
        command.UndoingComplete();
        --command.m_UndoingCount;
    });
}

void RecordCommandManager::UnsetRedoing()
{
    ForEachCommand([](RecordCommand& command) {
        command.RedoingComplete();
        --command.m_RedoingCount;
    });
}

} // namespace ns_zarn
