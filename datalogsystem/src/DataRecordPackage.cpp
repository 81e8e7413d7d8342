#include "DataRecordPackage.h"

#include "RecordCommandManager.h"

namespace ns_zarn {

DataRecordPackage::~DataRecordPackage()
{
    for (DataRecord* record : m_RedoList)
        DestroyRecord(record);
}

namespace {

// The command of each record in turn. Neighbouring records mostly share one
// command, and commands cannot come or go during a run (the registry's hooks
// and the commands' own calls may not register or unregister any), so a
// command is looked up again only when the id changes.
class CommandOfRecord {
public:
    explicit CommandOfRecord(RecordCommandManager* manager) : m_Manager(manager) {}

    RecordCommand* operator()(const DataRecord* record)
    {
        const uint32_t id = record->GetCommandId();
        if (!m_Manager)
            return nullptr;
        if (!m_Looked || id != m_Id) {
            m_Command = m_Manager->GetCommand(id);
            m_Id = id;
            m_Looked = true;
        }
        return m_Command;
    }

private:
    RecordCommandManager* m_Manager;
    RecordCommand* m_Command = nullptr;
    uint32_t m_Id = 0;
    bool m_Looked = false;
};

} // namespace

void DataRecordPackage::Undo()
{
    CommandOfRecord commandOf(RecordCommandManager::GetSingletonPtr());
    for (auto it = m_UndoList.rbegin(); it != m_UndoList.rend(); ++it) {
        if (RecordCommand* command = commandOf(*it))
            command->Undo(*it);
    }
}

void DataRecordPackage::Redo()
{
    CommandOfRecord commandOf(RecordCommandManager::GetSingletonPtr());
    for (DataRecord* record : m_RedoList) {
        if (RecordCommand* command = commandOf(record))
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
