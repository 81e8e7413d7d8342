// ObjectPropertyPool: fixed-size memory slots for the property factory's values.
#pragma once

#include "FlatHashSet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ns_zarn {

// Fixed-size memory slots for the property factory's values. Making and
// destroying values is on every object create, change and destroy: slots come
// from large blocks and a free list instead of one heap allocation each, and a
// slot knows whether it holds a live value, so the factory tells its own values
// from any other pointer without a set of every value. The pool only hands out
// memory: the factory builds and destroys the values in it.
class ObjectPropertyPool {
public:
    static constexpr size_t SLOT_SIZE = 32;
    static constexpr size_t SLOT_ALIGN = 16;

    ObjectPropertyPool() = default;
    ~ObjectPropertyPool();
    ObjectPropertyPool(const ObjectPropertyPool&) = delete;
    ObjectPropertyPool& operator=(const ObjectPropertyPool&) = delete;

    // A slot marked live; null when no memory is left (logged).
    void* Allocate()
    {
        unsigned char* slot = nullptr;
        if (m_FreeSlots) {
            slot = reinterpret_cast<unsigned char*>(m_FreeSlots);
            m_FreeSlots = m_FreeSlots->next;
        } else {
            if (m_Tail == m_TailEnd && !AddBlock())
                return nullptr;
            slot = m_Tail;
            m_Tail += SLOT_SIZE;
        }
        // The slot is one of ours: its block needs no look-up.
        unsigned char* block = BlockOf(slot);
        const size_t index = static_cast<size_t>(slot - block) / SLOT_SIZE;
        LiveBits(block)[index / 64] |= uint64_t(1) << (index % 64);
        return slot;
    }

    // Calls destroy(slot) for a live slot and frees the slot; false (nothing
    // happens) for any other pointer.
    template <typename DESTROY>
    bool Release(void* slot, DESTROY&& destroy)
    {
        size_t index = 0;
        unsigned char* block = Locate(slot, &index);
        uint64_t* word = block ? &LiveBits(block)[index / 64] : nullptr;
        const uint64_t bit = uint64_t(1) << (index % 64);
        if (!word || !(*word & bit))
            return false;
        destroy(slot);
        *word &= ~bit;
        auto* freed = static_cast<FreeSlot*>(slot);
        freed->next = m_FreeSlots;
        m_FreeSlots = freed;
        return true;
    }

    bool IsLive(const void* slot) const;

    // Calls visit(slot) for every live slot.
    template <typename VISIT>
    void ForEachLive(VISIT&& visit)
    {
        for (unsigned char* block : m_Blocks)
            for (size_t i = HEADER_SLOTS; i < BLOCK_SLOTS; ++i)
                if (LiveBits(block)[i / 64] >> (i % 64) & 1)
                    visit(static_cast<void*>(block + i * SLOT_SIZE));
    }

private:
    // Blocks are aligned to their size, so a slot's block is its address with
    // the low bits cleared; the block's first slots hold its live bits.
    static constexpr size_t BLOCK_BYTES = 128 * 1024;
    static constexpr size_t BLOCK_SLOTS = BLOCK_BYTES / SLOT_SIZE;
    static constexpr size_t HEADER_SLOTS = BLOCK_SLOTS / 8 / SLOT_SIZE;

    struct FreeSlot {
        FreeSlot* next;
    };

    static uint64_t* LiveBits(unsigned char* block) { return reinterpret_cast<uint64_t*>(block); }
    static unsigned char* BlockOf(const void* slot)
    {
        return reinterpret_cast<unsigned char*>(reinterpret_cast<uintptr_t>(slot) & ~uintptr_t(BLOCK_BYTES - 1));
    }
    // The block of slot and the slot's index in it; null when slot is no slot of this pool.
    unsigned char* Locate(const void* slot, size_t* index) const;
    bool AddBlock();

    std::vector<unsigned char*> m_Blocks;
    FlatHashSet<uintptr_t> m_BlockAddresses;
    // The block Locate found last: the values of one object mostly share a block.
    mutable const unsigned char* m_LastBlock = nullptr;
    FreeSlot* m_FreeSlots = nullptr;
    // The newest block's never-used rest.
    unsigned char* m_Tail = nullptr;
    unsigned char* m_TailEnd = nullptr;
};

} // namespace ns_zarn
