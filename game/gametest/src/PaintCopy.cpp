// A paint copied row by row into pixels of another size, clipped.
#include "PaintCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ns_zarn::testplayer {

namespace {
// Bytes per pixel for both the paint's rows and the target's rows.
constexpr size_t PIXEL_BYTES = 4;
}

void CopyPaintRows(const void* paint, int paintWidth, int paintHeight, void* target, size_t targetWidth,
                   size_t targetHeight, size_t targetPitchBytes)
{
    // Nothing is written when there is no target or when a target row's pitch can't hold
    // targetWidth pixels.
    if (target == nullptr || targetPitchBytes < targetWidth * PIXEL_BYTES)
        return;
    // A null paint gives a width and height of 0, so every target row is only cleared. Negative
    // paint sizes count as 0.
    const size_t width = paint != nullptr ? std::min(static_cast<size_t>(std::max(paintWidth, 0)), targetWidth) : 0;
    const size_t height = paint != nullptr ? std::min(static_cast<size_t>(std::max(paintHeight, 0)), targetHeight) : 0;
    // Paint rows are packed, so the step is the paint's full width even when the copy is clipped
    // narrower.
    const size_t paintPitch = static_cast<size_t>(std::max(paintWidth, 0)) * PIXEL_BYTES;
    const auto* from = static_cast<const uint8_t*>(paint);
    auto* to = static_cast<uint8_t*>(target);
    // Example: a 3x2 paint into a 5x4 target. Rows 0 and 1 copy 12 bytes and zero 8. Rows 2 and 3
    // are zeroed whole. Bytes past targetWidth*4 in each pitch are left as they were.
    for (size_t row = 0; row < targetHeight; ++row) {
        uint8_t* line = to + row * targetPitchBytes;
        size_t copied = 0;
        if (row < height) {
            copied = width * PIXEL_BYTES;
            std::memcpy(line, from + row * paintPitch, copied);
        }
        std::memset(line + copied, 0, targetWidth * PIXEL_BYTES - copied);
    }
}

} // namespace ns_zarn::testplayer
