// The property writers and the per-type null values, called directly.
#include "BindingFixture.h"

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// The protected writers are reached through a class of the test's own.
class Writers : public IObjectEngineJsInterface {
public:
    // The empty override makes the class concrete, and the using-declaration opens the protected
    // CanPadTo to the test.
    void RegisterObjectEngineInterface() override {}
    using IObjectEngineJsInterface::CanPadTo;
};

// The base class's m_Script is made before these members, so the handle scope and context scope
// can use its isolate. They stay open for the whole test, so every evaluated Value remains valid.
class WritersTest : public BindingFixture {
protected:
    using Value = IObjectEngineJsInterface::Value;

    Value Evaluate(const std::string& expression) { return m_Script.Evaluate(expression); }
    std::string Show(unsigned int object, unsigned int property)
    {
        return m_Script.Show("__getProperty(" + std::to_string(object) + ", " + std::to_string(property) + ")");
    }
    v8::HandleScope m_Handles{m_Script.Isolate()};
    v8::Context::Scope m_Inside{m_Script.Host().GetContext()};
};

} // namespace

// Padding to index 1 of three elements adds nothing. After the int null value is set to 7, padding
// to 5 appends three 7s. A single INT property returns true and is left as it is. Index 4294967295
// and a null object both return false, and the size stays 6.
TEST_F(WritersTest, PaddingAppendsNullValuesUpToTheIndexAndNoFurtherThanTheBound)
{
    IObject& hero = Object(HERO); // property 14 holds three integers
    EXPECT_TRUE(IObjectEngineJsInterface::PushBackNullValue(&hero, Prop(14), PROPERTY_TYPE_INT_ARRAY, 1));
    EXPECT_EQ(Show(HERO, 14), "[-1,0,3]");
    IObjectEngineJsInterface::JS_INT32_NULL_VALUE = 7;
    EXPECT_TRUE(IObjectEngineJsInterface::PushBackNullValue(&hero, Prop(14), PROPERTY_TYPE_INT_ARRAY, 5));
    EXPECT_EQ(Show(HERO, 14), "[-1,0,3,7,7,7]");
    // Single values have no elements to pad.
    EXPECT_TRUE(IObjectEngineJsInterface::PushBackNullValue(&hero, Prop(2), PROPERTY_TYPE_INT, 3));
    EXPECT_EQ(Show(HERO, 2), "120");
    EXPECT_FALSE(IObjectEngineJsInterface::PushBackNullValue(&hero, Prop(14), PROPERTY_TYPE_INT_ARRAY, 4294967295u));
    EXPECT_FALSE(IObjectEngineJsInterface::PushBackNullValue(nullptr, Prop(14), PROPERTY_TYPE_INT_ARRAY, 0));
    EXPECT_EQ(hero[Prop(14)].Size(), 6u);

    // From size 0, padding reaches MAX_SCRIPT_ARRAY_LENGTH - 1 but not MAX_SCRIPT_ARRAY_LENGTH
    // itself.
    EXPECT_TRUE(Writers::CanPadTo(0, VeltaneJSDataAdapter::MAX_SCRIPT_ARRAY_LENGTH - 1));
    EXPECT_FALSE(Writers::CanPadTo(0, VeltaneJSDataAdapter::MAX_SCRIPT_ARRAY_LENGTH));
    // An element that exists is never out of reach, however long the array.
    EXPECT_TRUE(Writers::CanPadTo(4294967295u, 4294967294u));
}

// Each pair sets one type's null value from script values, converted as a write would be. '7'
// becomes 7, -1 becomes 4294967295 as unsigned, and the string is cut at its NUL.
TEST_F(WritersTest, NullValuesOfTheSingleTypes)
{
    using Binding = IObjectEngineJsInterface;
    struct Case {
        const char* type;
        const char* value;
    };
    const Case cases[] = {
        {"13", "'7'"},    {"15", "-1"}, {"17", "'0.5'"},        {"19", R"('ab\0c')"}, {"21", "1"},
        {"25", "[1, 2]"}, {"27", "5"},  {"29", "[1, 2, 3, 4]"}, {"14", "9"},          {"0", "9"},
    };
    for (const Case& c : cases)
        Binding::SetAtomicTypeNull(Evaluate(c.type), Evaluate(c.value));
    EXPECT_EQ(Binding::JS_INT32_NULL_VALUE, 7);
    EXPECT_EQ(Binding::JS_UINT32_NULL_VALUE, 4294967295u);
    EXPECT_EQ(Binding::JS_REAL_NULL_VALUE, 0.5f);
    EXPECT_EQ(Binding::JS_STRING_NULL_VALUE, "ab");
    EXPECT_TRUE(Binding::JS_BOOL_NULL_VALUE);
    EXPECT_EQ(Binding::JS_VECTOR2_NULL_VALUE, Vector2(1, 2));
    // 5 is no vector: the Vector3 null value stays.
    EXPECT_EQ(Binding::JS_VECTOR3_NULL_VALUE, Vector3(0, 0, 0));
    EXPECT_EQ(Binding::JS_VECTOR4_NULL_VALUE, Vector4(1, 2, 3, 4));

    // Only the low 8 bits name the type: 269 is 13.
    Binding::SetAtomicTypeNull(Evaluate("269"), Evaluate("3"));
    EXPECT_EQ(Binding::JS_INT32_NULL_VALUE, 3);
}

