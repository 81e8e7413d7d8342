// Tests that a column with a search index answers as one without.
#include "ArrayObjectProperties.h"
#include "EngineFixture.h"
#include "ObjectPropertyCollectionManager.h"
#include "ObjectPropertyCollections.h"

#include <algorithm>
#include <random>

namespace ns_zarn::test {

// Two columns receive the same random edits; one keeps a search index, the
// other is walked. Every search must give the same objects.
class SearchIndexConsistencyTest : public EngineFixture {
protected:
    // Defines the type, creates a by-value column for it, and, when asked, builds a search index
    // that must report success.
    ObjectPropertyCollection* MakeColumn(unsigned int prop, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, bool indexed)
    {
        Define(prop, type);
        ObjectPropertyCollection* column = m_Engine.GetObjectPropertyCollectionManager()->CreatePropertyCollection(
            prop, type, ObjectPropertyCollectionManager::COLLECTION_BY_VALUE_TYPE, false);
        if (indexed) {
            EXPECT_TRUE(column->CreateIndexForSearch());
        }
        return column;
    }

    // Sorting removes any difference in the order the two columns return ids, so only the sets of
    // ids are compared.
    template <typename T>
    static std::vector<unsigned int> Sorted(const ObjectPropertyCollection* column, const T& value)
    {
        std::vector<unsigned int> ids;
        column->Search(value, ids);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Applies one random edit to both columns.
    template <typename T, typename VALUE>
    void RandomEdit(ObjectPropertyCollection* (&columns)[2], std::mt19937& random, VALUE&& randomValue)
    {
        // Both numbers are drawn once, before the loop, so both columns edit the same object with
        // the same action among twelve objects and six actions.
        const unsigned int objectId = random() % 12;
        const unsigned int action = random() % 6;
        for (ObjectPropertyCollection* column : columns) {
            // Each column draws from its own copy starting at the same state, so the positions and
            // values match between the two columns.
            std::mt19937 same = random; // both columns draw the same numbers
            const bool has = column->IsPropertyExisted(objectId);
            const unsigned int size = column->Size(objectId);
            // A missing property is always added first. Action 0 toggles presence: it deletes and
            // destroys an existing property, or adds a fresh one from the factory.
            if (!has || action == 0) {
                if (has)
                    Factory().DestoryProperty(column->DeleteProperty(objectId));
                else
                    column->AddProperty(objectId, Factory().CreateProperty(column->GetPropertyId(), false));
            } else if (action == 1) {
                const T run[] = {randomValue(same), randomValue(same)};
                // The position ranges over 0 to size, so End is included.
                column->Insert(objectId, same() % (size + 1), run, 2);
            } else if (action == 2) {
                column->Insert(objectId, same() % (size + 1), randomValue(same));
            } else if (action == 3 && size > 0) {
                column->Erase(objectId, same() % size);
            } else if (action == 4 && size > 0) {
                column->SetArrayProperty(objectId, same() % size, randomValue(same));
            } else {
                column->SetProperty(objectId, randomValue(same));
            }
        }
        // The copies' draws never move the shared generator. Advancing it here keeps the next step
        // from starting on the numbers the copies just used.
        for (int i = 0; i < 4; ++i)
            random();
    }

    // Deletes and destroys every object's property in each column a test may have made, skipping
    // columns that do not exist. This runs before the base teardown, while the engine is still
    // alive.
    void TearDown() override
    {
        for (unsigned int prop : {1u, 2u, 3u, 4u, 5u, 6u}) {
            ObjectPropertyCollection* column =
                m_Engine.GetObjectPropertyCollectionManager()->GetPropertyCollection(prop);
            for (unsigned int objectId = 0; column && objectId < 12; ++objectId)
                Factory().DestoryProperty(column->DeleteProperty(objectId));
        }
        EngineFixture::TearDown();
    }
};

TEST_F(SearchIndexConsistencyTest, IntArrays)
{
    ObjectPropertyCollection* columns[2] = {MakeColumn(1, PROPERTY_TYPE_INT_ARRAY, true),
                                            MakeColumn(2, PROPERTY_TYPE_INT_ARRAY, false)};
    std::mt19937 random(7);
    // Values from -1 to 3, and after every edit each of them is searched in both columns.
    auto value = [](std::mt19937& r) { return static_cast<int>(r() % 5) - 1; };
    for (int step = 0; step < 3000; ++step) {
        RandomEdit<int>(columns, random, value);
        for (int v = -1; v < 4; ++v)
            ASSERT_EQ(Sorted(columns[0], v), Sorted(columns[1], v)) << "step " << step << " value " << v;
    }
}

TEST_F(SearchIndexConsistencyTest, StringArrays)
{
    ObjectPropertyCollection* columns[2] = {MakeColumn(3, PROPERTY_TYPE_STRING_ARRAY, true),
                                            MakeColumn(4, PROPERTY_TYPE_STRING_ARRAY, false)};
    // The empty text is one of the values written and searched.
    const std::string texts[] = {"", "a", "b", "c"};
    std::mt19937 random(11);
    auto value = [&](std::mt19937& r) { return texts[r() % 4]; };
    for (int step = 0; step < 2000; ++step) {
        RandomEdit<std::string>(columns, random, value);
        for (const std::string& text : texts)
            ASSERT_EQ(Sorted(columns[0], text), Sorted(columns[1], text)) << "step " << step << " text " << text;
    }
}

TEST_F(SearchIndexConsistencyTest, RealValues)
{
    ObjectPropertyCollection* columns[2] = {MakeColumn(5, PROPERTY_TYPE_REAL, true),
                                            MakeColumn(6, PROPERTY_TYPE_REAL, false)};
    std::mt19937 random(3);
    // Negative zero equals zero: both are one value of the index.
    const float values[] = {0.0f, 0.5f, 1.0f, 1.5f, -0.0f};
    // Both zeros are drawn and searched, so the indexed column must match the walked one on -0.0f
    // as well.
    auto value = [&](std::mt19937& r) { return values[r() % 5]; };
    for (int step = 0; step < 2000; ++step) {
        RandomEdit<float>(columns, random, value);
        for (float v : values)
            ASSERT_EQ(Sorted(columns[0], v), Sorted(columns[1], v)) << "step " << step << " value " << v;
    }
}

} // namespace ns_zarn::test
