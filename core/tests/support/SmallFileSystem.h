// Test helper: a small file system of a test's own, to fill up as a full disk.
#pragma once

#include "TestMount.h"

#include <string>

#include <sys/mount.h>

namespace ns_zarn::test {

// A memory file system (tmpfs) of the given size ("1m") mounted on an existing folder
// for the life of the object (TestMount).
class SmallFileSystem : public TestMount {
public:
    SmallFileSystem(const std::string& folder, const std::string& size)
        : TestMount("tmpfs", folder, "tmpfs", MS_NOSUID | MS_NODEV, "size=" + size)
    {
    }
};

} // namespace ns_zarn::test
