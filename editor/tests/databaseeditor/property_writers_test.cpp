// Writing page values into object properties: whole values, array elements, filling
// arrays with null elements, the null values themselves, and inserting and appending.
#include "SampleObjectsFixture.h"
#include "databaseeditor/databaseeditoradapter.h"
#include "databaseeditor/databaseeditorobjectinterface.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace ns_zarn {
namespace {

using Writers = DataBaseEditorObjectInterface;

class PropertyWriters : public test::SampleObjectsFixture {
protected:
    // A marker holding one property of each kind the tests write.
    IObject& marker()
    {
        // Each call makes a fresh object, so no case sees another's writes. TARGET points at ARIA
        // and OFFSETS starts as {1, 2}, which the fill and insert cases count from.
        IObject& made = emptyObject();
        made.AddProperty(HEALTH, 1);
        made.AddProperty(NAME, std::string("before"));
        made.AddProperty(TARGET, ARIA);
        made.AddProperty(LEVEL, 5u);
        made.AddProperty(OFFSETS, std::vector<int>{1, 2});
        return made;
    }
    void insert(IObject& o, ENUM_OBJECT_PROPERTY property, unsigned int index, const QVariant& value)
    {
        // The writer takes the object and the property by number, so the helper passes the
        // object's id and casts the enum.
        Writers::ObjectInsertProperty(o.GetId(), static_cast<unsigned int>(property), index, value);
    }
    void append(IObject& o, ENUM_OBJECT_PROPERTY property, const QVariant& value)
    {
        Writers::ObjectPushBackProperty(o.GetId(), static_cast<unsigned int>(property), value);
    }
};

TEST_F(PropertyWriters, WholeValuesFollowTheEnginesTypeOfTheProperty)
{
    // The stored value follows the engine's type of the property and not the page value's type.
    // Text in NAME is stored as text, while 12 is stored as a string id. Null gives NONE for the
    // object TARGET but 0 for the number LEVEL. The text "42" becomes the int 42 in HEALTH.
    IObject& o = marker();
    Writers::ObjectSetProperty(&o, NAME, QStringLiteral("lantern"));
    EXPECT_EQ(o[NAME].AsString(), "lantern");
    Writers::ObjectSetProperty(&o, NAME, 12);
    EXPECT_EQ(o[NAME].AsUint32(), 12u) << "a number written to a string property is a string id";
    Writers::ObjectSetProperty(&o, TARGET, QVariant());
    EXPECT_EQ(o[TARGET].AsUint32(), NONE);
    Writers::ObjectSetProperty(&o, LEVEL, QVariant());
    EXPECT_EQ(o[LEVEL].AsUint32(), 0u);
    Writers::ObjectSetProperty(&o, HEALTH, QStringLiteral("42"));
    EXPECT_EQ(o[HEALTH].AsInt32(), 42);
}

TEST_F(PropertyWriters, ArraysAreReplacedAsAWhole)
{
    IObject& o = marker();
    // The new list replaces the old one entirely: {1, 2} becomes {4, 5} and is not merged with it.
    Writers::ObjectSetProperty(&o, OFFSETS, QVariantList{4, 5});
    EXPECT_EQ(test::IntElements(o[OFFSETS]), (QVariantList{4, 5}));
    Writers::ObjectSetProperty(&o, OFFSETS, QVariant());
    ASSERT_TRUE(o.HaveProperty(OFFSETS)) << "null leaves the array present and empty";
    EXPECT_EQ(o[OFFSETS].Size(), 0u);
    // For TAGS the first entry picks the element kind for the whole list. A text first turns 7
    // into "7". A number first makes every entry a string id, so the text "x", which is no number,
    // becomes 0.
    Writers::ObjectSetProperty(&o, TAGS, QVariantList{QStringLiteral("brave"), 7});
    EXPECT_EQ(test::TextElements(o[TAGS]), (QStringList{"brave", "7"})) << "a first text makes every entry a text";
    Writers::ObjectSetProperty(&o, TAGS, QVariantList{3, QStringLiteral("x")});
    EXPECT_EQ(test::UintElements(o[TAGS]), (QVariantList{3u, 0u})) << "a first number makes every entry a string id";
    // A null entry in an object array is stored as NONE.
    Writers::ObjectSetProperty(&o, INVENTORY, QVariantList{POTION, QVariant()});
    EXPECT_EQ(test::UintElements(o[INVENTORY]), (QVariantList{POTION, NONE}));
    // A short vector entry is zero filled, so {4} is stored as (4, 0, 0).
    Writers::ObjectSetProperty(&o, PATH, QVariantList{QVariant(QVariantList{1, 2, 3}), QVariantList{4}});
    EXPECT_EQ(o[PATH][1].AsVector3(), Vector3(4, 0, 0));
}

// A list that would make the hero own itself, or an owner of its own, is refused
// before the old list, and the objects it owns, are released.
TEST_F(PropertyWriters, AnOwnedListThatWouldHoldItsOwnerKeepsTheOldList)
{
    IObject& hero = object(ARIA);
    const QVariantList before = test::UintElements(hero[INVENTORY]);
    ASSERT_EQ(before, (QVariantList{POTION, 100003u}));
    IObject& potion = object(POTION);
    // The potion gets an empty INVENTORY so it can take the same lists as the hero. The hero
    // already owns the potion through its own inventory.
    potion.AddEmptyProperty(INVENTORY);
    // The first list holds ARIA among a null and 200002, and the second holds only ARIA. Written
    // to the hero, either would make it own itself. Written to the potion, either would make the
    // potion own the hero that owns it.
    for (const QVariantList& list : {QVariantList{QVariant(), ARIA, 200002u}, QVariantList{ARIA}}) {
        Writers::ObjectSetProperty(&hero, INVENTORY, list);
        EXPECT_EQ(test::UintElements(hero[INVENTORY]), before);
        Writers::ObjectSetProperty(&potion, INVENTORY, list);
        EXPECT_EQ(potion[INVENTORY].Size(), 0u) << "the hero owns the potion";
    }
    // The refusal comes before any release, so the objects of the hero's old list still exist.
    EXPECT_TRUE(m_Engine.HaveObject(POTION));
    EXPECT_TRUE(m_Engine.HaveObject(100003u));
}

// A list written back with what it held, with one more or in another order, keeps
// what it owns; only what it leaves out is destroyed.
TEST_F(PropertyWriters, AnOwnedListWrittenBackKeepsWhatItStillHolds)
{
    IObject& hero = object(ARIA);
    // A fresh object owned by no list, so that adding and dropping it shows its effect.
    const unsigned int extra = emptyObject().GetId();
    const struct {
        const char* what;
        QVariantList list;
        std::vector<bool> alive; // the potion, 100003, the extra object
    } cases[] = {
        {"unchanged", {POTION, 100003u}, {true, true, true}},
        {"with one more", {POTION, 100003u, extra}, {true, true, true}},
        {"in another order", {extra, 100003u, POTION}, {true, true, true}},
        {"without the potion", {extra, 100003u}, {false, true, true}},
    };
    // The cases run in turn on the same hero, each starting from the list the one before left.
    // "Without the potion" is therefore the only write that drops an owned object, and only the
    // potion is destroyed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Writers::ObjectSetProperty(&hero, INVENTORY, c.list);
        EXPECT_EQ(test::UintElements(hero[INVENTORY]), c.list);
        const std::vector<bool> alive{m_Engine.HaveObject(POTION), m_Engine.HaveObject(100003u),
                                      m_Engine.HaveObject(extra)};
        EXPECT_EQ(alive, c.alive);
    }
}

