// ObjectPropertyInfo: the facts about properties that are not values (ownership, texts, types).
#pragma once

#include "ObjectDocumentKeys.h"
#include "ObjectEngineTypes.h"

#include <json/value.h>

#include <string>
#include <unordered_map>

namespace ns_zarn {

// Per-property facts that are not values: whether an object property owns the
// objects it refers to, a display text and the declared type. The base knows
// nothing about any property.
class ObjectPropertyInfo {
public:
    ObjectPropertyInfo() = default;
    ObjectPropertyInfo(const ObjectPropertyInfo&) = delete;
    ObjectPropertyInfo& operator=(const ObjectPropertyInfo&) = delete;
    virtual ~ObjectPropertyInfo() = default;

    virtual void InsertOwned(unsigned int, bool) {}
    virtual bool IsOwned(unsigned int) const { return false; }
    virtual std::string GetPropertyText(unsigned int) { return std::string(); }
    // 10, a value below every real type, when the type is not known.
    virtual ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType(unsigned int);
};

// The world editor's answers, read from its own copy of the metadata's
// "Property" member (entries named by the property id in decimal).
class WorldEditorObjectPropertyInfo : public ObjectPropertyInfo, public ObjectDocumentKeys {
public:
    explicit WorldEditorObjectPropertyInfo(const Json::Value& properties) : m_Properties(properties) {}

    bool IsOwned(unsigned int propertyId) const override;
    std::string GetPropertyText(unsigned int propertyId) override;
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType(unsigned int propertyId) override;

private:
    // The entry of propertyId, or null when the metadata has none.
    const Json::Value* Entry(unsigned int propertyId) const;

    Json::Value m_Properties;
};

// The players' answers: only the "own" flags of the object properties, stored
// by the game builder.
class GameObjectPropertyInfo : public ObjectPropertyInfo {
public:
    void InsertOwned(unsigned int propertyId, bool own) override;
    bool IsOwned(unsigned int propertyId) const override;

private:
    std::unordered_map<unsigned int, bool> m_Owned;
};

} // namespace ns_zarn
