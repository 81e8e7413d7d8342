// The frame loop's pacing.
#include "gameshared/FramePacer.h"

namespace ns_zarn {

void FramePacer::Start()
{
    m_Start = m_Clock.NowMicroseconds();
    m_Schedule = 0;
}

int64_t FramePacer::Pace()
{
    m_Schedule += FRAME_MICROSECONDS;
    const int64_t elapsed = m_Clock.NowMicroseconds() - m_Start;
    if (m_Schedule <= elapsed) {
        // The time lost (a long frame, a stopped process, a suspended machine) is not
        // made up with frames back to back: the next frame's slot starts now.
        m_Schedule = elapsed;
        return 0;
    }
    const int64_t milliseconds = (m_Schedule - elapsed) / 1000;
    if (milliseconds > 0)
        m_Clock.SleepMilliseconds(milliseconds);
    return milliseconds;
}

} // namespace ns_zarn
