#pragma once

#include "DataRecord.h"
#include "HandleTable.h"

#include <list>
#include <set>
#include <string>
#include <vector>

namespace ns_zarn {

class DataRecordPackage;

// Collects the records of an open bracket, merging each arriving record into
// an earlier colliding record of the same command.
class DataRecordPacker {
public:
    DataRecordPacker() = default;
    ~DataRecordPacker();
    DataRecordPacker(const DataRecordPacker&) = delete;
    DataRecordPacker& operator=(const DataRecordPacker&) = delete;

    // Takes the record over.
    void RecordData(DataRecord* record);
    // The collected records as one package, or null when none changes anything;
    // the packer is empty afterwards.
    DataRecordPackage* ProducePackage(const std::string& name);
    void DestoryPackage(DataRecordPackage* package);
    // Destroys every collected record.
    void Clear();
    bool Empty() const { return m_Arrivals.empty(); }

private:
    struct ENTRY {
        DataRecord* record;
        std::list<DataRecord*>::iterator position; // in the order list
    };
    using EntryList = std::vector<ENTRY>;

    void Forget();

    LinkedHandleTable<EntryList> m_Entries{1024, 2}; // by command id
    std::set<uint32_t> m_CommandIds;
    std::vector<DataRecord*> m_Arrivals; // order of first arrival
    std::list<DataRecord*> m_Order;      // order of last change
};

} // namespace ns_zarn
