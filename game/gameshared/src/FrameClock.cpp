// The steady frame clock.
#include "gameshared/FrameClock.h"

#include <chrono>
#include <thread>

namespace ns_zarn {

// The steady clock's epoch is unspecified, so only the difference of two readings means anything.
int64_t SteadyFrameClock::NowMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SteadyFrameClock::SleepMilliseconds(int64_t milliseconds)
{
    // A zero or negative count returns at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace ns_zarn
