// ObjectPropertyPool: handing out and taking back the value slots.
#include "ObjectPropertyPool.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace ns_zarn {

void* ObjectPropertyPool::Allocate()
{
    if (m_FreeSlots) {
        void* slot = m_FreeSlots;
        m_FreeSlots = m_FreeSlots->next;
        const Block* block = nullptr;
        size_t index = 0;
        Locate(slot, &block, &index);
        block->live[index] = true;
        return slot;
    }
    if (m_Tail == m_TailEnd)
        AddBlock();
    unsigned char* slot = m_Tail;
    m_TailLive[(slot - m_TailStart) / SLOT_SIZE] = true;
    m_Tail += SLOT_SIZE;
    return slot;
}

void ObjectPropertyPool::AddBlock()
{
    // The slots are left unset (values are built in them); the live flags start false.
    Block block{std::unique_ptr<unsigned char[]>(new unsigned char[BLOCK_SLOTS * SLOT_SIZE]),
                std::make_unique<bool[]>(BLOCK_SLOTS)};
    m_TailStart = m_Tail = block.memory.get();
    m_TailEnd = m_Tail + BLOCK_SLOTS * SLOT_SIZE;
    m_TailLive = block.live.get();
    auto at =
        std::upper_bound(m_Blocks.begin(), m_Blocks.end(), m_Tail, [](const unsigned char* address, const Block& b) {
            return std::less<const unsigned char*>()(address, b.memory.get());
        });
    m_Blocks.insert(at, std::move(block));
}

bool ObjectPropertyPool::Release(const void* slot)
{
    const Block* block = nullptr;
    size_t index = 0;
    if (!Locate(slot, &block, &index) || !block->live[index])
        return false;
    block->live[index] = false;
    auto* freed = reinterpret_cast<FreeSlot*>(block->memory.get() + index * SLOT_SIZE);
    freed->next = m_FreeSlots;
    m_FreeSlots = freed;
    return true;
}

bool ObjectPropertyPool::IsLive(const void* slot) const
{
    const Block* block = nullptr;
    size_t index = 0;
    return Locate(slot, &block, &index) && block->live[index];
}

bool ObjectPropertyPool::Locate(const void* slot, const Block** block, size_t* index) const
{
    // Pointers of different allocations compare through std::less only.
    const auto* address = static_cast<const unsigned char*>(slot);
    auto after =
        std::upper_bound(m_Blocks.begin(), m_Blocks.end(), address, [](const unsigned char* a, const Block& b) {
            return std::less<const unsigned char*>()(a, b.memory.get());
        });
    if (after == m_Blocks.begin())
        return false;
    const Block& found = *(after - 1);
    const auto offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(found.memory.get());
    if (offset >= BLOCK_SLOTS * SLOT_SIZE || offset % SLOT_SIZE != 0)
        return false;
    *block = &found;
    *index = offset / SLOT_SIZE;
    return true;
}

} // namespace ns_zarn
