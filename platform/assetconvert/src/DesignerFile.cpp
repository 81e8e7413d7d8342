// A file a designer hands to an import: opened only when it is a regular file, with words for anything else.
#include "DesignerFile.h"

#include "FileGate.h"
#include "MemoryJudgement.h"

#include <cerrno>
#include <algorithm>

#include <unistd.h>

namespace ns_zarn {

namespace {

// What stands under a path that is no regular file, as the designer calls it.
std::string KindOfNonFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return "it cannot be opened";
    if (S_ISDIR(status.st_mode))
        return "it is a folder, not a file";
    if (S_ISFIFO(status.st_mode))
        return "it is a pipe, not a regular file";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "it is a device, not a regular file";
    if (S_ISSOCK(status.st_mode))
        return "it is a socket, not a regular file";
    return "it is not a regular file";
}

std::string WhyRefused(const std::string& path, FILE_ACCESS verdict)
{
    return verdict == FILE_ACCESS::NOT_A_FILE ? KindOfNonFile(path) : FileGate::Describe(verdict);
}

// A designer's files are read wherever they are: the gate confines nothing and judges
// only the kind.
const FileGate& AnyFolder()
{
    static const FileGate gate;
    return gate;
}

// Closes the descriptor it holds when it goes.
class Opened {
public:
    explicit Opened(int descriptor) : m_Descriptor(descriptor) {}
    ~Opened() { ::close(m_Descriptor); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

private:
    int m_Descriptor;
};

std::string TooLarge(size_t limit)
{
    return "the file is larger than " + std::to_string(limit >> 20) + " MiB";
}

} // namespace

int OpenDesignerFile(const std::string& path, std::string& why, struct stat* status)
{
    FILE_ACCESS verdict = FILE_ACCESS::UNREADABLE;
    const int descriptor = AnyFolder().OpenForReading(path, verdict, status);
    if (descriptor < 0)
        why = WhyRefused(path, verdict);
    return descriptor;
}

bool IsDesignerFile(const std::string& path, std::string& why)
{
    const FILE_ACCESS verdict = AnyFolder().JudgeRead(path);
    if (verdict == FILE_ACCESS::ALLOWED)
        return true;
    why = WhyRefused(path, verdict);
    return false;
}

bool ReadDesignerFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes, std::string& why)
{
    bytes.clear();
    struct stat status {};
    const int descriptor = OpenDesignerFile(path, why, &status);
    if (descriptor < 0)
        return false;
    const Opened opened(descriptor);
    const auto size = static_cast<uintmax_t>(status.st_size);
    if (size > limit) {
        why = TooLarge(limit);
        return false;
    }
    why = MemoryShortfall(size, "read");
    if (!why.empty())
        return false;
    // One byte more than the size tells a file that grew since; it is read on up to the limit.
    constexpr size_t STEP = size_t(1) << 16;
    bytes.resize(static_cast<size_t>(size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit) {
                bytes.clear();
                why = TooLarge(limit);
                return false;
            }
            bytes.resize(std::min(limit + 1, filled + STEP));
        }
        const ssize_t count = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            bytes.clear();
            why = "the file cannot be read";
            return false;
        }
        if (count == 0)
            break;
        filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    return true;
}

} // namespace ns_zarn
