// The kinds of property collections: their typed inserts, sets and searches.
#include "ObjectPropertyCollections.h"

#include "IObject.h"
#include "ObjectPropertyColumnImpl.h"
#include "ObjectPropertyFactory.h"
#include "VeltaneObjectEngine.h"
#include "VisitPropertyType.h"

#include <string>
#include <type_traits>

namespace ns_zarn {

// ---- common ----

ObjectPropertyCommonCollection::ObjectPropertyCommonCollection(unsigned int propertyId,
                                                               ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
    : ObjectPropertyColumn(propertyId, type, IsArrayType(type))
{
}

// Acts only when the object already has a value for this property and count is positive. A zero or
// negative count, or a missing value, does nothing.
void ObjectPropertyCommonCollection::Reserve(unsigned int objectId, int count)
{
    VeltaneObjectProperty* value = GetProperty(objectId);
    if (value && count > 0)
        value->Reserve(static_cast<unsigned int>(count));
}

// Common values are copied as they are, and the second argument is not used.
VeltaneObjectProperty* ObjectPropertyCommonCollection::Clone(unsigned int objectId, unsigned int) const
{
    return CopyValue(objectId);
}

// The kind follows the engine type of one element, so a type and its array give the same map. For
// example, a Real array has the single type Real, read as float, which gives HASH_MAP_REAL. A Uint
// or id type gives HASH_MAP_UINT.
int ObjectPropertyCommonCollection::IndexKind() const
{
    // Ids, whole numbers, reals and texts are indexed by their value; vectors and flags are not.
    return VisitPropertyType(GetPropertyType(), [](auto tag) -> int {
        using T = ValueTypeOf<decltype(tag)>;
        // A code that names no type gives void through ValueTypeOf, which matches none of these
        // and so gets -1.
        if constexpr (std::is_same_v<T, unsigned int>)
            return ObjectPropertyHashMapFactory::HASH_MAP_UINT;
        else if constexpr (std::is_same_v<T, int>)
            return ObjectPropertyHashMapFactory::HASH_MAP_INT;
        else if constexpr (std::is_same_v<T, float>)
            return ObjectPropertyHashMapFactory::HASH_MAP_REAL;
        else if constexpr (std::is_same_v<T, std::string>)
            return ObjectPropertyHashMapFactory::HASH_MAP_STRING;
        else
            return -1;
    });
}

// Each array form inserts count values starting at index and forwards them to the shared
// InsertValues template for their type.
void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const Vector4* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const Vector3* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const Vector2* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const bool* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

// Texts are inserted by value here, since a common collection made for a text type has no id
// forms.
void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const std::string* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const unsigned int* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const int* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const float* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

// Each single-value form inserts one value at index, as a run of length one.
void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const Vector4& value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const Vector3& value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const Vector2& value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, bool value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const std::string& value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, unsigned int value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, int value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, float value)
{
    InsertValues(objectId, index, &value, 1);
}

// Each SetProperty form replaces the object's whole value for this property through SetValue.
void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, const Vector4& value)
{
    SetValue(objectId, value);
}

void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, const Vector3& value)
{
    SetValue(objectId, value);
}

void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, const Vector2& value)
{
    SetValue(objectId, value);
}

void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, bool value)
{
    SetValue(objectId, value);
}

void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, const std::string& value)
{
    SetValue(objectId, value);
}

void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, unsigned int value)
{
    SetValue(objectId, value);
}

void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, int value)
{
    SetValue(objectId, value);
}

void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, float value)
{
    SetValue(objectId, value);
}

// Each SetArrayProperty form replaces the one element at index through SetElement.
void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index, const Vector4& value)
{
    SetElement(objectId, index, value);
}

void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index, const Vector3& value)
{
    SetElement(objectId, index, value);
}

void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index, const Vector2& value)
{
    SetElement(objectId, index, value);
}

void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index, bool value)
{
    SetElement(objectId, index, value);
}

void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index,
                                                      const std::string& value)
{
    SetElement(objectId, index, value);
}

void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index, unsigned int value)
{
    SetElement(objectId, index, value);
}

void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index, int value)
{
    SetElement(objectId, index, value);
}

void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index, float value)
{
    SetElement(objectId, index, value);
}

