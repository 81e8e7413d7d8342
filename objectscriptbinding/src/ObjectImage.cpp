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

// Writes an image through cursors held here rather than in the image, so they stay
// in registers across the calls into the values: the structure has room for the
// most a property writes (id, kind and two counts) made once, the values are checked
// per write.
class ImageWriter {
public:
    static constexpr size_t MOST_STRUCTURE = 4;

    ImageWriter(ObjectImage& image, size_t properties)
        : m_Image(image), m_Structure(image.structure.Reserve(MOST_STRUCTURE * properties))
    {
        m_Values = image.values.Reserve(MOST_STRUCTURE * properties);
        m_ValuesEnd = m_Values + image.values.Spare();
    }
    uint32_t* Structure(size_t count)
    {
        uint32_t* at = m_Structure;
        m_Structure += count;
        return at;
    }
    // Small, so that it is inlined into every writer of a value: the room is made
    // apart, rarely.
    double* Values(size_t count)
    {
        if (count > static_cast<size_t>(m_ValuesEnd - m_Values))
            MakeValueRoom(count);
        double* at = m_Values;
        m_Values += count;
        return at;
    }
    void Finish()
    {
        m_Image.structure.Keep(m_Structure);
        m_Image.values.Keep(m_Values);
    }

private:
    [[gnu::noinline]] void MakeValueRoom(size_t count)
    {
        m_Image.values.Keep(m_Values);
        m_Values = m_Image.values.Reserve(count);
        m_ValuesEnd = m_Values + m_Image.values.Spare();
    }

    ObjectImage& m_Image;
    uint32_t* m_Structure;
    double* m_Values;
    double* m_ValuesEnd;
};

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

// A single value of type CODE as its own class, read without virtual calls: that
// class is the element class of the array of CODE, and only it answers CODE, except
// for AnyObject, which the placeholder value answers too: that one stays virtual.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
decltype(auto) SingleOf(const VeltaneObjectProperty& value)
{
    if constexpr (CODE == PROPERTY_TYPE_ANY_OBJECT)
        return value;
    else
        return static_cast<const ArrayElementClass<static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(CODE + 1)>&>(value);
}

// An array of type CODE after its id: kind, count (and the components per vector),
// then each element's number or components, written in room made for all of them.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void AppendElements(const VeltaneObjectProperty& array, Kind kind, ImageWriter& image)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    // The visit read the type: only the array class of CODE answers it.
    const auto& elements = static_cast<const VeltaneArrayProperty<ArrayElementClass<CODE>, CODE>&>(array).Elements();
    const auto count = static_cast<uint32_t>(elements.size());
    if constexpr (Type::IS_VECTOR) {
        constexpr unsigned int k = VectorComponents<T>::COUNT;
        uint32_t* structure = image.Structure(3);
        structure[0] = kind;
        structure[1] = count;
        structure[2] = k;
        double* out = image.Values(size_t{count} * k);
        for (const auto& element : elements)
            out = WriteComponents(VectorOf<T>(element), out);
    } else {
        uint32_t* structure = image.Structure(2);
        structure[0] = kind;
        structure[1] = count;
        double* out = image.Values(count);
        for (const auto& element : elements)
            *out++ = NumberOf<Type::SINGLE>(element);
    }
}

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void AppendTyped(const VeltaneObjectProperty& value, ImageWriter& image)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    if constexpr (Type::IS_VECTOR) {
        constexpr unsigned int k = VectorComponents<T>::COUNT;
        if constexpr (Type::IS_ARRAY) {
            AppendElements<CODE>(value, VECTORS, image);
        } else {
            uint32_t* structure = image.Structure(2);
            structure[0] = VECTOR;
            structure[1] = k;
            WriteComponents(VectorOf<T>(SingleOf<CODE>(value)), image.Values(k));
        }
    } else if constexpr (Type::IS_ARRAY) {
        const Kind kind = Type::HOLDS_OBJECT_IDS ? OBJECT_IDS : std::is_same_v<T, bool> ? BOOLEANS : NUMBERS;
        AppendElements<CODE>(value, kind, image);
    } else {
        *image.Structure(1) = Type::HOLDS_OBJECT_IDS ? OBJECT_ID : std::is_same_v<T, bool> ? BOOLEAN : NUMBER;
        *image.Values(1) = NumberOf<CODE>(SingleOf<CODE>(value));
    }
}

void AppendValue(const VeltaneObjectProperty& value, ImageWriter& image)
{
    VisitPropertyType(value.GetPropertyType(), [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>)
            AppendTyped<Type::CODE>(value, image);
        else
            *image.Structure(1) = NO_VALUE;
    });
}

} // namespace

unsigned int AppendObjectImage(const IObject& object, ObjectImage& image)
{
    thread_local std::vector<ObjectPropertyValue> properties; // kept for its capacity
    object.GetAllPropertyValues(properties);
    ImageWriter writer(image, properties.size());
    unsigned int largest = 0;
    for (const ObjectPropertyValue& property : properties) {
        *writer.Structure(1) = property.property;
        AppendValue(*property.value, writer);
        largest = std::max<unsigned int>(largest, property.property);
    }
    writer.Finish();
    return largest;
}

} // namespace ns_zarn
