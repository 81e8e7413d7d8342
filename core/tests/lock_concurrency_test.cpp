// Concurrency tests of the locks and the singleton.
#include "Singleton.h"
#include "VeltaneLock.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace ns_zarn;

namespace {
constexpr auto GENEROUS = std::chrono::seconds(30);

// Starts a thread that takes the write lock, runs inside() and leaves; returns once
// that thread runs.
template <typename Inside>
std::thread StartWriter(VeltaneRWLock& lock, Inside inside)
{
    std::promise<void> started;
    auto running = started.get_future();
    std::thread writer([&lock, inside, started = std::move(started)]() mutable {
        started.set_value();
        VeltaneWriteGuard guard(lock);
        inside();
    });
    running.wait();
    return writer;
}
} // namespace

TEST(VeltaneLock, TryLockTakesOnlyAFreeLock)
{
    VeltaneLock lock;
    EXPECT_TRUE(lock.TryLock());
    EXPECT_FALSE(lock.TryLock());
    lock.Unlock();
    EXPECT_TRUE(lock.TryLock());
    lock.Unlock();
}

TEST(VeltaneLock, GuardsACounterUnderContention)
{
    VeltaneLock lock;
    long counter = 0; // plain on purpose: only the lock protects it
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                VeltaneLockGuard guard(lock);
                ++counter;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 8L * 20000);
}

TEST(VeltaneLock, AnotherThreadMayRelease)
{
    VeltaneLock lock;
    lock.Lock();
    std::thread([&] { lock.Unlock(); }).join();
    EXPECT_TRUE(lock.TryLock());
    lock.Unlock();
}

// Also with more threads than cores, so that waiters go to sleep and are woken.
TEST(VeltaneRWLock, ReadersShareAndWritersExclude)
{
    for (int threadCount : {6, 24}) {
        SCOPED_TRACE(threadCount);
        VeltaneRWLock lock;
        std::atomic<int> readersInside{0};
        std::atomic<bool> writerInside{false};
        std::atomic<bool> overlap{false};
        long value = 0;

        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 5000; ++i) {
                    if ((i + t) % 5 == 0) {
                        VeltaneWriteGuard guard(lock);
                        if (readersInside.load() != 0 || writerInside.exchange(true))
                            overlap = true;
                        ++value;
                        writerInside = false;
                    } else {
                        VeltaneReadGuard guard(lock);
                        ++readersInside;
                        if (writerInside.load())
                            overlap = true;
                        --readersInside;
                    }
                }
            });
        for (auto& thread : threads)
            thread.join();
        EXPECT_FALSE(overlap.load());
        EXPECT_EQ(value, threadCount * 1000L);
    }
}

// Many short read-mostly sections on more threads than cores: every sleeper must be
// woken, whatever the interleaving of releases, entries and sleeps.
TEST(VeltaneRWLock, NoSleeperIsLeftBehindUnderLongContention)
{
    VeltaneRWLock lock;
    long value = 0;
    auto run = std::async(std::launch::async, [&] {
        std::vector<std::thread> threads;
        for (int t = 0; t < 12; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 100000; ++i) {
                    if ((i + t) % 10 == 0) {
                        VeltaneWriteGuard guard(lock);
                        ++value;
                    } else {
                        VeltaneReadGuard guard(lock);
                    }
                }
            });
        for (auto& thread : threads)
            thread.join();
    });
    ASSERT_EQ(run.wait_for(GENEROUS), std::future_status::ready) << "a waiter was never woken";
    EXPECT_EQ(value, 12L * 10000);
}

TEST(VeltaneRWLock, WriterWaitsForTheLastReader)
{
    VeltaneRWLock lock;
    lock.AcquireReadLock();
    lock.AcquireReadLock(); // a second reader enters at once

    std::atomic<bool> writerIn{false};
    std::thread writer = StartWriter(lock, [&writerIn] { writerIn = true; });
    lock.ReleaseReadLock();
    EXPECT_FALSE(writerIn.load());
    lock.ReleaseReadLock(); // the last reader out lets the writer in
    writer.join();
    EXPECT_TRUE(writerIn.load());
}

