// Tests of FlatHashSet.
#include "FlatHashSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace ns_zarn::test {

// The set agrees with std::set through random inserts and erases, growth and
// reuse of removed slots included.
TEST(FlatHashSetTest, AgreesWithAnOrderedSet)
{
    FlatHashSet<unsigned int> flat;
    std::set<unsigned int> reference;
    // A fixed seed makes every run draw the same keys and the same order of inserts and erases.
    std::mt19937 random(5);
    for (int step = 0; step < 20000; ++step) {
        // Keys come from only 3000 values, so inserts often repeat a key and erases often find one
        // present.
        const unsigned int key = random() % 3000;
        if (random() % 3 == 0)
            ASSERT_EQ(flat.erase(key), reference.erase(key));
        else
            ASSERT_EQ(flat.insert(key), reference.insert(key).second);
    }
    ASSERT_EQ(flat.size(), reference.size());
    // The set's order is not sorted, so its keys are sorted before they are compared with the
    // ordered set.
    std::vector<unsigned int> keys(flat.begin(), flat.end());
    std::sort(keys.begin(), keys.end());
    EXPECT_TRUE(std::equal(keys.begin(), keys.end(), reference.begin(), reference.end()));
    for (unsigned int key = 0; key < 3000; ++key)
        ASSERT_EQ(flat.count(key), reference.count(key));
}

TEST(FlatHashSetTest, MarkValuesAreNeverStored)
{
    FlatHashSet<unsigned int> ids;
    // Both of these values are refused by insert, so the set stays empty.
    EXPECT_FALSE(ids.insert(0xFFFFFFFFu));
    EXPECT_FALSE(ids.insert(0xFFFFFFFEu));
    EXPECT_EQ(ids.count(0xFFFFFFFFu), 0u);
    EXPECT_TRUE(ids.empty());
    FlatHashSet<int*> pointers;
    // A null pointer is refused the same way.
    EXPECT_FALSE(pointers.insert(nullptr));
    int value = 0;
    EXPECT_TRUE(pointers.insert(&value));
    // Erase returns how many it removed: one, then zero once the pointer is gone.
    EXPECT_EQ(pointers.erase(&value), 1u);
    EXPECT_EQ(pointers.erase(&value), 0u);
    pointers.clear();
    EXPECT_EQ(pointers.begin(), pointers.end());
}

} // namespace ns_zarn::test
