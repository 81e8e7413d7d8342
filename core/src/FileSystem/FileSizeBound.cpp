// The words for a file past its kind's bound, and the measure of a file's size.
#include "FileSizeBound.h"

#include <sys/stat.h>

namespace ns_zarn {

namespace {

constexpr uint64_t MEBIBYTE = uint64_t{1} << 20;

// "more than the 256 MiB a mesh may have"
std::string BoundWords(const FileSizeBound& bound)
{
    return "more than the " + std::to_string(bound.bytes / MEBIBYTE) + " MiB " + bound.kind + " may have";
}

} // namespace

std::string FileSizeRefusal(uint64_t size, const FileSizeBound& bound)
{
    if (size <= bound.bytes)
        return std::string();
    return "it holds " + std::to_string(size) + " bytes, " + BoundWords(bound);
}

std::string FileSizeRefusal(const FileSizeBound& bound)
{
    return "it holds " + BoundWords(bound);
}

bool MeasureFileSize(const std::string& path, uint64_t& size)
{
    // stat's size is 64 bits wide on every platform the engine builds for.
    struct stat status {};
    static_assert(sizeof(status.st_size) == sizeof(uint64_t), "file sizes are measured in 64 bits");
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    size = static_cast<uint64_t>(status.st_size);
    return true;
}

} // namespace ns_zarn
