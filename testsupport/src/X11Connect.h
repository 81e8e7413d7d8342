// A connection to the X display for the test helpers. Under load the X server may
// refuse a connection for a moment (its queue of waiting connections is full), so a
// refused attempt is tried again for about a second before the display counts as
// missing.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace ns_zarn::test {

inline Display* ConnectToX11Display()
{
    constexpr int ATTEMPTS = 40;
    constexpr auto PAUSE = std::chrono::milliseconds(25);
    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 1; display == nullptr && attempt < ATTEMPTS; ++attempt) {
        std::this_thread::sleep_for(PAUSE);
        display = XOpenDisplay(nullptr);
    }
    return display;
}

} // namespace ns_zarn::test
