// DataRecordPacker: collecting and merging the records of an open bracket.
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
    COMMAND_ENTRIES* entries = m_Entries.Get(command);
    if (entries) {
        const uint32_t earlier = FindCollision(*entries, *record);
        if (earlier != NONE) {
            m_Nodes[earlier].record->CombineRecord(record);
            DestroyRecord(record);
            UnlinkChange(earlier);
            LinkLastChange(earlier);
            return;
        }
    } else {
        entries = new COMMAND_ENTRIES();
        if (!m_Entries.InsertAt(command, entries)) {
            // A command id beyond the table: the record is kept, never merged.
            delete entries;
            entries = nullptr;
        } else {
            m_CommandIds.insert(command);
        }
    }
    Append(record, entries);
}

// Keys of neighbouring targets get neighbouring slots: the low bits of both
// halves of the key (an engine record keeps its object id in the high half and
// its property in the low half) place a key inside a run of 128 slots, and the
// rest scatters the runs. A bracket that changes objects one after the other
// then walks its table in order instead of jumping about a large one.
size_t DataRecordPacker::KeyTable::Home(uint64_t key) const
{
    const uint64_t high = key >> 32;
    const uint64_t low = key & 0xFFFFFFFFu;
    const uint64_t group = high >> 4 | (low >> 3) << 28;
    const uint64_t run = (group * 0x9E3779B97F4A7C15ull) >> 32;
    return static_cast<size_t>(run << 7 | (high & 15) << 3 | (low & 7)) & (m_Slots.size() - 1);
}

uint32_t DataRecordPacker::KeyTable::Find(uint64_t key) const
{
    if (m_Slots.empty())
        return NONE;
    for (size_t slot = Home(key);; slot = (slot + 1) & (m_Slots.size() - 1)) {
        const SLOT& probed = m_Slots[slot];
        if (probed.node == NONE || probed.key == key)
            return probed.node;
    }
}

uint32_t& DataRecordPacker::KeyTable::FindOrAdd(uint64_t key)
{
    if ((m_Size + 1) * 2 > m_Slots.size())
        Grow();
    size_t slot = Home(key);
    while (m_Slots[slot].node != NONE && m_Slots[slot].key != key)
        slot = (slot + 1) & (m_Slots.size() - 1);
    if (m_Slots[slot].node == NONE) {
        m_Slots[slot].key = key;
        ++m_Size;
    }
    return m_Slots[slot].node;
}

void DataRecordPacker::KeyTable::Grow()
{
    std::vector<SLOT> slots(m_Slots.empty() ? 16 : m_Slots.size() * 2, SLOT{0, NONE});
    slots.swap(m_Slots);
    for (const SLOT& old : slots) {
        if (old.node == NONE)
            continue;
        size_t slot = Home(old.key);
        while (m_Slots[slot].node != NONE)
            slot = (slot + 1) & (m_Slots.size() - 1);
        m_Slots[slot] = old;
    }
}

uint32_t DataRecordPacker::NewestOfKey(const COMMAND_ENTRIES& entries, uint64_t key) const
{
    return entries.newestOfKey.Find(key);
}

// Walks, newest first, the earlier records that can collide: all of the
// command's records for a record without a key, else those with its key and
// those without one, merged by arrival.
uint32_t DataRecordPacker::FindCollision(const COMMAND_ENTRIES& entries, const DataRecord& record) const
{
    const uint64_t key = record.GetCollisionKey();
    if (key == NO_COLLISION_KEY) {
        for (uint32_t node = entries.newest; node != NONE; node = m_Nodes[node].earlierOfCommand)
            if (m_Nodes[node].record->CompareRecord(&record))
                return node;
        return NONE;
    }
    uint32_t keyed = NewestOfKey(entries, key);
    uint32_t loose = NewestOfKey(entries, NO_COLLISION_KEY);
    while (keyed != NONE || loose != NONE) {
        uint32_t& newer = loose == NONE || (keyed != NONE && keyed > loose) ? keyed : loose;
        const uint32_t node = newer;
        if (m_Nodes[node].record->CompareRecord(&record))
            return node;
        newer = m_Nodes[node].earlierOfKey;
    }
    return NONE;
}

void DataRecordPacker::Append(DataRecord* record, COMMAND_ENTRIES* entries)
{
    const auto node = static_cast<uint32_t>(m_Nodes.size());
    NODE added{record, NONE, NONE, NONE, NONE};
    if (entries) {
        added.earlierOfCommand = entries->newest;
        entries->newest = node;
        uint32_t& newestOfKey = entries->newestOfKey.FindOrAdd(record->GetCollisionKey());
        added.earlierOfKey = newestOfKey;
        newestOfKey = node;
    }
    m_Nodes.push_back(added);
    LinkLastChange(node);
}

void DataRecordPacker::UnlinkChange(uint32_t node)
{
    NODE& unlinked = m_Nodes[node];
    (unlinked.previousChange != NONE ? m_Nodes[unlinked.previousChange].nextChange : m_FirstChange) =
        unlinked.nextChange;
    (unlinked.nextChange != NONE ? m_Nodes[unlinked.nextChange].previousChange : m_LastChange) =
        unlinked.previousChange;
}

void DataRecordPacker::LinkLastChange(uint32_t node)
{
    m_Nodes[node].previousChange = m_LastChange;
    m_Nodes[node].nextChange = NONE;
    (m_LastChange != NONE ? m_Nodes[m_LastChange].nextChange : m_FirstChange) = node;
    m_LastChange = node;
}

DataRecordPackage* DataRecordPacker::ProducePackage(const std::string& name)
{
    auto* package = new DataRecordPackage(name);
    std::vector<DataRecord*> disused;
    for (uint32_t node = m_FirstChange; node != NONE; node = m_Nodes[node].nextChange) {
        DataRecord* record = m_Nodes[node].record;
        if (record->IsDisused())
            disused.push_back(record);
        else
            package->AddRedoDataRecord(record);
    }
    for (const NODE& node : m_Nodes)
        if (!node.record->IsDisused())
            package->AddUndoDataRecord(node.record);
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
    for (NODE& node : m_Nodes)
        DestroyRecord(node.record);
    Forget();
}

void DataRecordPacker::Forget()
{
    for (uint32_t command : m_CommandIds)
        delete m_Entries.Remove(command);
    m_CommandIds.clear();
    m_Nodes.clear();
    m_FirstChange = NONE;
    m_LastChange = NONE;
}

} // namespace ns_zarn
