// Reading the small text files the kernel tells about the process and the machine in.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ns_zarn {

// The start of a small file of the kernel's, as text, into the buffer given; false
// when it cannot be read. Allocates nothing.
bool ReadKernelText(const char* path, char* text, size_t size);

// The number after a field's name in a kernel's text of "name value" lines, the name
// matched at a line's start ("MemAvailable:", "inactive_file "); false when no line
// starts with it.
bool KernelField(const char* text, const char* name, uint64_t& value);

} // namespace ns_zarn
