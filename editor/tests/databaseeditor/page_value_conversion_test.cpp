// Page values and object property values: reading a property for the page, the
// conversions both ways, and the shape questions.
#include "SampleObjectsFixture.h"
#include "databaseeditor/databaseeditoradapter.h"

#include <QStringList>

#include <vector>

namespace ns_zarn {
namespace {

using Adapter = DataBaseEditorAdapter;

class PageValues : public test::SampleObjectsFixture {
protected:
    // Reads the property the way the page gets it, looking the object up by id in the fixture's
    // engine.
    QVariant read(unsigned int id, ENUM_OBJECT_PROPERTY property) { return ObjectGetProperty(&object(id), property); }
};

TEST_F(PageValues, EveryValueTypeReadsAsItsPageValue)
{
    IObject& aria = object(ARIA);
    const unsigned int nameId = aria[NAME].AsUint32();
    // Each value type of ARIA against the page value it should become: a string becomes its string
    // id and not its text, vectors become lists of floats, and arrays of vectors become lists of
    // such lists.
    const struct {
        ENUM_OBJECT_PROPERTY property;
        QVariant expected;
    } cases[] = {
        {NAME, QVariant(nameId)}, // a string reads as its string id
        {HEALTH, QVariant(120)},
        {SPEED, QVariant(2.5f)},
        {VISIBLE, QVariant(true)},
        {POSITION, QVariantList{1.0f, 2.0f, 3.0f}},
        {INVENTORY, QVariantList{100002u, 100003u}},
        {TARGET, QVariant(100005u)},
        {LEVEL, QVariant(7u)},
        {OFFSETS, QVariantList{-1, 0, 3}},
        {WEIGHTS, QVariantList{0.5f, 2.0f}},
        {FLAGS, QVariantList{true, false}},
        {TINTS, QVariantList{QVariant(QVariantList{1.0f, 0.0f, 0.0f, 1.0f})}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(ARIA, c.property), c.expected) << "property " << c.property;
    EXPECT_EQ(read(ARIA, TAGS).toList().size(), 2);
    EXPECT_EQ(read(ARIA, TAGS).toList().first().type(), QVariant::UInt) << "string arrays read as string ids";
    EXPECT_EQ(read(200001, SCALE), QVariant(QVariantList{2.0f, 2.0f}));
    EXPECT_EQ(read(200001, COLOR), QVariant(QVariantList{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(read(200002, WAYPOINTS),
              QVariant(QVariantList{QVariant(QVariantList{0.0f, 0.0f}), QVariant(QVariantList{1.0f, 2.5f})}));
    EXPECT_EQ(read(200002, PATH), QVariant(QVariantList{QVariant(QVariantList{0.0f, 0.0f, 0.0f}),
                                                        QVariant(QVariantList{1.0f, 1.0f, 1.0f})}));
    // An object id held in ANYTHING reads as the plain id. ANYTHINGS reads as a list of ids in
    // their stored order.
    EXPECT_EQ(read(200002, ANYTHING), QVariant(ARIA));
    EXPECT_EQ(read(200001, ANYTHINGS), QVariant(QVariantList{200002u, ARIA}));
}

TEST_F(PageValues, TheNullObjectIdReadsAsNullOnlyWhereObjectsAreMeant)
{
    // The marker holds NONE in two single properties and in two arrays, so the test can compare
    // object-valued properties with plain numbers.
    IObject& marker = emptyObject();
    marker.AddProperty(TARGET, NONE);
    marker.AddProperty(LEVEL, NONE);
    marker.AddProperty(INVENTORY, std::vector<unsigned int>{ARIA, NONE, POTION});
    marker.AddProperty(SCORES, std::vector<unsigned int>{5, NONE, 7});
    // TARGET and INVENTORY entries turn NONE into a null QVariant. LEVEL and SCORES hold plain
    // unsigned numbers, so they keep NONE as a number.
    EXPECT_TRUE(read(marker.GetId(), TARGET).isNull());
    EXPECT_EQ(read(marker.GetId(), LEVEL), QVariant(NONE));
    const QVariantList objects = read(marker.GetId(), INVENTORY).toList();
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(objects[0], QVariant(ARIA));
    EXPECT_TRUE(objects[1].isNull());
    EXPECT_EQ(objects[2], QVariant(POTION));
    EXPECT_EQ(read(marker.GetId(), SCORES), QVariant(QVariantList{5u, NONE, 7u}));
}

TEST_F(PageValues, ListsBecomeEngineArraysEntryByEntry)
{
    const QVariantList mixed{1, QVariant(), 3};
    std::vector<unsigned int> ids;
    // The flag decides what a null entry becomes. For {1, null, 3}, true gives {1, NONE, 3} as
    // object ids and false gives {1, 0, 3} as numbers.
    EXPECT_EQ(Adapter::ConvertToUint32Array(mixed, ids, true), (std::vector<unsigned int>{1, NONE, 3}));
    std::vector<unsigned int> numbers;
    EXPECT_EQ(Adapter::ConvertToUint32Array(mixed, numbers, false), (std::vector<unsigned int>{1, 0, 3}));

    // Flags starts with one entry, so the test can see that a non-list leaves the target neither
    // cleared nor extended.
    std::vector<bool> flags{true};
    Adapter::ConvertToBoolArray(QVariant(QStringLiteral("not a list")), flags);
    EXPECT_EQ(flags, std::vector<bool>{true}) << "a value that is no list appends nothing";
    std::vector<std::string> texts;
    // Each entry is converted on its own by QVariant's rules: the number 5 becomes the text "5",
    // and the text "2.5" becomes the real 2.5.
    Adapter::ConvertToStringArray(QVariantList{QStringLiteral("a"), 5}, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "5"}));
    std::vector<float> reals;
    Adapter::ConvertToRealArray(QVariantList{QStringLiteral("2.5"), 1}, reals);
    EXPECT_EQ(reals, (std::vector<float>{2.5f, 1.0f}));
}

TEST_F(PageValues, ScalarsConvertByTheRulesOfQVariant)
{
    // Text that cannot be parsed, such as "many", falls to 0. A null QVariant gives NONE as an
    // object id, but false and an empty string for the other types. The double 12.0 converts to
    // the id 12.
    EXPECT_FLOAT_EQ(Adapter::ConvertToReal(QStringLiteral("2.5")), 2.5f);
    EXPECT_EQ(Adapter::ConvertToInt32(QStringLiteral("many")), 0);
    EXPECT_EQ(Adapter::ConvertToObjectID(QVariant()), NONE);
    EXPECT_EQ(Adapter::ConvertToObjectID(QVariant(12.0)), 12u);
    EXPECT_FALSE(Adapter::ConvertToBoolean(QVariant()));
    EXPECT_EQ(Adapter::ConvertToString(QVariant()), QString());
}

TEST_F(PageValues, VectorsReadMissingComponentsAsZero)
{
    // Vector2 and Vector4 conversions write into a target the caller gives. ConvertToVector3
    // returns its result and gives ZERO for a null value or a non-list. A list shorter than the
    // width fills the missing components with 0, so {1} becomes (1, 0, 0, 0).
    Vector2 two(7, 7);
    Adapter::ConvertToVector2(QVariantList{1, 2, 3}, two);
    EXPECT_EQ(two, Vector2(1, 2)) << "entries past the width are ignored";
    Vector2 untouched(7, 7);
    Adapter::ConvertToVector2(QVariant(), untouched);
    EXPECT_EQ(untouched, Vector2(7, 7)) << "a null value leaves the target alone";
    Vector4 four(7, 7, 7, 7);
    Adapter::ConvertToVector4(QVariantList{1}, four);
    EXPECT_EQ(four, Vector4(1, 0, 0, 0));
    EXPECT_EQ(Adapter::ConvertToVector3(QVariantList{4}), Vector3(4, 0, 0));
    EXPECT_EQ(Adapter::ConvertToVector3(QVariant()), Vector3::ZERO);
    EXPECT_EQ(Adapter::ConvertToVector3(QVariant(5)), Vector3::ZERO) << "a number is no list";
    EXPECT_EQ(pageVector2(QVariant()), Vector2::ZERO);

    std::vector<Vector3> path;
    // A null entry in an array becomes a zero vector and is not skipped, so each list entry yields
    // one element: three entries give three vectors.
    Adapter::ConvertToVector3Array(QVariantList{QVariant(QVariantList{1, 2, 3}), QVariant(), QVariantList{5}}, path);
    EXPECT_EQ(path, (std::vector<Vector3>{Vector3(1, 2, 3), Vector3::ZERO, Vector3(5, 0, 0)}));
    std::vector<Vector2> flat;
    Adapter::ConvertToVector2Array(QVariantList{QVariant(), QVariantList{3}}, flat);
    EXPECT_EQ(flat, (std::vector<Vector2>{Vector2::ZERO, Vector2(3, 0)}));
}

TEST_F(PageValues, OnlyTheFirstEntryDecidesTheShapeOfAList)
{
    // The shape checks look only at the first entry. {list, 3} counts as an array of arrays, while
    // {3, list} does not. An empty list has no first entry, so it is not one.
    EXPECT_FALSE(Adapter::IsArrayArray(QVariantList{}));
    EXPECT_TRUE(Adapter::IsArrayArray(QVariantList{QVariant(QVariantList{1, 2}), 3}));
    EXPECT_FALSE(Adapter::IsArrayArray(QVariantList{3, QVariant(QVariantList{1, 2})}));
    EXPECT_TRUE(Adapter::IsArrayString(QVariantList{QStringLiteral("a"), 1}));
    EXPECT_FALSE(Adapter::IsArrayString(QVariantList{1, QStringLiteral("a")}));
    // A string has no array size even though it has a length. The empty string still counts as a
    // string, not as an array.
    EXPECT_EQ(Adapter::GetArraySize(QStringLiteral("text")), 0u);
    EXPECT_EQ(Adapter::GetArraySize(QVariantList{1, 2}), 2u);
    EXPECT_TRUE(Adapter::IsString(QStringLiteral("")));
    EXPECT_FALSE(Adapter::IsArray(QStringLiteral("")));
}

} // namespace
} // namespace ns_zarn
