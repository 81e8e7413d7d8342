// Test helper: a folder mounted again at another place, the same folder under another path.
#pragma once

#include "TestMount.h"

#include <string>

#include <sys/mount.h>

namespace ns_zarn::test {

// The folder mounted again (a bind mount) on an existing folder, the mount point, for
// the life of the object (TestMount). Below the mount point lies the folder itself:
// the same device and inode numbers under a path that no link leads through.
class BindMount : public TestMount {
public:
    BindMount(const std::string& folder, const std::string& mountPoint)
        : TestMount(folder, mountPoint, nullptr, MS_BIND, std::string())
    {
    }
};

} // namespace ns_zarn::test
