// Tests of the one switch over the value type codes and of what its tags say.
#include "EngineFixture.h"
#include "PropertyValueAccess.h"
#include "VisitPropertyType.h"

#include <type_traits>

namespace ns_zarn::test {

namespace {

// What a visit saw; code 0 when the visitor was given no type.
struct Seen {
    // The type code the tag reports as CODE; the default 0 stays only when the lambda in Visit got
    // something that is not a property type tag.
    unsigned int code = 0;
    bool isArray = false;
    // The tag's SINGLE: for an array tag this is the code of one element, and for a single-value
    // tag the table in EachCodeReachesItsOwnTag expects it to equal code.
    unsigned int single = 0;
    bool holdsObjectIds = false;
    bool isVector = false;

    // Compares all five fields, so one EXPECT_EQ checks a whole row of what a tag reports.
    bool operator==(const Seen& other) const
    {
        return code == other.code && isArray == other.isArray && single == other.single &&
               holdsObjectIds == other.holdsObjectIds && isVector == other.isVector;
    }
};

// Forwards the code to VisitPropertyType with a generic lambda. The if constexpr on
// IsPropertyTypeTag picks the branch per argument type, and both branches build a Seen, so every
// instantiation returns the same type and Visit can pass it on.
Seen Visit(unsigned int type)
{
    return VisitPropertyType(type, [](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>)
            return Seen{Type::CODE, Type::IS_ARRAY, Type::SINGLE, Type::HOLDS_OBJECT_IDS, Type::IS_VECTOR};
        else
            return Seen{};
    });
}

// A value of each engine value type that is not the type's zero.
template <typename T>
T Sample()
{
    // Each branch returns a value that differs from the type's zero. A write that silently does
    // nothing then reads back as zero and fails the comparison. Any T not listed falls through to
    // the Vector4 branch.
    if constexpr (std::is_same_v<T, int>)
        return -7;
    else if constexpr (std::is_same_v<T, unsigned int>)
        return 7u;
    else if constexpr (std::is_same_v<T, float>)
        return 0.5f;
    else if constexpr (std::is_same_v<T, std::string>)
        return "lamp";
    else if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_same_v<T, Vector2>)
        return Vector2(1, 2);
    else if constexpr (std::is_same_v<T, Vector3>)
        return Vector3(1, 2, 3);
    else
        return Vector4(1, 2, 3, 4);
}

} // namespace

using PropertyTypeVisitTest = EngineFixture;

// Each row is a code and what its tag must report. An array code names its scalar code as single.
// The object and any-object codes hold object ids. The three vector widths set isVector in both
// their single and array forms.
TEST_F(PropertyTypeVisitTest, EachCodeReachesItsOwnTag)
{
    const Seen cases[] = {
        {PROPERTY_TYPE_ANY_OBJECT, false, PROPERTY_TYPE_ANY_OBJECT, true, false},
        {PROPERTY_TYPE_ANY_OBJECT_ARRAY, true, PROPERTY_TYPE_ANY_OBJECT, true, false},
        {PROPERTY_TYPE_INT, false, PROPERTY_TYPE_INT, false, false},
        {PROPERTY_TYPE_INT_ARRAY, true, PROPERTY_TYPE_INT, false, false},
        {PROPERTY_TYPE_UINT, false, PROPERTY_TYPE_UINT, false, false},
        {PROPERTY_TYPE_UINT_ARRAY, true, PROPERTY_TYPE_UINT, false, false},
        {PROPERTY_TYPE_REAL, false, PROPERTY_TYPE_REAL, false, false},
        {PROPERTY_TYPE_REAL_ARRAY, true, PROPERTY_TYPE_REAL, false, false},
        {PROPERTY_TYPE_STRING, false, PROPERTY_TYPE_STRING, false, false},
        {PROPERTY_TYPE_STRING_ARRAY, true, PROPERTY_TYPE_STRING, false, false},
        {PROPERTY_TYPE_BOOL, false, PROPERTY_TYPE_BOOL, false, false},
        {PROPERTY_TYPE_BOOL_ARRAY, true, PROPERTY_TYPE_BOOL, false, false},
        {PROPERTY_TYPE_OBJECT, false, PROPERTY_TYPE_OBJECT, true, false},
        {PROPERTY_TYPE_OBJECT_ARRAY, true, PROPERTY_TYPE_OBJECT, true, false},
        {PROPERTY_TYPE_VECTOR2, false, PROPERTY_TYPE_VECTOR2, false, true},
        {PROPERTY_TYPE_VECTOR2_ARRAY, true, PROPERTY_TYPE_VECTOR2, false, true},
        {PROPERTY_TYPE_VECTOR3, false, PROPERTY_TYPE_VECTOR3, false, true},
        {PROPERTY_TYPE_VECTOR3_ARRAY, true, PROPERTY_TYPE_VECTOR3, false, true},
        {PROPERTY_TYPE_VECTOR4, false, PROPERTY_TYPE_VECTOR4, false, true},
        {PROPERTY_TYPE_VECTOR4_ARRAY, true, PROPERTY_TYPE_VECTOR4, false, true},
    };
    // The streamed code names the failing row, since the rows print nothing of their own.
    for (const Seen& expected : cases)
        EXPECT_EQ(Visit(expected.code), expected) << "code " << expected.code;
}

