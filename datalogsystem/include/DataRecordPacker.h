// DataRecordPacker: collects the records of an open bracket, merging those that collide.
#pragma once

#include "DataRecord.h"
#include "HandleTable.h"

#include <set>
#include <string>
#include <vector>

namespace ns_zarn {

class DataRecordPackage;

// Collects the records of an open bracket, merging each arriving record into
// the newest earlier record of the same command that collides with it. The
// earlier records are found through their collision keys, so a bracket of many
// records costs no more per record than one of a few.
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
    bool Empty() const { return m_Nodes.empty(); }

private:
    static constexpr uint32_t NONE = 0xFFFFFFFFu;

    // One collected record. The nodes stand in order of first arrival; the order
    // of last change is a two-way list through them.
    struct NODE {
        DataRecord* record;
        uint32_t earlierOfCommand; // the previous node of the same command
        uint32_t earlierOfKey;     // the previous node of the same command and collision key
        uint32_t previousChange;
        uint32_t nextChange;
    };
    // The newest node of each collision key of one command: an open-addressing
    // table, as records arrive by the thousand in one bracket and a node per
    // key would scatter them over the heap.
    class KeyTable {
    public:
        // The newest node of key; NONE when key has none.
        uint32_t Find(uint64_t key) const;
        // The slot holding key's newest node, made (NONE) when key is new.
        uint32_t& FindOrAdd(uint64_t key);

    private:
        struct SLOT {
            uint64_t key;
            uint32_t node; // NONE: the slot is empty
        };
        size_t Home(uint64_t key) const;
        void Grow();

        std::vector<SLOT> m_Slots;
        size_t m_Size = 0;
    };

    // The newest node of one command, overall and per collision key.
    struct COMMAND_ENTRIES {
        uint32_t newest = NONE;
        KeyTable newestOfKey;
    };

    // The newest node whose record collides with record; NONE when there is none.
    uint32_t FindCollision(const COMMAND_ENTRIES& entries, const DataRecord& record) const;
    uint32_t NewestOfKey(const COMMAND_ENTRIES& entries, uint64_t key) const;
    void Append(DataRecord* record, COMMAND_ENTRIES* entries);
    void UnlinkChange(uint32_t node);
    void LinkLastChange(uint32_t node);
    void Forget();

    LinkedHandleTable<COMMAND_ENTRIES> m_Entries{1024, 2}; // by command id
    std::set<uint32_t> m_CommandIds;
    std::vector<NODE> m_Nodes;
    uint32_t m_FirstChange = NONE;
    uint32_t m_LastChange = NONE;
};

} // namespace ns_zarn
