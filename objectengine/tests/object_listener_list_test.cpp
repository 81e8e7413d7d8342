// An object's listener list: the order of registration, duplicates, removal
// and copies, in place and once grown onto the heap.
#include "IObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace ns_zarn::test {

namespace {

struct Listener : ObjectListener {};

std::vector<ObjectListener*> Contents(const ObjectListenerList& list)
{
    return std::vector<ObjectListener*>(list.begin(), list.end());
}

} // namespace

TEST(ObjectListenerListTest, KeepsOrderAndDuplicatesInPlaceAndGrown)
{
    Listener l[7];
    for (size_t count : {3u, 7u}) { // within the listeners kept in place, and beyond
        ObjectListenerList list;
        std::vector<ObjectListener*> expected;
        for (size_t i = 0; i < count; ++i) {
            list.push_back(&l[i]);
            expected.push_back(&l[i]);
        }
        list.push_back(&l[0]); // the same listener twice
        expected.push_back(&l[0]);
        ASSERT_EQ(Contents(list), expected) << count;

        // Removing one keeps the others in order.
        list.erase(list.begin());
        expected.erase(expected.begin());
        list.erase(list.begin() + 1);
        expected.erase(expected.begin() + 1);
        EXPECT_EQ(Contents(list), expected) << count;
        EXPECT_EQ(list.size(), expected.size());
        EXPECT_EQ(list[0], expected[0]);

        const ObjectListenerList copy = list;
        ObjectListenerList assigned;
        assigned.push_back(&l[6]);
        assigned = list;
        list.push_back(&l[5]);
        EXPECT_EQ(Contents(copy), expected) << count;
        EXPECT_EQ(Contents(assigned), expected) << count;
    }
}

} // namespace ns_zarn::test
