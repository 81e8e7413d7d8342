// ObjectPropertyFactory: the declared types and defaults of the properties, and every property value.
#pragma once

#include "HandleTable.h"
#include "ObjectEngineTypes.h"
#include "ObjectPropertyPool.h"

#include <unordered_set>

namespace ns_zarn {

class VeltaneObjectProperty;
class VeltaneObject;
class ObjectObjectPropertyCollection;

// Knows the declared type and the default value of every property id, makes
// every property value of the engine and owns the values it made until they
// are destroyed.
class ObjectPropertyFactory {
public:
    struct PROPERTY_META_DATA {
        ENUM_VELTANE_OBJECT_PROPERTY_TYPE type;
    };

    static constexpr unsigned int CAPACITY = PROPERTY_ID_CAPACITY;

    ObjectPropertyFactory() = default;
    ~ObjectPropertyFactory();
    ObjectPropertyFactory(const ObjectPropertyFactory&) = delete;
    ObjectPropertyFactory& operator=(const ObjectPropertyFactory&) = delete;

    // An id that has metadata keeps its first; ids beyond the capacity are
    // refused with a log line.
    void InsertProperyMetaData(unsigned int id, const PROPERTY_META_DATA& meta);
    void RemovePropertyMetaData(unsigned int id);
    bool HaveProperty(unsigned int id) const;
    // The declared type; 0 (no type) for an id without metadata.
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType(unsigned int id) const;

    VeltaneObjectProperty* CreateDefaultProperty(unsigned int id, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);
    void DestoryDefaultProperty(unsigned int id, VeltaneObjectProperty* property);
    bool HaveDefaultProperty(unsigned int id) const;

    // Null for an id without metadata, or without a default when fromDefault.
    VeltaneObjectProperty* CreateProperty(unsigned int id, bool fromDefault);
    VeltaneObjectProperty* CreateProperty(const VeltaneObjectProperty* source);
    // Values that are not live (destroyed already, defaults, foreign) are left alone.
    void DestoryProperty(VeltaneObjectProperty* property);
    bool IsLiveProperty(const VeltaneObjectProperty* property) const;

private:
    friend class VeltaneObject;
    friend class ObjectObjectPropertyCollection;

    // A default value (heap-made, not live); null for a code without a value class.
    static VeltaneObjectProperty* CreateProperty(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);
    // An empty live value of a type; null for a code without a value class.
    VeltaneObjectProperty* CreateLiveProperty(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);
    template <typename CLASS, typename... ARGS>
    VeltaneObjectProperty* MakeLive(ARGS&&... args);

    LinkedHandleTable<VeltaneObjectProperty> m_Defaults{128, 3};
    std::unordered_set<unsigned int> m_IdsWithDefault;
    LinkedHandleTable<PROPERTY_META_DATA> m_MetaData{128, 3};
    std::unordered_set<unsigned int> m_IdsWithMetaData;
    // The live values: made here and not destroyed yet.
    ObjectPropertyPool m_LiveProperties;
};

} // namespace ns_zarn