TEST_F(PropertyWriters, ShortOrNullVectorsAreWrittenWithZeros)
{
    IObject& o = emptyObject();
    // The 9s make a stale component visible if a write left it in place.
    o.AddProperty(POSITION, Vector3(9, 9, 9));
    o.AddProperty(SCALE, Vector2(9, 9));
    o.AddProperty(COLOR, Vector4(9, 9, 9, 9));
    Writers::ObjectSetProperty(&o, POSITION, QVariantList{1});
    EXPECT_EQ(o[POSITION].AsVector3(), Vector3(1, 0, 0));
    Writers::ObjectSetProperty(&o, SCALE, QVariant());
    EXPECT_EQ(o[SCALE].AsVector2(), Vector2::ZERO);
    Writers::ObjectSetProperty(&o, COLOR, QVariantList{1, 2});
    EXPECT_EQ(o[COLOR].AsVector4(), Vector4(1, 2, 0, 0));
}

TEST_F(PropertyWriters, FillingAppendsNullElementsUpToTheIndex)
{
    // Starting from {1, 2}, index 1 is already in range, so nothing is appended. Index 2 appends
    // one null element and index 5 appends three more, which ends at a size of index + 1.
    IObject& o = marker();
    const struct {
        unsigned int index;
        unsigned int sizeAfter;
    } cases[] = {{1, 2}, {2, 3}, {5, 6}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Writers::PushBackNullValue(&o, OFFSETS, PROPERTY_TYPE_INT_ARRAY, c.index));
        EXPECT_EQ(o[OFFSETS].Size(), c.sizeAfter) << "index " << c.index;
    }
    EXPECT_EQ(test::IntElements(o[OFFSETS]), (QVariantList{1, 2, 0, 0, 0, 0}));
    // For a single type the call still succeeds but appends nothing, and the value stays single.
    EXPECT_TRUE(Writers::PushBackNullValue(&o, HEALTH, PROPERTY_TYPE_INT, 4));
    EXPECT_FALSE(o[HEALTH].IsArray());

    o.AddEmptyProperty(INVENTORY);
    // On an empty object array, index 1 appends two null elements, each NONE.
    Writers::PushBackNullValue(&o, INVENTORY, PROPERTY_TYPE_OBJECT_ARRAY, 1);
    EXPECT_EQ(test::UintElements(o[INVENTORY]), (QVariantList{NONE, NONE}));
}

