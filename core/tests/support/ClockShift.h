// Moves the clocks of a test program forward without waiting. A program that
// calls these gets this file's clock_gettime in place of the system's: the real
// clocks plus the shifts, which start at zero.
#pragma once

#include <cstdint>

namespace ns_zarn::test {

// Stops the steady clock (CLOCK_MONOTONIC) where it is: from now on only
// AdvanceSteadyClock moves it, so no real time slips into a test.
void FreezeSteadyClock();
// The steady clock: time passes for timers and stopwatches.
void AdvanceSteadyClock(int64_t milliseconds);
// The wall clock (CLOCK_REALTIME).
void AdvanceWallClock(int64_t seconds);
// Both back to the real, running clocks.
void ResetClockShifts();

} // namespace ns_zarn::test
