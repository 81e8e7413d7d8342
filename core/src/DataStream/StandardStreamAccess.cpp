// The stream operations both file streams share, over the standard streams.
#include "DataStream/StandardStreamAccess.h"

#include "CoreLog.h"
#include "FileGate.h"
#include "VeltaneDataStream.h"
#include "VeltaneFileSystem.h"

#include <ext/stdio_filebuf.h>
#include <limits>
#include <unistd.h>
#include <vector>

namespace ns_zarn {

namespace {

// Negative values, such as tellg's -1 after a failure, become 0, and anything at or above
// 4294967295 becomes 4294967295.
uint32_t ClampToUInt32(std::streamoff value)
{
    if (value < 0)
        return 0;
    constexpr std::streamoff largest = std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(value < largest ? value : largest);
}

} // namespace

std::ios::openmode ToStandardOpenMode(uint8_t openMode)
{
    std::ios::openmode mode{};
    if (openMode & STREAM_MODE_IN)
        mode |= std::ios::in;
    if (openMode & STREAM_MODE_OUT)
        mode |= std::ios::out;
    if (openMode & STREAM_MODE_APPEND)
        mode |= std::ios::app;
    if (openMode & STREAM_MODE_TRUNCATE)
        mode |= std::ios::trunc;
    if (openMode & STREAM_MODE_BINARY)
        mode |= std::ios::binary;
    return mode;
}

bool IsOpenableFile(const std::string& path)
{
    if (VeltaneFileSystem::IsRegularFileOrAbsent(path))
        return true;
    VELTANE_LOG_ERROR(CORE_LOGGER, "Can not open %s: it is not a regular file", path.c_str());
    return false;
}

// True only when the read bit is set and neither out nor append is, so IN|TRUNCATE still counts as
// read-only.
bool ReadsOnly(uint8_t openMode)
{
    return (openMode & STREAM_MODE_IN) != 0 && (openMode & (STREAM_MODE_OUT | STREAM_MODE_APPEND)) == 0;
}

// A mode that may write opens a plain filebuf, but only for a regular or absent path. A read-only
// mode goes through the game's file gate, which hands back a descriptor. Any failure gives null.
std::unique_ptr<std::filebuf> OpenFileBuffer(const std::string& path, uint8_t openMode)
{
    if (!ReadsOnly(openMode)) {
        auto buffer = std::make_unique<std::filebuf>();
        if (!IsOpenableFile(path) || buffer->open(path, ToStandardOpenMode(openMode)) == nullptr)
            return nullptr;
        return buffer;
    }
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    const int descriptor = FileGate::Game().OpenForReading(path, verdict);
    if (descriptor < 0) {
        // A missing file is an ordinary result and is not logged; every other refusal is.
        if (verdict != FILE_ACCESS::MISSING)
            FileGate::LogRefusedRead(path, verdict);
        return nullptr;
    }
    // The buffer owns the descriptor from here on and closes it.
    auto buffer = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(descriptor, std::ios::in | std::ios::binary);
    // If the buffer did not take the descriptor, it is closed here so it does not leak.
    if (!buffer->is_open()) {
        ::close(descriptor);
        return nullptr;
    }
    return buffer;
}

uint32_t ReadBytes(std::istream& in, void* buffer, uint32_t count)
{
    in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(count));
    return ClampToUInt32(in.gcount());
}

uint32_t WriteBytes(std::streambuf& out, const void* bytes, uint32_t count)
{
    return ClampToUInt32(out.sputn(static_cast<const char*>(bytes), static_cast<std::streamsize>(count)));
}

bool FlushBuffer(std::streambuf& out)
{
    return out.pubsync() == 0;
}

void SkipBytes(std::istream& in, int32_t offset)
{
    // A failbit left by an earlier read would make seekg do nothing, so the state is cleared
    // first.
    in.clear();
    in.seekg(offset, std::ios::cur);
}

void SeekTo(std::istream& in, uint32_t position)
{
    in.clear();
    in.seekg(static_cast<std::streamoff>(position), std::ios::beg);
}

uint32_t TellPosition(std::istream& in)
{
    // tellg returns -1 while failbit is set, so the state is cleared first.
    in.clear();
    return ClampToUInt32(in.tellg());
}

// The read position is left at the end, so the caller has to seek back afterwards.
uint32_t MeasureToEnd(std::istream& in)
{
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    // A failed tellg (-1), or a size too large to fit below SIZE_UNKNOWN, reports SIZE_UNKNOWN.
    if (end < 0 || end >= std::streamoff{VeltaneDataStream::SIZE_UNKNOWN})
        return VeltaneDataStream::SIZE_UNKNOWN;
    return static_cast<uint32_t>(end);
}

uint32_t ReadLineWithDelimiter(std::istream& in, char* buffer, uint32_t maxCount, const std::string& delimiters)
{
    // Only the first delimiter character is used. A null buffer reads the line into scratch space
    // and discards it.
    if (delimiters.empty())
        return 0;
    std::vector<char> scratch;
    if (!buffer) {
        scratch.resize(static_cast<size_t>(maxCount) + 1);
        buffer = scratch.data();
    }
    const bool wasGood = in.good();
    // The count includes the terminator, so at most maxCount characters are stored.
    in.getline(buffer, static_cast<std::streamsize>(maxCount) + 1, delimiters[0]);
    const std::streamsize extracted = in.gcount();
    const bool delimiterConsumed = wasGood && in.good() && extracted > 0;
    // A line longer than maxCount sets failbit; the rest of the line stays readable.
    if (wasGood && in.fail() && !in.eof())
        in.clear();
    // gcount counts a consumed delimiter: "ab\n" gives 3, stored 2. If maxCount is 2, "abcd\n"
    // stores "ab", and "cd" stays readable.
    uint32_t stored = static_cast<uint32_t>(extracted) - (delimiterConsumed ? 1 : 0);
    // For "ab\r\n", stored goes from 3 to 2.
    if (delimiters[0] == '\n' && stored > 0 && buffer[stored - 1] == '\r')
        --stored;
    buffer[stored] = '\0';
    return stored;
}

} // namespace ns_zarn
