// Test helper: temporary folders and whole-file reads and writes.
#pragma once

#include <map>
#include <string>

namespace ns_zarn::test {

// A fresh folder under the system's temporary folder, or under the folder given,
// removed with everything in it when the object goes away.
class TestFolder {
public:
    TestFolder();
    explicit TestFolder(const std::string& parent);
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    // Path of a name inside the folder.
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};

std::string ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, const std::string& content);
bool PathExists(const std::string& path);
// Every regular file below a folder (none when it is no folder), by its path relative
// to the folder, with its content.
std::map<std::string, std::string> FilesBelow(const std::string& folder);

} // namespace ns_zarn::test
