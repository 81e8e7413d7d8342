// ObjectPropertyCollectionManager: one property collection per property id.
#pragma once

#include "HandleTable.h"
#include "ObjectEngineTypes.h"

#include <unordered_set>
#include <vector>

namespace ns_zarn {

class ObjectPropertyCollection;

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
    ObjectPropertyCollection* GetPropertyCollection(unsigned int propertyId) const;
    void GetAllPropertyCollection(std::vector<unsigned int>& ids) const;
    unsigned int Size() const { return static_cast<unsigned int>(m_PropertyIds.size()); }
    void DestoryPropertyCollection(ObjectPropertyCollection* collection);
    void Clear();

    static ENUM_PROPERTY_COLLECTION_TYPE CollectionTypeOf(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);

private:
    LinkedHandleTable<ObjectPropertyCollection> m_Collections{128, 3};
    std::unordered_set<unsigned int> m_PropertyIds;
};

} // namespace ns_zarn
