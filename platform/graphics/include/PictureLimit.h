// The most pixels a picture the graphics library takes may have.
#pragma once

#include <cstdint>

namespace ns_zarn {

// The largest texture a graphics card takes is 16384 pixels a side: a picture whose
// header gives more pixels than that square is refused before it is decoded, wherever
// it is taken (its decode alone would take gigabytes, however small its file).
inline constexpr uint32_t PICTURE_SIDE_LIMIT = 16384;
inline constexpr uint64_t PICTURE_PIXEL_LIMIT = uint64_t(PICTURE_SIDE_LIMIT) * PICTURE_SIDE_LIMIT;

} // namespace ns_zarn
