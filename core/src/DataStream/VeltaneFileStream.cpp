// VeltaneFileStream: a private stream over one file.
#include "VeltaneFileStream.h"

#include "CoreLog.h"
#include "DataStream/StandardStreamAccess.h"

namespace ns_zarn {

VeltaneFileStream::VeltaneFileStream(const std::string& name, uint8_t openMode)
    : VeltaneDataStream(name), m_OpenMode(openMode)
{
    if (openMode & STREAM_MODE_IN) {
        m_InputStream = std::make_unique<std::ifstream>();
        m_CurrentStream = m_InputStream.get();
    } else {
        m_InOutStream = std::make_unique<std::fstream>();
        m_CurrentStream = m_InOutStream.get();
    }
}

VeltaneFileStream::~VeltaneFileStream()
{
    Close();
}

uint32_t VeltaneFileStream::GetSize()
{
    if (!IsOpen())
        return 0;
    const uint32_t size = MeasureToEnd(*m_CurrentStream);
    SeekTo(*m_CurrentStream, 0);
    return size;
}

uint32_t VeltaneFileStream::Read(void* buffer, uint32_t count)
{
    return m_CurrentStream ? ReadBytes(*m_CurrentStream, buffer, count) : 0;
}

uint32_t VeltaneFileStream::Write(const void* bytes, uint32_t count)
{
    if (!IsWriteable() || !m_InOutStream || m_InOutStream->bad())
        return 0;
    const uint32_t written = WriteBytes(*m_InOutStream->rdbuf(), bytes, count);
    if (written < count)
        m_InOutStream->setstate(std::ios::badbit);
    return written;
}

bool VeltaneFileStream::Flush()
{
    return !m_InOutStream || FlushBuffer(*m_InOutStream->rdbuf());
}

uint32_t VeltaneFileStream::ReadLine(char* buffer, uint32_t maxCount, const std::string& delimiters)
{
    return m_CurrentStream ? ReadLineWithDelimiter(*m_CurrentStream, buffer, maxCount, delimiters) : 0;
}

void VeltaneFileStream::Skip(int32_t offset)
{
    if (m_CurrentStream)
        SkipBytes(*m_CurrentStream, offset);
}

void VeltaneFileStream::Seek(uint32_t position)
{
    if (m_CurrentStream)
        SeekTo(*m_CurrentStream, position);
}

uint32_t VeltaneFileStream::Tell()
{
    return m_CurrentStream ? TellPosition(*m_CurrentStream) : 0;
}

bool VeltaneFileStream::Eof() const
{
    return m_CurrentStream && m_CurrentStream->eof();
}

bool VeltaneFileStream::Open()
{
    if (!IsOpenableFile(m_Name))
        return false;
    if (m_InputStream) {
        m_InputStream->open(m_Name, ToStandardOpenMode(m_OpenMode | STREAM_MODE_IN));
        m_AccessMode = READ;
    } else if (m_InOutStream) {
        m_InOutStream->open(m_Name, ToStandardOpenMode(m_OpenMode));
        m_AccessMode = READ | WRITE;
    }
    return IsOpen();
}

bool VeltaneFileStream::Close()
{
    bool closed = true;
    if (m_InputStream && m_InputStream->is_open())
        closed = m_InputStream->rdbuf()->close() != nullptr;
    if (m_InOutStream && m_InOutStream->is_open()) {
        const bool flushed = FlushBuffer(*m_InOutStream->rdbuf());
        closed = m_InOutStream->rdbuf()->close() != nullptr && flushed;
    }
    if (!closed)
        VELTANE_LOG_ERROR(CORE_LOGGER, "Failed to write and close file %s", m_Name.c_str());
    m_CurrentStream = nullptr;
    m_InputStream.reset();
    m_InOutStream.reset();
    return closed;
}

bool VeltaneFileStream::IsOpen() const
{
    if (m_InputStream)
        return m_InputStream->is_open();
    return m_InOutStream && m_InOutStream->is_open();
}

} // namespace ns_zarn