// Property 2, which the potion lacks, is not added. A string id read from the hero stores "Aria".
// Null on array 11 keeps it present but empty. The call with no object must return for the test to
// go on.
TEST_F(WritersTest, SetPropertyReplacesSingleValuesTheObjectHolds)
{
    using Binding = IObjectEngineJsInterface;
    IObject& potion = Object(POTION);
    Binding::ObjectSetProperty(&potion, Prop(2), Evaluate("5"));
    EXPECT_FALSE(potion.HaveProperty(Prop(2)));
    Binding::ObjectSetProperty(&potion, Prop(1), Evaluate(StringIdOf(HERO, 1)));
    EXPECT_EQ(potion[Prop(1)].AsString(), "Aria");
    Binding::ObjectSetProperty(&potion, Prop(11), Evaluate("null"));
    EXPECT_TRUE(potion.HaveProperty(Prop(11)));
    EXPECT_EQ(potion[Prop(11)].Size(), 0u);
    Binding::ObjectSetProperty(nullptr, Prop(11), Evaluate("[1]"));
}

// The vector adders take arrays, so [1, 2] for Vector3 property 5 reads back undefined. Pushes go
// onto arrays first added empty, and the non-array 7 leaves property 18 empty.
TEST_F(WritersTest, AddersAndAppendersForOtherCallers)
{
    using Binding = IObjectEngineJsInterface;
    IObject& item = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ITEM), false, OBJECT_PARTY_GAME);
    const unsigned int id = item.GetId();
    Binding::ObjectAddPropertyString(&item, Prop(1), Evaluate("'lamp'"));
    Binding::ObjectAddPropertyVector2(&item, Prop(19), Evaluate("[1, 2]"));
    Binding::ObjectAddPropertyVector3(&item, Prop(5), Evaluate("[1, 2]"));
    Binding::ObjectAddPropertyVector4(&item, Prop(12), Evaluate("[1, 2, 3, 4]"));
    for (unsigned int array : {6u, 10u, 17u, 18u})
        item.AddEmptyProperty(Prop(array));
    Binding::ObjectPushBackPropertyString(&item, Prop(6), Evaluate("'a'"));
    Binding::ObjectPushBackPropertyString(&item, Prop(6), Evaluate(StringIdOf(HERO, 1)));
    Binding::ObjectPushBackPropertyVector2(&item, Prop(10), Evaluate("[5, 6]"));
    Binding::ObjectPushBackPropertyVector3(&item, Prop(17), Evaluate("[5, 6, 7]"));
    Binding::ObjectPushBackPropertyVector4(&item, Prop(18), Evaluate("7"));
    Binding::ObjectAddPropertyString(nullptr, Prop(1), Evaluate("'lost'"));

    const std::string object = std::to_string(id);
    EXPECT_EQ(m_Script.Show("__getPropertyString(" + object + ", 1)"), "\"lamp\"");
    EXPECT_EQ(Show(id, 19), "[1,2]");
    EXPECT_EQ(Show(id, 5), "undefined") << "a missing component is no number";
    EXPECT_EQ(Show(id, 12), "[1,2,3,4]");
    EXPECT_EQ(m_Script.Show("__getPropertyString(" + object + ", 6)"), "[\"a\",\"Aria\"]");
    EXPECT_EQ(Show(id, 10), "[[5,6]]");
    EXPECT_EQ(Show(id, 17), "[[5,6,7]]");
    EXPECT_EQ(Show(id, 18), "[]") << "7 is no vector";
}
