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
    // Someone sleeps while the readers are inside and no writer is: the writer with
    // the turn, waiting for them to leave, or the writer queued next, waiting for
    // the turn (readers sleep only while a writer is inside, and its release wakes
    // them). The last reader out puts the writer with the turn inside and wakes the
    // sleepers; readers that arrive meanwhile wait for it as for any writer inside,
    // so the lock does not fill with readers again while the writer wakes up. Only
    // while the lock is still free: a reader that came in meanwhile keeps the flag,
    // and its own release hands over.
    uint32_t expected = WRITER_TURN | SLEEPERS;
    if (m_State.compare_exchange_strong(expected, WRITER_TURN | WRITER_INSIDE, std::memory_order_release))
        WakeSleepers();
}

bool VeltaneRWLock::TryTakeWriterTurn(uint32_t& state)
{
    while ((state & WRITER_TURN) == 0) {
        const uint32_t taken = state | WRITER_TURN | ((state & READERS) == 0 ? WRITER_INSIDE : 0);
        if (m_State.compare_exchange_weak(state, taken, std::memory_order_acquire)) {
            state = taken;
            return true;
        }
    }
    return false;
}

void VeltaneRWLock::AcquireWriteLockContended(uint32_t state)
{
    if (!TryTakeWriterTurn(state)) {
        // Another writer has the turn: the writers after it queue here, and the first
        // of them waits on the word for the turn.
        VeltaneLockGuard queue(m_WriterQueue);
        state = m_State.load(std::memory_order_relaxed);
        do
            WaitWhile([](uint32_t s) { return (s & WRITER_TURN) != 0; }, state);
        while (!TryTakeWriterTurn(state));
    }
    // With the turn, this writer is the only one that can find the writer flag set
    // without having set it: then the last reader out has handed the lock over.
    for (;;) {
        if ((state & WRITER_INSIDE) != 0)
            return;
        WaitWhile([](uint32_t s) { return (s & WRITER_INSIDE) == 0 && (s & READERS) != 0; }, state);
        if ((state & WRITER_INSIDE) != 0 ||
            m_State.compare_exchange_weak(state, state | WRITER_INSIDE, std::memory_order_acquire))
            return;
    }
}

void VeltaneRWLock::WakeSleepers()
{
    futex::WakeAll(m_State);
}

} // namespace ns_zarn
