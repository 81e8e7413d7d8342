// RecordCommandManager: the registry of record commands by id.
#pragma once

#include "DataRecord.h"
#include "HandleTable.h"
#include "Singleton.h"
#include "VeltaneLock.h"

#include <atomic>
#include <set>

namespace ns_zarn {

// The registry of record commands (not owned). Registration takes the write
// lock; lookups and the hook runs take the read lock, so hooks must not
// register or unregister commands.
class RecordCommandManager : public Singleton<RecordCommandManager> {
public:
    RecordCommandManager() = default;
    ~RecordCommandManager() = default;

    // The command's new id; all bits set (nothing registered) when the table is full.
    uint32_t ResigsterCommand(RecordCommand* command);
    // The command, now the caller's; null for an id that names no command.
    RecordCommand* UnregisterCommand(uint32_t id);
    RecordCommand* GetCommand(uint32_t id);
    // Moves on with every registration and removal: a command found before is
    // still registered under its id while the generation stays the same.
    uint32_t GetGeneration() const { return m_Generation.load(std::memory_order_acquire); }

    // Each command in ascending id order: the hook, then its count moves.
    void SetUndoing();
    void SetRedoing();
    void UnsetUndoing();
    void UnsetRedoing();

private:
    template <typename EACH>
    void ForEachCommand(EACH&& each);

    HandleTable<RecordCommand> m_Commands{128, 2};
    std::set<uint32_t> m_Ids;
    VeltaneRWLock m_Lock;
    std::atomic<uint32_t> m_Generation{0};
};

} // namespace ns_zarn
