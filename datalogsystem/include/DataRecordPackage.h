// DataRecordPackage: the records of one closed bracket, undone and redone together.
#pragma once

#include "DataRecord.h"

#include <string>
#include <vector>

namespace ns_zarn {

class RecordCommandManager;

// Finds the command of each record of an undo or redo run. Neighbouring records
// mostly share a command: it is looked up again only when the command id
// changes or commands were registered or removed since (the registry's
// generation moved).
class RecordCommandLookup {
public:
    RecordCommand* CommandOf(const DataRecord& record);

private:
    RecordCommandManager* m_Manager = nullptr;
    RecordCommand* m_Command = nullptr;
    uint32_t m_Id = 0;
    uint32_t m_Generation = 0;
};

// The records of one closed bracket under one name. Undo reverts them from the
// last to the first arrival; redo reapplies them in the order of their last
// change. The package owns its records.
class DataRecordPackage {
public:
    explicit DataRecordPackage(std::string name) : m_Name(std::move(name)) {}
    DataRecordPackage(const DataRecordPackage&) = delete;
    DataRecordPackage& operator=(const DataRecordPackage&) = delete;
    virtual ~DataRecordPackage();

    virtual void AddUndoDataRecord(DataRecord* record) { m_UndoList.push_back(record); }
    virtual void AddRedoDataRecord(DataRecord* record) { m_RedoList.push_back(record); }
    virtual void Undo();
    virtual void Redo();
    // The same within a run of several packages, which shares one look-up.
    void Undo(RecordCommandLookup& lookup);
    void Redo(RecordCommandLookup& lookup);
    virtual std::string GetName() const { return m_Name; }
    // True when record collides with a record of the undo list.
    virtual bool IsCollsion(const DataRecord* record) const;

    const std::vector<DataRecord*>& GetRedoList() const { return m_RedoList; }
    const std::vector<DataRecord*>& GetUndoList() const { return m_UndoList; }
    // Appends the redo list's records.
    void GetAllData(std::vector<DataRecord*>& records) const;

private:
    std::vector<DataRecord*> m_RedoList;
    std::vector<DataRecord*> m_UndoList;
    std::string m_Name;
};

} // namespace ns_zarn