TEST(VeltaneRWLock, ReaderWaitsForTheWriter)
{
    VeltaneRWLock lock;
    lock.AcquireWriteLock();
    std::promise<void> readerIn;
    auto entered = readerIn.get_future();
    std::thread reader([&] {
        lock.AcquireReadLock();
        readerIn.set_value();
        lock.ReleaseReadLock();
    });
    EXPECT_EQ(entered.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    lock.ReleaseWriteLock();
    EXPECT_EQ(entered.wait_for(GENEROUS), std::future_status::ready);
    reader.join();
}

// Readers-preferring: while a reader is inside, later readers go in at once even when
// a writer waits, and the writer enters after the last of them leaves.
TEST(VeltaneRWLock, ReadersEnterWhileAWriterWaits)
{
    for (int round = 0; round < 20; ++round) {
        VeltaneRWLock lock;
        lock.AcquireReadLock();
        std::atomic<bool> writerIn{false};
        std::thread writer = StartWriter(lock, [&writerIn] { writerIn = true; });
        auto secondReader = std::async(std::launch::async, [&] {
            lock.AcquireReadLock();
            const bool writerWasIn = writerIn.load();
            lock.ReleaseReadLock();
            return writerWasIn;
        });
        ASSERT_EQ(secondReader.wait_for(GENEROUS), std::future_status::ready) << "a reader waited for a writer";
        EXPECT_FALSE(secondReader.get());
        lock.ReleaseReadLock();
        writer.join();
        EXPECT_TRUE(writerIn.load());
    }
}

// Writers that come while a reader is inside: the first takes the writers' turn and
// waits for the reader, the others wait for the turn; the last reader out hands the
// lock over, and every writer gets in once, one at a time.
TEST(VeltaneRWLock, WritersQueuedBehindAReaderAllGetIn)
{
    for (int round = 0; round < 20; ++round) {
        VeltaneRWLock lock;
        lock.AcquireReadLock();
        long value = 0; // plain on purpose: only the lock protects it
        std::vector<std::thread> threads;
        for (int w = 0; w < 4; ++w)
            threads.push_back(StartWriter(lock, [&value] { ++value; }));
        auto writers = std::async(std::launch::async, [&threads] {
            for (auto& thread : threads)
                thread.join();
        });
        lock.ReleaseReadLock();
        ASSERT_EQ(writers.wait_for(GENEROUS), std::future_status::ready) << "a queued writer was never let in";
        EXPECT_EQ(value, 4);
        lock.AcquireReadLock(); // the last writer out leaves the lock free
        lock.ReleaseReadLock();
    }
}

// The write side records no owner either: a write lock released by another thread
// lets the next writer and the readers in.
TEST(VeltaneRWLock, AnotherThreadMayReleaseTheWriteLock)
{
    VeltaneRWLock lock;
    std::thread([&] { lock.AcquireWriteLock(); }).join();
    lock.ReleaseWriteLock();
    auto next = std::async(std::launch::async, [&] {
        lock.AcquireWriteLock();
        lock.ReleaseWriteLock();
        lock.AcquireReadLock();
        lock.ReleaseReadLock();
    });
    EXPECT_EQ(next.wait_for(GENEROUS), std::future_status::ready);
}

namespace {
class Manager : public Singleton<Manager> {
public:
    int value = 0;
};
} // namespace

TEST(Singleton, PointerFollowsTheInstanceLife)
{
    EXPECT_EQ(Manager::GetSingletonPtr(), nullptr);
    auto* first = new Manager;
    EXPECT_EQ(Manager::GetSingletonPtr(), first);
    auto* second = new Manager; // replaces without checking
    second->value = 7;
    EXPECT_EQ(Manager::GetSingleton().value, 7);
    delete second;
    EXPECT_EQ(Manager::GetSingletonPtr(), nullptr);
    delete first;
    EXPECT_EQ(Manager::GetSingletonPtr(), nullptr);
}
