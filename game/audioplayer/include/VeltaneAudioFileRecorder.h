// The reader interface of sound files: it owns the input file and opens and closes it.
#pragma once

#include "GameAudioFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ns_zarn {

class VeltaneAudioFileRecorder {
public:
    virtual ~VeltaneAudioFileRecorder() = default;

    // Opens the file for reading, closing the one open before; false when the game's
    // file gate refuses it or it cannot be opened (GetOpenVerdict says which).
    virtual bool Open(const std::string& path);
    FILE_ACCESS GetOpenVerdict() const { return m_File.GetVerdict(); }
    // The open file's size; 0 when none is open.
    uint64_t GetFileSize() const { return m_File.GetSize(); }
    // The open file's identity, the same whatever name opened it.
    AudioFileIdentity GetFileIdentity() const { return m_File.GetIdentity(); }
    // The file's sample bytes, which the caller then owns; whatever data held before
    // is released. False, with data empty, when the file holds no samples.
    virtual bool GetAudioDataBuffer(std::unique_ptr<char[]>& data) = 0;
    // False when closing failed.
    virtual bool Close();

protected:
    GameAudioFile m_File;
    std::string m_Path; // of the open file
};

} // namespace ns_zarn
