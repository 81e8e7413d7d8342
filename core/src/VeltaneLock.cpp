#include "VeltaneLock.h"

#include <thread>

namespace ns_zarn {

namespace {
// A few cheap attempts before giving up the time slice keeps short waits fast.
constexpr int SPINS_BEFORE_YIELD = 64;
} // namespace

bool VeltaneLock::TryLock()
{
    uint8_t expected = 0;
    return m_State.compare_exchange_strong(expected, 1);
}

void VeltaneLock::Lock()
{
    int spins = 0;
    while (!TryLock()) {
        // Wait by reading: a failed compare-and-swap would take the cache line away
        // from the holder on every try.
        while (m_State.load(std::memory_order_relaxed) != 0) {
            if (++spins < SPINS_BEFORE_YIELD)
                continue;
            spins = 0;
            std::this_thread::yield();
        }
    }
}

void VeltaneLock::Unlock()
{
    m_State.store(0);
}

void VeltaneRWLock::AcquireReadLock()
{
    m_CountLock.Lock();
    if (++m_ReaderCount == 1)
        m_WriterLock.Lock();
    m_CountLock.Unlock();
}

void VeltaneRWLock::ReleaseReadLock()
{
    m_CountLock.Lock();
    if (--m_ReaderCount == 0)
        m_WriterLock.Unlock();
    m_CountLock.Unlock();
}

void VeltaneRWLock::AcquireWriteLock()
{
    m_WriterLock.Lock();
}

void VeltaneRWLock::ReleaseWriteLock()
{
    m_WriterLock.Unlock();
}

} // namespace ns_zarn
