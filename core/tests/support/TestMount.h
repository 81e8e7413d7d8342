// Test helper: a mount a test makes for its own life, seen by its own thread and the programs it starts.
#pragma once

#include <string>

#include <sched.h>
#include <sys/mount.h>

namespace ns_zarn::test {

// A mount on an existing folder, the mount point, for the life of the object, in a
// mount namespace of the calling thread's own, private, so that the mount reaches no
// other namespace: the programs the thread starts afterwards see it, nothing outside
// the process does, and it goes with the process however the test ends. Mounting needs
// the right to (CAP_SYS_ADMIN, as the superuser has): Mounted() says whether the
// process had it. The kinds of mount are the subclasses.
class TestMount {
public:
    ~TestMount()
    {
        if (m_Mounted)
            umount2(m_MountPoint.c_str(), MNT_DETACH);
    }
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;

    bool Mounted() const { return m_Mounted; }

protected:
    // mount(2) of source on mountPoint, with its type, flags and data (none when empty).
    TestMount(const std::string& source, const std::string& mountPoint, const char* type, unsigned long flags,
              const std::string& data)
        : m_MountPoint(mountPoint)
    {
        m_Mounted = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    mount(source.c_str(), mountPoint.c_str(), type, flags, data.empty() ? nullptr : data.c_str()) == 0;
    }

private:
    std::string m_MountPoint;
    bool m_Mounted = false;
};

} // namespace ns_zarn::test
