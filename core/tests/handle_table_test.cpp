// Tests of the paged id tables.
#include "HandleTable.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace ns_zarn;

namespace {

constexpr uint32_t INVALID = 0xFFFFFFFF;

// Distinct value pointers whose identity the tests can check.
int values[4096];
int* Value(uint32_t i)
{
    return &values[i % 4096];
}

// Both tables hand out ids the same way; the typed tests run on each.
template <typename Table>
uint32_t AddTo(Table& table, int* value);

template <>
uint32_t AddTo(HandleTable<int>& table, int* value)
{
    return table.Add(value);
}

template <>
uint32_t AddTo(LinkedHandleTable<int>& table, int* value)
{
    return table.Alloc(value);
}

template <typename Table>
class IdTableTest : public ::testing::Test {
protected:
    static std::vector<uint32_t> Fill(Table& table, uint32_t count)
    {
        std::vector<uint32_t> ids;
        for (uint32_t i = 0; i < count; ++i)
            ids.push_back(AddTo(table, Value(i)));
        return ids;
    }
};

using TableTypes = ::testing::Types<HandleTable<int>, LinkedHandleTable<int>>;
TYPED_TEST_SUITE(IdTableTest, TableTypes);

TYPED_TEST(IdTableTest, FreshTwoLevelTableHandsOutIdsInOrderAcrossLeafPages)
{
    TypeParam table(128, 2);
    EXPECT_EQ(table.GetCapacity(), 128u * 128u);
    EXPECT_EQ(AddTo(table, Value(0)), 0u);
    this->Fill(table, 127);
    // The first 128 ids fill one leaf page; the page for 128.. does not exist yet.
    EXPECT_EQ(table.GetSlot(128), nullptr);
    std::vector<uint32_t> ids = this->Fill(table, 172);
    for (uint32_t i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], 128 + i);
    EXPECT_NE(table.GetSlot(128), nullptr);
    EXPECT_EQ(table.GetCount(), 300u);
    for (uint32_t i = 0; i < 300; ++i)
        ASSERT_NE(table.Get(i), nullptr);
    EXPECT_EQ(table.Get(299), Value(171));
}

TYPED_TEST(IdTableTest, ReleasedIdsComeBackMostRecentFirst)
{
    TypeParam table(1024, 2);
    this->Fill(table, 10);
    EXPECT_EQ(table.Remove(3), Value(3));
    EXPECT_EQ(table.Remove(5), Value(5));
    EXPECT_EQ(table.GetCount(), 8u);
    EXPECT_EQ(AddTo(table, Value(100)), 5u);
    EXPECT_EQ(AddTo(table, Value(101)), 3u);
    EXPECT_EQ(AddTo(table, Value(102)), 10u);
    EXPECT_EQ(table.Get(5), Value(100));
    EXPECT_EQ(table.Get(3), Value(101));
}

TYPED_TEST(IdTableTest, RemoveThenAddReturnsTheSameId)
{
    TypeParam table(64, 3);
    this->Fill(table, 5);
    table.Remove(2);
    EXPECT_EQ(AddTo(table, Value(9)), 2u);
}

TYPED_TEST(IdTableTest, EmptiedLeafPageIsFreedAndItsIdsComeBack)
{
    TypeParam table(128, 2);
    std::vector<uint32_t> ids = this->Fill(table, 128); // exactly one full leaf page
    for (uint32_t id : ids)
        ASSERT_EQ(table.Remove(id), Value(id));
    EXPECT_EQ(table.GetCount(), 0u);
    EXPECT_EQ(table.GetSlot(0), nullptr); // the leaf page is gone
    // Root slot 0 is taken again for the new leaf page: the same ids come back.
    std::vector<uint32_t> again = this->Fill(table, 128);
    EXPECT_EQ(again, ids);
}

TYPED_TEST(IdTableTest, FullOneLevelTableRefusesTheNextAdd)
{
    TypeParam table(1024, 1);
    std::vector<uint32_t> ids = this->Fill(table, 1024);
    EXPECT_EQ(ids.back(), 1023u);
    EXPECT_EQ(AddTo(table, Value(0)), INVALID);
    EXPECT_EQ(table.GetCount(), 1024u);
    table.Remove(700);
    EXPECT_EQ(AddTo(table, Value(1)), 700u);
}

