// Tests of the property collections and their search indexes.
#include "ArrayObjectProperties.h"
#include "EngineFixture.h"
#include "ObjectPropertyCollectionManager.h"
#include "ObjectPropertyCollections.h"
#include "ObjectPropertyHashMap.h"

#include <sstream>

namespace ns_zarn::test {

// A manager of the running engine plus values made by its factory.
class PropertyCollectionTest : public EngineFixture {
protected:
    // The collection manager of the engine set up by the fixture.
    ObjectPropertyCollectionManager& Manager() { return *m_Engine.GetObjectPropertyCollectionManager(); }

    // Defines the property with the given type, then asks the manager for a collection chosen by
    // value type. The result is null when the manager refuses, as it does for a property that
    // already has a collection.
    ObjectPropertyCollection* Column(unsigned int prop, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
    {
        Define(prop, type);
        return Manager().CreatePropertyCollection(prop, type, ObjectPropertyCollectionManager::COLLECTION_BY_VALUE_TYPE,
                                                  false);
    }

    // Adds a fresh value of the column's type for objectId.
    VeltaneObjectProperty* Add(ObjectPropertyCollection* column, unsigned int objectId)
    {
        // false asks for a fresh value, not a copy of the property's default. The column takes the
        // value, and DeleteProperty later hands it back for the caller to destroy.
        VeltaneObjectProperty* value = Factory().CreateProperty(column->GetPropertyId(), false);
        EXPECT_TRUE(column->AddProperty(objectId, value));
        return value;
    }

    // Prints the value with operator<<. Arrays print each element followed by a comma, so {1,3}
    // prints as "1,3,".
    static std::string Text(const VeltaneObjectProperty* value)
    {
        std::ostringstream stream;
        stream << *value;
        return stream.str();
    }

    // Search appends to the vector it is given, so starting from an empty one returns only the
    // matches.
    static std::vector<unsigned int> Found(const ObjectPropertyCollection* column, int value)
    {
        std::vector<unsigned int> ids;
        column->Search(value, ids);
        return ids;
    }
};

TEST_F(PropertyCollectionTest, KindAndIndexFollowTheValueType)
{
    // Each row gives the expected collection type code, whether a search index exists as soon as
    // the column is made, and whether CreateIndexForSearch succeeds.
    const struct {
        ENUM_VELTANE_OBJECT_PROPERTY_TYPE type;
        unsigned char kind;
        bool indexedAtOnce;
        bool indexable;
    } cases[] = {
        {PROPERTY_TYPE_INT, 2, false, true},    {PROPERTY_TYPE_REAL_ARRAY, 2, false, true},
        {PROPERTY_TYPE_BOOL, 2, false, false},  {PROPERTY_TYPE_VECTOR3, 2, false, false},
        {PROPERTY_TYPE_STRING, 4, false, true}, {PROPERTY_TYPE_STRING_ARRAY, 4, false, true},
        {PROPERTY_TYPE_OBJECT, 3, true, true},  {PROPERTY_TYPE_ANY_OBJECT_ARRAY, 3, true, true},
    };
    unsigned int prop = 1;
    for (const auto& c : cases) {
        ObjectPropertyCollection* column = Column(prop++, c.type);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->GetCollectionType(), c.kind) << int(c.type);
        // In this enumeration the array types have even codes, so code % 2 tells arrays from
        // single values.
        EXPECT_EQ(column->IsArray(), c.type % 2 == 0) << int(c.type);
        EXPECT_EQ(column->IsSearchIndexExisted(), c.indexedAtOnce) << int(c.type);
        EXPECT_EQ(column->CreateIndexForSearch(), c.indexable) << int(c.type);
        // Object columns are indexed from creation. Int, real-array and string columns become
        // indexed on request, while bool and vector3 columns refuse and stay unindexed.
        EXPECT_EQ(column->IsSearchIndexExisted(), c.indexable) << int(c.type);
    }
    // prop was bumped once per row, so it ends at 9 after eight collections.
    EXPECT_EQ(Manager().Size(), prop - 1);
    // A second collection for property 1 is refused even when a different kind is asked for.
    EXPECT_EQ(Manager().CreatePropertyCollection(1, PROPERTY_TYPE_INT,
                                                 ObjectPropertyCollectionManager::COLLECTION_COMMON, false),
              nullptr); // has one already
    ObjectPropertyCollection* first = Manager().GetPropertyCollection(1);
    Manager().DestoryPropertyCollection(first);
    EXPECT_FALSE(Manager().IsPropertyCollectionExisted(1));
}

// Every kind covers the same object ids; an id beyond them is refused.
TEST_F(PropertyCollectionTest, EveryKindCoversTheSameObjectIds)
{
    for (ENUM_VELTANE_OBJECT_PROPERTY_TYPE type : {PROPERTY_TYPE_INT, PROPERTY_TYPE_STRING, PROPERTY_TYPE_OBJECT}) {
        // The type code doubles as the property id, giving each pass a property of its own.
        ObjectPropertyCollection* column = Column(type, type);
        Add(column, 2000000);
        EXPECT_TRUE(column->IsPropertyExisted(2000000));
        VeltaneObjectProperty* value = Factory().CreateProperty(type, false);
        // An object id equal to CAPACITY is outside the column and is refused.
        EXPECT_FALSE(column->AddProperty(ObjectPropertyColumn::CAPACITY, value));
        EXPECT_FALSE(column->AddProperty(2000000, value)); // has a value already
        EXPECT_FALSE(column->IsPropertyExisted(ObjectPropertyColumn::CAPACITY));
        EXPECT_EQ(column->DeleteProperty(NULL_OBJECT_ID), nullptr);
        // Both AddProperty calls refused this value, so the column never took it and the test must
        // destroy it.
        Factory().DestoryProperty(value);
    }
}

TEST_F(PropertyCollectionTest, ElementOperations)
{
    ObjectPropertyCollection* column = Column(1, PROPERTY_TYPE_INT_ARRAY);
    VeltaneObjectProperty* value = Add(column, 10);
    const int run[] = {1, 2, 3};
    // Trace: the run makes {1,2,3}; erasing index 1 leaves {1,3}; PushBack gives {1,3,4}; PopBack
    // and setting element 0 to 9 give {9,3}.
    column->Insert(10, 0, run, 3);
    EXPECT_EQ(column->Erase(10, 1u), 1u);
    EXPECT_EQ(Text(value), "1,3,");
    column->PushBack(10, 4);
    EXPECT_EQ(Text(value), "1,3,4,");
    column->PopBack(10);
    column->SetArrayProperty(10, 0, 9u);
    EXPECT_EQ(Text(value), "9,3,");
    EXPECT_EQ(column->Size(10), 2u);

    // Out of range, missing object, or a single value addressed as an array: nothing changes.
    column->Insert(10, 3, 5);
    column->SetArrayProperty(10, 2, 5);
    column->Erase(10, 2u);
    column->Insert(11, 0, 5);
    EXPECT_EQ(Text(value), "9,3,");
    VeltaneObjectProperty* emptied = Add(column, 12);
    // PopBack on an empty array leaves it empty and does not fail.
    column->PopBack(12);
    EXPECT_EQ(emptied->Size(), 0u);

    ObjectPropertyCollection* reals = Column(2, PROPERTY_TYPE_REAL_ARRAY);
    VeltaneObjectProperty* realValue = Add(reals, 10);
    IntObjectProperty element(5);
    reals->Insert(10, 0, &element); // read as the array's element type: an Int reads 0.0 as real
    ASSERT_EQ(realValue->Size(), 1u);
    EXPECT_EQ((*realValue)[0].AsReal(), 0.0f);

    EXPECT_EQ(column->DeleteProperty(10), value);
    EXPECT_FALSE(column->IsPropertyExisted(10));
    // DeleteProperty only detached the value, so it is destroyed here.
    Factory().DestoryProperty(value);
}

TEST_F(PropertyCollectionTest, IndexedSearchOrderAndUpkeep)
{
    ObjectPropertyCollection* column = Column(1, PROPERTY_TYPE_INT);
    for (unsigned int id : {5u, 3u, 8u})
        Add(column, id);
    column->SetProperty(5, 7);
    column->SetProperty(3, 7);
    // The order of an unindexed search is not relied on, so the result is sorted before comparing.
    std::vector<unsigned int> walked = Found(column, 7);
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, (std::vector<unsigned int>{3, 5}));

