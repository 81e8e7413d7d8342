// The record command of sequence records: hands each step back through the bus.
#pragma once

#include "enginemarkingrecordcommand.h"

#include <QString>

namespace ns_zarn {

// Undo announces sequenceDatarecordUndoComplete and redo sequecenDatarecordRedoComplete,
// both with the command id, the sequence's name and the step's value (the record's
// undo data, the only data a step carries). While the history runs, the object
// engine is marked as undoing or redoing.
class SequenceRecordCommand : public EngineMarkingRecordCommand {
public:
    explicit SequenceRecordCommand(const QString& name) : m_Name(name) {}

    const QString& name() const { return m_Name; }

    void Undo(DataRecord* record) override;
    void Redo(DataRecord* record) override;
    void DestroyData(DataRecord*& record) override;

private:
    QString m_Name;
};

} // namespace ns_zarn