// Each Search form appends to ids the objects whose value matches, through SearchValues, for the
// given value type.
void ObjectPropertyCommonCollection::Search(const Vector4& value, std::vector<unsigned int>& ids) const
{
    SearchValues(value, ids);
}

void ObjectPropertyCommonCollection::Search(const Vector3& value, std::vector<unsigned int>& ids) const
{
    SearchValues(value, ids);
}

void ObjectPropertyCommonCollection::Search(const Vector2& value, std::vector<unsigned int>& ids) const
{
    SearchValues(value, ids);
}

void ObjectPropertyCommonCollection::Search(bool value, std::vector<unsigned int>& ids) const
{
    SearchValues(value, ids);
}

void ObjectPropertyCommonCollection::Search(const std::string& value, std::vector<unsigned int>& ids) const
{
    SearchValues(value, ids);
}

void ObjectPropertyCommonCollection::Search(unsigned int value, std::vector<unsigned int>& ids) const
{
    SearchValues(value, ids);
}

void ObjectPropertyCommonCollection::Search(int value, std::vector<unsigned int>& ids) const
{
    SearchValues(value, ids);
}

void ObjectPropertyCommonCollection::Search(float value, std::vector<unsigned int>& ids) const
{
    SearchValues(value, ids);
}

// ---- members taking ids, shared by the object and the string kinds ----

// ---- object references ----

ObjectObjectPropertyCollection::ObjectObjectPropertyCollection(unsigned int propertyId,
                                                               ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, bool ownObject)
    : ObjectPropertyColumn(propertyId, type,
                           type == PROPERTY_TYPE_ANY_OBJECT_ARRAY || type == PROPERTY_TYPE_OBJECT_ARRAY),
      m_OwnObject(ownObject)
{
}

