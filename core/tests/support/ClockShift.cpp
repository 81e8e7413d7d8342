// The shifted clock_gettime of test programs that move their clocks.
#include "ClockShift.h"

#include <atomic>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {
std::atomic<int64_t> g_WallClockShiftSeconds{0};
std::atomic<int64_t> g_SteadyClockShiftMs{0};
std::atomic<bool> g_SteadyClockFrozen{false};
std::atomic<int64_t> g_FrozenSeconds{0};
std::atomic<int64_t> g_FrozenNanoseconds{0};
} // namespace

// Defining clock_gettime here takes the place of the C library's version; it reads the real clock
// through the raw system call, so it never calls itself.
extern "C" int clock_gettime(clockid_t clock, struct timespec* now) noexcept
{
    // On failure the system call's -1 and errno pass through unchanged.
    const int result = static_cast<int>(syscall(SYS_clock_gettime, clock, now));
    if (result != 0)
        return result;
    if (clock == CLOCK_REALTIME) {
        now->tv_sec += g_WallClockShiftSeconds.load();
    } else if (clock == CLOCK_MONOTONIC) {
        // While frozen, the real reading is discarded for the instant saved at freezing, and the
        // shift is then added to that.
        if (g_SteadyClockFrozen.load()) {
            now->tv_sec = g_FrozenSeconds.load();
            now->tv_nsec = g_FrozenNanoseconds.load();
        }
        const int64_t shift = g_SteadyClockShiftMs.load();
        now->tv_sec += shift / 1000;
        now->tv_nsec += (shift % 1000) * 1000000;
        // The nanoseconds carry into seconds: frozen at 900000000 ns with a 1250 ms shift gives 1
        // s plus 1150000000 ns, which becomes 2 s and 150000000 ns.
        if (now->tv_nsec >= 1000000000) {
            now->tv_nsec -= 1000000000;
            ++now->tv_sec;
        }
    }
    return 0;
}

namespace ns_zarn::test {

void FreezeSteadyClock()
{
    timespec now{};
    // The raw call captures the unshifted time, so a shift already accumulated is still added on
    // top of it.
    syscall(SYS_clock_gettime, CLOCK_MONOTONIC, &now);
    g_FrozenSeconds = now.tv_sec;
    g_FrozenNanoseconds = now.tv_nsec;
    g_SteadyClockFrozen = true;
}

void AdvanceSteadyClock(int64_t milliseconds)
{
    g_SteadyClockShiftMs += milliseconds;
}

void AdvanceWallClock(int64_t seconds)
{
    g_WallClockShiftSeconds += seconds;
}

void ResetClockShifts()
{
    g_SteadyClockFrozen = false;
    g_WallClockShiftSeconds = 0;
    g_SteadyClockShiftMs = 0;
}

} // namespace ns_zarn::test
