// A whole file of the game, read through the game's file gate and bounded in size.
#include "GameFileRead.h"

#include "FileGate.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

// Reads the open file to its end, but never more than limit bytes and one: a file
// that grew past the limit since it was measured shows as too large. False (errno
// set) when a read fails.
bool ReadToEnd(int file, size_t limit, std::string& text)
{
    constexpr size_t CHUNK = size_t{1} << 20;
    while (text.size() <= limit) {
        const size_t at = text.size();
        text.resize(at + std::min(CHUNK, limit + 1 - at));
        const ssize_t got = ::read(file, text.data() + at, text.size() - at);
        text.resize(at + static_cast<size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
    }
    return true;
}

std::string TooLarge(uint64_t bytes, size_t maxBytes)
{
    return "it has " + std::to_string(bytes) + " bytes, more than the " + std::to_string(maxBytes) + " it may have";
}

} // namespace

bool ReadGameFile(const std::string& path, size_t maxBytes, std::string& text, std::string& reason, bool& missing)
{
    text.clear();
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    struct stat status {};
    const int file = FileGate::Game().OpenForReading(path, verdict, &status);
    missing = verdict == FILE_ACCESS::MISSING;
    if (file < 0) {
        reason = FileGate::Describe(verdict);
        return false;
    }
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    bool read = false;
    if (size > maxBytes)
        reason = TooLarge(size, maxBytes);
    else if (!ReadToEnd(file, maxBytes, text))
        reason = std::strerror(errno);
    else if (text.size() > maxBytes)
        reason = TooLarge(text.size(), maxBytes);
    else
        read = true;
    ::close(file);
    if (!read)
        text.clear();
    return read;
}

} // namespace ns_zarn
