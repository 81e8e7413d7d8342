// Opening and closing the input file of a sound-file reader.
#include "VeltaneAudioFileRecorder.h"

namespace ns_zarn {

bool VeltaneAudioFileRecorder::Open(const std::string& path)
{
    const bool opened = m_File.Open(path);
    m_Path = opened ? path : std::string();
    return opened;
}

bool VeltaneAudioFileRecorder::Close()
{
    m_File.Close();
    m_Path.clear();
    return true;
}

} // namespace ns_zarn
