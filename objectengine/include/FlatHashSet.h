#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

namespace ns_zarn {

// An open-addressing hash set of small keys (ids, pointers): one array of keys
// and one of slot states, linear probing, no allocation per key. The object
// engine's per-value bookkeeping (live values, object ids per column and per
// party) sits on every create, change and destroy, so it must stay cheap.
template <typename KEY>
class FlatHashSet {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = KEY;
        using difference_type = std::ptrdiff_t;
        using pointer = const KEY*;
        using reference = const KEY&;

        const_iterator(const FlatHashSet* set, size_t slot) : m_Set(set), m_Slot(slot) { Skip(); }
        const KEY& operator*() const { return m_Set->m_Keys[m_Slot]; }
        const_iterator& operator++()
        {
            ++m_Slot;
            Skip();
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_Slot != other.m_Slot; }
        bool operator==(const const_iterator& other) const { return m_Slot == other.m_Slot; }

    private:
        void Skip()
        {
            while (m_Slot < m_Set->m_States.size() && m_Set->m_States[m_Slot] != FULL)
                ++m_Slot;
        }
        const FlatHashSet* m_Set;
        size_t m_Slot;
    };

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_States.size()); }
    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }

    // True when key was not in the set yet.
    bool insert(const KEY& key)
    {
        if ((m_Used + 1) * 2 > m_States.size())
            Grow();
        size_t slot = Home(key);
        size_t reuse = SIZE_MAX;
        while (m_States[slot] != EMPTY) {
            if (m_States[slot] == FULL && m_Keys[slot] == key)
                return false;
            if (m_States[slot] == REMOVED && reuse == SIZE_MAX)
                reuse = slot;
            slot = (slot + 1) & (m_States.size() - 1);
        }
        if (reuse != SIZE_MAX) {
            slot = reuse;
        } else {
            ++m_Used;
        }
        m_States[slot] = FULL;
        m_Keys[slot] = key;
        ++m_Size;
        return true;
    }

    // The number of keys removed (0 or 1).
    size_t erase(const KEY& key)
    {
        const size_t slot = Find(key);
        if (slot == SIZE_MAX)
            return 0;
        m_States[slot] = REMOVED;
        --m_Size;
        return 1;
    }

    size_t count(const KEY& key) const { return Find(key) == SIZE_MAX ? 0 : 1; }

    void clear()
    {
        m_Keys.clear();
        m_States.clear();
        m_Size = 0;
        m_Used = 0;
    }

private:
    enum : uint8_t { EMPTY = 0, FULL = 1, REMOVED = 2 };

    size_t Home(const KEY& key) const
    {
        const uint64_t hash = static_cast<uint64_t>(std::hash<KEY>()(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(hash >> 32) & (m_States.size() - 1);
    }

    size_t Find(const KEY& key) const
    {
        if (m_States.empty())
            return SIZE_MAX;
        for (size_t slot = Home(key); m_States[slot] != EMPTY; slot = (slot + 1) & (m_States.size() - 1))
            if (m_States[slot] == FULL && m_Keys[slot] == key)
                return slot;
        return SIZE_MAX;
    }

    // Doubles the table when live keys fill a quarter of it, else only drops
    // the removed marks.
    void Grow()
    {
        std::vector<KEY> keys;
        std::vector<uint8_t> states;
        keys.swap(m_Keys);
        states.swap(m_States);
        const size_t capacity = states.empty() ? 16 : (m_Size * 4 >= states.size() ? states.size() * 2 : states.size());
        m_Keys.resize(capacity);
        m_States.assign(capacity, EMPTY);
        m_Size = 0;
        m_Used = 0;
        for (size_t slot = 0; slot < states.size(); ++slot)
            if (states[slot] == FULL)
                insert(keys[slot]);
    }

    std::vector<KEY> m_Keys;
    std::vector<uint8_t> m_States;
    size_t m_Size = 0; // keys in the set
    size_t m_Used = 0; // slots not empty: keys and removed marks
};

} // namespace ns_zarn
