// The process's own connection to the X display; Xlib stays in this file.
#include "XDisplayHold.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace ns_zarn {

namespace {
constexpr int ATTEMPTS = 40;
constexpr auto PAUSE = std::chrono::milliseconds(25);
} // namespace

bool HoldXDisplay()
{
    static Display* held = nullptr;
    for (int attempt = 0; held == nullptr && attempt < ATTEMPTS; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(PAUSE);
        held = XOpenDisplay(nullptr);
    }
    return held != nullptr;
}

} // namespace ns_zarn
