// Test helper: a memory control group of the test's own, with a limit, for processes to run in.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn::test {

// A memory group of the kernel's own, below the one this process is in, with a limit:
// version 1's where the memory controller is mounted as that, version 2's where the
// process may make one (its group has the controller for its subgroups). Removed with
// the object; Made() false where neither can be had (without the right to, or when
// version 2's rule against subgroups of a group with processes forbids it).
class OwnMemoryGroup {
public:
    explicit OwnMemoryGroup(uint64_t limit)
    {
        std::ifstream groups("/proc/self/cgroup");
        for (std::string line; std::getline(groups, line);) {
            if (line.find(":memory:") != std::string::npos)
                m_Folder = "/sys/fs/cgroup/memory" + line.substr(line.find(":memory:") + 8);
            else if (line.rfind("0::", 0) == 0 && m_Folder.empty())
                m_Folder = "/sys/fs/cgroup" + line.substr(3);
        }
        const bool version1 = m_Folder.rfind("/sys/fs/cgroup/memory", 0) == 0;
        m_Folder += "/memory-group-test-" + std::to_string(::getpid());
        m_Made = ::mkdir(m_Folder.c_str(), 0700) == 0;
        if (m_Made && !Write(version1 ? "memory.limit_in_bytes" : "memory.max", std::to_string(limit)))
            m_Made = false;
    }
    ~OwnMemoryGroup() { ::rmdir(m_Folder.c_str()); }
    OwnMemoryGroup(const OwnMemoryGroup&) = delete;
    OwnMemoryGroup& operator=(const OwnMemoryGroup&) = delete;

    bool Made() const { return m_Made; }
    // Moves the calling process into the group.
    bool Join() const { return Write("cgroup.procs", "0"); }
    // The file a process id written into moves that process into the group.
    std::string ProcessesFile() const { return m_Folder + "/cgroup.procs"; }

private:
    bool Write(const char* file, const std::string& value) const
    {
        std::ofstream out(m_Folder + "/" + file);
        out << value;
        out.flush();
        return out.good();
    }

    std::string m_Folder;
    bool m_Made = false;
};

} // namespace ns_zarn::test
