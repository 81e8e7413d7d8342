// Benchmarks of the engine's locks against the standard mutexes.
#include "VeltaneLock.h"

#include <benchmark/benchmark.h>
#include <mutex>
#include <shared_mutex>

using namespace ns_zarn;

namespace {

// Shared by the threads of one benchmark run: a short critical section over a
// counter, as the tables and reference counts use the locks.
struct Shared {
    long counter = 0;
};

VeltaneLock g_SpinLock;
std::mutex g_Mutex;
VeltaneRWLock g_RWLock;
std::shared_mutex g_SharedMutex;
Shared g_Data;

constexpr int WRITE_EVERY = 10; // one write per ten accesses

void Lock_Ours(benchmark::State& state)
{
    for (auto _ : state) {
        VeltaneLockGuard guard(g_SpinLock);
        ++g_Data.counter;
    }
}

void Lock_Baseline(benchmark::State& state)
{
    for (auto _ : state) {
        std::lock_guard<std::mutex> guard(g_Mutex);
        ++g_Data.counter;
    }
}

void ReadMostlyLock_Ours(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state) {
        if (++step % WRITE_EVERY == 0) {
            VeltaneWriteGuard guard(g_RWLock);
            ++g_Data.counter;
        } else {
            VeltaneReadGuard guard(g_RWLock);
            benchmark::DoNotOptimize(g_Data.counter);
        }
    }
}

void ReadMostlyLock_Baseline(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state) {
        if (++step % WRITE_EVERY == 0) {
            std::unique_lock<std::shared_mutex> guard(g_SharedMutex);
            ++g_Data.counter;
        } else {
            std::shared_lock<std::shared_mutex> guard(g_SharedMutex);
            benchmark::DoNotOptimize(g_Data.counter);
        }
    }
}

} // namespace

BENCHMARK(Lock_Ours)->ThreadRange(2, 8)->UseRealTime();
BENCHMARK(Lock_Baseline)->ThreadRange(2, 8)->UseRealTime();
BENCHMARK(ReadMostlyLock_Ours)->ThreadRange(2, 8)->UseRealTime();
BENCHMARK(ReadMostlyLock_Baseline)->ThreadRange(2, 8)->UseRealTime();
