// The frame loop's pacing: one frame every 33 ms.
#pragma once

#include "gameshared/FrameClock.h"

#include <cstdint>

namespace ns_zarn {

// The schedule counts from Start: a frame ahead of it sleeps until its slot (to the
// whole millisecond below), so that frames keep the 33 ms pace over long runs
// without drifting. A frame that ends at or past its slot does not sleep and moves
// the schedule on: the next frame's slot counts from its end, and the time lost (a
// long frame, a process stopped or a machine suspended) is never made up with frames
// run back to back, which would run the logic counted in frames fast. Time is kept
// in integer microseconds.
class FramePacer {
public:
    static constexpr int64_t FRAME_MICROSECONDS = 33000;

    explicit FramePacer(IFrameClock& clock) : m_Clock(clock) {}

    void Start();
    // After a frame's work: moves the schedule on by one frame and sleeps when
    // ahead of it, or moves it to now when behind. Answers the milliseconds slept.
    int64_t Pace();
    int64_t StartMicroseconds() const { return m_Start; }

private:
    IFrameClock& m_Clock;
    int64_t m_Start = 0;
    int64_t m_Schedule = 0; // microseconds from the start
};

} // namespace ns_zarn
