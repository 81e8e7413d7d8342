// The reader interface of sound files: it owns the input file and opens and closes it.
#pragma once

#include <fstream>
#include <memory>
#include <string>

namespace ns_zarn {

class VeltaneAudioFileRecorder {
public:
    virtual ~VeltaneAudioFileRecorder() = default;

    // Opens the file for binary reading, closing the one open before; false (and the
    // stream in its fail state) when it cannot be opened.
    virtual bool Open(const std::string& path);
    // The file's sample bytes, which the caller then owns; whatever data held before
    // is released. False, with data empty, when the file holds no samples.
    virtual bool GetAudioDataBuffer(std::unique_ptr<char[]>& data) = 0;
    // False when closing failed.
    virtual bool Close();

protected:
    std::ifstream m_Stream;
    std::string m_Path; // of the open file
};

} // namespace ns_zarn
