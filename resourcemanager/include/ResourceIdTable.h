// ResourceIdTable: the paged id table the resource-manager collections key their values by.
#pragma once

#include "HandleTable.h"

#include <cstdint>

namespace ns_zarn {

// The paged id table every resource-manager collection keys its values by:
// pages of 1024 slots on two levels, ids 0 to 1048575. A used slot may hold a
// null value (reserved ids that hold nothing yet).
template <typename T>
class ResourceIdTable {
public:
    static constexpr uint32_t CAPACITY = 1024u * 1024u;
    static constexpr uint32_t INVALID_ID = 0xFFFFFFFF;

    ResourceIdTable() : m_Table(1024, 2) {}
    ResourceIdTable(const ResourceIdTable&) = delete;
    ResourceIdTable& operator=(const ResourceIdTable&) = delete;

    bool IsUsed(uint32_t id) const { return UsedSlot(id) != nullptr; }

    // The value of a used slot; null for a free slot or an id out of range.
    T* Get(uint32_t id) const { return m_Table.Get(id); }

    // Takes the free slot of the id; false (nothing stored) when the id is used
    // or out of range.
    bool InsertAt(uint32_t id, T* value) { return m_Table.InsertAt(id, value) != nullptr; }

    // Takes the first free slot; INVALID_ID when the table is full.
    uint32_t Alloc(T* value) { return m_Table.Alloc(value); }

    // Replaces the value of a used slot and returns the former one; null and
    // nothing changed for a free slot.
    T* Replace(uint32_t id, T* value)
    {
        Slot* slot = UsedSlot(id);
        if (slot == nullptr)
            return nullptr;
        T* former = static_cast<T*>(slot->payload);
        slot->payload = value;
        return former;
    }

    // Frees the slot and returns its value; null for a free slot.
    T* Release(uint32_t id) { return m_Table.Remove(id); }

    void Clear() { m_Table.Clear(); }

private:
    using Slot = typename LinkedHandleTable<T>::Slot;

    Slot* UsedSlot(uint32_t id) const
    {
        Slot* slot = m_Table.GetSlot(id);
        return slot != nullptr && slot->state == handle_table_detail::SLOT_VALUE ? slot : nullptr;
    }

    LinkedHandleTable<T> m_Table;
};

} // namespace ns_zarn
