// An open-addressing map from 32-bit keys to values, for the search indexes of
// number columns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ns_zarn {

// One array of slots, linear probing, no allocation per key: a search index
// changes one entry on every write of an indexed value (object references are
// always indexed), and a node per key would make each of those an allocation.
// Every 32-bit key can be stored; a slot's state says whether it holds one.
template <typename VALUE>
class FlatKeyMap {
    enum STATE : uint8_t { EMPTY, FULL, REMOVED };
    struct Slot {
        uint32_t key = 0;
        STATE state = EMPTY;
        VALUE value{};
    };

public:
    size_t size() const { return m_Size; }

    // The value of key, or null.
    VALUE* Find(uint32_t key)
    {
        const size_t slot = FindSlot(key);
        return slot == NOT_FOUND ? nullptr : &m_Slots[slot].value;
    }
    const VALUE* Find(uint32_t key) const { return const_cast<FlatKeyMap*>(this)->Find(key); }

    // The value of key, made (default) when key is new.
    VALUE& FindOrAdd(uint32_t key)
    {
        if ((m_Used + 1) * 2 > m_Slots.size())
            Rebuild();
        // One walk: the key where it stands, else the first free slot on its way.
        size_t freeSlot = NOT_FOUND;
        size_t slot = Home(key);
        for (; m_Slots[slot].state != EMPTY; slot = Next(slot)) {
            if (m_Slots[slot].state == FULL && m_Slots[slot].key == key)
                return m_Slots[slot].value;
            if (m_Slots[slot].state == REMOVED && freeSlot == NOT_FOUND)
                freeSlot = slot;
        }
        if (freeSlot == NOT_FOUND) {
            freeSlot = slot;
            ++m_Used;
        }
        Slot& added = m_Slots[freeSlot];
        added.key = key;
        added.state = FULL;
        added.value = VALUE();
        ++m_Size;
        return added.value;
    }

    // Removes key and its value; nothing when key is absent.
    void Erase(uint32_t key)
    {
        const size_t slot = FindSlot(key);
        if (slot == NOT_FOUND)
            return;
        m_Slots[slot].state = REMOVED;
        m_Slots[slot].value = VALUE();
        --m_Size;
    }

    void Clear()
    {
        m_Slots.clear();
        m_Size = 0;
        m_Used = 0;
    }

private:
    static constexpr size_t NOT_FOUND = ~size_t(0);
    static constexpr uint32_t GROUP = 16;

    size_t Next(size_t slot) const { return (slot + 1) & (m_Slots.size() - 1); }
    // Runs of GROUP consecutive keys share neighbouring slots, and the runs are
    // scattered: object ids are handed out in order, so an index of references
    // then touches memory in order too, while runs of distant ids stay apart.
    size_t Home(uint32_t key) const
    {
        const uint64_t run = (uint64_t(key / GROUP) * 0x9E3779B97F4A7C15ull) >> 32;
        return static_cast<size_t>(run * GROUP + key % GROUP) & (m_Slots.size() - 1);
    }

    size_t FindSlot(uint32_t key) const
    {
        if (m_Slots.empty())
            return NOT_FOUND;
        for (size_t slot = Home(key); m_Slots[slot].state != EMPTY; slot = Next(slot))
            if (m_Slots[slot].state == FULL && m_Slots[slot].key == key)
                return slot;
        return NOT_FOUND;
    }

    // Doubles the slots when live keys fill a quarter of them, else only drops
    // the removed marks.
    void Rebuild()
    {
        std::vector<Slot> slots;
        slots.swap(m_Slots);
        const size_t capacity = slots.empty() ? 16 : (m_Size * 4 >= slots.size() ? slots.size() * 2 : slots.size());
        m_Slots.resize(capacity);
        m_Used = m_Size;
        for (Slot& old : slots) {
            if (old.state != FULL)
                continue;
            size_t slot = Home(old.key);
            while (m_Slots[slot].state == FULL)
                slot = Next(slot);
            m_Slots[slot].key = old.key;
            m_Slots[slot].state = FULL;
            m_Slots[slot].value = std::move(old.value);
        }
    }

    std::vector<Slot> m_Slots;
    size_t m_Size = 0; // keys in the map
    size_t m_Used = 0; // slots not empty: keys and removed marks
};

} // namespace ns_zarn
