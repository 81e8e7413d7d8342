// The engine's locks: a busy-waiting lock, a reader-writer lock and their guards.
#pragma once

#include <atomic>
#include <cstdint>

namespace ns_zarn {

// A lock for short critical sections: one 32-bit word, 0 free, 1 taken, 2 taken
// with sleepers. A waiter spins by reading for a short while, then sleeps in the
// kernel until the holder releases (a lock that only yields loses to the holder it
// waits for when there are more threads than cores). Not re-entrant, records no
// owner: any thread may release it.
class VeltaneLock {
public:
    VeltaneLock() = default;
    VeltaneLock(const VeltaneLock&) = delete;
    VeltaneLock& operator=(const VeltaneLock&) = delete;

    bool TryLock()
    {
        uint32_t expected = FREE;
        return m_State.compare_exchange_strong(expected, TAKEN, std::memory_order_acquire);
    }
    void Lock()
    {
        if (!TryLock())
            LockContended();
    }
    void Unlock()
    {
        if (m_State.exchange(FREE, std::memory_order_release) == TAKEN_WITH_SLEEPERS)
            WakeSleeper();
    }

private:
    enum : uint32_t { FREE = 0, TAKEN = 1, TAKEN_WITH_SLEEPERS = 2 };

    void LockContended();
    void WakeSleeper();

    std::atomic<uint32_t> m_State{FREE};
};

// Readers-preferring reader/writer lock: the readers inside hold the writer's
// place as a group, so a writer enters when no reader is inside, and readers that
// arrive while others are inside enter at once, also when a writer waits. The last
// reader out, whichever thread it is, lets the writer in; a writer asleep is handed
// the lock, so that readers do not crowd in again while it wakes. One 32-bit word
// holds the reader count (readers inside, or while a writer is inside, readers
// waiting for it), whether a writer has the writers' turn (it is inside or waits for
// the readers to leave), whether it is inside and whether anyone sleeps on the word;
// waiters spin briefly, then sleep in the kernel. A writer that finds the lock free
// enters with one compare-and-swap and leaves with one atomic operation. Writers
// that find another writer's turn queue on a `VeltaneLock`, so at most one of them
// waits on the word and the others sleep there, out of the readers' way. Any thread
// may release either side. Lock order: the writers' queue, then the state word.
class VeltaneRWLock {
public:
    VeltaneRWLock() = default;
    VeltaneRWLock(const VeltaneRWLock&) = delete;
    VeltaneRWLock& operator=(const VeltaneRWLock&) = delete;

    void AcquireReadLock();
    void ReleaseReadLock();
    void AcquireWriteLock()
    {
        uint32_t state = 0;
        if (!m_State.compare_exchange_strong(state, WRITER_TURN | WRITER_INSIDE, std::memory_order_acquire))
            AcquireWriteLockContended(state);
    }
    void ReleaseWriteLock()
    {
        // The readers that arrived meanwhile go in first; the writer waiting for the
        // turn takes it and waits for them to leave.
        if ((m_State.fetch_and(READERS, std::memory_order_release) & SLEEPERS) != 0)
            WakeSleepers();
    }

private:
    static constexpr uint32_t READERS = 0x1FFFFFFF;
    static constexpr uint32_t WRITER_TURN = 0x20000000;
    static constexpr uint32_t WRITER_INSIDE = 0x40000000;
    static constexpr uint32_t SLEEPERS = 0x80000000;

    void AcquireWriteLockContended(uint32_t state);
    // Takes the writers' turn if no writer has it, entering as well when no reader
    // is inside; state is the word as last read and, on success, as written.
    bool TryTakeWriterTurn(uint32_t& state);
    void WakeSleepers();
    // Spins while blocked(state) holds, then sleeps until it may no longer hold.
    template <typename Blocked>
    void WaitWhile(const Blocked& blocked, uint32_t& state);

    std::atomic<uint32_t> m_State{0};
    VeltaneLock m_WriterQueue;
};

// Scope guards for the locks above.
class VeltaneLockGuard {
public:
    explicit VeltaneLockGuard(VeltaneLock& lock) : m_Lock(lock) { m_Lock.Lock(); }
    ~VeltaneLockGuard() { m_Lock.Unlock(); }
    VeltaneLockGuard(const VeltaneLockGuard&) = delete;
    VeltaneLockGuard& operator=(const VeltaneLockGuard&) = delete;

private:
    VeltaneLock& m_Lock;
};

class VeltaneReadGuard {
public:
    explicit VeltaneReadGuard(VeltaneRWLock& lock) : m_Lock(lock) { m_Lock.AcquireReadLock(); }
    ~VeltaneReadGuard() { m_Lock.ReleaseReadLock(); }
    VeltaneReadGuard(const VeltaneReadGuard&) = delete;
    VeltaneReadGuard& operator=(const VeltaneReadGuard&) = delete;

private:
    VeltaneRWLock& m_Lock;
};

class VeltaneWriteGuard {
public:
    explicit VeltaneWriteGuard(VeltaneRWLock& lock) : m_Lock(lock) { m_Lock.AcquireWriteLock(); }
    ~VeltaneWriteGuard() { m_Lock.ReleaseWriteLock(); }
    VeltaneWriteGuard(const VeltaneWriteGuard&) = delete;
    VeltaneWriteGuard& operator=(const VeltaneWriteGuard&) = delete;

private:
    VeltaneRWLock& m_Lock;
};

} // namespace ns_zarn
