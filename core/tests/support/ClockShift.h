// Moves the clocks of a test program forward without waiting. A program that
// calls these gets this file's clock_gettime in place of the system's: the real
// clocks plus the shifts, which start at zero.
#pragma once

#include <cstdint>

namespace ns_zarn::test {

// The steady clock (CLOCK_MONOTONIC): time passes for timers and stopwatches.
void AdvanceSteadyClock(int64_t milliseconds);
// The wall clock (CLOCK_REALTIME).
void AdvanceWallClock(int64_t seconds);
// Both back to the real clocks.
void ResetClockShifts();

} // namespace ns_zarn::test
