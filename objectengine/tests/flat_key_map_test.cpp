// The flat map of the number indexes against std::map: random finds, adds and
// erases over dense runs of keys and scattered ones, growth and reuse of removed
// slots included, and keys with every bit set.
#include "FlatKeyMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace ns_zarn::test {

TEST(FlatKeyMapTest, AgreesWithAnOrderedMap)
{
    FlatKeyMap<int> flat;
    std::map<uint32_t, int> reference;
    std::mt19937 random(9);
    auto randomKey = [&] {
        switch (random() % 3) {
        case 0:
            return 100000 + static_cast<uint32_t>(random() % 2000); // a run of object ids
        case 1:
            return static_cast<uint32_t>(random()); // anywhere
        default:
            return ~uint32_t(0) - static_cast<uint32_t>(random() % 4); // the null id and its neighbours
        }
    };
    for (int step = 0; step < 30000; ++step) {
        const uint32_t key = randomKey();
        switch (random() % 3) {
        case 0:
            flat.Erase(key);
            reference.erase(key);
            break;
        case 1:
            flat.FindOrAdd(key) = step;
            reference[key] = step;
            break;
        default: {
            const int* found = flat.Find(key);
            const auto expected = reference.find(key);
            ASSERT_EQ(found != nullptr, expected != reference.end()) << key;
            if (found) {
                ASSERT_EQ(*found, expected->second) << key;
            }
        }
        }
        ASSERT_EQ(flat.size(), reference.size());
    }
    for (const auto& [key, value] : reference)
        ASSERT_EQ(flat.FindOrAdd(key), value) << key;
    EXPECT_EQ(flat.size(), reference.size());
}

} // namespace ns_zarn::test
