#include "DataRecordPacker.h"

#include "DataRecordPackage.h"

namespace ns_zarn {

DataRecordPacker::~DataRecordPacker()
{
    Clear();
}

void DataRecordPacker::RecordData(DataRecord* record)
{
    if (!record)
        return;
    const uint32_t command = record->GetCommandId();
    EntryList* entries = m_Entries.Get(command);
    if (entries) {
        for (auto entry = entries->rbegin(); entry != entries->rend(); ++entry) {
            if (!entry->record->CompareRecord(record))
                continue;
            entry->record->CombineRecord(record);
            DestroyRecord(record);
            m_Order.splice(m_Order.end(), m_Order, entry->position);
            return;
        }
    } else {
        entries = new EntryList();
        if (!m_Entries.InsertAt(command, entries)) {
            // A command id beyond the table: the record is kept, never merged.
            delete entries;
            entries = nullptr;
        } else {
            m_CommandIds.insert(command);
        }
    }
    m_Arrivals.push_back(record);
    m_Order.push_back(record);
    if (entries)
        entries->push_back(ENTRY{record, std::prev(m_Order.end())});
}

DataRecordPackage* DataRecordPacker::ProducePackage(const std::string& name)
{
    auto* package = new DataRecordPackage(name);
    std::vector<DataRecord*> disused;
    for (DataRecord* record : m_Order) {
        if (record->IsDisused())
            disused.push_back(record);
        else
            package->AddRedoDataRecord(record);
    }
    for (DataRecord* record : m_Arrivals)
        if (!record->IsDisused())
            package->AddUndoDataRecord(record);
    for (DataRecord* record : disused)
        DestroyRecord(record);
    Forget();
    if (package->GetRedoList().empty()) {
        delete package;
        return nullptr;
    }
    return package;
}

void DataRecordPacker::DestoryPackage(DataRecordPackage* package)
{
    delete package;
}

void DataRecordPacker::Clear()
{
    for (DataRecord* record : m_Arrivals)
        DestroyRecord(record);
    Forget();
}

void DataRecordPacker::Forget()
{
    for (uint32_t command : m_CommandIds)
        delete m_Entries.Remove(command);
    m_CommandIds.clear();
    m_Arrivals.clear();
    m_Order.clear();
}

} // namespace ns_zarn
