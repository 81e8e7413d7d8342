// Pointers kept at their id, for the object engine's tables that are always
// addressed by an id chosen outside them (object ids, property ids).
#pragma once

#include <cstdint>
#include <memory>

namespace ns_zarn {

// Slots in pages of 4096 made on demand and freed once empty; ids run below
// CAPACITY. A lookup is two loads and no search: every property read and write
// of an object pays one for its column and one for its value.
template <typename T, uint32_t CAPACITY>
class DirectIdTable {
    static constexpr uint32_t PAGE_BITS = 12;
    static constexpr uint32_t PAGE_SLOTS = 1u << PAGE_BITS;
    static constexpr uint32_t PAGE_COUNT = (CAPACITY + PAGE_SLOTS - 1) / PAGE_SLOTS;

    struct Page {
        T* slots[PAGE_SLOTS] = {};
        uint32_t count = 0;
    };

public:
    DirectIdTable() = default;
    DirectIdTable(const DirectIdTable&) = delete;
    DirectIdTable& operator=(const DirectIdTable&) = delete;

    // The value at id, or null.
    T* Get(uint32_t id) const
    {
        if (id >= CAPACITY)
            return nullptr;
        const Page* page = m_Pages[id >> PAGE_BITS].get();
        return page ? page->slots[id & (PAGE_SLOTS - 1)] : nullptr;
    }

    // Starts loading the page entry Get (id) reads first. A caller looking up many
    // ids at once calls it for each before the lookups, which then wait for one
    // load each instead of two in turn.
    void Prefetch(uint32_t id) const
    {
        if (id < CAPACITY)
            __builtin_prefetch(&m_Pages[id >> PAGE_BITS]);
    }

    // Stores a value at id; false (nothing changes) when value is null, id is at
    // or above CAPACITY, or id holds a value already.
    bool Insert(uint32_t id, T* value)
    {
        if (!value || id >= CAPACITY)
            return false;
        std::unique_ptr<Page>& page = m_Pages[id >> PAGE_BITS];
        if (!page)
            page = std::make_unique<Page>();
        T*& slot = page->slots[id & (PAGE_SLOTS - 1)];
        if (slot)
            return false;
        slot = value;
        ++page->count;
        return true;
    }

    // Takes the value out of id and returns it; null (nothing changes) when id
    // holds none.
    T* Remove(uint32_t id)
    {
        if (id >= CAPACITY)
            return nullptr;
        std::unique_ptr<Page>& page = m_Pages[id >> PAGE_BITS];
        if (!page)
            return nullptr;
        T*& slot = page->slots[id & (PAGE_SLOTS - 1)];
        T* value = slot;
        if (!value)
            return nullptr;
        slot = nullptr;
        if (--page->count == 0)
            page.reset();
        return value;
    }

    // Forgets every value (the values themselves are not touched).
    void Clear()
    {
        for (std::unique_ptr<Page>& page : m_Pages)
            page.reset();
    }

private:
    std::unique_ptr<Page> m_Pages[PAGE_COUNT];
};

} // namespace ns_zarn
