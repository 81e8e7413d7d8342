// FlatHashSet: an open-addressing hash set of unsigned ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <type_traits>
#include <vector>

namespace ns_zarn {

// The two key values a FlatHashSet keeps for its own bookkeeping and never
// stores: all bits set and all bits set but the lowest for unsigned ids (no
// table of the engine hands those out), null and address 1 for pointers.
template <typename KEY>
struct FlatHashSetMarks {
    static KEY Empty()
    {
        if constexpr (std::is_pointer_v<KEY>)
            return nullptr;
        else
            return std::numeric_limits<KEY>::max();
    }
    static KEY Removed()
    {
        if constexpr (std::is_pointer_v<KEY>)
            return reinterpret_cast<KEY>(uintptr_t(1));
        else
            return std::numeric_limits<KEY>::max() - 1;
    }
};

// An open-addressing hash set of small keys (ids, pointers): one array of keys,
// linear probing, no allocation per key. The object engine's per-value
// bookkeeping (live values, object ids per column and per party) sits on every
// create, change and destroy, so it must stay cheap. The two mark values above
// cannot be stored (insert refuses them).
template <typename KEY>
class FlatHashSet {
    using Marks = FlatHashSetMarks<KEY>;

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
            while (m_Slot < m_Set->m_Keys.size() && !IsKey(m_Set->m_Keys[m_Slot]))
                ++m_Slot;
        }
        const FlatHashSet* m_Set;
        size_t m_Slot;
    };

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_Keys.size()); }
    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }

    // True when key was not in the set yet.
    bool insert(const KEY& key)
    {
        if (!IsKey(key))
            return false;
        if ((m_Used + 1) * 2 > m_Keys.size())
            Grow();
        size_t slot = Home(key);
        size_t reuse = SIZE_MAX;
        for (; m_Keys[slot] != Marks::Empty(); slot = Next(slot)) {
            if (m_Keys[slot] == key)
                return false;
            if (m_Keys[slot] == Marks::Removed() && reuse == SIZE_MAX)
                reuse = slot;
        }
        if (reuse != SIZE_MAX)
            slot = reuse;
        else
            ++m_Used;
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
        m_Keys[slot] = Marks::Removed();
        --m_Size;
        return 1;
    }

    size_t count(const KEY& key) const { return Find(key) == SIZE_MAX ? 0 : 1; }

    void clear()
    {
        m_Keys.clear();
        m_Size = 0;
        m_Used = 0;
    }

private:
    static bool IsKey(const KEY& key) { return key != Marks::Empty() && key != Marks::Removed(); }

    size_t Next(size_t slot) const { return (slot + 1) & (m_Keys.size() - 1); }

    size_t Home(const KEY& key) const
    {
        const uint64_t hash = static_cast<uint64_t>(std::hash<KEY>()(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(hash >> 32) & (m_Keys.size() - 1);
    }

    size_t Find(const KEY& key) const
    {
        if (m_Keys.empty() || !IsKey(key))
            return SIZE_MAX;
        for (size_t slot = Home(key); m_Keys[slot] != Marks::Empty(); slot = Next(slot))
            if (m_Keys[slot] == key)
                return slot;
        return SIZE_MAX;
    }

    // Doubles the table when live keys fill a quarter of it, else only drops
    // the removed marks.
    void Grow()
    {
        std::vector<KEY> keys;
        keys.swap(m_Keys);
        const size_t capacity = keys.empty() ? 16 : (m_Size * 4 >= keys.size() ? keys.size() * 2 : keys.size());
        m_Keys.assign(capacity, Marks::Empty());
        m_Size = 0;
        m_Used = 0;
        for (const KEY& key : keys)
            if (IsKey(key))
                insert(key);
    }

    std::vector<KEY> m_Keys;
    size_t m_Size = 0; // keys in the set
    size_t m_Used = 0; // slots not empty: keys and removed marks
};

} // namespace ns_zarn
