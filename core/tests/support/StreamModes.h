// Test helper: the open modes the stream tests pass to the file system.
#pragma once

#include "VeltaneDataStream.h"

#include <cstdint>

namespace ns_zarn::test {

inline constexpr uint8_t READ_BINARY = STREAM_MODE_IN | STREAM_MODE_BINARY;   // 33
inline constexpr uint8_t WRITE_BINARY = STREAM_MODE_OUT | STREAM_MODE_BINARY; // 34

} // namespace ns_zarn::test
