// The number image of an object's properties, by the type of each value.
#include "ObjectImage.h"

#include "ArrayObjectProperties.h"
#include "VectorComponents.h"
#include "VisitPropertyType.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ns_zarn {

namespace {

enum Kind { NUMBER, BOOLEAN, OBJECT_ID, VECTOR, NUMBERS, OBJECT_IDS, BOOLEANS, VECTORS, NO_VALUE };

double SignedNumber(unsigned int value)
{
    return static_cast<int32_t>(value);
}

double ObjectId(unsigned int id)
{
    return id == NULL_OBJECT_ID ? std::numeric_limits<double>::quiet_NaN() : SignedNumber(id);
}

template <typename VECTOR>
void AppendComponents(const VECTOR& vector, std::vector<double>& image)
{
    for (float component : VectorComponents<VECTOR>::Of(vector))
        image.push_back(component);
}

template <typename VECTOR>
void AppendVector(const VECTOR& vector, std::vector<double>& image)
{
    image.push_back(VectorComponents<VECTOR>::COUNT);
    AppendComponents(vector, image);
}

// A vector read through the value's own class.
template <typename VECTOR, typename VALUE>
VECTOR VectorOf(const VALUE& value)
{
    if constexpr (std::is_same_v<VECTOR, Vector2>)
        return value.AsVector2();
    else if constexpr (std::is_same_v<VECTOR, Vector3>)
        return value.AsVector3();
    else
        return value.AsVector4();
}

// One value of the single type CODE (or one element of an array of it) as a number,
// read through the value's own class: texts give their string ids, unsigned values
// the signed number of the same bits.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE, typename VALUE>
double NumberOf(const VALUE& value)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    if constexpr (Type::HOLDS_OBJECT_IDS)
        return ObjectId(value.AsUint32());
    else if constexpr (std::is_same_v<T, int>)
        return value.AsInt32();
    else if constexpr (std::is_same_v<T, float>)
        return value.AsReal();
    else if constexpr (std::is_same_v<T, bool>)
        return value.AsBool() ? 1 : 0;
    else
        return SignedNumber(value.AsUint32());
}

// The elements of an array of type CODE: count (and the components per vector),
// then each element's number or components.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void AppendElements(const VeltaneObjectProperty& array, std::vector<double>& image)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    const auto& elements = *ArrayElementsOf<CODE>(array); // the visit gave the type
    image.push_back(elements.size());
    if constexpr (Type::IS_VECTOR) {
        image.push_back(VectorComponents<T>::COUNT);
        for (const auto& element : elements)
            AppendComponents(VectorOf<T>(element), image);
    } else {
        for (const auto& element : elements)
            image.push_back(NumberOf<Type::SINGLE>(element));
    }
}

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void AppendTyped(const VeltaneObjectProperty& value, std::vector<double>& image)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    if constexpr (Type::IS_VECTOR) {
        image.push_back(Type::IS_ARRAY ? VECTORS : VECTOR);
        if constexpr (Type::IS_ARRAY)
            AppendElements<CODE>(value, image);
        else
            AppendVector(VectorOf<T>(value), image);
    } else {
        const Kind single = Type::HOLDS_OBJECT_IDS ? OBJECT_ID : std::is_same_v<T, bool> ? BOOLEAN : NUMBER;
        const Kind array = Type::HOLDS_OBJECT_IDS ? OBJECT_IDS : std::is_same_v<T, bool> ? BOOLEANS : NUMBERS;
        image.push_back(Type::IS_ARRAY ? array : single);
        if constexpr (Type::IS_ARRAY)
            AppendElements<CODE>(value, image);
        else
            image.push_back(NumberOf<CODE>(value));
    }
}

void AppendValue(const VeltaneObjectProperty& value, std::vector<double>& image)
{
    VisitPropertyType(value.GetPropertyType(), [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>)
            AppendTyped<Type::CODE>(value, image);
        else
            image.push_back(NO_VALUE);
    });
}

} // namespace

unsigned int AppendObjectImage(const IObject& object, std::vector<double>& image)
{
    thread_local std::vector<ObjectPropertyValue> properties; // kept for its capacity
    object.GetAllPropertyValues(properties);
    unsigned int largest = 0;
    for (const ObjectPropertyValue& property : properties) {
        image.push_back(property.property);
        AppendValue(*property.value, image);
        largest = std::max<unsigned int>(largest, property.property);
    }
    return largest;
}

} // namespace ns_zarn
