// ObjectPropertyPool: fixed-size memory slots for the property factory's values.
#pragma once

#include <cstddef>
#include <memory>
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
    ObjectPropertyPool(const ObjectPropertyPool&) = delete;
    ObjectPropertyPool& operator=(const ObjectPropertyPool&) = delete;

    // A slot marked live.
    void* Allocate();
    // Marks a live slot free again; false (nothing changes) for any other pointer.
    bool Release(const void* slot);
    bool IsLive(const void* slot) const;

    // Calls visit(slot) for every live slot.
    template <typename VISIT>
    void ForEachLive(VISIT&& visit)
    {
        for (Block& block : m_Blocks)
            for (size_t i = 0; i < BLOCK_SLOTS; ++i)
                if (block.live[i])
                    visit(static_cast<void*>(block.memory.get() + i * SLOT_SIZE));
    }

private:
    static constexpr size_t BLOCK_SLOTS = 4096;

    struct Block {
        std::unique_ptr<unsigned char[]> memory;
        std::unique_ptr<bool[]> live;
    };
    struct FreeSlot {
        FreeSlot* next;
    };

    // The block holding slot and the slot's index in it; false when slot is no
    // slot of this pool.
    bool Locate(const void* slot, const Block** block, size_t* index) const;
    // A new block whose slots become the never-used tail.
    void AddBlock();

    std::vector<Block> m_Blocks; // ascending by address
    FreeSlot* m_FreeSlots = nullptr;
    // The newest block: its start, its live flags and its never-used rest.
    unsigned char* m_TailStart = nullptr;
    bool* m_TailLive = nullptr;
    unsigned char* m_Tail = nullptr;
    unsigned char* m_TailEnd = nullptr;
};

} // namespace ns_zarn
