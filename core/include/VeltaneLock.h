// The engine's locks: a busy-waiting lock, a reader-writer lock and their guards.
#pragma once

#include <atomic>
#include <cstdint>

namespace ns_zarn {

// A one-byte busy-waiting lock for short critical sections. Not re-entrant,
// records no owner: any thread may release it.
class VeltaneLock {
public:
    VeltaneLock() = default;
    VeltaneLock(const VeltaneLock&) = delete;
    VeltaneLock& operator=(const VeltaneLock&) = delete;

    bool TryLock();
    void Lock();
    void Unlock();

private:
    std::atomic<uint8_t> m_State{0};
};

// Readers-preferring reader/writer lock: the first reader in takes the writer
// lock for all readers, the last reader out releases it.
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
    // Lock order: m_CountLock, then m_WriterLock (the first reader in takes the
    // writer lock while it holds the count lock); a writer takes m_WriterLock alone.
    int16_t m_ReaderCount = 0; // changed only under m_CountLock
    VeltaneLock m_WriterLock;
    VeltaneLock m_CountLock;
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
