// One step of a step-by-step sequence (the corners of an air wall being built).
#pragma once

#include "DataRecord.h"

#include <QVariant>

namespace ns_zarn {

// Carries the step's value; sequence records never collide and are never disused.
class SequenceDataRecord : public DataRecord {
public:
    static const std::string CLASS_NAME;

    void getUndoRecord(QVariant& out) const { out = m_UndoData; }
    void getRedoRecord(QVariant& out) const { out = m_RedoData; }
    void setUndoRecordData(const QVariant& data) { m_UndoData = data; }
    void setRedoRecordData(const QVariant& data) { m_RedoData = data; }

    void CombineRecord(DataRecord*&) override {}
    const std::string& GetVeltaneClassName() const override { return CLASS_NAME; }
    bool CompareRecord(const DataRecord*) const override { return false; }
    bool IsDisused() const override { return false; }

private:
    QVariant m_UndoData;
    QVariant m_RedoData;
};

} // namespace ns_zarn
