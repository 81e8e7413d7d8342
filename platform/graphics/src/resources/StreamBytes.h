// The whole content of a resource file as bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace ns_zarn {

class VeltaneDataStream;

// The whole content of a resource file; false (logged with the reason) when it
// cannot be opened or read whole, is empty, or its size cannot be told (nothing is
// allocated then).
bool ReadStreamBytes(VeltaneDataStream& stream, std::vector<uint8_t>& bytes);
// Replaces the content of a resource file.
bool WriteStreamBytes(VeltaneDataStream& stream, const std::vector<uint8_t>& bytes);

} // namespace ns_zarn
