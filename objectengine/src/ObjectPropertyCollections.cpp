// The kinds of property collections: their typed inserts, sets and searches.
#include "ObjectPropertyCollections.h"

#include "IObject.h"
#include "ObjectPropertyColumnImpl.h"
#include "ObjectPropertyFactory.h"
#include "VeltaneObjectEngine.h"

namespace ns_zarn {

namespace {

bool IsEvenArrayCode(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    return IsPropertyTypeCode(type) && type % 2 == 0;
}

} // namespace

// ---- common ----

ObjectPropertyCommonCollection::ObjectPropertyCommonCollection(unsigned int propertyId,
                                                               ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
    : ObjectPropertyColumn(propertyId, type, IsEvenArrayCode(type))
{
}

void ObjectPropertyCommonCollection::Reserve(unsigned int objectId, int count)
{
    VeltaneObjectProperty* value = GetProperty(objectId);
    if (value && count > 0)
        value->Reserve(static_cast<unsigned int>(count));
}

VeltaneObjectProperty* ObjectPropertyCommonCollection::Clone(unsigned int objectId, unsigned int) const
{
    return CopyValue(objectId);
}

int ObjectPropertyCommonCollection::IndexKind() const
{
    switch (GetPropertyType()) {
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_UINT:
    case PROPERTY_TYPE_UINT_ARRAY:
    case PROPERTY_TYPE_OBJECT:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        return ObjectPropertyHashMapFactory::HASH_MAP_UINT;
    case PROPERTY_TYPE_INT:
    case PROPERTY_TYPE_INT_ARRAY:
        return ObjectPropertyHashMapFactory::HASH_MAP_INT;
    case PROPERTY_TYPE_REAL:
    case PROPERTY_TYPE_REAL_ARRAY:
        return ObjectPropertyHashMapFactory::HASH_MAP_REAL;
    case PROPERTY_TYPE_STRING:
    case PROPERTY_TYPE_STRING_ARRAY:
        return ObjectPropertyHashMapFactory::HASH_MAP_STRING;
    default:
        return -1;
    }
}

// Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
//   void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const int* values,
//       unsigned int count);
//   void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, int value);
//   void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, int value);
//   void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index, int value);
//   void ObjectPropertyCommonCollection::Search(int value, std::vector<unsigned int>& ids) const;
#define VELTANE_DEFINE_COMMON_MEMBERS(Type, Param)                                                                     \
    void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, const Type* values,         \
                                                unsigned int count)                                                    \
    {                                                                                                                  \
        InsertValues(objectId, index, values, count);                                                                  \
    }                                                                                                                  \
    void ObjectPropertyCommonCollection::Insert(unsigned int objectId, unsigned int index, Param value)                \
    {                                                                                                                  \
        InsertValues(objectId, index, &value, 1);                                                                      \
    }                                                                                                                  \
    void ObjectPropertyCommonCollection::SetProperty(unsigned int objectId, Param value)                               \
    {                                                                                                                  \
        SetValue(objectId, value);                                                                                     \
    }                                                                                                                  \
    void ObjectPropertyCommonCollection::SetArrayProperty(unsigned int objectId, unsigned int index, Param value)      \
    {                                                                                                                  \
        SetElement(objectId, index, value);                                                                            \
    }                                                                                                                  \
    void ObjectPropertyCommonCollection::Search(Param value, std::vector<unsigned int>& ids) const                     \
    {                                                                                                                  \
        SearchValues(value, ids);                                                                                      \
    }
VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DEFINE_COMMON_MEMBERS)
#undef VELTANE_DEFINE_COMMON_MEMBERS

// ---- members taking ids, shared by the object and the string kinds ----

// Expands, for the first of the uses below (ObjectObjectPropertyCollection, unsigned int), to:
//   void ObjectObjectPropertyCollection::Insert(unsigned int objectId, unsigned int index,
//       const unsigned int* values, unsigned int count);
//   void ObjectObjectPropertyCollection::Insert(unsigned int objectId, unsigned int index, unsigned int value);
//   void ObjectObjectPropertyCollection::SetProperty(unsigned int objectId, unsigned int value);
//   void ObjectObjectPropertyCollection::SetArrayProperty(unsigned int objectId, unsigned int index,
//       unsigned int value);
#define VELTANE_DEFINE_ID_MEMBERS(Class, Type)                                                                         \
    void Class::Insert(unsigned int objectId, unsigned int index, const Type* values, unsigned int count)              \
    {                                                                                                                  \
        InsertValues(objectId, index, values, count);                                                                  \
    }                                                                                                                  \
    void Class::Insert(unsigned int objectId, unsigned int index, Type value)                                          \
    {                                                                                                                  \
        InsertValues(objectId, index, &value, 1);                                                                      \
    }                                                                                                                  \
    void Class::SetProperty(unsigned int objectId, Type value)                                                         \
    {                                                                                                                  \
        SetId(objectId, value);                                                                                        \
    }                                                                                                                  \
    void Class::SetArrayProperty(unsigned int objectId, unsigned int index, Type value)                                \
    {                                                                                                                  \
        SetElementId(objectId, index, value);                                                                          \
    }

