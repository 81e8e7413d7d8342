// A check of the images a text FBX file embeds, before assimp decodes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ns_zarn {

// A text FBX file embeds files as base64 strings after "Content:". Assimp sizes its
// buffer from the string's padding and then decodes every group of four, so a
// string with padding inside it ("AAAA====") writes past the buffer. A file with
// such a string is refused here: false with the reason in error. Only well-formed
// base64 passes: a length that is a multiple of four, the base64 alphabet, and at
// most two "=" at the very end. Binary FBX files pass; their contents are raw bytes.
bool CheckFbxEmbeddedContent(const uint8_t* data, size_t size, std::string& error);

} // namespace ns_zarn
