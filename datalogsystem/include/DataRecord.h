// DataRecord and RecordCommand: one undoable change and the command that applies, reverts and merges it.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn {

constexpr uint32_t NULL_RECORD_COMMAND_ID = 0xFFFFFFFFu;
// The collision key of a record that may collide with any record of its command.
constexpr uint64_t NO_COLLISION_KEY = ~uint64_t(0);

// One undoable change. Records of the same command that change the same target
// collide and are merged while a bracket collects them.
class DataRecord {
public:
    DataRecord() = default;
    DataRecord(const DataRecord&) = delete;
    DataRecord& operator=(const DataRecord&) = delete;
    virtual ~DataRecord() = default;

    // Merges a newer record of the same target into this one; the newer record
    // is destroyed afterwards, so whatever it held must be taken over, not shared.
    virtual void CombineRecord(DataRecord*& newer) = 0;
    virtual const std::string& GetVeltaneClassName() const = 0;
    // True when other changes the same target as this record.
    virtual bool CompareRecord(const DataRecord* other) const = 0;
    // True when the record no longer changes anything.
    virtual bool IsDisused() const = 0;
    // A value of the record's target that lets the packer find colliding records
    // without comparing with every record collected: two records that collide
    // must have the same key, unless one of them answers NO_COLLISION_KEY.
    virtual uint64_t GetCollisionKey() const { return NO_COLLISION_KEY; }

    uint32_t GetCommandId() const { return m_CommandId; }
    void SetCommandId(uint32_t id) { m_CommandId = id; }

protected:
    uint32_t m_CommandId = NULL_RECORD_COMMAND_ID;
};

// Knows how to undo, redo and destroy the records of its kind. The history
// never deletes a record any other way while the command is registered.
class RecordCommand {
public:
    RecordCommand() = default;
    RecordCommand(const RecordCommand&) = delete;
    RecordCommand& operator=(const RecordCommand&) = delete;
    virtual ~RecordCommand() = default;

    virtual void Undo(DataRecord* record) = 0;
    virtual void Redo(DataRecord* record) = 0;
    virtual void DestroyData(DataRecord*& record) = 0;
    // Called before and after every undo or redo run.
    virtual void Preundo() {}
    virtual void Preredo() {}
    virtual void UndoingComplete() {}
    virtual void RedoingComplete() {}

    uint32_t GetCommandId() const { return m_CommandId; }
    int32_t GetUndoingCount() const { return m_UndoingCount; }
    int32_t GetRedoingCount() const { return m_RedoingCount; }

private:
    friend class RecordCommandManager;

    uint32_t m_CommandId = NULL_RECORD_COMMAND_ID;
    int32_t m_UndoingCount = 0;
    int32_t m_RedoingCount = 0;
};

// Destroys a record through its command, or directly when the command is gone.
void DestroyRecord(DataRecord*& record);

} // namespace ns_zarn
