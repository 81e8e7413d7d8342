// Work sizes of a kernel launch.
#include "LaunchSizes.h"

#include <algorithm>
#include <cmath>

namespace ns_zarn {

LaunchSizes ComputeLaunchSizes(const unsigned int* itemCounts, unsigned int dimensions, size_t groupLimit,
                               const size_t* itemLimits)
{
    size_t limit = groupLimit;
    if (dimensions > 1) // the small epsilon keeps exact roots (64 over 3 gives 4) from rounding down
        limit = static_cast<size_t>(std::floor(std::pow(double(limit), 1.0 / dimensions) + 1e-9));
    limit = std::max<size_t>(limit, 1);
    LaunchSizes sizes;
    for (unsigned int d = 0; d < dimensions && d < 3; ++d) {
        size_t group = std::min<size_t>(limit, itemCounts[d]);
        if (itemLimits[d] > 0)
            group = std::min(group, itemLimits[d]);
        sizes.local[d] = group;
        sizes.global[d] = (itemCounts[d] / group + 1) * group;
    }
    return sizes;
}

} // namespace ns_zarn
