// The spin-then-sleep mutex and the reader-writer lock, both waiting on a futex.
#include "VeltaneLock.h"

#include "Futex.h"

namespace ns_zarn {

namespace {
// A few reads (well under a microsecond) before a waiter goes to sleep: enough for
// a holder running on another core to leave a short critical section, short enough
// not to keep a core from a holder that was preempted (longer spins measured slower
// with more threads than cores).
constexpr int SPINS_BEFORE_SLEEP = 10;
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
bool VeltaneRWLock::WaitWhile(const Blocked& blocked, uint32_t& state)
{
    // Acquire loads: the state that ends the wait is the release of the one waited for.
    for (int spin = 0; spin < SPINS_BEFORE_SLEEP && blocked(state); ++spin) {
        futex::CpuRelax();
        state = m_State.load(std::memory_order_acquire);
    }
    bool slept = false;
    while (blocked(state)) {
        // Announce the sleeper first; the release that clears the flag wakes.
        if ((state & SLEEPERS) != 0 ||
            m_State.compare_exchange_weak(state, state | SLEEPERS, std::memory_order_relaxed)) {
            futex::Wait(m_State, state | SLEEPERS);
            slept = true;
        }
        state = m_State.load(std::memory_order_acquire);
    }
    return slept;
}

void VeltaneRWLock::AcquireReadLock()
{
    // A reader counts itself in with one addition. With no writer inside it is in;
    // otherwise it stays counted and waits: the writer's release lets every counted
    // reader in at once, before any other writer.
    uint32_t state = m_State.fetch_add(1, std::memory_order_acquire) + 1;
    if ((state & WRITER_INSIDE) != 0)
        WaitWhile([](uint32_t s) { return (s & WRITER_INSIDE) != 0; }, state);
}

void VeltaneRWLock::ReleaseReadLock()
{
    const uint32_t before = m_State.fetch_sub(1, std::memory_order_release);
    if ((before & READERS) != 1 || (before & SLEEPERS) == 0)
        return;
    // The last reader out lets a sleeping writer in: it takes the flag down and wakes
    // one, but only while the lock is still free. A reader or writer that came in
    // meanwhile keeps the flag, and its own release wakes the sleepers. (Only writers
    // sleep while the lock is free: readers sleep only while a writer is inside, and
    // its release wakes them all.) The woken writer keeps the flag up for the rest.
    uint32_t expected = SLEEPERS;
    if (m_State.compare_exchange_strong(expected, 0, std::memory_order_relaxed))
        futex::WakeOne(m_State);
}

void VeltaneRWLock::AcquireWriteLock()
{
    uint32_t state = m_State.load(std::memory_order_relaxed);
    bool slept = false;
    for (;;) {
        slept = WaitWhile([](uint32_t s) { return (s & (WRITER_INSIDE | READERS)) != 0; }, state) || slept;
        // A writer that slept may not be the last one asleep: it keeps the flag up,
        // so that its release wakes the others.
        const uint32_t inside = state | WRITER_INSIDE | (slept ? SLEEPERS : 0);
        if (m_State.compare_exchange_weak(state, inside, std::memory_order_acquire))
            return;
    }
}

void VeltaneRWLock::ReleaseWriteLock()
{
    if ((m_State.fetch_and(~(WRITER_INSIDE | SLEEPERS), std::memory_order_release) & SLEEPERS) != 0)
        futex::WakeAll(m_State);
}

} // namespace ns_zarn
