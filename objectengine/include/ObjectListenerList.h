// The listener list of one object.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace ns_zarn {

class ObjectListener;

// Listener pointers in the order they were added, duplicates allowed. Nearly
// every object has only the engine's own few listeners: those are kept in
// place, so that making and destroying an object allocates nothing for them.
class ObjectListenerList {
public:
    using const_iterator = ObjectListener* const*;

    ObjectListenerList() = default;
    ObjectListenerList(const ObjectListenerList& other) { *this = other; }
    ObjectListenerList& operator=(const ObjectListenerList& other)
    {
        if (this == &other)
            return *this;
        m_Size = 0;
        Reserve(other.m_Size);
        std::copy(other.begin(), other.end(), Data());
        m_Size = other.m_Size;
        return *this;
    }

    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    ObjectListener* operator[](size_t index) const { return Data()[index]; }
    const_iterator begin() const { return Data(); }
    const_iterator end() const { return Data() + m_Size; }

    void push_back(ObjectListener* listener)
    {
        if (m_Size == m_Capacity)
            Reserve(m_Capacity * 2);
        Data()[m_Size++] = listener;
    }

    // Removes the listener at position, keeping the order of the others.
    void erase(const_iterator position)
    {
        ObjectListener** data = Data();
        const auto index = static_cast<size_t>(position - data);
        std::copy(data + index + 1, data + m_Size, data + index);
        --m_Size;
    }

private:
    static constexpr size_t IN_PLACE = 4;

    ObjectListener** Data() { return m_Heap ? m_Heap.get() : m_InPlace; }
    ObjectListener* const* Data() const { return m_Heap ? m_Heap.get() : m_InPlace; }

    void Reserve(size_t capacity)
    {
        if (capacity <= m_Capacity)
            return;
        auto grown = std::make_unique<ObjectListener*[]>(capacity);
        std::copy(begin(), end(), grown.get());
        m_Heap = std::move(grown);
        m_Capacity = capacity;
    }

    ObjectListener* m_InPlace[IN_PLACE] = {};
    std::unique_ptr<ObjectListener*[]> m_Heap;
    size_t m_Size = 0;
    size_t m_Capacity = IN_PLACE;
};

} // namespace ns_zarn