// The object kind takes only ids. The int forms reach the same templates with int as the value
// type.
void ObjectObjectPropertyCollection::Insert(unsigned int objectId, unsigned int index, const unsigned int* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectObjectPropertyCollection::Insert(unsigned int objectId, unsigned int index, const int* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectObjectPropertyCollection::Insert(unsigned int objectId, unsigned int index, unsigned int value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectObjectPropertyCollection::Insert(unsigned int objectId, unsigned int index, int value)
{
    InsertValues(objectId, index, &value, 1);
}

// Whole-value sets go through SetId and element sets through SetElementId, which the string kind
// shares for its ids.
void ObjectObjectPropertyCollection::SetProperty(unsigned int objectId, unsigned int value)
{
    SetId(objectId, value);
}

void ObjectObjectPropertyCollection::SetProperty(unsigned int objectId, int value)
{
    SetId(objectId, value);
}

void ObjectObjectPropertyCollection::SetArrayProperty(unsigned int objectId, unsigned int index, unsigned int value)
{
    SetElementId(objectId, index, value);
}

void ObjectObjectPropertyCollection::SetArrayProperty(unsigned int objectId, unsigned int index, int value)
{
    SetElementId(objectId, index, value);
}

// Appends the objects whose value for this property refers to objectId.
void ObjectObjectPropertyCollection::Search(unsigned int objectId, std::vector<unsigned int>& ids) const
{
    SearchValues(objectId, ids);
}

// Only Object and AnyObject types, singles and arrays, get the uint map. Any other code in an
// object collection gets -1, and CreatePropertyCollection asks for this index right after
// construction.
int ObjectObjectPropertyCollection::IndexKind() const
{
    return VisitPropertyType(GetPropertyType(), [](auto tag) -> int {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>)
            return Type::HOLDS_OBJECT_IDS ? ObjectPropertyHashMapFactory::HASH_MAP_UINT : -1;
        else
            return -1;
    });
}

namespace {

// The id of a fresh copy of the object a reference names; a null reference (or
// one naming no object) stays null.
unsigned int CloneReferencedObject(const VeltaneObjectProperty& reference)
{
    // A null reference stays null and no object is looked up.
    if (reference.IsNull())
        return NULL_OBJECT_ID;
    // A reference naming no object, or a Clone that gives nothing, yields the null id.
    IObject* source = reference.AsObjectPtr();
    IObject* copy = source ? source->Clone() : nullptr;
    return copy ? copy->GetId() : NULL_OBJECT_ID;
}

} // namespace

// A non-owning collection, or an object with no value, gets a plain copy, so both objects refer to
// the same targets. An owning collection clones each referenced object so that owned objects are
// never shared. Null elements keep their places, so an owning array [5, null, 9] becomes [copy of
// 5, null, copy of 9].
VeltaneObjectProperty* ObjectObjectPropertyCollection::Clone(unsigned int objectId, unsigned int) const
{
    const VeltaneObjectProperty* source = GetProperty(objectId);
    if (!m_OwnObject || !source)
        return CopyValue(objectId);
    // A fresh value of this property's type comes from the engine's factory. When none can be
    // made, null is returned and no object is cloned.
    ObjectPropertyFactory* factory = VeltaneObjectEngine::GetSingleton().GetObjectPropertyFactory();
    VeltaneObjectProperty* copy = factory->CreateLiveProperty(GetPropertyType());
    if (!copy)
        return nullptr;
    if (!IsArray()) {
        copy->SetProperty(CloneReferencedObject(*source));
        return copy;
    }
    // Room for every element is reserved up front, since each source element yields exactly one
    // pushed id.
    copy->Reserve(source->Size());
    for (unsigned int i = 0; i < source->Size(); ++i)
        copy->PushBack(CloneReferencedObject((*source)[i]));
    return copy;
}

// ---- texts ----

ObjectStringPropertyCollection::ObjectStringPropertyCollection(unsigned int propertyId,
                                                               ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
    : ObjectPropertyColumn(propertyId, type, type == PROPERTY_TYPE_STRING_ARRAY)
{
}

// A string collection takes text ids as well as texts. The unsigned and int forms forward to the
// same InsertValues template.
void ObjectStringPropertyCollection::Insert(unsigned int objectId, unsigned int index, const unsigned int* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectStringPropertyCollection::Insert(unsigned int objectId, unsigned int index, const int* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectStringPropertyCollection::Insert(unsigned int objectId, unsigned int index, unsigned int value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectStringPropertyCollection::Insert(unsigned int objectId, unsigned int index, int value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectStringPropertyCollection::SetProperty(unsigned int objectId, unsigned int value)
{
    SetId(objectId, value);
}

void ObjectStringPropertyCollection::SetProperty(unsigned int objectId, int value)
{
    SetId(objectId, value);
}

void ObjectStringPropertyCollection::SetArrayProperty(unsigned int objectId, unsigned int index, unsigned int value)
{
    SetElementId(objectId, index, value);
}

void ObjectStringPropertyCollection::SetArrayProperty(unsigned int objectId, unsigned int index, int value)
{
    SetElementId(objectId, index, value);
}

// These forms take texts rather than ids and go through the value templates.
void ObjectStringPropertyCollection::Insert(unsigned int objectId, unsigned int index, const std::string* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectStringPropertyCollection::Insert(unsigned int objectId, unsigned int index, const std::string& value)
{
    InsertValues(objectId, index, &value, 1);
}

// A text replaces the whole value through SetValue, unlike the id forms above, which use SetId.
void ObjectStringPropertyCollection::SetProperty(unsigned int objectId, const std::string& value)
{
    SetValue(objectId, value);
}

void ObjectStringPropertyCollection::SetArrayProperty(unsigned int objectId, unsigned int index,
                                                      const std::string& value)
{
    SetElement(objectId, index, value);
}

// Appends the objects whose value matches text.
void ObjectStringPropertyCollection::Search(const std::string& text, std::vector<unsigned int>& ids) const
{
    SearchValues(text, ids);
}

// Text values are copied as they are, and the second argument is not used.
VeltaneObjectProperty* ObjectStringPropertyCollection::Clone(unsigned int objectId, unsigned int) const
{
    return CopyValue(objectId);
}

// A string collection made for any type other than String or a String array gets -1, meaning no
// map.
int ObjectStringPropertyCollection::IndexKind() const
{
    return GetPropertyType() == PROPERTY_TYPE_STRING || GetPropertyType() == PROPERTY_TYPE_STRING_ARRAY
               ? ObjectPropertyHashMapFactory::HASH_MAP_STRING
               : -1;
}

} // namespace ns_zarn
