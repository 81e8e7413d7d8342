// The batches of freed response memory and the stock the threads share.
#include "ResponseBlocks.h"

#include "VeltaneWorkQueue.h"

#include <atomic>
#include <mutex>
#include <new>
#include <vector>

namespace ns_zarn {

namespace {

constexpr size_t BLOCK_SIZE = sizeof(VeltaneWorkQueue::Response);
constexpr size_t BATCH_BLOCKS = 256;
// At most this many full batches wait in the stock (131,072 responses); blocks
// freed beyond it go back to the general allocator.
constexpr size_t STOCKED_BATCHES = 512;

struct Batch {
    size_t count = 0;
    void* blocks[BATCH_BLOCKS];
};

void FreeBlocks(Batch& batch)
{
    for (size_t i = 0; i < batch.count; ++i)
        ::operator delete(batch.blocks[i]);
    batch.count = 0;
}

class Stock {
public:
    // Hands in an empty batch (or null) and takes a full one, or null when none waits.
    Batch* ExchangeForFull(Batch* empty)
    {
        // A thread that makes responses faster than any are freed asks often: only
        // a stock that has a full batch is worth the lock.
        if (m_FullCount.load(std::memory_order_relaxed) == 0)
            return empty;
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Full.empty())
            return empty;
        Batch* full = m_Full.back();
        m_Full.pop_back();
        m_FullCount.store(m_Full.size(), std::memory_order_relaxed);
        if (empty)
            m_Empty.push_back(empty);
        return full;
    }

    // Hands in a full batch and returns an empty one to fill next.
    Batch* ExchangeForEmpty(Batch* full)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (m_Full.size() < STOCKED_BATCHES) {
                m_Full.push_back(full);
                m_FullCount.store(m_Full.size(), std::memory_order_relaxed);
                if (m_Empty.empty())
                    return new (std::nothrow) Batch;
                Batch* empty = m_Empty.back();
                m_Empty.pop_back();
                return empty;
            }
        }
        FreeBlocks(*full);
        return full;
    }

    Batch* TakeEmpty()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (!m_Empty.empty()) {
                Batch* empty = m_Empty.back();
                m_Empty.pop_back();
                return empty;
            }
        }
        return new (std::nothrow) Batch;
    }

private:
    std::mutex m_Mutex;
    std::vector<Batch*> m_Full;
    std::vector<Batch*> m_Empty;
    std::atomic<size_t> m_FullCount{0};
};

// Made once and never destroyed: threads may free responses during the program's exit.
Stock& SharedStock()
{
    static Stock* const stock = new Stock;
    return *stock;
}

// A thread's two batches: the one its frees fill and the one its allocations empty.
// Plain data, so that reaching it costs one address computation (the library is
// loaded with the program).
struct ThreadBatches {
    Batch* filling;
    Batch* taking;
    bool threadEnded; // blocks freed later in the thread's exit go back at once
};
__attribute__((tls_model("initial-exec"))) thread_local ThreadBatches t_Batches = {nullptr, nullptr, false};

struct ThreadBatchesRelease {
    ~ThreadBatchesRelease()
    {
        ThreadBatches& batches = t_Batches;
        for (Batch* batch : {batches.filling, batches.taking}) {
            if (batch) {
                FreeBlocks(*batch);
                delete batch;
            }
        }
        batches = {nullptr, nullptr, true};
    }
};
thread_local ThreadBatchesRelease t_BatchesRelease;

} // namespace

void* TakeResponseBlock(size_t size)
{
    ThreadBatches& batches = t_Batches;
    if (size != BLOCK_SIZE)
        return nullptr;
    if (!batches.taking || batches.taking->count == 0) {
        // The thread's own freed blocks first, then a batch from another thread.
        if (batches.filling && batches.filling->count > 0)
            return batches.filling->blocks[--batches.filling->count];
        if (batches.threadEnded)
            return nullptr;
        if (!batches.taking && !batches.filling)
            (void)&t_BatchesRelease; // the thread's first batch: its release at the thread's end
        batches.taking = SharedStock().ExchangeForFull(batches.taking);
        if (!batches.taking || batches.taking->count == 0)
            return nullptr;
    }
    return batches.taking->blocks[--batches.taking->count];
}

bool KeepResponseBlock(void* block, size_t size)
{
    ThreadBatches& batches = t_Batches;
    if (size != BLOCK_SIZE || batches.threadEnded)
        return false;
    if (!batches.filling) {
        if (!batches.taking)
            (void)&t_BatchesRelease;
        batches.filling = SharedStock().TakeEmpty();
        if (!batches.filling)
            return false;
    }
    batches.filling->blocks[batches.filling->count++] = block;
    if (batches.filling->count == BATCH_BLOCKS)
        batches.filling = SharedStock().ExchangeForEmpty(batches.filling);
    return true;
}

} // namespace ns_zarn
