#include "VeltaneLock.h"

#include "Futex.h"

namespace ns_zarn {

namespace {
// About a microsecond or two of reading before a waiter goes to sleep: long
// enough for a short critical section on another core to end.
constexpr int SPINS_BEFORE_SLEEP = 100;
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
    for (int spin = 0; spin < SPINS_BEFORE_SLEEP && blocked(state); ++spin) {
        futex::CpuRelax();
        state = m_State.load(std::memory_order_relaxed);
    }
    while (blocked(state)) {
        // Announce the sleeper first; the release that clears the flag wakes everyone.
        if ((state & SLEEPERS) != 0 ||
            m_State.compare_exchange_weak(state, state | SLEEPERS, std::memory_order_relaxed))
            futex::Wait(m_State, state | SLEEPERS);
        state = m_State.load(std::memory_order_relaxed);
    }
}

void VeltaneRWLock::AcquireReadLock()
{
    uint32_t state = m_State.load(std::memory_order_relaxed);
    for (;;) {
        // Readers wait only for a writer inside.
        WaitWhile([](uint32_t s) { return (s & WRITER_INSIDE) != 0; }, state);
        if (m_State.compare_exchange_weak(state, state + 1, std::memory_order_acquire))
            return;
    }
}

void VeltaneRWLock::ReleaseReadLock()
{
    const uint32_t before = m_State.fetch_sub(1, std::memory_order_release);
    // The last reader out lets sleeping writers in.
    if ((before & READERS) == 1 && (before & SLEEPERS) != 0 &&
        (m_State.fetch_and(~SLEEPERS, std::memory_order_relaxed) & SLEEPERS) != 0)
        futex::WakeAll(m_State);
}

void VeltaneRWLock::AcquireWriteLock()
{
    uint32_t state = m_State.load(std::memory_order_relaxed);
    for (;;) {
        WaitWhile([](uint32_t s) { return (s & (WRITER_INSIDE | READERS)) != 0; }, state);
        if (m_State.compare_exchange_weak(state, state | WRITER_INSIDE, std::memory_order_acquire))
            return;
    }
}

void VeltaneRWLock::ReleaseWriteLock()
{
    if ((m_State.fetch_and(~(WRITER_INSIDE | SLEEPERS), std::memory_order_release) & SLEEPERS) != 0)
        futex::WakeAll(m_State);
}

} // namespace ns_zarn
