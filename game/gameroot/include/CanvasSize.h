// The size in which the game's user-interface pages are rendered, from the screen's size.
#pragma once

#include <array>
#include <cstdint>

namespace ns_zarn {

struct CanvasSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The sizes a canvas dimension may take, ascending.
inline constexpr std::array<int32_t, 13> CANVAS_RESOLUTIONS = {768,  800,  1024, 1280, 1440, 1536, 1600,
                                                               1920, 2048, 2400, 2560, 2880, 3200};

// The width is the smallest table value at least the screen's width, the height
// the smallest one above the screen's height. A dimension no table value
// covers keeps the screen's own size: pages still get a whole canvas.
CanvasSize CanvasSizeForScreen(int32_t screenWidth, int32_t screenHeight);

} // namespace ns_zarn