TEST_F(PropertyWriters, FillingRefusesIndexesFarPastTheEnd)
{
    IObject& o = marker();
    // With two elements, 1 + MAX_NULL_FILL is the last index accepted, since it appends exactly
    // MAX_NULL_FILL elements. One index more, or the largest unsigned value, is refused. A refused
    // call leaves the size at 2.
    EXPECT_FALSE(Writers::PushBackNullValue(&o, OFFSETS, PROPERTY_TYPE_INT_ARRAY, 0xFFFFFFFFu));
    EXPECT_FALSE(Writers::PushBackNullValue(&o, OFFSETS, PROPERTY_TYPE_INT_ARRAY, 2 + Writers::MAX_NULL_FILL));
    EXPECT_EQ(o[OFFSETS].Size(), 2u);
    EXPECT_TRUE(Writers::PushBackNullValue(&o, OFFSETS, PROPERTY_TYPE_INT_ARRAY, 1 + Writers::MAX_NULL_FILL));
    EXPECT_EQ(o[OFFSETS].Size(), 2 + Writers::MAX_NULL_FILL);
}

TEST_F(PropertyWriters, NullValuesChangeOnlyForSingleTypes)
{
    IObject& o = marker();
    // The null values are set through the type numbers. The later call for 269 replaces the 7, so
    // the int array fill below gives 8.
    Writers::SetAtomicTypeNull(13, 7);
    Writers::SetAtomicTypeNull(269, 8); // only the low 8 bits count: 269 is 13
    Writers::SetAtomicTypeNull(23, 99); // object types have no null value of their own
    // The string array fill below picks up this text as its null element.
    Writers::SetAtomicTypeNull(19, QStringLiteral("unnamed"));
    Writers::SetAtomicTypeNull(25, QVariant());
    Writers::SetAtomicTypeNull(27, QVariantList{1, 2, 3});
    Writers::PushBackNullValue(&o, OFFSETS, PROPERTY_TYPE_INT_ARRAY, 3);
    EXPECT_EQ(test::IntElements(o[OFFSETS]), (QVariantList{1, 2, 8, 8}));
    o.AddEmptyProperty(INVENTORY);
    Writers::PushBackNullValue(&o, INVENTORY, PROPERTY_TYPE_OBJECT_ARRAY, 0);
    EXPECT_EQ(test::UintElements(o[INVENTORY]), (QVariantList{NONE}));
    o.AddEmptyProperty(TAGS);
    Writers::PushBackNullValue(&o, TAGS, PROPERTY_TYPE_STRING_ARRAY, 0);
    EXPECT_EQ(test::TextElements(o[TAGS]), (QStringList{"unnamed"}));
    // The vector null values are static members read back directly. The list {1, 2, 3} set above
    // appears as the Vector3 null, and the null value leaves the Vector2 null at zero.
    EXPECT_EQ(Writers::JS_VECTOR2_NULL_VALUE, Vector2::ZERO);
    EXPECT_EQ(Writers::JS_VECTOR3_NULL_VALUE, Vector3(1, 2, 3));
}

