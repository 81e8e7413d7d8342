// The frame loop's pacing: a cumulative schedule of one frame every 33 ms.
#pragma once

#include "gameshared/FrameClock.h"

#include <cstdint>

namespace ns_zarn {

// The schedule counts from Start and is never reset: a frame ahead of it sleeps
// until its slot (to the whole millisecond below), a frame behind it does not
// sleep, so a slow stretch is followed by frames back to back until the
// schedule is ahead again. Time is kept in integer microseconds, which do not
// drift over long runs.
class FramePacer {
public:
    static constexpr int64_t FRAME_MICROSECONDS = 33000;

    explicit FramePacer(IFrameClock& clock) : m_Clock(clock) {}

    void Start();
    // After a frame's work: moves the schedule on by one frame and sleeps when
    // ahead of it. Answers the milliseconds slept.
    int64_t Pace();
    int64_t StartMicroseconds() const { return m_Start; }

private:
    IFrameClock& m_Clock;
    int64_t m_Start = 0;
    int64_t m_Schedule = 0; // microseconds from the start
};

} // namespace ns_zarn