    ASSERT_TRUE(column->CreateIndexForSearch());
    // With the index in place, ids come back in ascending order without sorting.
    EXPECT_EQ(Found(column, 7), (std::vector<unsigned int>{3, 5}));
    // The index follows the change: id 5 leaves key 7 and joins key 8.
    column->SetProperty(5, 8);
    EXPECT_EQ(Found(column, 7), (std::vector<unsigned int>{3}));
    EXPECT_EQ(Found(column, 8), (std::vector<unsigned int>{5}));
    std::vector<unsigned int> ids{99};
    // Id 8 still holds the fresh value 0, so it is found and placed after the 99 already in ids.
    column->Search(0, ids); // appends to what ids held
    EXPECT_EQ(ids, (std::vector<unsigned int>{99, 8}));
    // An unsigned key finds the int value 8 held by id 5.
    column->Search(8u, ids);
    EXPECT_EQ(ids.back(), 5u);
    ids.clear();
    column->Search(8.0f, ids); // no real values here
    EXPECT_TRUE(ids.empty());
    column->DismissIndexForSearch();
    EXPECT_FALSE(column->IsSearchIndexExisted());
}

// An array holding a value twice stays found under it until both are gone.
TEST_F(PropertyCollectionTest, IndexCountsRepeatedElements)
{
    ObjectPropertyCollection* column = Column(1, PROPERTY_TYPE_INT_ARRAY);
    column->CreateIndexForSearch();
    Add(column, 4);
    const int run[] = {7, 1, 7};
    // The array is {7,1,7}, so it holds 7 twice.
    column->Insert(4, 0, run, 3);
    EXPECT_EQ(Found(column, 7), (std::vector<unsigned int>{4}));
    // Erasing index 0 leaves {1,7}. One 7 remains, so id 4 is still found under 7.
    column->Erase(4, 0u);
    EXPECT_EQ(Found(column, 7), (std::vector<unsigned int>{4}));
    // Replacing the last 7 with 2 gives {1,2}, and the key 7 loses id 4.
    column->SetArrayProperty(4, 1, 2);
    EXPECT_TRUE(Found(column, 7).empty());
    EXPECT_EQ(Found(column, 2), (std::vector<unsigned int>{4}));
}