TEST_F(PropertyWriters, ElementsAreSetByTheTypeGiven)
{
    IObject& o = marker();
    // The element is converted by the type argument, so the text "9" is stored as the int 9 at
    // index 1.
    Writers::ObjectSetArrayProperty(&o, OFFSETS, 1, QStringLiteral("9"), PROPERTY_TYPE_INT_ARRAY);
    EXPECT_EQ(test::IntElements(o[OFFSETS]), (QVariantList{1, 9}));
    o.AddProperty(TAGS, std::vector<std::string>{"a", "b"});
    Writers::ObjectSetArrayProperty(&o, TAGS, 0, QStringLiteral("z"), PROPERTY_TYPE_STRING_ARRAY);
    EXPECT_EQ(test::TextElements(o[TAGS]), (QStringList{"z", "b"}));
    Writers::ObjectSetArrayProperty(&o, OFFSETS, 0, 5, PROPERTY_TYPE_INT);
    EXPECT_EQ(test::IntElements(o[OFFSETS]), (QVariantList{1, 9})) << "a single type sets nothing";
}

QVariant vector(std::initializer_list<float> components)
{
    // Builds a list of floats so the expectations compare float for float with what the page reads
    // for vector arrays.
    QVariantList list;
    for (float component : components)
        list.append(component);
    return list;
}

// Each array type through every writer that picks by type: the whole list, a null
// element filled in past the end, one element set there and one inserted in front,
// read back as the page reads the property.
TEST_F(PropertyWriters, EachArrayTypeIsWrittenThroughTheWritersOfItsType)
{
    // Each case chains four writes. Whole list, fill to index 3, set index 3, then insert at 0
    // give five entries: the inserted one, the two of the whole list, one null fill and the
    // element. For OFFSETS, {1, 2} becomes {1, 2, 0, 0}, then {1, 2, 0, 5}, then {9, 1, 2, 0, 5}.
    // For SCORES, the inserted null reads as NONE but the fill reads as 0.
    const struct {
        ENUM_OBJECT_PROPERTY property;
        QVariant whole;
        QVariant element;
        QVariant inserted;
        QVariantList expected;
    } cases[] = {
        {OFFSETS, QVariantList{1, 2}, 5, 9, {9, 1, 2, 0, 5}},
        {SCORES, QVariantList{1u, 2u}, 5u, QVariant(), {NONE, 1u, 2u, 0u, 5u}},
        {ANYTHINGS, QVariantList{123u, QVariant()}, 125u, 124u, {124u, 123u, QVariant(), QVariant(), 125u}},
        {INVENTORY, QVariantList{123u}, 125u, QVariant(), {QVariant(), 123u, QVariant(), QVariant(), 125u}},
        {WEIGHTS, QVariantList{0.5, 1.5}, 3.5, 2.5, {2.5f, 0.5f, 1.5f, 0.0f, 3.5f}},
        {FLAGS, QVariantList{true, false}, true, true, {true, true, false, false, true}},
        {WAYPOINTS,
         QVariantList{vector({1, 2}), vector({3, 4})},
         vector({7, 8}),
         vector({5, 6}),
         {vector({5, 6}), vector({1, 2}), vector({3, 4}), vector({0, 0}), vector({7, 8})}},
        {PATH,
         QVariantList{vector({1, 2, 3}), vector({4, 5, 6})},
         vector({7, 8, 9}),
         vector({0, 1, 0}),
         {vector({0, 1, 0}), vector({1, 2, 3}), vector({4, 5, 6}), vector({0, 0, 0}), vector({7, 8, 9})}},
        {TINTS,
         QVariantList{vector({1, 2, 3, 4}), vector({5, 6, 7, 8})},
         vector({0, 0, 0, 1}),
         vector({1, 1, 1, 1}),
         {vector({1, 1, 1, 1}), vector({1, 2, 3, 4}), vector({5, 6, 7, 8}), vector({0, 0, 0, 0}),
          vector({0, 0, 0, 1})}},
    };
    for (const auto& c : cases) {
        IObject& o = emptyObject();
        // Asking the engine for the type means every writer is given the type of the property it
        // writes.
        const ENUM_VELTANE_OBJECT_PROPERTY_TYPE type = m_Engine.GetPropertyType(c.property);
        Writers::ObjectSetProperty(&o, c.property, c.whole);
        EXPECT_TRUE(Writers::PushBackNullValue(&o, c.property, type, 3));
        Writers::ObjectSetArrayProperty(&o, c.property, 3, c.element, type);
        insert(o, c.property, 0, c.inserted);
        EXPECT_EQ(ObjectGetProperty(&o, c.property), QVariant(c.expected)) << "property " << c.property;
    }
}