// ---- object references ----

ObjectObjectPropertyCollection::ObjectObjectPropertyCollection(unsigned int propertyId,
                                                               ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, bool ownObject)
    : ObjectPropertyColumn(propertyId, type,
                           type == PROPERTY_TYPE_ANY_OBJECT_ARRAY || type == PROPERTY_TYPE_OBJECT_ARRAY),
      m_OwnObject(ownObject)
{
}

VELTANE_DEFINE_ID_MEMBERS(ObjectObjectPropertyCollection, unsigned int)
VELTANE_DEFINE_ID_MEMBERS(ObjectObjectPropertyCollection, int)

void ObjectObjectPropertyCollection::Search(unsigned int objectId, std::vector<unsigned int>& ids) const
{
    SearchValues(objectId, ids);
}

int ObjectObjectPropertyCollection::IndexKind() const
{
    switch (GetPropertyType()) {
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        return ObjectPropertyHashMapFactory::HASH_MAP_UINT;
    default:
        return -1;
    }
}

namespace {

// The id of a fresh copy of the object a reference names; a null reference (or
// one naming no object) stays null.
unsigned int CloneReferencedObject(const VeltaneObjectProperty& reference)
{
    if (reference.IsNull())
        return NULL_OBJECT_ID;
    IObject* source = reference.AsObjectPtr();
    IObject* copy = source ? source->Clone() : nullptr;
    return copy ? copy->GetId() : NULL_OBJECT_ID;
}

} // namespace

VeltaneObjectProperty* ObjectObjectPropertyCollection::Clone(unsigned int objectId, unsigned int) const
{
    const VeltaneObjectProperty* source = GetProperty(objectId);
    if (!m_OwnObject || !source)
        return CopyValue(objectId);
    ObjectPropertyFactory* factory = VeltaneObjectEngine::GetSingleton().GetObjectPropertyFactory();
    VeltaneObjectProperty* copy = factory->CreateLiveProperty(GetPropertyType());
    if (!copy)
        return nullptr;
    if (!IsArray()) {
        copy->SetProperty(CloneReferencedObject(*source));
        return copy;
    }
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

VELTANE_DEFINE_ID_MEMBERS(ObjectStringPropertyCollection, unsigned int)
VELTANE_DEFINE_ID_MEMBERS(ObjectStringPropertyCollection, int)
#undef VELTANE_DEFINE_ID_MEMBERS

void ObjectStringPropertyCollection::Insert(unsigned int objectId, unsigned int index, const std::string* values,
                                            unsigned int count)
{
    InsertValues(objectId, index, values, count);
}

void ObjectStringPropertyCollection::Insert(unsigned int objectId, unsigned int index, const std::string& value)
{
    InsertValues(objectId, index, &value, 1);
}

void ObjectStringPropertyCollection::SetProperty(unsigned int objectId, const std::string& value)
{
    SetValue(objectId, value);
}

void ObjectStringPropertyCollection::SetArrayProperty(unsigned int objectId, unsigned int index,
                                                      const std::string& value)
{
    SetElement(objectId, index, value);
}

void ObjectStringPropertyCollection::Search(const std::string& text, std::vector<unsigned int>& ids) const
{
    SearchValues(text, ids);
}

VeltaneObjectProperty* ObjectStringPropertyCollection::Clone(unsigned int objectId, unsigned int) const
{
    return CopyValue(objectId);
}

int ObjectStringPropertyCollection::IndexKind() const
{
    return GetPropertyType() == PROPERTY_TYPE_STRING || GetPropertyType() == PROPERTY_TYPE_STRING_ARRAY
               ? ObjectPropertyHashMapFactory::HASH_MAP_STRING
               : -1;
}

} // namespace ns_zarn
