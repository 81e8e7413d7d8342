// Waits for a state that another thread (OpenAL's mixer, libVLC, a fade) brings
// about and that announces itself by no event the test could wait on.
#pragma once

#include <chrono>
#include <thread>

namespace ns_zarn::test {

// True once condition() holds; false when it still does not after a generous time.
template <typename Condition>
bool WaitUntil(Condition condition)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace ns_zarn::test
