// The canvas size for a screen size.
#include "CanvasSize.h"

namespace ns_zarn {

CanvasSize CanvasSizeForScreen(int32_t screenWidth, int32_t screenHeight)
{
    // Each side starts at the screen's size and keeps it when no entry of CANVAS_RESOLUTIONS fits.
    CanvasSize size{screenWidth, screenHeight};
    for (int32_t value : CANVAS_RESOLUTIONS) {
        if (value >= screenWidth) {
            size.width = value;
            break;
        }
    }
    for (int32_t value : CANVAS_RESOLUTIONS) {
        // Unlike the width, an equal height does not fit: the height takes the first entry
        // strictly above the screen's.
        if (value > screenHeight) {
            size.height = value;
            break;
        }
    }
    return size;
}

} // namespace ns_zarn
