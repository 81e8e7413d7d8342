// ObjectPropertyPool: handing out and taking back the value slots.
#include "ObjectPropertyPool.h"

#include "ObjectEngineLog.h"
#include "VeltaneLogSystem.h"

#include <cstdlib>
#include <cstring>

namespace ns_zarn {

// Frees each block's memory only; the values in it are destroyed by the property factory's
// destructor.
ObjectPropertyPool::~ObjectPropertyPool()
{
    for (unsigned char* block : m_Blocks)
        std::free(block);
}

bool ObjectPropertyPool::AddBlock()
{
    // The block is aligned to its own size, BLOCK_BYTES. Out of memory is logged and returns
    // false.
    auto* block = static_cast<unsigned char*>(std::aligned_alloc(BLOCK_BYTES, BLOCK_BYTES));
    if (!block) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Out of memory for %zu more property values", BLOCK_SLOTS);
        return false;
    }
    // The slots are left unset (values are built in them); the live bits start clear.
    std::memset(block, 0, HEADER_SLOTS * SLOT_SIZE);
    m_Blocks.push_back(block);
    m_BlockAddresses.insert(reinterpret_cast<uintptr_t>(block));
    // Slot handout resumes after the header slots, which hold the live bits, and ends at the
    // block's end.
    m_Tail = block + HEADER_SLOTS * SLOT_SIZE;
    m_TailEnd = block + BLOCK_BYTES;
    return true;
}

bool ObjectPropertyPool::IsLive(const void* slot) const
{
    size_t index = 0;
    unsigned char* block = Locate(slot, &index);
    // Bit index % 64 of word index / 64: slot 70 tests bit 6 of word 1. The index counts from the
    // block start, header slots included.
    return block && LiveBits(block)[index / 64] >> (index % 64) & 1;
}

unsigned char* ObjectPropertyPool::Locate(const void* slot, size_t* index) const
{
    unsigned char* block = BlockOf(slot);
    const size_t offset = reinterpret_cast<uintptr_t>(slot) - reinterpret_cast<uintptr_t>(block);
    // Addresses that are not on a slot boundary, or that fall inside the header, are not slots.
    if (offset % SLOT_SIZE != 0 || offset < HEADER_SLOTS * SLOT_SIZE)
        return nullptr;
    // m_LastBlock remembers the last block found in m_BlockAddresses, so repeated look-ups in one
    // block skip the set.
    if (block != m_LastBlock) {
        if (!m_BlockAddresses.count(reinterpret_cast<uintptr_t>(block)))
            return nullptr;
        m_LastBlock = block;
    }
    *index = offset / SLOT_SIZE;
    return block;
}

} // namespace ns_zarn
