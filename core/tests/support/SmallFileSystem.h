// Test helper: a small file system of a test's own, to fill up as a full disk.
#pragma once

#include <string>

#include <sched.h>
#include <sys/mount.h>

namespace ns_zarn::test {

// A memory file system (tmpfs) of the given size ("1m") mounted on an existing folder
// for the life of the object, in a mount namespace of the calling thread's own: the
// programs it starts afterwards see it, nothing outside the process does, and it goes
// with the process however the test ends. Mounting needs the right to (CAP_SYS_ADMIN,
// as the superuser has): Mounted() says whether the process had it.
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& folder, const std::string& size) : m_Folder(folder)
    {
        // Private, so that the mount reaches no other namespace.
        m_Mounted = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + size).c_str()) == 0;
    }
    ~SmallFileSystem()
    {
        if (m_Mounted)
            umount2(m_Folder.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return m_Mounted; }

private:
    std::string m_Folder;
    bool m_Mounted = false;
};

} // namespace ns_zarn::test
