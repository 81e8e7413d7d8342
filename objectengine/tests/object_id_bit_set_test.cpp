// Tests of ObjectIdBitSet.
#include "ObjectIdBitSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace ns_zarn::test {

// The set agrees with std::set, ascending order included, through random
// inserts and erases spread over several pages (pages made, emptied and made again).
TEST(ObjectIdBitSetTest, AgreesWithAnOrderedSet)
{
    ObjectIdBitSet bits;
    std::set<unsigned int> reference;
    std::mt19937 random(7);
    for (int step = 0; step < 30000; ++step) {
        const unsigned int id = random() % 20000;
        if (random() % 3 == 0)
            ASSERT_EQ(bits.erase(id), reference.erase(id));
        else
            ASSERT_EQ(bits.insert(id), reference.insert(id).second);
    }
    ASSERT_EQ(bits.size(), reference.size());
    const std::vector<unsigned int> ids(bits.begin(), bits.end());
    EXPECT_EQ(ids, std::vector<unsigned int>(reference.begin(), reference.end()));
    std::vector<unsigned int> appended;
    bits.AppendTo(appended);
    EXPECT_EQ(appended, ids);
    for (unsigned int id = 0; id < 20000; ++id)
        ASSERT_EQ(bits.count(id), reference.count(id));
}

TEST(ObjectIdBitSetTest, ListsAcrossWordAndPageEdgesAndEmptiedPages)
{
    ObjectIdBitSet bits;
    const std::vector<unsigned int> edges = {0, 63, 64, 4095, 4096, 3 * 4096 + 1, 2097151};
    for (unsigned int id : edges)
        EXPECT_TRUE(bits.insert(id));
    EXPECT_FALSE(bits.insert(64));
    EXPECT_EQ(std::vector<unsigned int>(bits.begin(), bits.end()), edges);
    std::vector<unsigned int> appended = {42}; // ids already there stay first
    bits.AppendTo(appended);
    EXPECT_EQ(appended, (std::vector<unsigned int>{42, 0, 63, 64, 4095, 4096, 3 * 4096 + 1, 2097151}));

    EXPECT_EQ(bits.erase(4096), 1u); // its page empties and goes
    EXPECT_EQ(bits.erase(4096), 0u);
    EXPECT_EQ(bits.erase(5 * 4096), 0u); // a page that never existed
    EXPECT_EQ(bits.count(4096), 0u);
    EXPECT_EQ(std::vector<unsigned int>(bits.begin(), bits.end()),
              (std::vector<unsigned int>{0, 63, 64, 4095, 3 * 4096 + 1, 2097151}));

    bits.clear();
    EXPECT_TRUE(bits.empty());
    EXPECT_TRUE(bits.begin() == bits.end());
}

// Full words are listed in one run; a word short of one id is not.
TEST(ObjectIdBitSetTest, ListsFullAndNearlyFullWords)
{
    ObjectIdBitSet bits;
    std::vector<unsigned int> expected;
    for (unsigned int id = 4096 - 64; id < 4096 + 200; ++id) {
        if (id == 4096 + 70)
            continue;
        bits.insert(id);
        expected.push_back(id);
    }
    std::vector<unsigned int> appended;
    bits.AppendTo(appended);
    EXPECT_EQ(appended, expected);
}

} // namespace ns_zarn::test
