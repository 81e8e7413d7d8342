// The photo a model has until its thumbnail is taken.
#pragma once

#include <cstdint>
#include <vector>

namespace ns_zarn {

// A PNG of the graphics library's thumbnail size in the background colour of its
// thumbnails: what a model shows where no thumbnail could be rendered.
const std::vector<uint8_t>& PlaceholderPhotoPng();

} // namespace ns_zarn
