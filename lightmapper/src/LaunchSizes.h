// The local and global work sizes of one kernel launch, from the device's limits.
#pragma once

#include <cstddef>

namespace ns_zarn {

struct LaunchSizes {
    size_t local[3] = {1, 1, 1};
    size_t global[3] = {1, 1, 1};
};

// itemCounts: the work items each dimension needs (none 0); dimensions: 1 to 3;
// groupLimit: the largest work group both the device and the kernel allow;
// itemLimits: the device's largest work-item count per dimension (0: no limit).
// Each dimension's group is the smallest of the per-dimension limit (groupLimit's
// dimensions-th root, rounded down: 256 over 2 dimensions gives 16), its item count
// and its item limit; its global size is one group more than the whole groups the
// items fill, so 1000 items in groups of 256 launch 1024, and 1024 launch 1280.
LaunchSizes ComputeLaunchSizes(const unsigned int* itemCounts, unsigned int dimensions, size_t groupLimit,
                               const size_t* itemLimits);

} // namespace ns_zarn
