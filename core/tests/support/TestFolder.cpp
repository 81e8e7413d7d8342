// Test helper: temporary folders and whole-file reads and writes.
#include "TestFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace ns_zarn::test {

// Delegates to the other constructor with the system's temporary folder; this overload of
// temp_directory_path throws when no such folder can be found.
TestFolder::TestFolder() : TestFolder(std::filesystem::temp_directory_path().string()) {}

TestFolder::TestFolder(const std::string& parent)
{
    // mkdtemp rewrites the six trailing X's in place, so it needs a writable, NUL-terminated copy
    // of the pattern rather than c_str().
    const std::string pattern = parent + "/veltane-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // When mkdtemp fails, m_Path stays empty, so Path() is empty and the destructor removes
    // nothing.
    if (mkdtemp(buffer.data()))
        m_Path = buffer.data();
}

TestFolder::~TestFolder()
{
    if (m_Path.empty())
        return;
    // Errors are ignored so the destructor never throws. Each entry gets owner rights back before
    // the iterator descends into it, so a folder a test left unreadable can still be listed and
    // emptied.
    std::error_code ignored;
    // Tests may leave read-only folders behind; make them writable before removal.
    for (auto it = std::filesystem::recursive_directory_iterator(m_Path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
    std::filesystem::remove_all(m_Path, ignored);
}

// A file that cannot be opened reads as an empty string, the same as an empty file; binary mode
// keeps the bytes unchanged.
std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// trunc empties an existing file first. close flushes before the stream state is read, so false
// also covers a write that failed only on flush.
bool WriteWholeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return static_cast<bool>(out);
}

// symlink_status does not follow links, so a dangling link counts as existing; a missing path or
// an error gives false.
bool PathExists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::map<std::string, std::string> FilesBelow(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored))
        return files;
    // This loop uses the throwing iterator, so an unreadable subfolder throws out of the call.
    // Keys look like "a/b.txt".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).string()] = ReadWholeFile(entry.path().string());
    return files;
}

} // namespace ns_zarn::test
