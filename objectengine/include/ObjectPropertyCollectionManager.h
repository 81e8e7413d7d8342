// ObjectPropertyCollectionManager: one property collection per property id.
#pragma once

#include "DirectIdTable.h"
#include "ObjectPropertyCollection.h"

#include <unordered_set>
#include <vector>

namespace ns_zarn {

// Owns one collection per property id and chooses its kind from the value type.
class ObjectPropertyCollectionManager {
public:
    enum ENUM_PROPERTY_COLLECTION_TYPE : uint8_t {
        COLLECTION_BY_VALUE_TYPE = 0,
        COLLECTION_COMMON = 2,
        COLLECTION_OBJECT = 3,
        COLLECTION_STRING = 4,
    };

    static constexpr unsigned int CAPACITY = PROPERTY_ID_CAPACITY;

    ObjectPropertyCollectionManager() = default;
    ~ObjectPropertyCollectionManager();
    ObjectPropertyCollectionManager(const ObjectPropertyCollectionManager&) = delete;
    ObjectPropertyCollectionManager& operator=(const ObjectPropertyCollectionManager&) = delete;

    // Null when propertyId is beyond the capacity (logged), already has a
    // collection, or the kind is unknown.
    ObjectPropertyCollection* CreatePropertyCollection(unsigned int propertyId, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type,
                                                       ENUM_PROPERTY_COLLECTION_TYPE collectionType, bool ownObject);
    bool IsPropertyCollectionExisted(unsigned int propertyId) const;
    // Null when propertyId has no collection.
    ObjectPropertyCollection* GetPropertyCollection(unsigned int propertyId) const
    {
        return m_Collections.Get(propertyId);
    }
    // The same collection as the storage every kind shares.
    ObjectPropertyColumn* GetPropertyColumn(unsigned int propertyId) const { return m_Collections.Get(propertyId); }
    // The value objectId holds for propertyId, or null: where an engine object's
    // property reads end.
    VeltaneObjectProperty* GetValue(unsigned int propertyId, unsigned int objectId) const
    {
        const ObjectPropertyColumn* column = GetPropertyColumn(propertyId);
        return column ? column->GetProperty(objectId) : nullptr;
    }
    void GetAllPropertyCollection(std::vector<unsigned int>& ids) const;
    // The property ids of the object-reference collections (kind 3), in no
    // particular order.
    const std::vector<unsigned int>& GetObjectPropertyCollectionIds() const { return m_ObjectCollectionIds; }
    // Whether any collection owns the objects its values refer to.
    bool HasOwningCollections() const { return m_OwningCollections > 0; }
    unsigned int Size() const { return static_cast<unsigned int>(m_PropertyIds.size()); }
    void DestoryPropertyCollection(ObjectPropertyCollection* collection);
    void Clear();

    static ENUM_PROPERTY_COLLECTION_TYPE CollectionTypeOf(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);

private:
    DirectIdTable<ObjectPropertyColumn, CAPACITY> m_Collections;
    std::unordered_set<unsigned int> m_PropertyIds;
    std::vector<unsigned int> m_ObjectCollectionIds;
    unsigned int m_OwningCollections = 0;
};

} // namespace ns_zarn
