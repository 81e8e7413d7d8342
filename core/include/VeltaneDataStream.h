// VeltaneDataStream: the stream interface the engine reads and writes files through.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn {

// Open-mode bits of the engine's streams. They keep the values the engine's callers
// pass (33 reads, 34 writes, both binary) and are mapped to std::ios flags by meaning.
enum STREAM_OPEN_MODE : uint8_t {
    STREAM_MODE_IN = 1,
    STREAM_MODE_OUT = 2,
    STREAM_MODE_APPEND = 8,
    STREAM_MODE_TRUNCATE = 16,
    STREAM_MODE_BINARY = 32,
};

// The abstract byte stream through which the engine reads and writes files. Line
// reading works on top of Read and Skip in chunks of TEMP_STREAM_SIZE bytes and takes
// a carriage return before a line feed as part of the line end.
class VeltaneDataStream {
public:
    enum ACCESS_MODE : uint16_t { READ = 1, WRITE = 2 };

    // A chunk holds at most TEMP_STREAM_SIZE - 1 bytes and a terminating zero.
    static constexpr uint16_t TEMP_STREAM_SIZE = 1024;
    // What GetSize answers when it cannot tell the size: the measurement failed, or
    // the size does not fit in 32 bits. It is never a size to allocate.
    static constexpr uint32_t SIZE_UNKNOWN = 0xFFFFFFFF;

    explicit VeltaneDataStream(uint16_t accessMode = READ);
    VeltaneDataStream(const std::string& name, uint16_t accessMode = READ);
    virtual ~VeltaneDataStream() = default;

    VeltaneDataStream(const VeltaneDataStream&) = delete;
    VeltaneDataStream& operator=(const VeltaneDataStream&) = delete;

    uint16_t GetAccessMode() const { return m_AccessMode; }
    const std::string& GetFileName() const { return m_Name; }

    virtual bool IsReadable() const;
    virtual bool IsWriteable() const;
    // 0 when the stream is not open; SIZE_UNKNOWN when the size cannot be told.
    virtual uint32_t GetSize() = 0;
    // Returns the number of bytes really read.
    virtual uint32_t Read(void* buffer, uint32_t count) = 0;
    // Returns the number of bytes really written; fewer than count means failure.
    virtual uint32_t Write(const void* bytes, uint32_t count) = 0;
    // False when buffered bytes could not be written out.
    virtual bool Flush() = 0;
    // Reads up to maxCount bytes of one line ending at any byte of delimiters; the
    // delimiter is consumed but neither stored nor counted. buffer (may be null)
    // holds maxCount + 1 bytes; it is zero-terminated.
    virtual uint32_t ReadLine(char* buffer, uint32_t maxCount, const std::string& delimiters = "\n");
    // Appends one line (without its line end) to line; trim strips blanks, tabs and
    // carriage returns from both ends of the whole string.
    virtual void GetLine(std::string& line, bool trim = true);
    // Appends the whole content, read from the start, to text.
    virtual void GetAsString(std::string& text);
    // The same for a content of at most maxBytes bytes; false, with text as it was,
    // when there are more (read no further than one chunk past the bound).
    bool GetAsStringWithin(std::string& text, uint64_t maxBytes);
    // Skips past the next byte of delimiters; returns the bytes consumed with it.
    virtual uint32_t SkipLine(const std::string& delimiters = "\n");
    virtual void Skip(int32_t offset) = 0;
    virtual void Seek(uint32_t position) = 0;
    virtual uint32_t Tell() = 0;
    virtual bool Eof() const = 0;
    // True when the file is open afterwards.
    virtual bool Open() = 0;
    // False when pending bytes could not be written or the file not closed.
    virtual bool Close() = 0;
    virtual bool IsOpen() const = 0;

protected:
    std::string m_Name;
    uint16_t m_AccessMode;
};

} // namespace ns_zarn
