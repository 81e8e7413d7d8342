// ObjectPropertyColumn: the values of one property by object id, and its search index.
#include "ObjectPropertyColumnImpl.h"
#include "ObjectPropertyFactory.h"
#include "VeltaneObjectEngine.h"
#include "VisitPropertyType.h"

namespace ns_zarn {

// Keeps one property's values for many objects. m_Values maps an object id to its value,
// m_ObjectIds lists the ids that hold one, and m_Index, once built, maps each scalar value or
// array element back to object ids. Each change to a held value takes the old keys out of m_Index
// before the change and adds the new ones after it; insertions index only the elements they add.
// CreateIndexForSearch fills the index from every held value. Without an index, changes skip
// indexing and SearchValues scans every object. DeleteProperty hands the removed value back to the
// caller.
ObjectPropertyCollection::iterator ObjectPropertyCollection::Erase(unsigned int objectId, iterator it)
{
    const VeltaneObjectProperty* value = GetProperty(objectId);
    if (!value)
        return iterator();
    // Works by position: the iterator becomes an index, the index-based Erase removes that
    // element, and the index it returns is turned back into an iterator on the same value.
    const unsigned int index = Erase(objectId, value->IteratorToIndex(it));
    return value->IndexToIterator(index);
}

// Inserts the element's value into the array at it. VisitPropertyType turns the array's type code
// into a tag, and the insert happens only for array tags, with the element read as that array's
// value type. A scalar or unknown type code does nothing.
void ObjectPropertyCollection::AddElementToArrayProperty(VeltaneObjectProperty* array, iterator it,
                                                         VeltaneObjectProperty* element)
{
    if (!array || !element)
        return;
    VisitPropertyType(array->GetPropertyType(), [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            if constexpr (Type::IS_ARRAY)
                array->Insert(it, ReadPropertyValue<typename Type::ValueType>(*element));
        }
    });
}

ObjectPropertyColumn::ObjectPropertyColumn(unsigned int propertyId, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type,
                                           bool isArray)
    : m_PropertyId(propertyId), m_Type(type), m_IsArray(isArray)
{
}

// Frees the search index; the values in m_Values are left as they are.
ObjectPropertyColumn::~ObjectPropertyColumn()
{
    DismissIndexForSearch();
}

// When m_Values refuses the id, returns false and leaves m_ObjectIds and the index unchanged. On
// success, every element of the value is indexed at once.
bool ObjectPropertyColumn::AddProperty(unsigned int objectId, VeltaneObjectProperty* value)
{
    if (!m_Values.Insert(objectId, value))
        return false;
    // m_ObjectIds is the list that CreateIndexForSearch and the unindexed search walk, so it must
    // match m_Values.
    m_ObjectIds.insert(objectId);
    if (m_Index)
        IndexValue(objectId, *value, true);
    return true;
}

// Returns null when the object holds nothing. Otherwise the value is removed, its keys are taken
// out of the index, and it is returned to the caller; the column no longer refers to it.
VeltaneObjectProperty* ObjectPropertyColumn::DeleteProperty(unsigned int objectId)
{
    VeltaneObjectProperty* value = m_Values.Remove(objectId);
    if (!value)
        return nullptr;
    m_ObjectIds.erase(objectId);
    if (m_Index)
        IndexValue(objectId, *value, false);
    return value;
}

VeltaneObjectProperty* ObjectPropertyColumn::FindArray(unsigned int objectId) const
{
    VeltaneObjectProperty* value = GetProperty(objectId);
    return value && value->IsArray() ? value : nullptr;
}

// Returns 0 for an object without a value; a scalar value reports its own Size.
unsigned int ObjectPropertyColumn::Size(unsigned int objectId) const
{
    const VeltaneObjectProperty* value = GetProperty(objectId);
    return value ? value->Size() : 0;
}

// An index equal to Size is accepted and appends: with 3 elements, index 3 adds a 4th. Only the
// elements the insert added are indexed, counted as the size after minus the size before (4 - 3 =
// 1, at position 3). If nothing was inserted, nothing is indexed.
void ObjectPropertyColumn::Insert(unsigned int objectId, unsigned int index, VeltaneObjectProperty* element)
{
    VeltaneObjectProperty* array = FindArray(objectId);
    if (!array || !element || index > array->Size())
        return;
    const unsigned int before = array->Size();
    AddElementToArrayProperty(array, array->IndexToIterator(index), element);
    IndexElements(objectId, *array, index, array->Size() - before);
}

