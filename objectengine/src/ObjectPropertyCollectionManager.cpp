// ObjectPropertyCollectionManager: making and finding the collection of each property.
#include "ObjectPropertyCollectionManager.h"

#include "ObjectEngineLog.h"
#include "ObjectPropertyCollections.h"
#include "VeltaneLogSystem.h"

#include <algorithm>

namespace ns_zarn {

// Every collection still registered is deleted here through Clear.
ObjectPropertyCollectionManager::~ObjectPropertyCollectionManager()
{
    Clear();
}

// Object and AnyObject types, singles and arrays, map to the object kind, and String types map to
// the string kind. Any other code, including one that names no type, maps to the common kind.
ObjectPropertyCollectionManager::ENUM_PROPERTY_COLLECTION_TYPE
ObjectPropertyCollectionManager::CollectionTypeOf(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        return COLLECTION_OBJECT;
    case PROPERTY_TYPE_STRING:
    case PROPERTY_TYPE_STRING_ARRAY:
        return COLLECTION_STRING;
    default:
        return COLLECTION_COMMON;
    }
}

// Returns null when the id is beyond CAPACITY (logged), when the id already has a collection, or
// when the kind is unknown. COLLECTION_BY_VALUE_TYPE is first resolved from the type. The manager
// keeps each collection it makes and deletes it in DestoryPropertyCollection or Clear. Object
// collections get their search index at once and are listed in m_ObjectCollectionIds, and owning
// ones are also counted in m_OwningCollections.
ObjectPropertyCollection*
ObjectPropertyCollectionManager::CreatePropertyCollection(unsigned int propertyId,
                                                          ENUM_VELTANE_OBJECT_PROPERTY_TYPE type,
                                                          ENUM_PROPERTY_COLLECTION_TYPE collectionType, bool ownObject)
{
    if (propertyId >= CAPACITY) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Property id %u is beyond the property id capacity %u: no collection",
                          propertyId, CAPACITY);
        return nullptr;
    }
    // A second create for a taken id returns null without a log and leaves the first collection in
    // place.
    if (m_Collections.Get(propertyId))
        return nullptr;
    if (collectionType == COLLECTION_BY_VALUE_TYPE)
        collectionType = CollectionTypeOf(type);
    ObjectPropertyColumn* collection = nullptr;
    switch (collectionType) {
    case COLLECTION_COMMON:
        collection = new ObjectPropertyCommonCollection(propertyId, type);
        break;
    case COLLECTION_STRING:
        collection = new ObjectStringPropertyCollection(propertyId, type);
        break;
    case COLLECTION_OBJECT:
        collection = new ObjectObjectPropertyCollection(propertyId, type, ownObject);
        collection->CreateIndexForSearch();
        m_ObjectCollectionIds.push_back(propertyId);
        m_OwningCollections += ownObject ? 1 : 0;
        break;
    default:
        return nullptr;
    }
    m_Collections.Insert(propertyId, collection);
    m_PropertyIds.insert(propertyId);
    return collection;
}

bool ObjectPropertyCollectionManager::IsPropertyCollectionExisted(unsigned int propertyId) const
{
    return GetPropertyCollection(propertyId) != nullptr;
}

void ObjectPropertyCollectionManager::GetAllPropertyCollection(std::vector<unsigned int>& ids) const
{
    ids.assign(m_PropertyIds.begin(), m_PropertyIds.end());
}

// Acts only on the collection registered under its own id, so null, a stale pointer or one from
// elsewhere is ignored. The tables are updated before the delete, since the id is read from the
// collection itself.
void ObjectPropertyCollectionManager::DestoryPropertyCollection(ObjectPropertyCollection* collection)
{
    if (!collection || GetPropertyCollection(collection->GetPropertyId()) != collection)
        return;
    const unsigned int propertyId = collection->GetPropertyId();
    m_Collections.Remove(propertyId);
    m_PropertyIds.erase(propertyId);
    auto objectCollection = std::find(m_ObjectCollectionIds.begin(), m_ObjectCollectionIds.end(), propertyId);
    if (objectCollection != m_ObjectCollectionIds.end())
        m_ObjectCollectionIds.erase(objectCollection);
    // This undoes the count taken when the collection was created, so m_OwningCollections stays
    // equal to the number of owning object collections.
    m_OwningCollections -= collection->IsOwnObject() ? 1 : 0;
    delete collection;
}

// Deletes through the ids in m_PropertyIds first, then empties every table and sets the owning
// count to zero.
void ObjectPropertyCollectionManager::Clear()
{
    for (unsigned int id : m_PropertyIds)
        delete m_Collections.Get(id);
    m_PropertyIds.clear();
    m_ObjectCollectionIds.clear();
    m_OwningCollections = 0;
    m_Collections.Clear();
}

} // namespace ns_zarn
