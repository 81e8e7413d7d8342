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
double* WriteComponents(const VECTOR& vector, double* out)
{
    for (float component : VectorComponents<VECTOR>::Of(vector))
        *out++ = component;
    return out;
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

// An array of type CODE after its id: kind, count (and the components per vector),
// then each element's number or components, written in room made for all of them.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void AppendElements(const VeltaneObjectProperty& array, Kind kind, ObjectImage& image)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    const auto& elements = *ArrayElementsOf<CODE>(array); // the visit gave the type
    const auto count = static_cast<uint32_t>(elements.size());
    if constexpr (Type::IS_VECTOR) {
        constexpr unsigned int k = VectorComponents<T>::COUNT;
        uint32_t* structure = image.structure.Room(3);
        structure[0] = kind;
        structure[1] = count;
        structure[2] = k;
        double* out = image.values.Room(size_t{count} * k);
        for (const auto& element : elements)
            out = WriteComponents(VectorOf<T>(element), out);
    } else {
        uint32_t* structure = image.structure.Room(2);
        structure[0] = kind;
        structure[1] = count;
        double* out = image.values.Room(count);
        for (const auto& element : elements)
            *out++ = NumberOf<Type::SINGLE>(element);
    }
}

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void AppendTyped(const VeltaneObjectProperty& value, ObjectImage& image)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    if constexpr (Type::IS_VECTOR) {
        constexpr unsigned int k = VectorComponents<T>::COUNT;
        if constexpr (Type::IS_ARRAY) {
            AppendElements<CODE>(value, VECTORS, image);
        } else {
            uint32_t* structure = image.structure.Room(2);
            structure[0] = VECTOR;
            structure[1] = k;
            WriteComponents(VectorOf<T>(value), image.values.Room(k));
        }
    } else if constexpr (Type::IS_ARRAY) {
        const Kind kind = Type::HOLDS_OBJECT_IDS ? OBJECT_IDS : std::is_same_v<T, bool> ? BOOLEANS : NUMBERS;
        AppendElements<CODE>(value, kind, image);
    } else {
        *image.structure.Room(1) = Type::HOLDS_OBJECT_IDS ? OBJECT_ID : std::is_same_v<T, bool> ? BOOLEAN : NUMBER;
        *image.values.Room(1) = NumberOf<CODE>(value);
    }
}

void AppendValue(const VeltaneObjectProperty& value, ObjectImage& image)
{
    VisitPropertyType(value.GetPropertyType(), [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>)
            AppendTyped<Type::CODE>(value, image);
        else
            *image.structure.Room(1) = NO_VALUE;
    });
}

} // namespace

unsigned int AppendObjectImage(const IObject& object, ObjectImage& image)
{
    thread_local std::vector<ObjectPropertyValue> properties; // kept for its capacity
    object.GetAllPropertyValues(properties);
    unsigned int largest = 0;
    for (const ObjectPropertyValue& property : properties) {
        *image.structure.Room(1) = property.property;
        AppendValue(*property.value, image);
        largest = std::max<unsigned int>(largest, property.property);
    }
    return largest;
}

} // namespace ns_zarn