// When the object has no array or the index is out of range, returns the index unchanged. The
// element's key is removed before the erase, because the element can no longer be read afterwards.
unsigned int ObjectPropertyColumn::Erase(unsigned int objectId, unsigned int index)
{
    VeltaneObjectProperty* array = FindArray(objectId);
    if (!array || index >= array->Size())
        return index;
    IndexElement(objectId, (*array)[index], false);
    return array->IteratorToIndex(array->Erase(array->IndexToIterator(index)));
}

// A negative IndexKind means this column's type has no index and returns false. The new index is
// built before the old one is dropped, so a failed creation keeps any index already in place. The
// new index is then filled from every object in m_ObjectIds.
bool ObjectPropertyColumn::CreateIndexForSearch()
{
    const int kind = IndexKind();
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    ObjectPropertyHashMapFactory* factory = engine ? engine->GetPropertyHashMapFactory() : nullptr;
    if (kind < 0 || !factory)
        return false;
    ObjectPropertyHashMap* index =
        factory->CreatePropertyHashMap(static_cast<ObjectPropertyHashMapFactory::ENUM_PROPERTY_HASH_MAP_TYPE>(kind));
    if (!index)
        return false;
    DismissIndexForSearch();
    m_Index = index;
    for (unsigned int objectId : m_ObjectIds)
        IndexValue(objectId, *m_Values.Get(objectId), true);
    return true;
}

// Once the index is dismissed, later changes skip indexing and SearchValues falls back to
// scanning.
void ObjectPropertyColumn::DismissIndexForSearch()
{
    delete m_Index;
    m_Index = nullptr;
}

// A scalar gives one key. An array gives one key per element, all under the same object id, so [5,
// 5] adds key 5 twice.
void ObjectPropertyColumn::IndexValue(unsigned int objectId, const VeltaneObjectProperty& value, bool add)
{
    if (!m_Index)
        return;
    if (!value.IsArray()) {
        IndexElement(objectId, value, add);
        return;
    }
    for (unsigned int i = 0; i < value.Size(); ++i)
        IndexElement(objectId, value[i], add);
}

void ObjectPropertyColumn::IndexElements(unsigned int objectId, const VeltaneObjectProperty& array, unsigned int first,
                                         unsigned int count)
{
    // m_Index is tested in the loop condition, so with no index the loop does no work.
    for (unsigned int i = first; m_Index && i < first + count; ++i)
        IndexElement(objectId, array[i], true);
}

void ObjectPropertyColumn::IndexElement(unsigned int objectId, const VeltaneObjectProperty& element, bool add)
{
    if (!m_Index)
        return;
    // The key's form follows the index's hash-map type, not the column's type; any other type adds
    // no key. The factory builds an INT request with HASH_MAP_UINT.
    switch (m_Index->GetHashMapType()) {
    case ObjectPropertyHashMapFactory::HASH_MAP_UINT:
        IndexKey(element.AsUint32(), objectId, add);
        break;
    case ObjectPropertyHashMapFactory::HASH_MAP_REAL:
        IndexKey(element.AsReal(), objectId, add);
        break;
    case ObjectPropertyHashMapFactory::HASH_MAP_STRING:
        IndexKey(element.AsString(), objectId, add);
        break;
    default:
        break;
    }
}

template <typename T>
void ObjectPropertyColumn::IndexKey(const T& key, unsigned int objectId, bool add)
{
    // add chooses between adding and deleting the same key/object pair, so each call that removes
    // keys mirrors a call that added them.
    if (add)
        m_Index->AddProperty(key, objectId);
    else
        m_Index->DeleteProperty(key, objectId);
}

// Copies the object's value through the engine's property factory. Returns null when there is no
// engine or factory, or when the object holds no value, because the factory's copy returns null
// for a null source.
VeltaneObjectProperty* ObjectPropertyColumn::CopyValue(unsigned int objectId) const
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    ObjectPropertyFactory* factory = engine ? engine->GetObjectPropertyFactory() : nullptr;
    return factory ? factory->CreateProperty(GetProperty(objectId)) : nullptr;
}

} // namespace ns_zarn
