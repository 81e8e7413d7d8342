// VeltaneFileStream: a private stream over one file.
#include "VeltaneFileStream.h"

#include "CoreLog.h"
#include "DataStream/StandardStreamAccess.h"

namespace ns_zarn {

// Nothing is opened here; IsReadable and IsWriteable report the base class's default access mode
// until Open sets it.
VeltaneFileStream::VeltaneFileStream(const std::string& name, uint8_t openMode)
    : VeltaneDataStream(name), m_OpenMode(openMode)
{
}

VeltaneFileStream::~VeltaneFileStream()
{
    Close();
}

// MeasureToEnd leaves the position at the end, so the stream is rewound to 0 and any earlier
// position is lost. A closed stream gives 0.
uint32_t VeltaneFileStream::GetSize()
{
    if (!IsOpen())
        return 0;
    const uint32_t size = MeasureToEnd(m_Stream);
    SeekTo(m_Stream, 0);
    return size;
}

uint32_t VeltaneFileStream::Read(void* buffer, uint32_t count)
{
    return IsOpen() ? ReadBytes(m_Stream, buffer, count) : 0;
}

// Writes go straight to the buffer. A short write sets badbit, after which every later write
// returns 0.
uint32_t VeltaneFileStream::Write(const void* bytes, uint32_t count)
{
    if (!IsWriteable() || !IsOpen() || m_Stream.bad())
        return 0;
    const uint32_t written = WriteBytes(*m_Buffer, bytes, count);
    if (written < count)
        m_Stream.setstate(std::ios::badbit);
    return written;
}

bool VeltaneFileStream::Flush()
{
    // A closed stream or one that only reads has nothing to flush, so it reports success.
    return !IsOpen() || ReadsOnly() || FlushBuffer(*m_Buffer);
}

uint32_t VeltaneFileStream::ReadLine(char* buffer, uint32_t maxCount, const std::string& delimiters)
{
    return IsOpen() ? ReadLineWithDelimiter(m_Stream, buffer, maxCount, delimiters) : 0;
}

void VeltaneFileStream::Skip(int32_t offset)
{
    if (IsOpen())
        SkipBytes(m_Stream, offset);
}

void VeltaneFileStream::Seek(uint32_t position)
{
    if (IsOpen())
        SeekTo(m_Stream, position);
}

uint32_t VeltaneFileStream::Tell()
{
    return IsOpen() ? TellPosition(m_Stream) : 0;
}

bool VeltaneFileStream::Eof() const
{
    return IsOpen() && m_Stream.eof();
}

// Once Close has run (even before any Open), m_Ended keeps this stream from opening again.
bool VeltaneFileStream::Open()
{
    if (IsOpen())
        return true;
    if (m_Ended)
        return false;
    // A mode with the input bit reads and never writes, whatever other bits it has.
    const uint8_t mode = ReadsOnly() ? STREAM_MODE_IN | (m_OpenMode & STREAM_MODE_BINARY) : m_OpenMode;
    m_Buffer = OpenFileBuffer(m_Name, mode);
    if (!m_Buffer)
        return false;
    m_Stream.rdbuf(m_Buffer.get());
    // The access mode is only set once the file is open.
    m_AccessMode = ReadsOnly() ? READ : READ | WRITE;
    return true;
}

// Success needs both the flush and the close of the buffer.
bool VeltaneFileStream::Close()
{
    bool closed = true;
    if (m_Buffer) {
        const bool flushed = ReadsOnly() || FlushBuffer(*m_Buffer);
        closed = m_Buffer->close() != nullptr && flushed;
        if (!closed)
            VELTANE_LOG_ERROR(CORE_LOGGER, "Failed to write and close file %s", m_Name.c_str());
    }
    // Detached before the buffer is freed, so m_Stream never points at a freed buffer.
    m_Stream.rdbuf(nullptr);
    m_Buffer.reset();
    m_Ended = true;
    return closed;
}

bool VeltaneFileStream::IsOpen() const
{
    return m_Buffer != nullptr;
}

} // namespace ns_zarn
