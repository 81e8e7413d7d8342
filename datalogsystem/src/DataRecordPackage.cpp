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

void DataRecordPackage::Undo(RecordCommandLookup& lookup)
{
    for (auto it = m_UndoList.rbegin(); it != m_UndoList.rend(); ++it) {
        if (RecordCommand* command = lookup.CommandOf(**it))
            command->Undo(*it);
    }
}

void DataRecordPackage::Redo(RecordCommandLookup& lookup)
{
    for (DataRecord* record : m_RedoList) {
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
