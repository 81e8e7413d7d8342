// Opening a game's sound or music file through the game's file gate, and reading it at offsets.
#include "GameAudioFile.h"

#include <cerrno>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

// Opens a game file through FileGate::Game(), keeping its descriptor (-1 when none is open) and
// the gate's verdict. Reads use pread at absolute offsets, so no file position is shared or moved
// between readers. Size and identity come from fstat and fall back to 0 or an empty identity when
// no file is open.
GameAudioFile::~GameAudioFile()
{
    Close();
}

bool GameAudioFile::Open(const std::string& path)
{
    // Any earlier file is closed first, so reopening never leaks a descriptor.
    Close();
    m_Descriptor = FileGate::Game().OpenForReading(path, m_Verdict);
    return m_Descriptor >= 0;
}

void GameAudioFile::Close()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
    // Reset even when already closed, so Close is harmless twice, as after Open's own Close and
    // then the destructor.
    m_Descriptor = -1;
}

uint64_t GameAudioFile::GetSize() const
{
    struct stat status {};
    if (m_Descriptor < 0 || ::fstat(m_Descriptor, &status) != 0 || status.st_size < 0)
        return 0;
    return static_cast<uint64_t>(status.st_size);
}

AudioFileIdentity GameAudioFile::GetIdentity() const
{
    struct stat status {};
    if (m_Descriptor < 0 || ::fstat(m_Descriptor, &status) != 0)
        return {};
    constexpr int64_t NANOSECONDS = 1000000000;
    // Modification time as nanoseconds: 2 s and 500 ns become 2000000500.
    return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
            static_cast<uint64_t>(status.st_size),
            static_cast<int64_t>(status.st_mtim.tv_sec) * NANOSECONDS + status.st_mtim.tv_nsec};
}

size_t GameAudioFile::ReadAt(uint64_t offset, void* buffer, size_t count) const
{
    constexpr auto LAST_OFFSET = static_cast<uint64_t>(std::numeric_limits<off_t>::max());
    size_t done = 0;
    // The offset test stops before offset + done could pass the largest off_t, so the cast below
    // never overflows.
    while (m_Descriptor >= 0 && done < count && offset <= LAST_OFFSET - done) {
        const ssize_t read =
            ::pread(m_Descriptor, static_cast<char*>(buffer) + done, count - done, static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR)
            continue;
        // End of file or an error ends the loop; the caller gets the count read so far, possibly
        // short of count.
        if (read <= 0)
            break;
        done += static_cast<size_t>(read);
    }
    return done;
}

} // namespace ns_zarn
