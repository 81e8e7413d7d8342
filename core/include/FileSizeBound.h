// The largest file of one kind a reader takes, and the words for a file past it.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn {

// A file past the bound of its kind is refused by its size before a byte of it is
// read or copied, so that no file can take a program's memory, disk or time: its size
// is measured in 64 bits (a sparse file of terabytes measures what it says) and never
// learnt by reading it. Each library that reads a kind of file owns that kind's bound,
// and every program that reads or takes in such a file refuses by the same bound.
struct FileSizeBound {
    const char* kind; // as a refusal names it: "a mesh", "a picture", ...
    uint64_t bytes;
};

// Why a file of that size is refused ("it holds 2684354560 bytes, more than the
// 256 MiB a mesh may have"); empty when it is within the bound.
std::string FileSizeRefusal(uint64_t size, const FileSizeBound& bound);
// The same for a file found past the bound while it was read, its size unknown.
std::string FileSizeRefusal(const FileSizeBound& bound);

// The size of the file path leads to (links followed), measured without reading it;
// false when nothing can be measured there (missing, or no regular file).
bool MeasureFileSize(const std::string& path, uint64_t& size);

} // namespace ns_zarn
