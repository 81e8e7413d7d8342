// ResourcePropertyCollection: the base of the per-resource property collections.
#pragma once

#include <cstdint>

namespace ns_zarn {

// The four per-resource properties; also the collection's index in the data manager.
enum ENUM_RESOURCE_OBJECT_PROPERTY : uint8_t {
    RESOURCE_PROPERTY_NAME = 0,
    RESOURCE_PROPERTY_FILE = 1,
    RESOURCE_PROPERTY_ENTITY = 2,
    RESOURCE_PROPERTY_GROUP = 3,
    RESOURCE_PROPERTY_COUNT = 4
};

// Base of the collections that keep one property of every resource, keyed by handle.
class ResourcePropertyCollection {
public:
    static constexpr uint32_t INVALID_PROPERTY_HANDLE = 0xFFFFFFFF;
    using CompareFunction = bool (*)(const void*, const void*);

    explicit ResourcePropertyCollection(ENUM_RESOURCE_OBJECT_PROPERTY propertyType) : m_PropertyType(propertyType) {}
    ResourcePropertyCollection(const ResourcePropertyCollection&) = default;
    ResourcePropertyCollection& operator=(const ResourcePropertyCollection&) = default;
    virtual ~ResourcePropertyCollection() = default;

    virtual void DeleteProperty(const uint32_t& handle) = 0;
    // Collections keep no order of their own, so sorting changes nothing.
    virtual void Sort(CompareFunction) {}
    virtual void Clear() = 0;

    ENUM_RESOURCE_OBJECT_PROPERTY GetPropertyType() const { return m_PropertyType; }

private:
    ENUM_RESOURCE_OBJECT_PROPERTY m_PropertyType;
};

} // namespace ns_zarn
