// DataRecordPackage: undoing and redoing the records of one package.
#include "DataRecordPackage.h"

#include "RecordCommandManager.h"

namespace ns_zarn {

DataRecordPackage::~DataRecordPackage()
{
    for (DataRecord* record : m_RedoList)
        DestroyRecord(record);
}

void DataRecordPackage::Undo()
{
    RecordCommandManager* manager = RecordCommandManager::GetSingletonPtr();
    for (auto it = m_UndoList.rbegin(); manager && it != m_UndoList.rend(); ++it) {
        if (RecordCommand* command = manager->GetCommand((*it)->GetCommandId()))
            command->Undo(*it);
    }
}

void DataRecordPackage::Redo()
{
    RecordCommandManager* manager = RecordCommandManager::GetSingletonPtr();
    for (DataRecord* record : m_RedoList) {
        if (RecordCommand* command = manager ? manager->GetCommand(record->GetCommandId()) : nullptr)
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
