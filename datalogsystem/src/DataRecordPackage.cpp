// DataRecordPackage: undoing and redoing the records of one package.
#include "DataRecordPackage.h"

#include "RecordCommandManager.h"

namespace ns_zarn {

DataRecordPackage::~DataRecordPackage()
{
    for (DataRecord* record : m_RedoList)
        DestroyRecord(record);
}

RecordCommand* RecordCommandLookup::CommandOf(const DataRecord& record)
{
    RecordCommandManager* manager = RecordCommandManager::GetSingletonPtr();
    if (!manager)
        return nullptr;
    const uint32_t id = record.GetCommandId();
    const uint32_t generation = manager->GetGeneration();
    if (manager != m_Manager || id != m_Id || generation != m_Generation) {
        m_Command = manager->GetCommand(id);
        m_Manager = manager;
        m_Id = id;
        m_Generation = generation;
    }
    return m_Command;
}

void DataRecordPackage::Undo()
{
    RecordCommandLookup lookup;
    Undo(lookup);
}

void DataRecordPackage::Redo()
{
    RecordCommandLookup lookup;
    Redo(lookup);
}

namespace {

// Records were allocated one by one while the bracket collected them, so a
// run over a large package misses the cache on nearly every record: the
// record some steps ahead is fetched while the current one is replayed.
constexpr std::size_t PREFETCH_DISTANCE = 8;

} // namespace

void DataRecordPackage::Undo(RecordCommandLookup& lookup)
{
    for (std::size_t i = m_UndoList.size(); i-- > 0;) {
        if (i >= PREFETCH_DISTANCE)
            __builtin_prefetch(m_UndoList[i - PREFETCH_DISTANCE]);
        DataRecord* record = m_UndoList[i];
        if (RecordCommand* command = lookup.CommandOf(*record))
            command->Undo(record);
    }
}

void DataRecordPackage::Redo(RecordCommandLookup& lookup)
{
    const std::size_t count = m_RedoList.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PREFETCH_DISTANCE < count)
            __builtin_prefetch(m_RedoList[i + PREFETCH_DISTANCE]);
        DataRecord* record = m_RedoList[i];
        if (RecordCommand* command = lookup.CommandOf(*record))
            command->Redo(record);
    }
}

bool DataRecordPackage::IsCollsion(const DataRecord* record) const
{
    for (const DataRecord* mine : m_UndoList)
        if (record->CompareRecord(mine))
            return true;
    return false;
}

void DataRecordPackage::GetAllData(std::vector<DataRecord*>& records) const
{
    records.insert(records.end(), m_RedoList.begin(), m_RedoList.end());
}

} // namespace ns_zarn