TYPED_TEST(IdTableTest, FullThreeLevelTableRefusesTheNextAddAndRecovers)
{
    TypeParam table(4, 3);
    std::vector<uint32_t> ids = this->Fill(table, 64);
    for (uint32_t i = 0; i < 64; ++i)
        ASSERT_EQ(ids[i], i);
    EXPECT_EQ(AddTo(table, Value(0)), INVALID);
    table.Remove(37);
    EXPECT_EQ(AddTo(table, Value(5)), 37u);
    EXPECT_EQ(table.Get(37), Value(5));
}

TYPED_TEST(IdTableTest, LookupsOfMissingIdsReturnNullAndChangeNothing)
{
    TypeParam table(128, 2);
    this->Fill(table, 3);
    struct Case {
        uint32_t id;
        bool slotExists;
    };
    const Case cases[] = {
        {3, true},          // free slot on an existing leaf page
        {500, false},       // leaf page never made
        {128 * 128, false}, // at the capacity
        {INVALID, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(table.GetSlot(c.id) != nullptr, c.slotExists);
        EXPECT_EQ(table.Get(c.id), nullptr);
        EXPECT_EQ(table.Remove(c.id), nullptr);
        EXPECT_EQ(table.GetCount(), 3u);
    }
    table.Remove(1);
    EXPECT_EQ(table.Remove(1), nullptr);
    EXPECT_EQ(table.GetCount(), 2u);
}

// A cleared table reuses its pages, possibly at another level of the tree: no id
// of the earlier filling may show through them.
TYPED_TEST(IdTableTest, ClearedTableBehavesLikeANewOne)
{
    for (uint8_t levels : {uint8_t(2), uint8_t(3)}) {
        SCOPED_TRACE(levels);
        TypeParam table(4, levels);
        const uint32_t capacity = table.GetCapacity();
        this->Fill(table, capacity);
        table.Remove(4);
        table.Clear();
        EXPECT_EQ(table.GetCount(), 0u);
        EXPECT_EQ(table.Get(0), nullptr);
        const uint32_t refill = capacity / 2 + 1;
        std::vector<uint32_t> ids = this->Fill(table, refill);
        for (uint32_t i = 0; i < refill; ++i) {
            ASSERT_EQ(ids[i], i);
            ASSERT_EQ(table.Get(i), Value(i));
        }
        for (uint32_t id = refill; id < capacity; ++id)
            ASSERT_EQ(table.Get(id), nullptr) << id;
        EXPECT_EQ(table.Remove(capacity - 1), nullptr);
        EXPECT_EQ(table.GetCount(), refill);
        this->Fill(table, capacity - refill);
        EXPECT_EQ(AddTo(table, Value(0)), INVALID);
    }
}

TYPED_TEST(IdTableTest, UnsupportedShapeFallsBackToTheDefault)
{
    TypeParam table(1000, 2); // not a power of two
    EXPECT_EQ(table.GetCapacity(), 1024u * 1024u);
    EXPECT_EQ(AddTo(table, Value(0)), 0u);
}

// Random adds and removes against a std::set model: ids stay unique, values stay
// where they were put, and emptied pages never lose a live id.
TYPED_TEST(IdTableTest, ChurnKeepsIdsUniqueAndValuesIntact)
{
    TypeParam table(8, 3);
    std::set<uint32_t> live;
    uint32_t seed = 12345;
    for (int step = 0; step < 20000; ++step) {
        seed = seed * 1103515245u + 12345u;
        if (live.empty() || (seed >> 16) % 3 != 0) {
            uint32_t id = AddTo(table, Value(step));
            if (live.size() == table.GetCapacity()) {
                ASSERT_EQ(id, INVALID);
                continue;
            }
            ASSERT_LT(id, table.GetCapacity());
            ASSERT_TRUE(live.insert(id).second) << id;
            ASSERT_EQ(table.Get(id), Value(step));
        } else {
            auto it = live.begin();
            std::advance(it, (seed >> 8) % live.size());
            ASSERT_NE(table.Remove(*it), nullptr);
            live.erase(it);
        }
        ASSERT_EQ(table.GetCount(), live.size());
        // Lookups see exactly the live ids, on every level's free and used slots.
        if (step % 1000 == 0) {
            for (uint32_t id = 0; id < table.GetCapacity() + 8; ++id)
                ASSERT_EQ(table.Get(id) != nullptr, live.count(id) == 1) << id;
        }
    }
}

// InsertAt is the linked table's own.
TEST(LinkedHandleTable, InsertAtBuildsThePathForItsId)
{
    LinkedHandleTable<int> table(128, 2);
    auto* slot = table.InsertAt(1000, Value(1));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->payload, Value(1));
    EXPECT_EQ(table.Get(1000), Value(1));
    EXPECT_EQ(table.Get(999), nullptr);
    EXPECT_EQ(table.GetCount(), 1u);
    // 1000 = root slot 7, leaf slot 104: the leaf page's other slots are free.
    EXPECT_EQ(table.GetSlot(7 * 128)->state, 0);
    EXPECT_EQ(table.GetSlot(7 * 128 - 1), nullptr);
    EXPECT_EQ(table.GetSlot(1000), slot);
}

