// Undo and redo of sequence steps.
#include "sequencerecordcommand.h"

#include "messagehandler/messagehandler.h"
#include "redoundomanagerlog.h"
#include "sequencedatarecord.h"

namespace ns_zarn {

namespace {

// The step's value, or false when the record is none of ours or is disused.
bool stepValue(DataRecord* record, QVariant& value)
{
    const auto* step = dynamic_cast<const SequenceDataRecord*>(record);
    if (step == nullptr || step->IsDisused())
        return false;
    step->getUndoRecord(value);
    return true;
}

} // namespace

void SequenceRecordCommand::Undo(DataRecord* record)
{
    qCDebug(lcRedoUndoManager) << "sequencerecord command undo";
    QVariant value;
    if (stepValue(record, value))
        Q_EMIT MessageHandler::getInstance()->sequenceDatarecordUndoComplete(GetCommandId(), m_Name, value);
}

void SequenceRecordCommand::Redo(DataRecord* record)
{
    QVariant value;
    if (stepValue(record, value))
        Q_EMIT MessageHandler::getInstance()->sequecenDatarecordRedoComplete(GetCommandId(), m_Name, value);
}

void SequenceRecordCommand::DestroyData(DataRecord*& record)
{
    delete record;
    record = nullptr;
}

} // namespace ns_zarn
