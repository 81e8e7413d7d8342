// The work sizes of kernel launches, as a table over the device's limits.
#include "LaunchSizes.h"

#include <gtest/gtest.h>

#include <vector>

namespace ns_zarn {
namespace {

TEST(LaunchSizes, GroupsFromTheLimitsAndOneGroupMoreThanTheItemsFill)
{
    // Each case gives the item count per dimension, the device's group limit, the per-dimension
    // item limits and the expected local and global sizes for just those dimensions. An item limit
    // of 0 counts as no limit.
    struct Case {
        const char* what;
        std::vector<unsigned int> items;
        size_t groupLimit;
        std::vector<size_t> itemLimits;
        std::vector<size_t> local, global;
    };
    // Local is the smallest of three values: the root of the group limit over the dimension count,
    // the dimension's item limit and its item count. Global is (items / local + 1) * local. For
    // {520, 527}, the square root of 256 is 16, and 520 / 16 = 32 and 527 / 16 = 32, so each gives
    // 33 x 16 = 528. A group limit of 0 gives a root of 0, which still makes groups of 1.
    const Case cases[] = {
        {"1000 items in groups of 256", {1000}, 256, {256}, {256}, {1024}},
        {"a multiple of the group gets a group more", {1024}, 256, {4096}, {256}, {1280}},
        {"fewer items than a group", {5}, 256, {256}, {5}, {10}},
        {"the dimension's item limit is smaller", {1000}, 256, {64}, {64}, {1024}},
        {"no item limit", {1000}, 256, {0}, {256}, {1024}},
        {"two dimensions: the square root of 256", {20, 30}, 256, {256, 256}, {16, 16}, {32, 32}},
        {"the logged example", {520, 527}, 256, {256, 256}, {16, 16}, {528, 528}},
        {"three dimensions: 1024 gives 10", {100, 5, 100}, 1024, {1024, 1024, 1024}, {10, 5, 10}, {110, 10, 110}},
        {"an exact cube root is not rounded down", {64, 64, 64}, 64, {64, 64, 64}, {4, 4, 4}, {68, 68, 68}},
        {"a root below 1 still makes groups of 1", {3, 3}, 0, {8, 8}, {1, 1}, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned int dimensions = static_cast<unsigned int>(c.items.size());
        const LaunchSizes sizes = ComputeLaunchSizes(c.items.data(), dimensions, c.groupLimit, c.itemLimits.data());
        EXPECT_EQ(std::vector<size_t>(sizes.local, sizes.local + dimensions), c.local);
        EXPECT_EQ(std::vector<size_t>(sizes.global, sizes.global + dimensions), c.global);
        // Each dimension from the number asked for up to the third must be 1 in both sizes, so it
        // multiplies in no extra work items.
        for (unsigned int d = dimensions; d < 3; ++d) {
            EXPECT_EQ(sizes.local[d], 1u);
            EXPECT_EQ(sizes.global[d], 1u);
        }
    }
}

} // namespace
} // namespace ns_zarn