TEST_F(PropertyCollectionTest, StringAndObjectColumnsSearchTheirOwnWay)
{
    ObjectPropertyCollection* texts = Column(1, PROPERTY_TYPE_STRING_ARRAY);
    Add(texts, 1);
    texts->PushBack(1, std::string("apple"));
    texts->PushBack(1, std::string("pear"));
    Add(texts, 2);
    const unsigned int pearId = Strings().AddString("pear");
    // Object 2's "pear" comes from the string table id rather than from text, yet both objects
    // match the text search.
    texts->PushBack(2, pearId); // by id
    // The array keeps its own reference, so the test can give its reference back.
    Strings().ReleaseReference(pearId);
    for (bool indexed : {false, true}) {
        if (indexed)
            texts->CreateIndexForSearch();
        std::vector<unsigned int> ids;
        // Both objects match with and without the index.
        texts->Search(std::string("pear"), ids);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<unsigned int>{1, 2})) << indexed;
        ids.clear();
        texts->Search(pearId, ids); // never by string id
        EXPECT_TRUE(ids.empty());
    }

    ObjectPropertyCollection* references = Column(2, PROPERTY_TYPE_OBJECT);
    Add(references, 100001);
    // The object column was indexed from creation. Searching for the referenced id 100007 finds
    // object 100001, which refers to it.
    references->SetProperty(100001, 100007u);
    std::vector<unsigned int> referrers;
    references->Search(100007u, referrers);
    EXPECT_EQ(referrers, (std::vector<unsigned int>{100001}));

    ObjectPropertyCollection* flags = Column(3, PROPERTY_TYPE_BOOL);
    Add(flags, 6);
    flags->SetProperty(6, true);
    Add(flags, 9);
    // A bool column refuses an index, but searching it still works. Object 9 keeps the fresh
    // value, false, so only 6 is found.
    EXPECT_FALSE(flags->CreateIndexForSearch());
    std::vector<unsigned int> holders;
    flags->Search(true, holders);
    EXPECT_EQ(holders, (std::vector<unsigned int>{6}));
}

TEST_F(PropertyCollectionTest, FloatKeysAreExactAndNaNIsNeverFound)
{
    ObjectPropertyCollection* column = Column(1, PROPERTY_TYPE_REAL);
    column->CreateIndexForSearch();
    Add(column, 1);
    column->SetProperty(1, 0.1f);
    std::vector<unsigned int> ids;
    column->Search(0.1f, ids);
    EXPECT_EQ(ids.size(), 1u);
    // 0.1f + 1e-7f is a different float, so no match is appended and the size stays 1.
    column->Search(0.1f + 1e-7f, ids);
    EXPECT_EQ(ids.size(), 1u);
    column->SetProperty(1, std::nanf(""));
    column->Search(std::nanf(""), ids);
    // After the value becomes NaN, neither NaN nor the old 0.1f finds id 1, and the size is still
    // 1.
    column->Search(0.1f, ids);
    EXPECT_EQ(ids.size(), 1u);
}