TEST_F(PropertyWriters, InsertingPlacesElementsBeforeTheIndex)
{
    // The value goes before the index. An index equal to the size appends, and an index past the
    // size changes nothing. A list inserts all its entries in order from the index.
    const struct {
        unsigned int index;
        QVariant value;
        QVariantList expected;
    } cases[] = {
        {0, 9, {9, 1, 2}},
        {2, 9, {1, 2, 9}},
        {3, 9, {1, 2}}, // past the end: nothing
        {1, QVariantList{7, 8}, {1, 7, 8, 2}},
    };
    for (const auto& c : cases) {
        IObject& o = marker();
        insert(o, OFFSETS, c.index, c.value);
        EXPECT_EQ(test::IntElements(o[OFFSETS]), c.expected) << "index " << c.index;
    }
}

TEST_F(PropertyWriters, AppendingMakesTheArrayWhenTheObjectLacksIt)
{
    // Appending to a missing array property creates the array first.
    IObject& o = emptyObject();
    append(o, OFFSETS, 4);
    EXPECT_EQ(test::IntElements(o[OFFSETS]), (QVariantList{4}));
    // In INVENTORY a null is stored as NONE whether it is appended alone or inside a list, and a
    // list is appended entry by entry.
    append(o, INVENTORY, QVariant());
    append(o, INVENTORY, QVariantList{3, QVariant()});
    EXPECT_EQ(test::UintElements(o[INVENTORY]), (QVariantList{NONE, 3u, NONE}));
    // For SCORES a null appended alone is stored as NONE, while a null inside a list becomes 0.
    append(o, SCORES, QVariant());
    append(o, SCORES, QVariantList{3, QVariant()});
    EXPECT_EQ(test::UintElements(o[SCORES]), (QVariantList{NONE, 3u, 0u}));
    append(o, FLAGS, QVariant());
    EXPECT_FALSE(o[FLAGS][0].AsBool());
    // A list of lists appends one vector per entry, while a plain list {5, 6} appends one vector,
    // which gives a size of 3.
    append(o, WAYPOINTS, QVariantList{QVariant(QVariantList{1, 2}), QVariantList{3, 4}});
    append(o, WAYPOINTS, QVariantList{5, 6});
    ASSERT_EQ(o[WAYPOINTS].Size(), 3u);
    EXPECT_EQ(o[WAYPOINTS][1].AsVector2(), Vector2(3, 4));
    EXPECT_EQ(o[WAYPOINTS][2].AsVector2(), Vector2(5, 6));
    // A text is appended as text and a number as a string id. A list of texts appends each as
    // text.
    append(o, TAGS, QStringLiteral("swift"));
    append(o, TAGS, 5);
    append(o, TAGS, QVariantList{QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_EQ(test::TextElements(o[TAGS]).mid(2), (QStringList{"x", "y"}));
    EXPECT_EQ(o[TAGS][0].AsString(), "swift");
    EXPECT_EQ(o[TAGS][1].AsUint32(), 5u);
}

TEST_F(PropertyWriters, InsertingIntoSingleValuesOrUnknownTargetsChangesNothing)
{
    IObject& o = emptyObject();
    // A single type cannot be appended to, and no property is created for it.
    append(o, HEALTH, 4);
    EXPECT_FALSE(o.HaveProperty(HEALTH)) << "no empty property is added for a single type";
    // An unknown object id, or a property number the engine lacks, changes nothing, so the object
    // ends with no properties at all.
    Writers::ObjectPushBackProperty(99999999u, static_cast<unsigned int>(OFFSETS), 1);
    Writers::ObjectPushBackProperty(o.GetId(), 123456u, 1);
    std::vector<ENUM_OBJECT_PROPERTY> properties;
    o.GetAllProperties(properties);
    EXPECT_TRUE(properties.empty());
}

} // namespace
} // namespace ns_zarn