TEST_F(PropertyTypeVisitTest, OnlyTheLowEightBitsNameTheType)
{
    // 256 + INT has INT as its low byte, so it must reach the INT tag: the higher bits are
    // ignored.
    EXPECT_EQ(Visit(256 + PROPERTY_TYPE_INT).code, PROPERTY_TYPE_INT);
    // Every bit above the low eight is set here, and the low byte alone still picks VECTOR4_ARRAY.
    EXPECT_EQ(Visit(0xFFFFFF00u + PROPERTY_TYPE_VECTOR4_ARRAY).code, PROPERTY_TYPE_VECTOR4_ARRAY);
    // Each of these codes must reach no tag. 256 counts because its low byte is 0, which the test
    // also expects to reach none.
    for (unsigned int noType : {0u, 10u, 31u, 255u, 256u})
        EXPECT_EQ(Visit(noType), Seen{}) << "code " << noType;
}

// A live value of each code takes a sample of the tag's value type and reads it
// back unchanged: a tag naming the wrong type would leave the value at zero.
TEST_F(PropertyTypeVisitTest, TheValueTypeIsTheTypeTheValuesOfTheCodeHold)
{
    // Walks every code from ANY_OBJECT to VECTOR4_ARRAY one by one. Any value in that range that
    // maps to no tag is reported by the ADD_FAILURE below.
    for (unsigned int code = PROPERTY_TYPE_ANY_OBJECT; code <= PROPERTY_TYPE_VECTOR4_ARRAY; ++code) {
        // The property id is the code itself, so each code gets its own definition.
        const unsigned int property = code; // one property of each type
        Define(property, static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(code));
        VeltaneObjectProperty* value = Factory().CreateProperty(property, false);
        // ASSERT stops this test on a null value, so the visit below never dereferences null.
        ASSERT_NE(value, nullptr) << "code " << code;
        VisitPropertyType(code, [&](auto tag) {
            using Type = decltype(tag);
            if constexpr (IsPropertyTypeTag<Type>) {
                using T = typename Type::ValueType;
                // An array tag takes the sample as a new element and is read at element 0. A
                // single tag takes the sample as its value and is read directly.
                if constexpr (Type::IS_ARRAY)
                    value->PushBack(Sample<T>());
                else
                    value->SetProperty(Sample<T>());
                const VeltaneObjectProperty& held = Type::IS_ARRAY ? (*value)[0] : *value;
                EXPECT_EQ(ReadPropertyValue<T>(held), Sample<T>()) << "code " << code;
            } else {
                ADD_FAILURE() << "code " << code << " reached no type";
            }
        });
        // Hands each value back to the factory before the next code creates its own.
        Factory().DestoryProperty(value);
    }
}

} // namespace ns_zarn::test
