// The frame loop's frame-rate report: a count of frames sent to the user
// interface about once a second while the game logic's display flag is on.
#pragma once

#include "gameshared/FrameClock.h"

#include <cstdint>

namespace ns_zarn {

class VeltaneGameLogic;

// One step per frame. The first frame of a window remembers the time and counts
// 1; each later frame counts one more, and the first frame at least 1000 ms
// after the window's start queues message 163 (from the system to the user
// interface, info the count) and starts a new window with the next frame.
class FrameRateReport {
public:
    static constexpr int32_t FRAME_RATE_MESSAGE = 163;

    explicit FrameRateReport(IFrameClock& clock) : m_Clock(clock) {}

    // Does nothing while the logic's display flag is off. True when it queued a report.
    bool Step(VeltaneGameLogic& logic);

private:
    IFrameClock& m_Clock;
    int64_t m_WindowStart = 0;
};

} // namespace ns_zarn
