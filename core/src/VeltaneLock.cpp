// The spin-then-sleep mutex and the reader-writer lock, both waiting on a futex.
#include "VeltaneLock.h"

#include "Futex.h"

namespace ns_zarn {

namespace {
// A few reads (a few hundred cycles) before a waiter goes to sleep: enough for a
// holder running on another core to leave a short critical section, short enough
// not to keep a core from a holder that was preempted. Under contention the lock
// goes fastest when the waiters sleep and the thread holding it runs on alone
// (ten reads measured slower, a hundred slower still).
constexpr int SPINS_BEFORE_SLEEP = 3;
} // namespace

void VeltaneLock::LockContended()
{
    // Wait by reading: a failed exchange would take the cache line away from the
    // holder on every try.
    for (int spin = 0; spin < SPINS_BEFORE_SLEEP; ++spin) {
        futex::CpuRelax();
        if (m_State.load(std::memory_order_relaxed) == FREE && TryLock())
            return;
    }
    // Taken from here on as "with sleepers", so the release wakes the next one.
    while (m_State.exchange(TAKEN_WITH_SLEEPERS, std::memory_order_acquire) != FREE)
        futex::Wait(m_State, TAKEN_WITH_SLEEPERS);
}

void VeltaneLock::WakeSleeper()
{
    futex::WakeOne(m_State);
}

template <typename Blocked>
void VeltaneRWLock::WaitWhile(const Blocked& blocked, uint32_t& state)
{
    // Acquire loads: the state that ends the wait is the release of the one waited for.
    for (int spin = 0; spin < SPINS_BEFORE_SLEEP && blocked(state); ++spin) {
        futex::CpuRelax();
        state = m_State.load(std::memory_order_acquire);
    }
    while (blocked(state)) {
        // Announce the sleeper first; the release that clears the flag wakes.
        if ((state & SLEEPERS) != 0 ||
            m_State.compare_exchange_weak(state, state | SLEEPERS, std::memory_order_relaxed))
            futex::Wait(m_State, state | SLEEPERS);
        state = m_State.load(std::memory_order_acquire);
    }
}

void VeltaneRWLock::AcquireReadLock()
{
    // A reader counts itself in with one addition. With no writer inside it is in;
    // otherwise it stays counted and waits: the writer's release lets every counted
    // reader in at once, before the next writer.
    uint32_t state = m_State.fetch_add(1, std::memory_order_acquire) + 1;
    if ((state & WRITER_INSIDE) != 0)
        WaitWhile([](uint32_t s) { return (s & WRITER_INSIDE) != 0; }, state);
}

void VeltaneRWLock::ReleaseReadLock()
{
    const uint32_t before = m_State.fetch_sub(1, std::memory_order_release);
    if ((before & READERS) != 1 || (before & SLEEPERS) == 0)
        return;
    // The last reader out wakes the writer waiting for the readers to leave: while no
    // writer is inside only that one writer sleeps on the word (readers sleep only
    // while a writer is inside, and its release wakes them). It takes the flag down
    // only while the lock is still free; a reader that came in meanwhile keeps the
    // flag, and its own release wakes the writer.
    uint32_t expected = SLEEPERS;
    if (m_State.compare_exchange_strong(expected, 0, std::memory_order_relaxed))
        futex::WakeOne(m_State);
}

void VeltaneRWLock::AcquireWriteLock()
{
    m_WriterTurn.Lock();
    uint32_t state = m_State.load(std::memory_order_relaxed);
    do
        WaitWhile([](uint32_t s) { return (s & READERS) != 0; }, state);
    while (!m_State.compare_exchange_weak(state, state | WRITER_INSIDE, std::memory_order_acquire));
}

void VeltaneRWLock::ReleaseWriteLock()
{
    // The readers that arrived meanwhile go in first, then the next writer gets its
    // turn and waits for them to leave.
    if ((m_State.fetch_and(~(WRITER_INSIDE | SLEEPERS), std::memory_order_release) & SLEEPERS) != 0)
        futex::WakeAll(m_State);
    m_WriterTurn.Unlock();
}

} // namespace ns_zarn
