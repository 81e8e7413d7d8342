// The clock the game player paces its frames with: steady time and sleeping,
// behind one seam so that tests and benchmarks can drive it.
#pragma once

#include <cstdint>

namespace ns_zarn {

class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    // Monotonic time in microseconds from an arbitrary start.
    virtual int64_t NowMicroseconds() = 0;
    virtual void SleepMilliseconds(int64_t milliseconds) = 0;
};

// std::chrono::steady_clock and std::this_thread::sleep_for.
class SteadyFrameClock final : public IFrameClock {
public:
    int64_t NowMicroseconds() override;
    void SleepMilliseconds(int64_t milliseconds) override;
};

} // namespace ns_zarn
