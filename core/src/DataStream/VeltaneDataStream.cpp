// VeltaneDataStream: reading lines, skipping them and reading the whole stream as text.
#include "VeltaneDataStream.h"

#include "StringHelper.h"

#include <algorithm>
#include <cstring>

namespace ns_zarn {

namespace {

constexpr uint32_t CHUNK_BYTES = VeltaneDataStream::TEMP_STREAM_SIZE - 1;

// Position of the first byte of chunk[0, count) that is one of delimiters, or count.
uint32_t FindDelimiter(const char* chunk, uint32_t count, const std::string& delimiters)
{
    for (uint32_t i = 0; i < count; ++i)
        if (delimiters.find(chunk[i]) != std::string::npos)
            return i;
    return count;
}

} // namespace

VeltaneDataStream::VeltaneDataStream(uint16_t accessMode) : m_AccessMode(accessMode) {}

VeltaneDataStream::VeltaneDataStream(const std::string& name, uint16_t accessMode)
    : m_Name(name), m_AccessMode(accessMode)
{
}

bool VeltaneDataStream::IsReadable() const
{
    return (m_AccessMode & READ) != 0;
}

bool VeltaneDataStream::IsWriteable() const
{
    return (m_AccessMode & WRITE) != 0;
}

// Reads chunks of at most the room left (maxCount minus what is stored, capped at CHUNK_BYTES).
// When a chunk holds a delimiter, it steps back over the bytes read past it. Example: maxCount 10
// and a chunk "ab\ncdefghi" give position 2, Skip(3 - 10 = -7) and a stored "ab". A null buffer
// only counts the bytes. A non-null one needs maxCount + 1 bytes for the terminator.
uint32_t VeltaneDataStream::ReadLine(char* buffer, uint32_t maxCount, const std::string& delimiters)
{
    // Only a delimiter set that holds '\n' drops a carriage return before it.
    const bool trimCarriageReturn = delimiters.find('\n') != std::string::npos;
    char chunk[TEMP_STREAM_SIZE];
    uint32_t total = 0;
    // Kept across chunks, so a '\r' that ended the previous chunk is still dropped when the
    // delimiter opens the next one.
    char lastStored = '\0';
    uint32_t chunkSize = std::min(maxCount, CHUNK_BYTES);
    uint32_t read = 0;
    // A maxCount of 0 reads nothing and returns 0. Reaching maxCount stops with the rest of the
    // line unread and no delimiter consumed.
    while (chunkSize != 0 && (read = Read(chunk, chunkSize)) > 0) {
        const uint32_t position = FindDelimiter(chunk, read, delimiters);
        const bool found = position < read;
        if (found)
            Skip(static_cast<int32_t>(position + 1) - static_cast<int32_t>(read));
        if (buffer)
            std::memcpy(buffer + total, chunk, position);
        if (position > 0)
            lastStored = chunk[position - 1];
        total += position;
        if (found) {
            // The dropped '\r' stays in buffer but is overwritten by the terminator written after
            // the loop.
            if (trimCarriageReturn && total > 0 && lastStored == '\r')
                --total;
            break;
        }
        chunkSize = std::min(maxCount - total, CHUNK_BYTES);
    }
    if (buffer)
        buffer[total] = '\0';
    return total;
}

// Appends to what line already holds and ends only at '\n', with no length limit. The
// trailing-'\r' check and the optional trim apply to the whole string, the caller's prefix
// included. A line that ends at the end of the stream keeps any '\r'.
void VeltaneDataStream::GetLine(std::string& line, bool trim)
{
    char chunk[TEMP_STREAM_SIZE];
    uint32_t read = 0;
    while ((read = Read(chunk, CHUNK_BYTES)) > 0) {
        const char* lineFeed = static_cast<const char*>(std::memchr(chunk, '\n', read));
        if (!lineFeed) {
            line.append(chunk, read);
            continue;
        }
        const uint32_t kept = static_cast<uint32_t>(lineFeed - chunk);
        // Negative offset: moves the position back to the byte just after the line feed, so the
        // next read starts on the following line.
        Skip(static_cast<int32_t>(kept + 1) - static_cast<int32_t>(read));
        line.append(chunk, kept);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        break;
    }
    if (trim)
        StringHelper::Trim(line);
}

// Rewinds first, so the whole stream is appended whatever the current position. A closed stream
// leaves text untouched.
void VeltaneDataStream::GetAsString(std::string& text)
{
    if (!IsOpen())
        return;
    Seek(0);
    char chunk[TEMP_STREAM_SIZE];
    // A read error that is not the end of the file also ends the loop.
    uint32_t read = 0;
    while (!Eof() && (read = Read(chunk, TEMP_STREAM_SIZE)) > 0)
        text.append(chunk, read);
}

// The limit is checked before each append, so exactly maxBytes fits. Example: maxBytes 100 and
// chunks of 64 and 64 give 128 > 100, so text goes back to its length before the call and the
// result is false. A closed stream gives true with nothing added.
bool VeltaneDataStream::GetAsStringWithin(std::string& text, uint64_t maxBytes)
{
    if (!IsOpen())
        return true;
    Seek(0);
    const size_t before = text.size();
    char chunk[TEMP_STREAM_SIZE];
    uint32_t read = 0;
    while (!Eof() && (read = Read(chunk, TEMP_STREAM_SIZE)) > 0) {
        if (text.size() - before + read > maxBytes) {
            text.resize(before);
            return false;
        }
        text.append(chunk, read);
    }
    return true;
}

// Returns the bytes consumed, delimiter included. "abc\nrest" gives 4 and leaves "rest" unread.
// Without a delimiter it consumes and counts everything up to the end.
uint32_t VeltaneDataStream::SkipLine(const std::string& delimiters)
{
    char chunk[TEMP_STREAM_SIZE];
    uint32_t consumed = 0;
    uint32_t read = 0;
    while ((read = Read(chunk, CHUNK_BYTES)) > 0) {
        const uint32_t position = FindDelimiter(chunk, read, delimiters);
        if (position < read) {
            Skip(static_cast<int32_t>(position + 1) - static_cast<int32_t>(read));
            return consumed + position + 1;
        }
        consumed += read;
    }
    return consumed;
}

} // namespace ns_zarn
