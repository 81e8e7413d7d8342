// A frame clock that tests move by hand: sleeping moves it on by the time slept,
// and each frame's work can be given a duration.
#pragma once

#include "gameshared/FrameClock.h"

#include <cstdint>
#include <vector>

namespace ns_zarn::test {

class ManualFrameClock final : public IFrameClock {
public:
    int64_t NowMicroseconds() override { return m_Now; }
    void SleepMilliseconds(int64_t milliseconds) override
    {
        m_Sleeps.push_back(milliseconds);
        m_Now += milliseconds * 1000;
    }
    void Advance(int64_t microseconds) { m_Now += microseconds; }
    const std::vector<int64_t>& Sleeps() const { return m_Sleeps; }

private:
    int64_t m_Now = 5000000; // an arbitrary start: the pacer counts from its own
    std::vector<int64_t> m_Sleeps;
};

} // namespace ns_zarn::test
