// Opening and closing the input file of a sound-file reader.
#include "VeltaneAudioFileRecorder.h"

namespace ns_zarn {

bool VeltaneAudioFileRecorder::Open(const std::string& path)
{
    if (m_Stream.is_open())
        m_Stream.close();
    m_Stream.clear();
    m_Stream.open(path, std::ios::in | std::ios::binary);
    m_Path = m_Stream.is_open() ? path : std::string();
    return m_Stream.is_open();
}

bool VeltaneAudioFileRecorder::Close()
{
    m_Stream.close();
    m_Path.clear();
    return !m_Stream.fail();
}

} // namespace ns_zarn
