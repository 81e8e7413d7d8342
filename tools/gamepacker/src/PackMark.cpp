// Writing and reading the packer's mark on the folders it makes.
#include "PackMark.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

const char* const MARK = ".veltane-pack-mark";
// Room for the mark of any game's name.
constexpr size_t LONGEST_MARK = 4096;
const PACK_FOLDER_PURPOSE PURPOSES[] = {PACK_FOLDER_PURPOSE::PACKING, PACK_FOLDER_PURPOSE::REPLACED,
                                        PACK_FOLDER_PURPOSE::PACKAGE};

std::string MarkText(PACK_FOLDER_PURPOSE purpose, const struct stat& folder, const std::string& game)
{
    return std::string("VeltaneGamePacker ") + PurposeWord(purpose) + "\n" + std::to_string(folder.st_dev) + " " +
           std::to_string(folder.st_ino) + "\n" + game;
}

} // namespace

const char* PurposeWord(PACK_FOLDER_PURPOSE purpose)
{
    switch (purpose) {
    case PACK_FOLDER_PURPOSE::PACKING:
        return "packing";
    case PACK_FOLDER_PURPOSE::REPLACED:
        return "replaced";
    case PACK_FOLDER_PURPOSE::PACKAGE:
        return "package";
    }
    return "";
}

bool WriteMark(int folder, PACK_FOLDER_PURPOSE purpose, const std::string& game)
{
    struct stat status {};
    if (fstat(folder, &status) != 0)
        return false;
    const std::string text = MarkText(purpose, status, game);
    // Readable as the package's other files are: it holds nothing private.
    const int mark = openat(folder, MARK, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (mark < 0)
        return false;
    const ssize_t written = write(mark, text.data(), text.size());
    // A short write leaves errno as it was: on a full file system it is the cause.
    int error = written < 0 ? errno : ENOSPC;
    const bool closed = close(mark) == 0;
    if (closed && written == static_cast<ssize_t>(text.size()))
        return true;
    if (!closed)
        error = errno;
    // A mark cut short is no mark: it goes, and the folder is as empty as it was made.
    unlinkat(folder, MARK, 0);
    errno = error;
    return false;
}

bool MarkFolder(const std::filesystem::path& folder, PACK_FOLDER_PURPOSE purpose, const std::string& game)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool marked = WriteMark(descriptor, purpose, game);
    const int error = errno;
    close(descriptor);
    errno = error;
    return marked;
}

bool ReadMark(int folder, PACK_FOLDER_PURPOSE& purpose, std::string& game)
{
    const int mark = openat(folder, MARK, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (mark < 0)
        return false;
    struct stat status {};
    struct stat markStatus {};
    char bytes[LONGEST_MARK + 1];
    ssize_t size = -1;
    if (fstat(folder, &status) == 0 && fstat(mark, &markStatus) == 0 && S_ISREG(markStatus.st_mode))
        size = read(mark, bytes, sizeof bytes);
    close(mark);
    if (size <= 0 || static_cast<size_t>(size) > LONGEST_MARK)
        return false;
    const std::string text(bytes, static_cast<size_t>(size));
    for (const PACK_FOLDER_PURPOSE candidate : PURPOSES) {
        const std::string head = MarkText(candidate, status, std::string());
        if (text.compare(0, head.size(), head) == 0) {
            purpose = candidate;
            game = text.substr(head.size());
            return true;
        }
    }
    return false;
}

bool IsPackageOf(const std::filesystem::path& entry, const std::string& game)
{
    const int folder = open(entry.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    PACK_FOLDER_PURPOSE purpose = PACK_FOLDER_PURPOSE::PACKING;
    std::string marked;
    const bool read = ReadMark(folder, purpose, marked);
    close(folder);
    return read && purpose == PACK_FOLDER_PURPOSE::PACKAGE && marked == game;
}

} // namespace ns_zarn
