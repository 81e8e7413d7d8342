// ObjectMetaData: what both builders read from a project's metadata and object documents.
#pragma once

#include "ObjectDocumentKeys.h"
#include "ObjectEngineTypes.h"

#include <json/value.h>

#include <map>
#include <set>

namespace ns_zarn {

class IObject;
class ObjectListener;
class VeltaneObjectProperty;

// What both builders read from a project's metadata document and how both read
// the values of the object documents: property definitions go into the engine's
// property factory, property sets (with single inheritance) stay here, object
// classes become the object manager's default objects.
class ObjectMetaData : public ObjectDocumentKeys {
public:
    void ParsePropertyMetaData(const Json::Value& properties);
    void ParsePropertySetMetaData(const Json::Value& propertySets);
    void ParseObjectMetaData(const Json::Value& objectClasses);
    // Frees every property set.
    void Clear();

    // The property ids of a set with those it inherits; null for an unknown set.
    const std::set<unsigned int>* GetPropertySet(unsigned int setId) const;

    // Fills a default value from its "default" member; nothing for null. False
    // when the member does not hold a value of the property's type.
    static bool MakeDefaultValue(VeltaneObjectProperty* property, const Json::Value& json);
    // Creates an empty object for each record of an object-data document that the
    // builders take (TakenRecordId, of a document DocumentRecords chose; a record
    // without "setting", or with null, gets settingWhenNull).
    static void ParseObjectData(const Json::Value* document, unsigned int settingWhenNull);
    // Adds the properties of each record taken to its object; with a mirror, appends
    // it to the object's own listeners so that later changes reach it.
    static void FillObject(const Json::Value* document, ObjectListener* mirror);
    // Adds one property of a loaded object. An empty array or a null object id,
    // written as null, comes back as that value of the declared type.
    static void ParseSingleProperty(IObject* object, unsigned int propertyId, const Json::Value& value);

private:
    struct PROPERTY_SET {
        std::set<unsigned int> propertyIds;
        bool initialized = false;
        unsigned int parent = 0xFFFFFFFFu;
    };

    void InitializePropertySet(unsigned int setId);

    std::map<unsigned int, PROPERTY_SET> m_PropertySets;
};

} // namespace ns_zarn
