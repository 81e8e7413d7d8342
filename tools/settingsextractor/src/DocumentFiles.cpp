// Reading and writing whole files for the settings extractor.
#include "DocumentFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace ns_zarn {

namespace {

// Used with unique_ptr, this deleter closes the file on every return path of ReadWholeFile.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

bool ReadWholeFile(const std::string& path, std::string& content)
{
    // On Linux, opening a folder can succeed. The first fread then fails, and ferror makes the
    // function return false.
    FileHandle file(std::fopen(path.c_str(), "r"));
    if (!file)
        return false;
    // The caller's string is cleared only once the file is open, so a file that cannot be opened
    // leaves it unchanged.
    content.clear();
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), file.get())) > 0)
        content.append(buffer, count);
    // The loop stops on both end of file and error. ferror tells the two apart.
    return !std::ferror(file.get());
}

WriteResult WriteWholeFile(const std::string& path, const std::string& content)
{
    // A link under the name is never opened: what it leads to is not the output's.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    // With O_NOFOLLOW, ELOOP means the last component of the name is a symbolic link. It is
    // reported apart from other open failures.
    if (descriptor < 0)
        return errno == ELOOP ? WriteResult::IsALink : WriteResult::CannotOpen;
    std::FILE* file = ::fdopen(descriptor, "w");
    // If fdopen fails, the descriptor is still owned here and must be closed. Once it succeeds,
    // fclose closes it.
    if (!file) {
        ::close(descriptor);
        return WriteResult::CannotOpen;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // fclose flushes the buffered bytes, so a full disk (for example /dev/full) may only show
    // here.
    const bool closed = std::fclose(file) == 0;
    return written && closed ? WriteResult::Written : WriteResult::WriteFailed;
}

bool NameSameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    // A path that does not exist sets the error and gives false, so an output that is not there
    // yet never counts as the same file.
    return std::filesystem::equivalent(first, second, error) && !error;
}

} // namespace ns_zarn
