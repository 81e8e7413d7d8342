// One of a game's sound or music files, opened through the game's file gate and read at offsets.
#pragma once

#include "FileGate.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ns_zarn {

// What tells one file from another whatever name it was opened by: its device and
// inode, with its size and last change, so that a file written over in place is
// another file.
struct AudioFileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t changed = 0; // nanoseconds since the epoch

    bool operator==(const AudioFileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size && changed == other.changed;
    }
};

// Only a regular file that FileGate::Game() lets be read opens: in a player, one inside
// the game's folders once ".." and links are followed; a pipe is refused without
// waiting for a writer. Reads at offsets share no position, so threads may read one
// file at once (libVLC reads a piece again while it loops).
class GameAudioFile {
public:
    GameAudioFile() = default;
    ~GameAudioFile();
    GameAudioFile(const GameAudioFile&) = delete;
    GameAudioFile& operator=(const GameAudioFile&) = delete;

    // Closes the file open before; false when the gate refused path or it did not
    // open, with the reason in GetVerdict.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_Descriptor >= 0; }
    // What the gate said of the last Open.
    FILE_ACCESS GetVerdict() const { return m_Verdict; }

    // The file's size as it is now; 0 when no file is open.
    uint64_t GetSize() const;
    // The open file's identity as it is now; all zero when no file is open.
    AudioFileIdentity GetIdentity() const;
    // Reads up to count bytes from offset into buffer; the count read, short only at
    // the end of the file or on a failure.
    size_t ReadAt(uint64_t offset, void* buffer, size_t count) const;

private:
    int m_Descriptor = -1;
    FILE_ACCESS m_Verdict = FILE_ACCESS::MISSING;
};

} // namespace ns_zarn
