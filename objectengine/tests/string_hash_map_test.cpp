// Tests of the string table.
#include "EngineFixture.h"

#include <string>

namespace ns_zarn::test {

TEST(StringHashMapTest, EmptyStringIsIdZeroHeldByTheTable)
{
    VeltaneStringHashMap strings;
    ASSERT_TRUE(strings.IsStringExisted(0));
    EXPECT_EQ(strings.GetString(0).text, "");
    EXPECT_EQ(strings.GetString(0).refCount, 1);
    EXPECT_EQ(strings.AddString(""), 0u);
    EXPECT_EQ(strings.GetString(0).refCount, 2);
}

TEST(StringHashMapTest, EqualTextsShareOneCountedIdCaseSensitively)
{
    VeltaneStringHashMap strings;
    const unsigned int a = strings.AddString("a");
    EXPECT_EQ(strings.AddString("a"), a);
    EXPECT_EQ(strings.GetString(a).refCount, 2);
    EXPECT_NE(strings.AddString("A"), a);

    strings.ReleaseReference(a);
    EXPECT_TRUE(strings.IsStringExisted(a));
    strings.ReleaseReference(a);
    EXPECT_FALSE(strings.IsStringExisted(a));
    const unsigned int again = strings.AddString("a");
    EXPECT_EQ(strings.GetString(again).refCount, 1);
}

TEST(StringHashMapTest, ReplaceAndIdsThatAreNotLive)
{
    VeltaneStringHashMap strings;
    EXPECT_EQ(strings.ReplaceString(77, "never"), 77u);
    EXPECT_EQ(strings.AddString("never"), strings.AddString("never")); // interned only now
    EXPECT_FALSE(strings.IsStringExisted(VeltaneStringHashMap::CAPACITY));
    strings.AddReference(12345); // ignored
    strings.ReleaseReference(12345);
    EXPECT_FALSE(strings.IsStringExisted(12345));

    const unsigned int old = strings.AddString("old");
    const unsigned int replaced = strings.ReplaceString(old, "new");
    EXPECT_FALSE(strings.IsStringExisted(old) && strings.GetString(old).text == "old");
    EXPECT_EQ(strings.GetString(replaced).text, "new");

    strings.Clear();
    EXPECT_FALSE(strings.IsStringExisted(0));
}

// Every id in use: interning one more text must not hand out an id that names
// nothing (all bits set); it falls back to the empty string.
TEST(StringHashMapTest, FullTableHandsOutTheEmptyString)
{
    VeltaneStringHashMap strings;
    for (unsigned int i = 1; i < VeltaneStringHashMap::CAPACITY; ++i)
        ASSERT_EQ(strings.AddString(std::to_string(i)), i);
    const int emptyCount = strings.GetString(0).refCount;
    EXPECT_EQ(strings.AddString("one too many"), 0u);
    EXPECT_EQ(strings.GetString(0).refCount, emptyCount + 1);
    // A known text still finds its id.
    EXPECT_EQ(strings.AddString("42"), 42u);
}

} // namespace ns_zarn::test
