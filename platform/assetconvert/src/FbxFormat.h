// How an FBX file's binary form is told from its text form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ns_zarn {

// A binary FBX file opens with "Kaydara FBX Binary"; any other file is text FBX or
// no FBX at all.
inline bool IsBinaryFbx(const uint8_t* data, size_t size)
{
    static const char BINARY_MAGIC[] = "Kaydara FBX Binary";
    const size_t magicLength = sizeof(BINARY_MAGIC) - 1;
    return size >= magicLength && std::memcmp(data, BINARY_MAGIC, magicLength) == 0;
}

} // namespace ns_zarn
