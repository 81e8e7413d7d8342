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
// reader out, whichever thread it is, lets the writer in. Writers first queue for
// their turn on a `VeltaneLock`, so at most one writer at a time waits on the
// readers and the others sleep there, out of the readers' way. One 32-bit word holds
// the reader count (readers inside, or while a writer is inside, readers waiting for
// it), whether a writer is inside and whether anyone sleeps on the word; waiters spin
// briefly, then sleep in the kernel. Any thread may release either side.
// Lock order: the writers' turn, then the state word.
class VeltaneRWLock {
public:
    VeltaneRWLock() = default;
    VeltaneRWLock(const VeltaneRWLock&) = delete;
    VeltaneRWLock& operator=(const VeltaneRWLock&) = delete;

    void AcquireReadLock();
    void ReleaseReadLock();
    void AcquireWriteLock();
    void ReleaseWriteLock();

private:
    static constexpr uint32_t READERS = 0x3FFFFFFF;
    static constexpr uint32_t WRITER_INSIDE = 0x40000000;
    static constexpr uint32_t SLEEPERS = 0x80000000;

    // Spins while blocked(state) holds, then sleeps until it may no longer hold.
    template <typename Blocked>
    void WaitWhile(const Blocked& blocked, uint32_t& state);

    VeltaneLock m_WriterTurn;
    std::atomic<uint32_t> m_State{0};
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