TEST(PropertyHashMapFactoryTest, KindsAndTheirTypes)
{
    ObjectPropertyHashMapFactory factory;
    // A kind code outside those the factory names gives null.
    EXPECT_EQ(factory.CreatePropertyHashMap(static_cast<ObjectPropertyHashMapFactory::ENUM_PROPERTY_HASH_MAP_TYPE>(4)),
              nullptr);
    ObjectPropertyHashMap* integers = factory.CreatePropertyHashMap(ObjectPropertyHashMapFactory::HASH_MAP_INT);
    ASSERT_NE(integers, nullptr);
    EXPECT_EQ(integers->GetHashMapType(), 0u);
    integers->AddProperty(-1, 3);
    std::vector<unsigned int> ids;
    integers->SearchProperty(4294967295u, ids); // an int is the unsigned with the same bits
    EXPECT_EQ(ids, (std::vector<unsigned int>{3}));
    integers->AddProperty(2.0f, 3); // no real members: nothing
    integers->SearchProperty(2.0f, ids);
    EXPECT_EQ(ids.size(), 1u);
    factory.DestoryPropertyHashMap(integers);
    // Destroying null is accepted.
    factory.DestoryPropertyHashMap(nullptr);
}

} // namespace ns_zarn::test

namespace ns_zarn::test {

// Values held by many objects keep ascending order and counts.
TEST(PropertyHashMapTest, ManyHoldersStayOrderedAndCounted)
{
    ObjectIntergerPropertyHashMap index(0);
    // Ids go in from 3000 down to 1, yet the search below returns them in ascending order.
    for (unsigned int id = 3000; id >= 1; --id)
        index.AddProperty(5u, id);
    // Id 3 is now counted twice under 5, but a search lists it once, so the size stays 3000.
    index.AddProperty(5u, 3u);
    std::vector<unsigned int> ids;
    index.SearchProperty(5u, ids);
    ASSERT_EQ(ids.size(), 3000u);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // This removes one of the two counts for id 3, so 3 is still listed.
    index.DeleteProperty(5u, 3u);
    // Moves id 10 from key 5 to key 6, leaving 2999 holders under 5.
    index.SetProperty(5u, 6u, 10u);
    ids.clear();
    index.SearchProperty(5u, ids);
    EXPECT_EQ(ids.size(), 2999u);
    EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), 3u));
    EXPECT_FALSE(std::binary_search(ids.begin(), ids.end(), 10u));
    index.DeleteProperty(5u, 3u);
    index.DeleteProperty(5u, 3u); // not held any more: nothing
    ids.clear();
    index.SearchProperty(5u, ids);
    EXPECT_EQ(ids.size(), 2998u);
    // Clear empties every key, including key 6, which held id 10.
    index.Clear();
    ids.clear();
    index.SearchProperty(6u, ids);
    EXPECT_TRUE(ids.empty());
}

// A holder counted twice while the set was small keeps both counts after the
// set has grown large, and an emptied large set is empty again.
TEST(PropertyHashMapTest, RepeatsSurviveGrowthAndTheSetEmpties)
{
    ObjectIntergerPropertyHashMap index(0);
    index.AddProperty(5u, 7u);
    // Id 7 is counted twice while the set under key 5 is still small. The loop then adds 2000 more
    // holders.
    index.AddProperty(5u, 7u);
    for (unsigned int id = 100; id < 2100; ++id)
        index.AddProperty(5u, id);
    std::vector<unsigned int> ids;
    // One delete leaves a single count, so 7, the smallest id, is still first.
    index.DeleteProperty(5u, 7u);
    index.SearchProperty(5u, ids);
    EXPECT_EQ(ids.front(), 7u);
    index.DeleteProperty(5u, 7u);
    ids.clear();
    index.SearchProperty(5u, ids);
    EXPECT_EQ(ids.size(), 2000u);
    EXPECT_EQ(ids.front(), 100u);
    // Removing every remaining holder empties the set completely.
    for (unsigned int id = 100; id < 2100; ++id)
        index.DeleteProperty(5u, id);
    ids.clear();
    index.SearchProperty(5u, ids);
    EXPECT_TRUE(ids.empty());
    index.AddProperty(5u, 9u); // small again
    index.SearchProperty(5u, ids);
    EXPECT_EQ(ids, (std::vector<unsigned int>{9}));
}

} // namespace ns_zarn::test
