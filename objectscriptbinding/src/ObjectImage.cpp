// The number image of an object's properties, by the type of each value.
#include "ObjectImage.h"

#include "VectorComponents.h"

#include <cstdint>
#include <limits>

namespace ns_zarn {

namespace {

enum Kind { NUMBER, BOOLEAN, OBJECT_ID, VECTOR, NUMBERS, OBJECT_IDS, BOOLEANS, VECTORS, NO_VALUE };

double Signed(unsigned int value)
{
    return static_cast<int32_t>(value);
}

double ObjectId(unsigned int id)
{
    return id == NULL_OBJECT_ID ? std::numeric_limits<double>::quiet_NaN() : Signed(id);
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

// count, then read(element) for each element.
template <typename READ>
void AppendElements(const VeltaneObjectProperty& array, std::vector<double>& image, READ&& read)
{
    image.push_back(array.Size());
    for (auto it = array.Begin(); it != array.End(); ++it)
        image.push_back(read(*it));
}

template <typename VECTOR, typename READ>
void AppendVectors(const VeltaneObjectProperty& array, std::vector<double>& image, READ&& read)
{
    image.push_back(array.Size());
    image.push_back(VectorComponents<VECTOR>::COUNT);
    for (auto it = array.Begin(); it != array.End(); ++it)
        AppendComponents(read(*it), image);
}

void AppendValue(const VeltaneObjectProperty& value, std::vector<double>& image)
{
    const auto kind = [&image](Kind k) { image.push_back(k); };
    switch (value.GetPropertyType()) {
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_OBJECT:
        kind(OBJECT_ID);
        image.push_back(ObjectId(value.AsUint32()));
        break;
    case PROPERTY_TYPE_INT:
        kind(NUMBER);
        image.push_back(value.AsInt32());
        break;
    case PROPERTY_TYPE_UINT:
    case PROPERTY_TYPE_STRING:
        kind(NUMBER);
        image.push_back(Signed(value.AsUint32()));
        break;
    case PROPERTY_TYPE_REAL:
        kind(NUMBER);
        image.push_back(value.AsReal());
        break;
    case PROPERTY_TYPE_BOOL:
        kind(BOOLEAN);
        image.push_back(value.AsBool() ? 1 : 0);
        break;
    case PROPERTY_TYPE_VECTOR2:
        kind(VECTOR);
        AppendVector(value.AsVector2(), image);
        break;
    case PROPERTY_TYPE_VECTOR3:
        kind(VECTOR);
        AppendVector(value.AsVector3(), image);
        break;
    case PROPERTY_TYPE_VECTOR4:
        kind(VECTOR);
        AppendVector(value.AsVector4(), image);
        break;
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        kind(OBJECT_IDS);
        AppendElements(value, image, [](const VeltaneObjectProperty& e) { return ObjectId(e.AsUint32()); });
        break;
    case PROPERTY_TYPE_INT_ARRAY:
        kind(NUMBERS);
        AppendElements(value, image, [](const VeltaneObjectProperty& e) { return double(e.AsInt32()); });
        break;
    case PROPERTY_TYPE_UINT_ARRAY:
    case PROPERTY_TYPE_STRING_ARRAY:
        kind(NUMBERS);
        AppendElements(value, image, [](const VeltaneObjectProperty& e) { return Signed(e.AsUint32()); });
        break;
    case PROPERTY_TYPE_REAL_ARRAY:
        kind(NUMBERS);
        AppendElements(value, image, [](const VeltaneObjectProperty& e) { return double(e.AsReal()); });
        break;
    case PROPERTY_TYPE_BOOL_ARRAY:
        kind(BOOLEANS);
        AppendElements(value, image, [](const VeltaneObjectProperty& e) { return e.AsBool() ? 1.0 : 0.0; });
        break;
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        kind(VECTORS);
        AppendVectors<Vector2>(value, image, [](const VeltaneObjectProperty& e) { return e.AsVector2(); });
        break;
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        kind(VECTORS);
        AppendVectors<Vector3>(value, image, [](const VeltaneObjectProperty& e) { return e.AsVector3(); });
        break;
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        kind(VECTORS);
        AppendVectors<Vector4>(value, image, [](const VeltaneObjectProperty& e) { return e.AsVector4(); });
        break;
    default:
        kind(NO_VALUE);
        break;
    }
}

} // namespace

void AppendObjectImage(const IObject& object, std::vector<double>& image)
{
    std::vector<ENUM_OBJECT_PROPERTY> ids;
    object.GetAllProperties(ids);
    for (ENUM_OBJECT_PROPERTY id : ids) {
        image.push_back(id);
        AppendValue(object[id], image);
    }
}

} // namespace ns_zarn
