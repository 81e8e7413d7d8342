// A scratch folder for a fuzz target, removed with everything in it at exit.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ns_zarn {

// Made in memory (/dev/shm) where the machine has it: the code under test syncs
// what it saves, and on a disk the fuzzer would spend its time waiting for the
// disk instead of running inputs. Path() is empty when no folder could be made.
class FuzzScratchFolder {
public:
    explicit FuzzScratchFolder(const std::string& name)
    {
        std::error_code ignored;
        const std::string base = std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/" + name + "-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr)
            m_Path = pattern;
    }
    ~FuzzScratchFolder()
    {
        std::error_code ignored;
        if (!m_Path.empty())
            std::filesystem::remove_all(m_Path, ignored);
    }
    FuzzScratchFolder(const FuzzScratchFolder&) = delete;
    FuzzScratchFolder& operator=(const FuzzScratchFolder&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

} // namespace ns_zarn
