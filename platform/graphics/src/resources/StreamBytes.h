// The whole content of a resource file as bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace ns_zarn {

class VeltaneDataStream;
struct FileSizeBound;

// The whole content of a resource file; false (logged with the file and the reason)
// when it cannot be opened or read whole, is empty, its size cannot be told, or it
// holds more than the bound of its kind. The size is taken before a byte is read,
// first from the file system (in 64 bits: a file past the bound is not even opened),
// then from the opened stream; nothing is allocated for a file that is refused.
bool ReadStreamBytes(VeltaneDataStream& stream, std::vector<uint8_t>& bytes, const FileSizeBound& bound);
// Replaces the content of a resource file.
bool WriteStreamBytes(VeltaneDataStream& stream, const std::vector<uint8_t>& bytes);

} // namespace ns_zarn
