// The rectangle of the user interface's view, in pixels.
#pragma once

#include <cstdint>

namespace ns_zarn {

struct VeltaneRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0; // the size the page is laid out and painted at
    int32_t height = 0;
};

} // namespace ns_zarn
