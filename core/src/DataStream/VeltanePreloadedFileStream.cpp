// VeltanePreloadedFileStream: a read stream shared by every holder of the same file.
#include "VeltanePreloadedFileStream.h"

#include "CoreLog.h"
#include "DataStream/PreloadedStreamRegistry.h"
#include "DataStream/StandardStreamAccess.h"

namespace ns_zarn {

VeltanePreloadedFileStream::VeltanePreloadedFileStream(const std::string& name, uint8_t openMode)
    : VeltaneDataStream(name), m_OpenMode(openMode)
{
}

// Leaves the registry it joined in Open before closing the file.
VeltanePreloadedFileStream::~VeltanePreloadedFileStream()
{
    PreloadedStreamRegistry::Instance().Unregister(this);
    Close();
}

// Cached size, measured when the file opens and after each write; 0 if it never opened.
uint32_t VeltanePreloadedFileStream::GetSize()
{
    return m_Size;
}

uint32_t VeltanePreloadedFileStream::Read(void* buffer, uint32_t count)
{
    return ReadBytes(m_FileStream, buffer, count);
}

uint32_t VeltanePreloadedFileStream::Write(const void* bytes, uint32_t count)
{
    // Unlike VeltaneFileStream, this checks the open mode bits directly, so a mode that only reads
    // never writes.
    if (!m_Buffer || ReadsOnly(m_OpenMode) || m_FileStream.bad())
        return 0;
    const uint32_t written = WriteBytes(*m_Buffer, bytes, count);
    if (written < count)
        m_FileStream.setstate(std::ios::badbit);
    // Re-measured after every write. MeasureToEnd leaves the shared buffer's position at the end,
    // where the next write continues.
    m_Size = m_Opened ? MeasureToEnd(m_FileStream) : 0;
    return written;
}

bool VeltanePreloadedFileStream::Flush()
{
    return !m_Buffer || ReadsOnly(m_OpenMode) || FlushBuffer(*m_Buffer);
}

uint32_t VeltanePreloadedFileStream::ReadLine(char* buffer, uint32_t maxCount, const std::string& delimiters)
{
    return ReadLineWithDelimiter(m_FileStream, buffer, maxCount, delimiters);
}

void VeltanePreloadedFileStream::Skip(int32_t offset)
{
    SkipBytes(m_FileStream, offset);
}

void VeltanePreloadedFileStream::Seek(uint32_t position)
{
    SeekTo(m_FileStream, position);
}

uint32_t VeltanePreloadedFileStream::Tell()
{
    return TellPosition(m_FileStream);
}

bool VeltanePreloadedFileStream::Eof() const
{
    return m_FileStream.eof();
}

// Registers even when the file failed to open. The result reports whether it did.
bool VeltanePreloadedFileStream::Open()
{
    if (IsOpen())
        return true;
    OpenFile();
    PreloadedStreamRegistry::Instance().Register(this);
    return m_Opened;
}

void VeltanePreloadedFileStream::OpenFile()
{
    m_Buffer = OpenFileBuffer(m_Name, m_OpenMode);
    // rdbuf also clears the stream's error flags, dropping eof or badbit left by an earlier open.
    // A null buffer leaves badbit set.
    m_FileStream.rdbuf(m_Buffer.get());
    m_Opened = m_Buffer != nullptr;
    m_Size = 0;
    if (m_Opened) {
        m_Size = MeasureToEnd(m_FileStream);
        // Append mode keeps the position at the end after measuring; every other mode rewinds to
        // the start.
        if (!(m_OpenMode & STREAM_MODE_APPEND))
            SeekTo(m_FileStream, 0);
    }
    // Derived from the open mode bits alone, and set even when the open failed.
    m_AccessMode = 0;
    if (m_OpenMode & STREAM_MODE_IN)
        m_AccessMode |= READ;
    if (m_OpenMode & STREAM_MODE_OUT)
        m_AccessMode |= WRITE;
}

// Unlike VeltaneFileStream this sets no ended flag, so a later Open can open the file again.
bool VeltanePreloadedFileStream::Close()
{
    if (!m_Buffer)
        return true;
    const bool flushed = ReadsOnly(m_OpenMode) || FlushBuffer(*m_Buffer);
    const bool closed = m_Buffer->close() != nullptr && flushed;
    m_FileStream.rdbuf(nullptr);
    m_Buffer.reset();
    m_Opened = false;
    if (!closed)
        VELTANE_LOG_ERROR(CORE_LOGGER, "Failed to write and close file %s", m_Name.c_str());
    return closed;
}

bool VeltanePreloadedFileStream::IsOpen() const
{
    return m_Opened;
}

} // namespace ns_zarn