TEST(LinkedHandleTable, InsertAtRefusesUsedAndOutOfRangeIdsWithoutChange)
{
    LinkedHandleTable<int> table(128, 2);
    ASSERT_NE(table.InsertAt(1000, Value(1)), nullptr);
    EXPECT_EQ(table.InsertAt(1000, Value(2)), nullptr);
    EXPECT_EQ(table.Get(1000), Value(1));
    EXPECT_EQ(table.InsertAt(128 * 128, Value(3)), nullptr);
    EXPECT_EQ(table.InsertAt(INVALID, Value(3)), nullptr);
    EXPECT_EQ(table.GetCount(), 1u);
    // Alloc fills the one leaf page that exists (root slot 7) from its first slot.
    EXPECT_EQ(table.Alloc(Value(4)), 7u * 128u);
    EXPECT_EQ(table.Alloc(Value(5)), 7u * 128u + 1);
}

TEST(LinkedHandleTable, AllocSkipsIdsTakenByInsertAt)
{
    LinkedHandleTable<int> table(4, 2);
    ASSERT_NE(table.InsertAt(0, Value(0)), nullptr);
    ASSERT_NE(table.InsertAt(2, Value(2)), nullptr);
    ASSERT_NE(table.InsertAt(9, Value(9)), nullptr); // root slot 2, leaf slot 1
    std::vector<uint32_t> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(table.Alloc(Value(20 + i)));
    std::set<uint32_t> unique(ids.begin(), ids.end());
    EXPECT_EQ(unique.size(), 5u);
    for (uint32_t id : {0u, 2u, 9u})
        EXPECT_EQ(unique.count(id), 0u) << id;
    EXPECT_EQ(table.GetCount(), 8u);
    EXPECT_EQ(table.Get(9), Value(9));
}

TEST(LinkedHandleTable, InsertAtFillsAOneLevelTableToTheBrim)
{
    LinkedHandleTable<int> table(8, 1);
    for (uint32_t id : {7u, 0u, 3u, 5u, 1u, 2u, 4u, 6u})
        ASSERT_NE(table.InsertAt(id, Value(id)), nullptr) << id;
    EXPECT_EQ(table.Alloc(Value(0)), INVALID);
    EXPECT_EQ(table.Remove(5), Value(5));
    EXPECT_EQ(table.Alloc(Value(1)), 5u);
}

TEST(LinkedHandleTable, InsertAtReusesAPageThatIsFreedAgain)
{
    LinkedHandleTable<int> table(128, 3);
    ASSERT_NE(table.InsertAt(200000, Value(1)), nullptr);
    EXPECT_EQ(table.Remove(200000), Value(1));
    EXPECT_EQ(table.GetSlot(200000), nullptr); // both new pages were freed
    ASSERT_NE(table.InsertAt(200001, Value(2)), nullptr);
    EXPECT_EQ(table.Get(200001), Value(2));
    EXPECT_EQ(table.Alloc(Value(3)), 200001u - 65u); // first slot of the rebuilt leaf page
}

} // namespace
