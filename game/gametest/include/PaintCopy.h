// Copying a page's paint into pixels of another size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ns_zarn::testplayer {

// Copies a paint of 4-byte pixels (rows top to bottom without gaps) into target
// pixels of their own size and row pitch: the part of the paint that fits, from
// the top left corner, row by row; target pixels the paint does not cover are
// cleared (transparent). Nothing is read or written outside either.
void CopyPaintRows(const void* paint, int paintWidth, int paintHeight, void* target, size_t targetWidth,
                   size_t targetHeight, size_t targetPitchBytes);

} // namespace ns_zarn::testplayer
